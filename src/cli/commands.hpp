#pragma once
// Each subcommand of natlight-cli lives in its own file and registers itself
// on the application; main.cpp lists them.

namespace CLI {
class App;
}

namespace natlight::cli {

void RegisterPosition(CLI::App& app);
void RegisterMonth(CLI::App& app);
void RegisterDay(CLI::App& app);
void RegisterRoute(CLI::App& app);

}  // namespace natlight::cli
