#pragma once
// The summer-time switch of a legal clock.

namespace natlight {

// On: the clock runs one hour further ahead of its zone's time. Stored as 0
// and 1.
enum class Summer : int { Off = 0, On = 1 };

}  // namespace natlight
