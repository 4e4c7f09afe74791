/*
 * Writes a take-off scan as CSV text: a table with one row per scanned take-off, then an empty
 * line and a table with one row per window. Both tables widen with the request's requirements, in
 * the order of request.needs, so a header column and its data column line up. NeedValueText
 * formats each requirement's worst value and margin by the requirement's kind.
 */
#include "core/export/takeoff_csv.hpp"

#include <vector>

#include "core/export/csv.hpp"
#include "core/export/moon_csv.hpp"

namespace natlight {
namespace {

void Row(std::string& out, const std::vector<std::string>& fields) {
  // Commas go between the fields only, and each field is quoted by CsvField; the row always ends
  // in CR LF.
  for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + CsvField(fields[i]);
  out += "\r\n";
}

std::string DateOf(const CivilDate& d) { return IsoDate(d.year, d.month, d.day); }

}  // namespace

std::string NeedValueText(NeedKind kind, const std::optional<double>& value) {
  // No value gives an empty field, whatever the kind.
  if (!value) return {};
  switch (kind) {
    case NeedKind::LuxAtLeast:
    case NeedKind::LuxAtMost: return LuxText(*value);
    case NeedKind::LandBeforeSunset:
    case NeedKind::LandBeforeDarkness: return NumberText(*value, 0);
    // Any kind not listed above is written with two decimals.
    default: return NumberText(*value, 2);
  }
}

std::string TakeoffScanCsv(const ScanRequest& request, const ScanResult& scan) {
  std::string out;
  std::vector<std::string> head{"Дата взлета",      "Время взлета",
                                "Выполнены",        "Наименьшая освещенность лк",
                                "Время наименьшей", "Минута полета наименьшей"};
  // Five columns for each requirement, named by its text, follow the six fixed columns; each data
  // row appends its values in the same order.
  for (const Need& n : request.needs)
    for (const char* what : {"выполнено", "худшее", "запас", "время худшего", "минута полета"})
      head.push_back(n.text + ": " + what);
  Row(out, head);
  for (const TakeoffResult& t : scan.takeoffs) {
    std::vector<std::string> row{DateOf(t.date),
                                 ScanClockText(t.clock),
                                 t.met ? "да" : "нет",
                                 LuxText(t.least_lux),
                                 ScanClockText(t.least_where.clock),
                                 NumberText(scan.track[t.least_where.step].minutes, 0)};
    // The loop stops at the shorter of the two lists, so a take-off with fewer results than
    // requirements gets a shorter row than the header.
    for (std::size_t k = 0; k < request.needs.size() && k < t.needs.size(); ++k) {
      const NeedResult& r = t.needs[k];
      const NeedKind kind = request.needs[k].kind;
      row.insert(row.end(),
                 {r.met ? "да" : "нет", NeedValueText(kind, r.worst), NeedValueText(kind, r.margin),
                  ScanClockText(r.where.clock), NumberText(scan.track[r.where.step].minutes, 0)});
    }
    Row(out, row);
  }
  out += "\r\n";
  std::vector<std::string> windows{
      "Окно",    "Первый взлет дата", "Первый взлет время", "Последний взлет дата", "Последний взлет время",
      "Взлетов", "Длительность мин"};
  for (const Need& n : request.needs) windows.push_back(n.text + ": наименьший запас");
  Row(out, windows);
  for (std::size_t i = 0; i < scan.windows.size(); ++i) {
    const ScanWindow& w = scan.windows[i];
    // first and last index scan.takeoffs; a window with first 3 and last 7 is counted as 7 - 3 + 1
    // = 5 take-offs.
    const TakeoffResult& a = scan.takeoffs[w.first];
    const TakeoffResult& b = scan.takeoffs[w.last];
    // Windows are numbered from 1 in the order of scan.windows.
    std::vector<std::string> row{std::to_string(i + 1),    DateOf(a.date),
                                 ScanClockText(a.clock),   DateOf(b.date),
                                 ScanClockText(b.clock),   std::to_string(w.last - w.first + 1),
                                 std::to_string(w.minutes)};
    for (std::size_t k = 0; k < request.needs.size() && k < w.margins.size(); ++k)
      row.push_back(NeedValueText(request.needs[k].kind, w.margins[k]));
    Row(out, row);
  }
  return out;
}

}  // namespace natlight
