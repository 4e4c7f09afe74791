// natlight-cli: the point tasks and the route task from the command line,
// with the same solves as the windows.

#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/cli_common.hpp"
#include "cli/commands.hpp"
#include "core/version.hpp"

int main(int argc, char** argv) {
  CLI::App app{
      "natlight-cli: условия естественного освещения (положение солнца, события дня, таблица на месяц)"};
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("natlight-cli ") + natlight::kVersion,
                       "Показать версию и выйти");

  // The subcommands, one registration function each.
  natlight::cli::RegisterPosition(app);
  natlight::cli::RegisterDay(app);
  natlight::cli::RegisterMonth(app);
  natlight::cli::RegisterRoute(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
    std::cerr << e.what() << '\n';
    return natlight::cli::kRefusedStatus;
  } catch (const natlight::cli::Refused& e) {
    std::cerr << e.what() << '\n';
    return natlight::cli::kRefusedStatus;
  }
  return 0;
}
