#pragma once
// Files for the tests that link no Qt (the Qt tests use QTemporaryDir or
// WorkFolder): a fresh folder that is removed again, whole files as bytes,
// and the folder of a test's data files.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace natlight::testsupport {

// A fresh empty folder with a unique name under the system's temporary
// folder, removed with everything in it when the object goes, so no test
// leaves files behind.
class TempFolder {
 public:
  TempFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "natlight-test-XXXXXX").string();
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder: " + name);
    path_ = name;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A file's bytes, empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The folder of the test's data files: NATLIGHT_TEST_DATA, which ctest sets
// for every test (tests/CMakeLists.txt).
inline std::filesystem::path TestData() {
  const char* dir = std::getenv("NATLIGHT_TEST_DATA");
  if (!dir || !*dir) throw std::runtime_error("NATLIGHT_TEST_DATA is not set; run the test through ctest");
  return dir;
}

}  // namespace natlight::testsupport
