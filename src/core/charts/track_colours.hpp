#pragma once
// The colours of a flown track: the route map draws its track in them and
// the KML file gives a map program the same ones, so the track reads alike
// in both; the chart of take-off times colours its cells in them too. The
// darker colour is also the darker grey in black-and-white.

#include <array>
#include <cstddef>

#include "core/astro/natural_light.hpp"
#include "core/charts/daylight.hpp"

namespace natlight {

// A colour by its red, green and blue parts, 0..255 each.
struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// By the band of the minute flown, in the order of Band: night dark blue,
// twilight mid grey-blue, day light orange.
inline constexpr std::array<Rgb, 3> kTrackColours = {{
    {0x1b, 0x25, 0x40},
    {0x5b, 0x7d, 0xb1},
    {0xe6, 0x95, 0x00},
}};

// By the light class of the total illuminance, in the order of
// IlluminanceClass, darkest first; also the bands of the illuminance charts.
inline constexpr std::array<Rgb, kIlluminanceClassCount> kLightClassColours = {{
    {0x0c, 0x0c, 0x24},
    {0x2c, 0x36, 0x78},
    {0x3f, 0x6c, 0xc0},
    {0x6a, 0xa8, 0xd8},
    {0xa8, 0xcc, 0x7a},
    {0xf0, 0xb4, 0x20},
}};

// A take-off time on the chart of a scan: its requirements not met, met.
// Met is the lighter one, so the windows stand out in black-and-white too.
inline constexpr std::array<Rgb, 2> kScanVerdictColours = {{
    {0x8c, 0x8c, 0x8c},
    {0x9c, 0xd8, 0x8a},
}};

constexpr Rgb TrackColour(Band band) { return kTrackColours[static_cast<std::size_t>(band)]; }
constexpr Rgb LightClassColour(IlluminanceClass c) { return kLightClassColours[static_cast<std::size_t>(c)]; }

}  // namespace natlight
