// Stored files that are not what their name promises: loads tell missing
// from unreadable from not-a-file without ever waiting on one, and saves
// replace only a regular file (or a link to one in the same folder).
#include "core/store/file_access.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/store/line_records.hpp"
#include "support/fifo.hpp"
#include "support/files.hpp"

namespace natlight {
namespace {

namespace fs = std::filesystem;
using testsupport::Fifo;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;

// The data folder and, beside it, another folder a link may lead into.
struct Folders {
  // Declared before data and other, so it is initialised first; both paths below are built from
  // it.
  TempFolder top;
  fs::path data = top / "data";
  fs::path other = top / "other";
  // Both folders exist and are empty before any case runs, so entry counts and link targets start
  // from a known state.
  Folders() {
    fs::create_directory(data);
    fs::create_directory(other);
  }
  // Counts the entries of one folder only. A save that left a temporary file behind shows up here
  // as one more entry.
  std::size_t EntriesIn(const fs::path& dir) const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
  }
};

// Each case puts one kind of thing at the data file's name and expects the load status for it. A
// make function that creates a FIFO returns its owner, so the FIFO lives until the checks on it
// are done; the other make functions return nullptr.
TEST(StoredFileLoad, TellsWhyAFileCannotBeRead) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<Fifo>(const Folders&, const fs::path&)> make;
    StoreStatus want;
  };
  const Case cases[] = {
      {"no file", [](auto&, auto&) { return nullptr; }, StoreStatus::Missing},
      {"a folder of that name",
       [](auto&, const fs::path& p) {
         fs::create_directory(p);
         return nullptr;
       },
       StoreStatus::NotRegular},
      {"a FIFO", [](auto&, const fs::path& p) { return std::make_unique<Fifo>(p); }, StoreStatus::NotRegular},
      {"a link to a FIFO",
       [](const Folders& f, const fs::path& p) {
         // The FIFO sits in the other folder, so the load reaches it only by following the link.
         // Opening a FIFO for reading blocks until a writer appears, so the load must learn what
         // the link leads to without a blocking open.
         auto fifo = std::make_unique<Fifo>(f.other / "fifo");
         fs::create_symlink(fifo->path(), p);
         return fifo;
       },
       StoreStatus::NotRegular},
      {"a link to /dev/zero",
       [](auto&, const fs::path& p) {
         // A character device is refused just like a FIFO; reading /dev/zero would yield bytes
         // without end.
         fs::create_symlink("/dev/zero", p);
         return nullptr;
       },
       StoreStatus::NotRegular},
      {"a link to a folder",
       [](const Folders& f, const fs::path& p) {
         fs::create_directory_symlink(f.other, p);
         return nullptr;
       },
       StoreStatus::NotRegular},
      {"a link that leads nowhere",
       [](const Folders& f, const fs::path& p) {
         // The name exists as a link but its target does not, so the status is CannotOpen rather
         // than Missing.
         fs::create_symlink(f.other / "gone.dat", p);
         return nullptr;
       },
       StoreStatus::CannotOpen},
      {"a link to itself",
       [](auto&, const fs::path& p) {
         // A relative link whose target is its own file name resolves to itself in a loop, which
         // also gives CannotOpen.
         fs::create_symlink(p.filename(), p);
         return nullptr;
       },
       StoreStatus::CannotOpen},
      {"a link to a file in another folder: read",
       [](const Folders& f, const fs::path& p) {
         // Loads follow a link into another folder, unlike the saves below, which refuse one. The
         // lines are stored with CR LF. That lines[1] equals b shows the lines are indexed from
         // zero and the CR is removed.
         WriteBytes(f.other / "real.dat", "a\r\nb\r\n");
         fs::create_symlink(f.other / "real.dat", p);
         return nullptr;
       },
       StoreStatus::Ok},
  };
  // Each case gets fresh folders, so no case sees the files of another.
  for (const Case& c : cases) {
    const Folders f;
    const fs::path file = f.data / "osvd2.dat";
    const std::unique_ptr<Fifo> fifo = c.make(f, file);
    const LoadedLines got = LoadLines(file, 3);
    EXPECT_EQ(got.status, c.want) << c.name;
    // When a FIFO was made, it must still exist afterwards and no reader may have blocked on it.
    if (fifo) {
      EXPECT_FALSE(fifo->readerWaited()) << c.name << ": the load waited on the FIFO";
      EXPECT_TRUE(fifo->stillThere()) << c.name;
    }
    if (c.want == StoreStatus::Ok) {
      EXPECT_EQ(got.lines[1], "b") << c.name;
    }
  }
  // A path through a file is as missing as a missing file.
  const Folders f;
  // This path continues through a regular file as if it were a folder, and that too is reported as
  // Missing, not as an open failure.
  WriteBytes(f.data / "plain", "x");
  EXPECT_EQ(LoadLines(f.data / "plain" / "osvd2.dat", 3).status, StoreStatus::Missing);
}

