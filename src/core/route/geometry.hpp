#pragma once
// Great-circle kit of the route walk: leg lengths and courses, positions along
// a leg, and the angle conversions they need.
//
// Points are packed DegMin angles (56.30 is 56°30', north and east positive).
// Latitudes are first reduced to a sphere (SphereLatitude); lengths use a
// radius of 6371 km, positions along a leg an effective radius that depends on
// the leg's direction. Courses are whole degrees from north through east,
// converted from radians with the factor 57.3 and rounded half to even, so a
// leg due north has the course 360, never 0.

#include <span>

#include "core/astro/numbers.hpp"

namespace natlight {

// FullAngle with one more rule: y exactly 0 gives 2π (as stored,
// 6.283185307176609) whatever x is. Given y, x; returns radians, 0..2π.
// This is the azimuth routine of the route walk's sun position.
double RouteFullAngle(double y, double x);

// Arccosine, radians 0..π. The root takes |1 - x·x| so a cosine that rounding
// pushed just beyond ±1 never fails. ArcCos(0) is π/2 as stored
// (1.5707963267941523).
double ArcCos(double x);

// Reduced latitude on the sphere: φ - 0.0025185·sin 2φ (radians in and out).
double SphereLatitude(double phi);

// Radians back to a packed DegMin angle; the minutes are truncated toward zero
// (1 rad is 57.2958° and gives 57.17).
DegMin RadToDegMin(double a);

// Length and initial course of a leg.
struct LegMeasure {
  double length_km = 0;  // great-circle length on the 6371 km sphere
  int course_deg = 0;    // initial course, whole degrees 1..360
};

// A place on a leg, and the leg's initial course.
struct LegPlace {
  double latitude_rad = 0;   // north positive
  double longitude_rad = 0;  // east positive, -π..π
  int course_deg = 0;        // initial course of the leg, as LegDistance gives it
};

// The leg from (lat1, lon1) to (lat2, lon2), all DegMin. A leg along one
// meridian (equal longitudes, or sin Δλ exactly 0) has the course 360 when it
// runs north and 180 otherwise.
LegMeasure LegDistance(DegMin lat1, DegMin lon1, DegMin lat2, DegMin lon2);

// Whether a leg's two ends are one place: the same packed numbers, or both on
// the same pole, or longitudes 360° apart. Such a leg has no length and no
// course of its own (LegDistance gives it 1e-4 km and the meridian rule's 180).
bool SamePlace(DegMin lat1, DegMin lon1, DegMin lat2, DegMin lon2);

// A point of a route, packed.
struct PackedPlace {
  DegMin latitude, longitude;
};

// The course a leg of a route shows (leg i runs from places[i] to
// places[i + 1]): its initial great-circle course, or for a leg that ends
// where it starts the course of the next leg that goes somewhere, else of the
// last one before it, so a doubled point faces the way the route flies. A
// route that never leaves its place keeps LegDistance's course.
int ShownCourse(std::span<const PackedPlace> places, std::size_t leg);

// The place s km from point 1 along the great circle towards point 2 (DegMin
// in, radians out). The latitude correction is not the exact inverse of
// SphereLatitude: at s = 0 the result lies a fraction of a minute of arc from
// the start near 56° and a few minutes elsewhere.
LegPlace PointAlongLeg(DegMin lat1, DegMin lon1, DegMin lat2, DegMin lon2, double s_km);

}  // namespace natlight
