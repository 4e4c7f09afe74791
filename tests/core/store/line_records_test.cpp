/*
 * Tests the line-record store. SaveLines writes lines in code page 1251 with CR LF ends. LoadLines
 * reads a file into n + 1 positions, fills positions past the file's end with empty lines, and
 * reports in lines_in_file how many lines the file really held. The LineFiles fixture gives each
 * test its own temporary folder, writes raw bytes there and loads them back. The tests cover line
 * ends, character 26, cutting lines to twenty, the 500-line capacity, missing files, and failed
 * saves that keep the old file.
 */
#include "core/store/line_records.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <random>

#include "support/files.hpp"

namespace natlight {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

class LineFiles : public ::testing::Test {
 protected:
  fs::path Path(const char* name) const { return dir_ / name; }

  // Writes the bytes to in.dat and loads positions 0..n; a failed load is recorded as a test
  // failure, but the lines are returned either way for the caller to compare.
  std::vector<std::string> Load(const std::string& bytes, int n) const {
    const fs::path p = Path("in.dat");
    WriteBytes(p, bytes);
    LoadedLines got = LoadLines(p, n);
    EXPECT_TRUE(got.ok());
    return got.lines;
  }
  // Counts the folder's entries, so a test can show that a save left no temporary file beside its
  // target.
  std::size_t FilesInDir() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_.path()), {}));
  }

  const testsupport::TempFolder dir_;
};

// A task saves 9 lines and reads back 10: the extra position is empty.
TEST_F(LineFiles, RoundTripWithOneMorePosition) {
  const std::vector<std::string> lines = {"24.09", "  97", " 3", "56.00", "37.37", "0", "Москва", "", " 1"};
  ASSERT_EQ(SaveLines(Path("osvd4.dat"), lines), LinesStatus::Ok);
  // Asking for position 9 gives indices 0 through 9, so the nine saved lines come back as ten.
  const LoadedLines got = LoadLines(Path("osvd4.dat"), 9);
  ASSERT_TRUE(got.ok());
  ASSERT_EQ(got.lines.size(), 10u);
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(got.lines[i], lines[i]) << i;
  EXPECT_EQ(got.lines[9], "");
}

TEST_F(LineFiles, DiskFormatIsCp1251WithCrLf) {
  ASSERT_EQ(SaveLines(Path("a.dat"), {"Ая", "1.5"}), LinesStatus::Ok);
  // Each Cyrillic letter becomes one byte; an empty list gives an empty file, with no lone CR LF.
  EXPECT_EQ(ReadBytes(Path("a.dat")), std::string("\xC0\xFF\r\n1.5\r\n"));
  ASSERT_EQ(SaveLines(Path("empty.dat"), {}), LinesStatus::Ok);
  EXPECT_EQ(ReadBytes(Path("empty.dat")), "");
}

TEST_F(LineFiles, SaveKeepsEachLineOneLine) {
  // CR, LF and character 26 inside a line are each written as a space, so a saved line can neither
  // split nor end the file early.
  ASSERT_EQ(SaveLines(Path("a.dat"), {"a\rb\nc\x1a"
                                      "d",
                                      "€✈"}),
            LinesStatus::Ok);
  // '€' exists in the code page (0x88), the aeroplane does not.
  EXPECT_EQ(ReadBytes(Path("a.dat")), std::string("a b c d\r\n\x88?\r\n"));
}

TEST_F(LineFiles, LinesCutAtTwentyBytes) {
  // The cut is made on raw bytes before decoding: 25 bytes of 0xC6 become 20, which decode to 20
  // "Ж" of two UTF-8 bytes each.
  const auto got = Load("1234567890123456789012345\r\n" + std::string(25, '\xC6') + "\r\nnext\r\n", 2);
  EXPECT_EQ(got[0], "12345678901234567890");
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += "Ж";  // 0xC6, cut as bytes before decoding
  EXPECT_EQ(got[1], twenty);
  EXPECT_EQ(got[2], "next");
}