// What each kind of name holds after a save: replaced, written through, or
// left exactly as it was.
TEST(StoredFileSave, ReplacesOnlyRegularFilesInTheFolder) {
  // Replaced means the name itself now holds the new bytes as a regular file. TargetReplaced means
  // moscow.dat, behind the kept link, holds them. Untouched means nothing reachable from the name
  // changed.
  enum class After { Replaced, TargetReplaced, Untouched };
  struct Case {
    const char* name;
    std::function<std::unique_ptr<Fifo>(const Folders&, const fs::path&)> make;
    StoreStatus want;
    After after;
  };
  const Case cases[] = {
      {"no file yet", [](auto&, auto&) { return nullptr; }, StoreStatus::Ok, After::Replaced},
      {"a regular file",
       [](auto&, const fs::path& p) {
         WriteBytes(p, "old\r\n");
         return nullptr;
       },
       StoreStatus::Ok, After::Replaced},
      {"a link to a file in the same folder",
       [](const Folders& f, const fs::path& p) {
         // A relative link target is resolved against the link's own folder, so this link points
         // into data.
         WriteBytes(f.data / "moscow.dat", "old\r\n");
         fs::create_symlink("moscow.dat", p);
         return nullptr;
       },
       StoreStatus::Ok, After::TargetReplaced},
      {"a chain of links in the same folder",
       [](const Folders& f, const fs::path& p) {
         WriteBytes(f.data / "moscow.dat", "old\r\n");
         // The middle link is absolute and the outer one relative. Both stay inside data, so the
         // save writes through the whole chain.
         fs::create_symlink(f.data / "moscow.dat", f.data / "middle.dat");
         fs::create_symlink("middle.dat", p);
         return nullptr;
       },
       StoreStatus::Ok, After::TargetReplaced},
      {"a link to a file in another folder",
       [](const Folders& f, const fs::path& p) {
         WriteBytes(f.other / "moscow.dat", "old\r\n");
         fs::create_symlink(f.other / "moscow.dat", p);
         return nullptr;
       },
       StoreStatus::LinkElsewhere, After::Untouched},
      {"a link to a file in a subfolder",
       [](const Folders& f, const fs::path& p) {
         // A subfolder counts as another folder: only a target lying directly in the data folder
         // is written through.
         fs::create_directory(f.data / "sub");
         WriteBytes(f.data / "sub" / "moscow.dat", "old\r\n");
         fs::create_symlink("sub/moscow.dat", p);
         return nullptr;
       },
       StoreStatus::LinkElsewhere, After::Untouched},
      {"a FIFO", [](auto&, const fs::path& p) { return std::make_unique<Fifo>(p); }, StoreStatus::NotRegular,
       After::Untouched},
      {"a link to a FIFO",
       [](const Folders& f, const fs::path& p) {
         // This link stays in the data folder, so what refuses the save is the FIFO it leads to:
         // NotRegular rather than LinkElsewhere.
         auto fifo = std::make_unique<Fifo>(f.data / "pipe");
         fs::create_symlink("pipe", p);
         return fifo;
       },
       StoreStatus::NotRegular, After::Untouched},
      {"a link to /dev/null",
       [](auto&, const fs::path& p) {
         fs::create_symlink("/dev/null", p);
         return nullptr;
       },
       StoreStatus::NotRegular, After::Untouched},
      {"a link to a folder",
       [](const Folders& f, const fs::path& p) {
         fs::create_directory_symlink(f.other, p);
         return nullptr;
       },
       StoreStatus::NotRegular, After::Untouched},
      {"a link that leads nowhere",
       [](const Folders& f, const fs::path& p) {
         // A load reports CannotOpen for a link that leads nowhere, but a save refuses it as
         // NotRegular and must not create gone.dat.
         fs::create_symlink(f.data / "gone.dat", p);
         return nullptr;
       },
       StoreStatus::NotRegular, After::Untouched},
      {"a folder",
       [](auto&, const fs::path& p) {
         fs::create_directory(p);
         return nullptr;
       },
       StoreStatus::NotRegular, After::Untouched},
  };
  const std::string saved = "1001\r\n";
  for (const Case& c : cases) {
    const Folders f;
    const fs::path file = f.data / "Wait.dat";
    const std::unique_ptr<Fifo> fifo = c.make(f, file);
    // The kind of name, its link target and the folder's entry count are captured before the save
    // for the checks below.
    const bool was_link = fs::is_symlink(file);
    const fs::path link_target = was_link ? fs::read_symlink(file) : fs::path();
    const std::size_t entries = f.EntriesIn(f.data);

    EXPECT_EQ(ReplaceFile(file, saved), c.want) << c.name;

    // The count grows by one only in the no-file-yet case, where data starts empty and the save
    // creates Wait.dat. In every other case the name already exists, so any extra entry is a
    // temporary left behind.
    EXPECT_EQ(f.EntriesIn(f.data), entries + (entries == 0 ? 1 : 0)) << c.name << ": no temporary left";
    // A save through a link writes the file behind it; the link itself must survive with the same
    // target.
    if (was_link) {
      ASSERT_TRUE(fs::is_symlink(file)) << c.name << ": the link is kept";
      EXPECT_EQ(fs::read_symlink(file), link_target) << c.name;
    }
    switch (c.after) {
      case After::Replaced:
        EXPECT_FALSE(fs::is_symlink(file)) << c.name;
        EXPECT_EQ(ReadBytes(file), saved) << c.name;
        break;
      case After::TargetReplaced: EXPECT_EQ(ReadBytes(f.data / "moscow.dat"), saved) << c.name; break;
      case After::Untouched:
        // Only the link-elsewhere cases create these files, and each must still hold its old
        // bytes.
        for (const fs::path& p : {f.other / "moscow.dat", f.data / "sub" / "moscow.dat"})
          if (fs::exists(p)) {
            EXPECT_EQ(ReadBytes(p), "old\r\n") << c.name;
          }
        EXPECT_FALSE(fs::exists(f.data / "gone.dat")) << c.name;
        break;
    }
    if (fifo) {
      EXPECT_TRUE(fifo->stillThere()) << c.name;
      EXPECT_FALSE(fifo->readerWaited()) << c.name;
    }
  }
  // One case linked to /dev/null; this confirms the device itself was not swapped for a regular
  // file.
  struct stat null {};
  ASSERT_EQ(::stat("/dev/null", &null), 0);
  EXPECT_TRUE(S_ISCHR(null.st_mode)) << "/dev/null is still the device";
}

