#include "core/tasks/solve_common.hpp"

namespace natlight {

Solved<PlaceFields> ReadPlaceFields(const std::string& latitude, const std::string& longitude,
                                    const std::string& third, Message thirdNotNumber) {
  const auto lat = ReadNumber(latitude);
  if (!lat) return Refusal{Message::LatitudeNotNumber};
  const auto lon = ReadNumber(longitude);
  if (!lon) return Refusal{Message::LongitudeNotNumber};
  const auto other = ReadNumber(third);
  if (!other) return Refusal{thirdNotNumber};
  if (!LatitudeInRange(*lat)) return Refusal{Message::LatitudeOutOfRange};
  if (SouthOfLatitudeLimit(*lat)) return Refusal{Message::SouthLatitudeLimit};
  if (!LongitudeInRange(*lon)) return Refusal{Message::LongitudeOutOfRange};
  if (thirdNotNumber == Message::HeightNotNumber && !HeightInRange(*other))
    return Refusal{Message::HeightOutOfRange};
  if (thirdNotNumber == Message::CourseNotNumber && !CourseInRange(*other))
    return Refusal{Message::CourseOutOfRange};
  return PlaceFields{{DegMin(*lat), DegMin(*lon)}, *other};
}

}  // namespace natlight
