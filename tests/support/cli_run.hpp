#pragma once
// Runs the built natlight-cli (its path in NATLIGHT_CLI) through the shell and
// keeps its exit status, stdout and stderr, for the command-line tests.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files.hpp"

namespace natlight::clitest {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// One shell word, whatever the argument holds.
inline std::string Quoted(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

// How to start it beyond its arguments.
struct CliStart {
  std::string input;                // its standard input (empty: none)
  std::filesystem::path directory;  // its working folder (empty: the test's)
};

// stdout and stderr go through files in a temporary folder, removed afterwards.
// `env`: "NAME=value" set for it, or "-u NAME" to unset.
inline CliRun CliIn(const std::vector<std::string>& env, const std::vector<std::string>& args,
                    const CliStart& start = {}) {
  const testsupport::TempFolder tmp;
  const std::filesystem::path out = tmp / "stdout";
  const std::filesystem::path err = tmp / "stderr";
  const std::filesystem::path in = tmp / "stdin";
  testsupport::WriteBytes(in, start.input);
  std::string command;
  if (!start.directory.empty()) command = "cd " + Quoted(start.directory.string()) + " && ";
  if (!env.empty()) {
    command += "env";
    for (const std::string& e : env)
      command += e.rfind("-u ", 0) == 0 ? " -u " + Quoted(e.substr(3)) : " " + Quoted(e);
    command += ' ';
  }
  command += Quoted(std::filesystem::absolute(NATLIGHT_CLI).string());
  for (const std::string& a : args) command += " " + Quoted(a);
  command += " <" + Quoted(in.string()) + " >" + Quoted(out.string()) + " 2>" + Quoted(err.string());
  const int raw = std::system(command.c_str());
  CliRun r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = testsupport::ReadBytes(out);
  r.err = testsupport::ReadBytes(err);
  return r;
}

inline CliRun Cli(const std::vector<std::string>& args, const CliStart& start = {}) {
  return CliIn({}, args, start);
}

}  // namespace natlight::clitest