TEST_F(LineFiles, LineEnds) {
  struct Case {
    const char* bytes;
    std::vector<std::string> want;
    const char* why;
  };
  // Every case loads with n = 2, so three positions come back. CR LF counts as one line end. CR
  // followed by CR LF leaves an empty line between them. Character 26 stops reading, even as the
  // first byte.
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b", ""}, "CR LF"},
      {"a\nb\n", {"a", "b", ""}, "lone LF (file from another system)"},
      {"a\rb\r", {"a", "b", ""}, "lone CR"},
      {"a\r\r\nb", {"a", "", "b"}, "CR, then CR LF: an empty line between"},
      {"a\n\r\nb", {"a", "", "b"}, "LF then CR LF"},
      {"\r\n\r\nx", {"", "", "x"}, "empty lines"},
      {"last", {"last", "", ""}, "no line end at the end"},
      {"a\r\nb\x1a"
       "c\r\nd\r\n",
       {"a", "b", ""},
       "character 26 ends the file"},
      {"\x1a"
       "abc",
       {"", "", ""},
       "character 26 first"},
      {"", {"", "", ""}, "empty file"},
  };
  for (const Case& c : cases) EXPECT_EQ(Load(c.bytes, 2), c.want) << c.why;
}

// Positions past the end read as empty, but the count tells them from
// empty lines the file really holds.
TEST_F(LineFiles, CountsTheLinesTheFileHolds) {
  struct Case {
    const char* bytes;
    int n;
    std::size_t want;
    const char* why;
  };
  // A final line end adds no line, so "a\r\n\r\n" holds two. With n = 1 only two positions are
  // read, so the count stops at 2.
  const Case cases[] = {
      {"a\r\n\r\n", 4, 2, "an empty line is a line"},
      {"a\r\nb", 4, 2, "a last line without its line end"},
      {"a\r\nb\r\nc\r\n", 1, 2, "no more than asked for"},
      {"a\r\n\x1a"
       "b\r\n",
       4, 1, "character 26 ends the file"},
      {"", 2, 0, "empty file"},
  };
  for (const Case& c : cases) {
    const fs::path p = Path("count.dat");
    WriteBytes(p, c.bytes);
    const LoadedLines got = LoadLines(p, c.n);
    ASSERT_TRUE(got.ok()) << c.why;
    EXPECT_EQ(got.lines_in_file, c.want) << c.why;
    EXPECT_EQ(got.lines.size(), static_cast<std::size_t>(c.n) + 1) << c.why;
  }
}

TEST_F(LineFiles, UnassignedByteDecodesAsQuestionMark) {
  // With n = 0 a single position comes back; 0x98 has no character in the code page and reads as
  // '?'.
  EXPECT_EQ(Load("a\x98"
                 "b\xB9",
                 0),
            std::vector<std::string>{"a?b№"});
}

TEST_F(LineFiles, Capacity) {
  // 500 lines fit: n = 499 fills exactly 500 positions. n = 500 would need 501 and is refused, and
  // a 501-line save creates no file. n = -1 asks for nothing and succeeds with no lines.
  const std::vector<std::string> full(500, "x");
  EXPECT_EQ(SaveLines(Path("full.dat"), full), LinesStatus::Ok);
  EXPECT_EQ(LoadLines(Path("full.dat"), 499).lines.size(), 500u);
  EXPECT_EQ(SaveLines(Path("over.dat"), std::vector<std::string>(501, "x")), LinesStatus::TooManyLines);
  EXPECT_FALSE(fs::exists(Path("over.dat")));
  EXPECT_EQ(LoadLines(Path("full.dat"), 500).status, LinesStatus::TooManyLines);
  const LoadedLines none = LoadLines(Path("full.dat"), -1);
  EXPECT_TRUE(none.ok());
  EXPECT_TRUE(none.lines.empty());
}

