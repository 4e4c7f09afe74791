#pragma once
// natlight-cli route --scan: the take-off windows of the route in --dir.

#include <string>

#include "cli/command.hpp"
#include "cli/output.hpp"

namespace natlight::cli {

struct ScanOptions {
  std::string dir;
  std::string dates;  // "ГГГГ-ММ-ДД..ГГГГ-ММ-ДД" or one date
  std::string step;   // minutes; empty: 10
  std::string sky;    // 1, 2, 3 or 10; empty: 1
  std::string needs;  // requirements separated by ';'
  bool precise = false;
  bool csv = false;
  std::string chart;            // the chart's file; empty: none
  bool chart_by_light = false;  // its cells coloured by the flight's darkest light
};

// Reads the request (refusing it with one line naming the field), scans and
// writes the answer: text, typed JSON or CSV. Throws Refused.
void RunRouteScan(const ScanOptions& options, JsonForm form, Output& out);

}  // namespace natlight::cli
