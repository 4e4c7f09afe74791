#include "cli/render_library.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "core/text/messages.hpp"

namespace natlight::cli {

std::string RenderLibraryPath() {
  char exe[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  std::string folder = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string();
  folder = folder.substr(0, folder.rfind('/') + 1);
  return folder + NATLIGHT_RENDER_LIBRARY;
}

const render::RenderApi& RenderLibrary() {
  static const render::RenderApi* api = nullptr;
  if (api) return *api;
  const std::string path = RenderLibraryPath();
  if (access(path.c_str(), F_OK) != 0) throw Refused(MessageWith(CliMessage::RenderLibraryMissing, {path}));
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = dlerror();
    throw Refused(MessageWith(CliMessage::RenderLibraryNotLoaded, {path, reason ? reason : ""}));
  }
  using Entry = const render::RenderApi* (*)();
  const auto entry = reinterpret_cast<Entry>(dlsym(library, "natlight_render_api"));
  const render::RenderApi* table = entry ? entry() : nullptr;
  if (!table || !table->stamp || render::RenderApiStamp() != table->stamp || !table->writeMonthPdf ||
      !table->writeRoutePdf || !table->writeDaylightChart || !table->writeRouteCharts)
    throw Refused(MessageWith(CliMessage::RenderLibraryMismatch, {path}));
  api = table;
  return *api;
}

}  // namespace natlight::cli
