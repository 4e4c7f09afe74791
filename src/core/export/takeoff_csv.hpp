#pragma once
// The take-off scan as CSV (the rules of csv.hpp): one row per take-off time
// with its verdict, the flight's least illuminance and, per requirement,
// whether it holds, its worst value and margin and where that was met; then
// an empty line and the windows, one row each.

#include <string>

#include "core/route/takeoff_scan.hpp"

namespace natlight {

// The worst value or margin of a requirement as text in its unit: lux to
// four significant digits, degrees to hundredths, minutes whole; empty for
// none.
std::string NeedValueText(NeedKind kind, const std::optional<double>& value);

std::string TakeoffScanCsv(const ScanRequest& request, const ScanResult& scan);

}  // namespace natlight
