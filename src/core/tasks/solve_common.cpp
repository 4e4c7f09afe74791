/*
 * Reads a point-task window's latitude, longitude and third field, giving back either the first
 * refusal met or the parsed fields.
 */
#include "core/tasks/solve_common.hpp"

namespace natlight {

Solved<PlaceFields> ReadPlaceFields(const std::string& latitude, const std::string& longitude,
                                    const std::string& third, ThirdField kind) {
  // The kind picks the third field's refusal messages, its limits and the member it fills.
  const bool height = kind == ThirdField::Height;
  const auto lat = ReadNumber(latitude);
  if (!lat) return Refusal{Message::LatitudeNotNumber};
  const auto lon = ReadNumber(longitude);
  if (!lon) return Refusal{Message::LongitudeNotNumber};
  const auto other = ReadNumber(third);
  if (!other) return Refusal{height ? Message::HeightNotNumber : Message::CourseNotNumber};
  // All three texts are parsed before any range check, so a non-number course is refused before an
  // out-of-range latitude.
  if (!LatitudeInRange(*lat)) return Refusal{Message::LatitudeOutOfRange};
  if (SouthOfLatitudeLimit(*lat)) return Refusal{Message::SouthLatitudeLimit};
  if (!LongitudeInRange(*lon)) return Refusal{Message::LongitudeOutOfRange};
  if (height && !HeightInRange(*other)) return Refusal{Message::HeightOutOfRange};
  if (!height && !CourseInRange(*other)) return Refusal{Message::CourseOutOfRange};
  PlaceFields fields{{DegMin(*lat), DegMin(*lon)}};
  (height ? fields.height_m : fields.course_deg) = *other;
  return fields;
}

}  // namespace natlight
