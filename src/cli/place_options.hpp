#pragma once
// The options that month and year share: the place and its legal clock, the
// mode and the answer's form, and the daylight chart with its television day.
// Each command's arguments derive from PlaceArgs, and its table joins these
// rows with its own.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cli/arguments.hpp"
#include "cli/command.hpp"
#include "core/astro/illumination.hpp"
#include "core/tasks/month_solve.hpp"

namespace natlight::cli {

struct PlaceArgs {
  std::string zone;
  bool summer = false;
  std::string latitude;
  std::string longitude;
  std::string height;
  std::string place;
  bool precise = false;
  bool json = false;
  bool window_texts = false;
  bool csv = false;
  std::string chart;
  std::string lux;
  bool snow = false;
  std::string cloud;
};

// --zone .. --csv; `placeHelp` tells what the place's name is for.
template <class Args>
constexpr std::array<Option<Args>, 10> PlaceOptions(std::string_view placeHelp) {
  return {{
      Text<Args>("--zone", "0..24", "Пояс: номер в списке окна (3 - московское)", &PlaceArgs::zone,
                 kRequired),
      Flag<Args>("--summer", "Учитывать переход на летнее время (не для пояса 0)", &PlaceArgs::summer),
      Text<Args>("--lat", "ГРАД.МИН", "Широта, южная со знаком минус", &PlaceArgs::latitude, kRequired),
      Text<Args>("--lon", "ГРАД.МИН", "Долгота, западная со знаком минус", &PlaceArgs::longitude, kRequired),
      Text<Args>("--height", "М", "Высота пункта над уровнем моря, м", &PlaceArgs::height, kRequired),
      Text<Args>("--place", "НАЗВАНИЕ", placeHelp, &PlaceArgs::place),
      Flag<Args>("--precise", kPreciseHelp, &PlaceArgs::precise),
      Flag<Args>("--json", "Вывод в JSON", &PlaceArgs::json),
      Flag<Args>("--window-texts", kWindowTextsHelp, &PlaceArgs::window_texts),
      Flag<Args>("--csv", "Вывод в CSV: строка на каждый день", &PlaceArgs::csv, kCommandLineOnly),
  }};
}

// --chart, --lux, --snow, --cloud; `chartHelp` tells what the chart spans.
template <class Args>
constexpr std::array<Option<Args>, 4> ChartOptions(std::string_view chartHelp) {
  return {{
      Text<Args>("--chart", "ФАЙЛ", chartHelp, &PlaceArgs::chart, kNotEmpty),
      Text<Args>("--lux", "ЛК", "График: и телевизионный день при этой освещенности, лк (как у команды day)",
                 &PlaceArgs::lux),
      Flag<Args>("--snow", "График: со снеговым покровом (с --lux)", &PlaceArgs::snow),
      Text<Args>("--cloud", "0..6", "График: облачность (с --lux), как у команды day", &PlaceArgs::cloud),
  }};
}

// Rows of several tables as one table, in order.
template <class T, std::size_t... N>
constexpr std::array<T, (N + ...)> JoinOptions(const std::array<T, N>&... parts) {
  std::array<T, (N + ...)> out{};
  auto at = out.begin();
  ((at = std::copy(parts.begin(), parts.end(), at)), ...);
  return out;
}

// The month task's inputs from the shared options (the month and year are
// the command's own). The window disables its summer box for Greenwich and
// leaves it unchecked.
MonthInput PlaceInput(const PlaceArgs& a);

// The television day the chart options ask for, checked before any solve.
std::optional<TvRequest> ChartTv(const PlaceArgs& a);

}  // namespace natlight::cli
