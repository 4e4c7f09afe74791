/*
 * Pairs a zone list position with its cities text and the clock's zone number, refusing positions
 * outside the list.
 */
#include "core/text/fixed_lists.hpp"

#include "core/astro/zones.hpp"

namespace natlight {

std::optional<ZoneChoice> ZoneCities(int zone_index, Summer summer) {
  if (!IsZoneIndex(zone_index)) return std::nullopt;
  return ZoneChoice{kZoneCities[static_cast<std::size_t>(zone_index)], ZoneNumber(zone_index, summer)};
}

}  // namespace natlight
