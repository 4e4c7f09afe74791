// Douglas–Peucker by count. Distances are taken on the sphere: a point's
// distance from a piece of the kept line is its cross-track distance when its
// foot lies within the piece, else the distance to the nearer end.

#include <array>
#include <cmath>
#include <queue>

#include "core/astro/numbers.hpp"
#include "core/route/exchange/plan.hpp"

namespace natlight {
namespace {

using Vec = std::array<double, 3>;

Vec Unit(const PlanPoint& p) {
  const double f = p.latitude * kDegToRadExact, l = p.longitude * kDegToRadExact;
  return {std::cos(f) * std::cos(l), std::cos(f) * std::sin(l), std::sin(f)};
}
Vec Cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Norm(const Vec& a) { return std::sqrt(Dot(a, a)); }
// The angle between two unit vectors, well conditioned at small angles.
double Angle(const Vec& a, const Vec& b) { return std::atan2(Norm(Cross(a, b)), Dot(a, b)); }

// Angular distance of p from the great-circle piece a..b.
double PieceDistance(const Vec& p, const Vec& a, const Vec& b) {
  Vec n = Cross(a, b);
  const double len = Norm(n);
  const double toEnds = std::min(Angle(p, a), Angle(p, b));
  if (len < 1e-15) return toEnds;
  for (double& x : n) x /= len;
  const double off = Dot(p, n);
  const Vec foot{p[0] - off * n[0], p[1] - off * n[1], p[2] - off * n[2]};
  if (Dot(Cross(a, foot), n) >= 0 && Dot(Cross(foot, b), n) >= 0)
    return std::asin(std::min(1.0, std::fabs(off)));
  return toEnds;
}

// A piece of the kept line and its farthest point.
struct Piece {
  std::size_t from = 0, to = 0, farthest = 0;
  double distance = -1;  // of the farthest point; -1 without points inside
  bool operator<(const Piece& other) const { return distance < other.distance; }
};

}  // namespace

Thinning ThinTrack(const std::vector<PlanPoint>& track, std::size_t keep, double within_km) {
  Thinning t;
  if (track.size() <= std::max<std::size_t>(keep, 2)) {
    for (std::size_t i = 0; i < track.size(); ++i) t.kept.push_back(i);
    return t;
  }
  std::vector<Vec> v;
  v.reserve(track.size());
  for (const PlanPoint& p : track) v.push_back(Unit(p));
  const auto piece = [&](std::size_t from, std::size_t to) {
    Piece pc{from, to, from, -1};
    for (std::size_t i = from + 1; i < to; ++i)
      if (const double d = PieceDistance(v[i], v[from], v[to]); d > pc.distance)
        pc.distance = d, pc.farthest = i;
    return pc;
  };
  std::priority_queue<Piece> pieces;
  pieces.push(piece(0, track.size() - 1));
  std::vector<bool> kept(track.size(), false);
  kept.front() = kept.back() = true;
  // Pieces without inner points have distance -1: they never split.
  const double within = within_km > 0 ? within_km / kEarthRadiusKm : -0.5;
  for (std::size_t count = 2; count < keep && !pieces.empty() && pieces.top().distance > within; ++count) {
    const Piece top = pieces.top();
    pieces.pop();
    kept[top.farthest] = true;
    pieces.push(piece(top.from, top.farthest));
    pieces.push(piece(top.farthest, top.to));
  }
  t.max_deviation_km = pieces.empty() ? 0 : std::max(0.0, pieces.top().distance) * kEarthRadiusKm;
  for (std::size_t i = 0; i < track.size(); ++i)
    if (kept[i]) t.kept.push_back(i);
  return t;
}

}  // namespace natlight
