#pragma once
// The printing library, loaded on the first printout asked for: the rest of
// natlight-cli runs without Qt, which would cost every start tens of
// milliseconds.

#include <string>

#include "render/api/render_api.hpp"

namespace natlight::cli {

// Where the library is looked for: a fixed place beside the program, the
// same in the build tree and installed (never the current folder or an
// environment variable).
std::string RenderLibraryPath();

// The library's table; throws Refused when it is missing, does not load or
// comes from another build.
const render::RenderApi& RenderLibrary();

}  // namespace natlight::cli