// A data folder given through a link is the folder its files are in.
TEST(StoredFileSave, DataFolderReachedThroughALink) {
  // The save goes through the folder link top/linked to astr2.dat, which links to moscow.dat
  // beside it. Expecting Ok shows the same-folder rule is judged after the folder link is
  // resolved. The target receives the new bytes, and astr2.dat stays a link.
  const Folders f;
  WriteBytes(f.data / "moscow.dat", "old\r\n");
  fs::create_symlink("moscow.dat", f.data / "astr2.dat");
  fs::create_directory_symlink(f.data, f.top / "linked");
  EXPECT_EQ(ReplaceFile(f.top / "linked" / "astr2.dat", "new\r\n"), StoreStatus::Ok);
  EXPECT_EQ(ReadBytes(f.data / "moscow.dat"), "new\r\n");
  EXPECT_TRUE(fs::is_symlink(f.data / "astr2.dat"));
}

// SaveLines must keep the 0640 mode of the file it replaces rather than give the new content a
// mode of its own.
TEST(StoredFileSave, ReplacedFileKeepsItsPermissions) {
  const Folders f;
  const fs::path file = f.data / "osvd3.dat";
  WriteBytes(file, "old\r\n");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(SaveLines(file, {"new"}), StoreStatus::Ok);
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // A new file gets what the umask leaves of read and write for all.
  const mode_t mask = ::umask(022);
  // With the umask at 022, a new file's 0666 loses write for group and others, giving 0644. The
  // earlier mask is restored right after, so later tests are unaffected.
  ASSERT_EQ(SaveLines(f.data / "new.dat", {"x"}), StoreStatus::Ok);
  ::umask(mask);
  EXPECT_EQ(fs::status(f.data / "new.dat").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// The rules every save of the program follows (ReplaceFiles): what a replaced
// file keeps, what is refused at once, the names of its temporary files and
// the leftovers of a killed save, and several files written all or none.
TEST(FileReplace, RulesOfEverySave) {
  // One file of a save: its name inside the case's folder and the bytes it should hold afterwards.
  struct Written {
    std::string name;
    std::string bytes;
  };
  struct Case {
    const char* rule;
    std::function<void(const fs::path&)> before;  // the folder as the save finds it
    std::vector<Written> save;
    StoreStatus want;
    std::size_t failed;                          // which file, when refused
    std::function<void(const fs::path&)> after;  // what else must hold
  };
  // Root passes permission checks on writing, yet the write-protected cases expect refusal for
  // root too, so the refusal must come from the file's mode bits. The ownership case can chown
  // only as root; for others it checks just that the save succeeds.
  const bool root = ::geteuid() == 0;
  // The leftover names below are a dot, the file name, a dot and six characters, eight bytes more
  // than the name. For a 248-byte name that is already 256, past the usual 255-byte limit, yet the
  // save must succeed. The 255-byte case sits beside a name sharing its first 254 bytes, which
  // must keep its bytes.
  const std::string longest(255, 'n');
  const std::string longName = longest.substr(0, 248);
  // A temporary file of a save killed before its rename.
  auto leftover = [](const fs::path& p) { WriteBytes(p, "half"); };
  // leftover writes a short file under a temporary name, as a killed save would leave it.
  const Case cases[] = {
      {"a replaced file keeps its mode",
       [](const fs::path& d) {
         WriteBytes(d / "astr1.dat", "old\r\n");
         fs::permissions(d / "astr1.dat", fs::perms::owner_read | fs::perms::owner_write);
       },
       {{"astr1.dat", "new\r\n"}},
       StoreStatus::Ok,
       0,
       [](const fs::path& d) {
         EXPECT_EQ(fs::status(d / "astr1.dat").permissions(), fs::perms::owner_read | fs::perms::owner_write);
       }},
      {"a replaced file keeps its owner (when run as root)",
       [root](const fs::path& d) {
         WriteBytes(d / "osvd1.dat", "old\r\n");
         if (root) {
           ASSERT_EQ(::chown((d / "osvd1.dat").c_str(), 65534, 65534), 0);
         }
       },
       {{"osvd1.dat", "new\r\n"}},
       StoreStatus::Ok,
       0,
       [root](const fs::path& d) {
         struct stat st {};
         ASSERT_EQ(::stat((d / "osvd1.dat").c_str(), &st), 0);
         if (root) {
           EXPECT_EQ(st.st_uid, 65534u);
           EXPECT_EQ(st.st_gid, 65534u);
         }
       }},
      {"a write-protected file is refused, also for root",
       [](const fs::path& d) {
         WriteBytes(d / "chart.png", "old");
         fs::permissions(d / "chart.png",
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       {{"chart.png", "new"}},
       StoreStatus::WriteProtected,
       0,
       [](const fs::path& d) { EXPECT_EQ(ReadBytes(d / "chart.png"), "old"); }},
      {"a FIFO is refused at once",
       [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "out.pdf").c_str(), 0600), 0); },
       {{"out.pdf", "new"}},
       StoreStatus::NotRegular,
       0,
       [](const fs::path& d) { EXPECT_TRUE(fs::is_fifo(d / "out.pdf")); }},
      {"a name of 248 bytes", [](auto&) {}, {{longName, "new"}}, StoreStatus::Ok, 0, {}},
      {"a name of 255 bytes, beside another long name",
       [&](const fs::path& d) { WriteBytes(d / (longest.substr(0, 254) + "m"), "other"); },
       {{longest, "new"}},
       StoreStatus::Ok,
       0,
       [&](const fs::path& d) { EXPECT_EQ(ReadBytes(d / (longest.substr(0, 254) + "m")), "other"); }},
      {"leftovers of the same file are removed, others stay",
       [&](const fs::path& d) {
         // Only .Wait.dat. followed by exactly six characters counts as a leftover of Wait.dat.
         // Another file's leftover, and a longer name with the same start, must stay.
         leftover(d / ".Wait.dat.Ab12Cd");
         leftover(d / ".Wait.dat.zzzzzz");
         leftover(d / ".astr1.dat.Ab12Cd");
         leftover(d / ".Wait.dat.Ab12Cd.keep");
       },
       {{"Wait.dat", "1001\r\n"}},
       StoreStatus::Ok,
       0,
       [](const fs::path& d) {
         EXPECT_FALSE(fs::exists(d / ".Wait.dat.Ab12Cd"));
         EXPECT_FALSE(fs::exists(d / ".Wait.dat.zzzzzz"));
         EXPECT_TRUE(fs::exists(d / ".astr1.dat.Ab12Cd"));
         EXPECT_TRUE(fs::exists(d / ".Wait.dat.Ab12Cd.keep"));
       }},
      {"both files of a pair, or neither",
       [](const fs::path& d) {
         // The second file of the pair is a folder, so the save is refused with failed 1, the
         // zero-based index of that file. astr1.dat keeps its old bytes, although it alone could
         // have been written.
         WriteBytes(d / "astr1.dat", "old 1\r\n");
         fs::create_directory(d / "astr2.dat");
       },
       {{"astr1.dat", "new 1\r\n"}, {"astr2.dat", "new 2\r\n"}},
       StoreStatus::NotRegular,
       1,
       [](const fs::path& d) {
         EXPECT_EQ(ReadBytes(d / "astr1.dat"), "old 1\r\n");
         EXPECT_TRUE(fs::is_directory(d / "astr2.dat"));
       }},
      {"a pair whose first file is protected",
       [](const fs::path& d) {
         // With only owner read, the first file is refused and failed is 0. astr2.dat did not
         // exist before and must not be created.
         WriteBytes(d / "astr1.dat", "old 1\r\n");
         fs::permissions(d / "astr1.dat", fs::perms::owner_read);
       },
       {{"astr1.dat", "new 1\r\n"}, {"astr2.dat", "new 2\r\n"}},
       StoreStatus::WriteProtected,
       0,
       [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "astr2.dat")); }},
      {"a pair written whole",
       [](const fs::path& d) {
         WriteBytes(d / "astr1.dat", "old 1\r\n");
         WriteBytes(d / "astr2.dat", "old 2\r\n");
       },
       {{"astr1.dat", "new 1\r\n"}, {"astr2.dat", "new 2\r\n"}},
       StoreStatus::Ok,
       0,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const TempFolder folder;
    const fs::path d = folder.path();
    c.before(d);
    // Snapshot of every regular file's bytes before the save. A refused save must leave each of
    // them unchanged.
    std::map<std::string, std::string> earlier;
    for (const auto& e : fs::directory_iterator(d))
      if (e.is_regular_file()) earlier[e.path().filename()] = ReadBytes(e.path());
    std::vector<NewContent> files;
    for (const Written& w : c.save) files.push_back({d / w.name, w.bytes});

    const ReplaceOutcome got = ReplaceFiles(files);

    EXPECT_EQ(got.status, c.want);
    if (c.want == StoreStatus::Ok) {
      for (const Written& w : c.save) EXPECT_EQ(ReadBytes(d / w.name), w.bytes) << w.name.size() << " bytes";
    } else {
      EXPECT_EQ(got.failed, c.failed);
      for (const Written& w : c.save)
        if (earlier.count(w.name)) {
          EXPECT_EQ(ReadBytes(d / w.name), earlier[w.name]) << "left as it was";
        }
    }
    // No temporary file of the save is left, whatever the outcome.
    for (const auto& e : fs::directory_iterator(d)) {
      const std::string name = e.path().filename();
      bool expected = earlier.count(name) > 0 || fs::is_fifo(e.path()) || fs::is_directory(e.path());
      for (const Written& w : c.save) expected = expected || name == w.name;
      EXPECT_TRUE(expected) << "left behind: " << name;
    }
    if (c.after) c.after(d);
  }
}

