// A save of several files whose rename fails part way: the files already
// renamed get their earlier text back (a file that did not exist is removed
// again), and no temporary file is left. No real disk fails on request, so
// this program puts its own renameat in front of the C library's, which
// fails the one call a test names and passes every other call on.

#include <dlfcn.h>
#include <errno.h>
#include <gtest/gtest.h>
#include <stdio.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/store/file_access.hpp"
#include "support/files.hpp"

namespace {
int fail_call = -1;  // which renameat call from now on fails (0: the next); -1: none
int calls = 0;
}  // namespace

extern "C" int renameat(int old_dir, const char* old_name, int new_dir, const char* new_name) noexcept {
  using Real = int (*)(int, const char*, int, const char*);
  static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "renameat"));
  if (fail_call >= 0 && calls++ == fail_call) {
    errno = EIO;
    return -1;
  }
  return real(old_dir, old_name, new_dir, new_name);
}

namespace natlight {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;

// Every file of the folder by name, with its bytes.
std::map<std::string, std::string> FolderContent(const fs::path& folder) {
  std::map<std::string, std::string> content;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    content[e.path().filename().string()] = ReadBytes(e.path());
  return content;
}

TEST(FileReplace, FailedRenameBringsBackTheFilesAlreadyReplaced) {
  struct Case {
    const char* what;
    std::vector<bool> existing;  // which of the files are there before the save
    int failing;                 // which file's rename fails
  };
  const Case cases[] = {
      {"the first of two", {true, true}, 0},
      {"the second of two", {true, true}, 1},
      {"the third of three", {true, true, true}, 2},
      {"after a new file", {false, true}, 1},
      {"after an old and a new file", {true, false, true}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    std::vector<std::string> names, bytes;
    for (std::size_t i = 0; i < c.existing.size(); ++i) {
      names.push_back("file" + std::to_string(i) + ".dat");
      bytes.push_back("new text of file " + std::to_string(i) + "\r\n");
      if (c.existing[i]) WriteBytes(dir / names[i], "old text " + std::to_string(i) + "\r\n");
    }
    const std::map<std::string, std::string> before = FolderContent(dir.path());
    std::vector<NewContent> files;
    for (std::size_t i = 0; i < names.size(); ++i) files.push_back({dir / names[i], bytes[i]});

    calls = 0;
    fail_call = c.failing;
    const ReplaceOutcome outcome = ReplaceFiles(files);
    fail_call = -1;

    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.failed, static_cast<std::size_t>(c.failing));
    EXPECT_EQ(FolderContent(dir.path()), before);
  }
}

// The same save goes through once nothing fails: the fault above is the
// renameat's, not the test's.
TEST(FileReplace, SameSaveWithoutAFailureReplacesEveryFile) {
  TempFolder dir;
  WriteBytes(dir / "a.dat", "old a\r\n");
  const std::vector<NewContent> files{{dir / "a.dat", "new a\r\n"}, {dir / "b.dat", "new b\r\n"}};
  ASSERT_TRUE(ReplaceFiles(files).ok());
  EXPECT_EQ(FolderContent(dir.path()),
            (std::map<std::string, std::string>{{"a.dat", "new a\r\n"}, {"b.dat", "new b\r\n"}}));
}

}  // namespace
}  // namespace natlight
