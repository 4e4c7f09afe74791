#pragma once
// The printing library, loaded on the first printout asked for: the rest of
// natlight-cli runs without Qt, which would cost every start tens of
// milliseconds.

#include <string>
#include <string_view>

#include "render/api/render_api.hpp"

namespace natlight::cli {

// Where the library is looked for: a fixed place beside the program, the
// same in the build tree and installed (never the current folder or an
// environment variable). Empty when the program's own path cannot be read:
// a bare name would let the loader search elsewhere.
std::string RenderLibraryPath();
// The library's path beside the program at `program`, an absolute path;
// empty for anything else.
std::string RenderLibraryBeside(std::string_view program);

// The library's table; throws Refused when it is missing, does not load or
// comes from another build.
const render::RenderApi& RenderLibrary();

}  // namespace natlight::cli