// A save still running holds its temporary file: another save of the same
// file (a second program on the same folder) leaves it alone.
TEST(FileReplace, TemporaryOfARunningSaveIsKept) {
  const TempFolder folder;
  // The name fits the leftover pattern of Wait.dat, but the exclusive flock below marks its save
  // as still running.
  const fs::path running = folder / ".Wait.dat.Run123";
  WriteBytes(running, "half");
  const int held = ::open(running.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // The save must succeed while skipping the locked temporary, not removing it.
  EXPECT_EQ(ReplaceFile(folder / "Wait.dat", "1001\r\n"), StoreStatus::Ok);
  EXPECT_TRUE(fs::exists(running));
  ::close(held);
  // Closing the descriptor released the lock, so this save treats the file as a leftover and
  // removes it.
  EXPECT_EQ(ReplaceFile(folder / "Wait.dat", "1002\r\n"), StoreStatus::Ok);
  EXPECT_FALSE(fs::exists(running)) << "once its save has ended it is a leftover";
}

// The words every window and the command line use for a stored file's problem.
TEST(StoredFileTexts, LoadAndSaveProblems) {
  // LoadProblemText puts the given path into each message as given, with or without a folder.
  EXPECT_EQ(LoadProblemText("astr1.dat", StoreStatus::Missing), "Нет файла astr1.dat");
  EXPECT_EQ(LoadProblemText("/r/astr1.dat", StoreStatus::NotRegular),
            "/r/astr1.dat не прочитан: это не обычный файл, а папка, канал или устройство");
  EXPECT_EQ(LoadProblemText("osvd2.dat", StoreStatus::CannotOpen),
            "Файл osvd2.dat есть, но прочитать его не удалось");
  EXPECT_EQ(LoadProblemText("osvd2.dat", StoreStatus::ReadFailed), "Ошибка при чтении файла osvd2.dat");
  EXPECT_EQ(LoadProblemText("astr2.dat", StoreStatus::Ok, 6),
            "Файл astr2.dat: строка 7 отсутствует или испорчена");
  EXPECT_EQ(LoadProblemText("astr2.dat", StoreStatus::Ok), "");

  // SaveProblemReason gives only the reason part. For refused names it ends by saying the file was
  // left as it was; for a write error it says the earlier file is unchanged.
  EXPECT_EQ(SaveProblemReason(StoreStatus::Ok), "");
  EXPECT_EQ(SaveProblemReason(StoreStatus::LinkElsewhere),
            "это ссылка на файл в другой папке; он оставлен как был");
  EXPECT_EQ(
      SaveProblemReason(StoreStatus::NotRegular),
      "это не обычный файл, а папка, канал, устройство или ссылка не на обычный файл; он оставлен как был");
  EXPECT_EQ(SaveProblemReason(StoreStatus::CannotOpen), "файл не удалось создать в этой папке");
  EXPECT_EQ(SaveProblemReason(StoreStatus::WriteFailed), "ошибка записи; прежний файл остался без изменений");
}

}  // namespace
}  // namespace natlight
