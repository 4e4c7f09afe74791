#pragma once
// Checks a point-task solve against a table case: refused with the expected
// message, or not refused at all. `inputs` name the case in a failure.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/tasks/solve_common.hpp"

namespace natlight::testsupport {

template <class Result>
void ExpectRefusal(const Solved<Result>& solved, std::optional<Message> expected,
                   std::initializer_list<std::string_view> inputs) {
  std::string named;
  for (std::string_view i : inputs) named += "\"" + std::string(i) + "\" ";
  const Refusal* r = RefusalOf(solved);
  if (!expected) {
    EXPECT_EQ(r, nullptr) << named << "refused: " << r->line();
  } else if (!r) {
    ADD_FAILURE() << named << "not refused; expected message " << static_cast<int>(*expected);
  } else {
    EXPECT_EQ(r->message, *expected) << named << "refused: " << r->line();
  }
}

}  // namespace natlight::testsupport
