/*
 * Finds the render library beside the running program, loads it once, and checks its entry table
 * before handing it out.
 */
#include "cli/render_library.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "core/text/messages.hpp"

namespace natlight::cli {

std::string RenderLibraryBeside(std::string_view program) {
  if (program.empty() || program.front() != '/') return {};
  // rfind keeps the last slash, so "/usr/bin/natlight-cli" gives "/usr/bin/" followed by the
  // library's name.
  return std::string(program.substr(0, program.rfind('/') + 1)) + NATLIGHT_RENDER_LIBRARY;
}

std::string RenderLibraryPath() {
  char exe[PATH_MAX];
  // readlink writes no terminating null, so its length n bounds the view; a failed read gives an
  // empty path.
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  return RenderLibraryBeside(n > 0 ? std::string_view(exe, static_cast<std::size_t>(n)) : std::string_view());
}

const render::RenderApi& RenderLibrary() {
  // Only a table that passed every check is kept; a failure throws before api is set, so a later
  // call tries again.
  static const render::RenderApi* api = nullptr;
  if (api) return *api;
  const std::string path = RenderLibraryPath();
  if (path.empty()) throw Refused(MessageWith(CliMessage::ProgramFolderUnknown));
  if (access(path.c_str(), F_OK) != 0) throw Refused(MessageWith(CliMessage::RenderLibraryMissing, {path}));
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = dlerror();
    throw Refused(MessageWith(CliMessage::RenderLibraryNotLoaded, {path, reason ? reason : ""}));
  }
  using Entry = const render::RenderApi* (*)();
  const auto entry = reinterpret_cast<Entry>(dlsym(library, "natlight_render_api"));
  const render::RenderApi* table = entry ? entry() : nullptr;
  // The stamp must equal this build's, and each entry used must be present, or the table is
  // refused.
  if (!table || !table->stamp || render::RenderApiStamp() != table->stamp || !table->writeMonthPdf ||
      !table->writeRoutePdf || !table->writeDaylightChart || !table->writeRouteCharts ||
      !table->writeMonthNightsChart || !table->writeTakeoffChart)
    throw Refused(MessageWith(CliMessage::RenderLibraryMismatch, {path}));
  api = table;
  return *api;
}

}  // namespace natlight::cli