TEST_F(LineFiles, MissingFileIsMissing) {
  const LoadedLines got = LoadLines(Path("absent.dat"), 3);
  EXPECT_EQ(got.status, LinesStatus::Missing);
  EXPECT_TRUE(got.lines.empty());
}

TEST_F(LineFiles, ReadingAFolderFailsWithoutHanging) {
  fs::create_directory(Path("folder.dat"));
  // A folder in place of a file must give a failed status, not a read that never returns.
  EXPECT_FALSE(LoadLines(Path("folder.dat"), 3).ok());
}

// A save that cannot complete leaves the old file and no temporary behind.
TEST_F(LineFiles, FailedSaveLeavesOldFileWhole) {
  ASSERT_EQ(SaveLines(Path("keep.dat"), {"old"}), LinesStatus::Ok);
  EXPECT_EQ(SaveLines(Path("no-such-folder/x.dat"), {"new"}), LinesStatus::CannotOpen);

  // The target is a folder that holds a file: the rename over it fails.
  fs::create_directory(Path("busy.dat"));
  WriteBytes(Path("busy.dat") / "inside", "x");
  // The rename onto a folder that holds a file fails, so the save reports an error. The folder's
  // file and keep.dat keep their bytes.
  EXPECT_NE(SaveLines(Path("busy.dat"), {"new"}), LinesStatus::Ok);
  EXPECT_EQ(ReadBytes(Path("busy.dat") / "inside"), "x");
  EXPECT_EQ(ReadBytes(Path("keep.dat")), "old\r\n");
  EXPECT_EQ(FilesInDir(), 2u);  // keep.dat and busy.dat: no temporaries
}

TEST_F(LineFiles, SaveReplacesWholeFile) {
  ASSERT_EQ(SaveLines(Path("r.dat"), {"1", "2", "3", "4"}), LinesStatus::Ok);
  ASSERT_EQ(SaveLines(Path("r.dat"), {"9"}), LinesStatus::Ok);
  EXPECT_EQ(ReadBytes(Path("r.dat")), "9\r\n");
  EXPECT_EQ(FilesInDir(), 1u);
}

TEST(LineRecord, CutToTwentyCharacters) {
  EXPECT_EQ(CutLineRecord("1234567890123456789012345"), "12345678901234567890");
  // The cut counts characters, not bytes: "Московская область, " is exactly twenty characters,
  // trailing space included.
  EXPECT_EQ(CutLineRecord("Московская область, район"), "Московская область, ");
  EXPECT_EQ(CutLineRecord("short"), "short");
  EXPECT_EQ(CutLineRecord(""), "");
}

// Random bytes, line ends and character 26 in random files: every load
// returns n + 1 lines of at most 20 characters of valid text.
TEST_F(LineFiles, RandomFilesNeverBreakLoading) {
  // A fixed seed draws the same 300 files on every run, so a failing round repeats.
  std::mt19937 rng(20261216);
  const char specials[] = {'\r', '\n', '\x1a', '\x98', 'a', '\xC6'};
  for (int round = 0; round < 300; ++round) {
    std::string bytes(rng() % 400, '\0');
    for (char& c : bytes)
      c = rng() % 3 == 0 ? specials[rng() % sizeof specials] : static_cast<char>(rng() % 256);
    // n runs from -1 to 38; for -1 the load must return no lines at all.
    const int n = static_cast<int>(rng() % 40) - 1;
    const std::vector<std::string> lines = Load(bytes, n);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(n < 0 ? 0 : n + 1)) << "round " << round;
    // Each code page byte is one character: one to three UTF-8 bytes.
    for (const std::string& line : lines) EXPECT_LE(line.size(), 60u);
    // What was loaded saves again and loads back the same.
    if (n >= 0) {
      // Loaded lines hold at most twenty characters and no line-end bytes, so saving them and
      // loading with the same n must give them back unchanged.
      ASSERT_EQ(SaveLines(Path("again.dat"), lines), LinesStatus::Ok);
      EXPECT_EQ(LoadLines(Path("again.dat"), n).lines, lines) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace natlight
