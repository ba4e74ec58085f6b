#include "platform/safefile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "common/limitedchild.h"
#include "common/longnames.h"
#include "platform/recordingui.h"

namespace {

namespace fs = std::filesystem;
using limitedchild::Names;
using limitedchild::ReadBytes;
using limitedchild::WriteBytes;
using longnames::kLongTitle;
using longnames::Repeated;

struct Folder : limitedchild::TempFolder {
  Folder() : TempFolder("talveria-safefile") {}
};

fs::perms Perms(const fs::path& file) { return fs::symlink_status(file).permissions(); }

TEST(SafeFile, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  Folder dir;
  const fs::path file = dir.path() / "91.10R";
  platform::WriteFileReplacing(file.string(), "first");
  EXPECT_EQ(ReadBytes(file), "first");

  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  platform::WriteFileReplacing(file.string(), std::string("second\0line", 11));
  EXPECT_EQ(ReadBytes(file), std::string("second\0line", 11));
  EXPECT_EQ(Perms(file), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  platform::WriteFileReplacing(file.string(), "");
  EXPECT_EQ(ReadBytes(file), "");
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"91.10R"});
}

// The temporary file is as private as the old file from the start (0600 with no old file), and
// the file put in place has the old file's permission bits or, when new, 0666 less the umask.
// Setuid, setgid and sticky are not carried over to new contents.
TEST(SafeFile, TheTemporaryFileIsPrivateFromItsFirstByte) {
  const mode_t umask_now = ::umask(022);
  ::umask(umask_now);
  const struct {
    const char* what;
    int old_mode;  // -1: no old file
    int temporary_mode;
    int final_mode;
  } cases[] = {
      {"no old file", -1, 0600, static_cast<int>(0666 & ~umask_now)},
      {"an old file only its owner reads", 0600, 0600, 0600},
      {"an old file the group reads", 0640, 0640, 0640},
      {"an old file everybody writes", 0666, static_cast<int>(0666 & ~umask_now), 0666},
      {"an old setuid file", 04755, static_cast<int>(0755 & ~umask_now), 0755},
      {"an old setgid file", 02750, static_cast<int>(0750 & ~umask_now), 0750},
      {"an old file with every special bit", 07644, static_cast<int>(0644 & ~umask_now), 0644},
  };
  for (const auto& c : cases) {
    Folder dir;
    const fs::path target = dir.path() / "MyExcelFile.xlsx";
    if (c.old_mode >= 0) {
      WriteBytes(target, "old");
      ASSERT_EQ(::chmod(target.c_str(), static_cast<mode_t>(c.old_mode)), 0);
      struct stat old {};
      ASSERT_EQ(::stat(target.c_str(), &old), 0);
      if (static_cast<int>(old.st_mode & 07777) != c.old_mode) {
        // Without the right to set a special bit (setgid outside one's groups) there is no case.
        std::cout << "[ skipped  ] " << c.what << ": the old file's mode could not be set\n";
        continue;
      }
    }
    platform::FileReplacement file(target.string());
    struct stat st {};
    ASSERT_EQ(::stat(file.TemporaryPath().c_str(), &st), 0);
    EXPECT_EQ(static_cast<int>(st.st_mode & 07777), c.temporary_mode) << c.what;
    file.Write("new");
    file.Commit();
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(static_cast<int>(st.st_mode & 07777), c.final_mode) << c.what;
  }
}

// A link planted at the target is replaced by the file; whatever it pointed at stays as it was.
TEST(SafeFile, ReplacesALinkAtTheTargetWithoutFollowingIt) {
  const struct {
    const char* what;
    bool victim_exists;
  } cases[] = {{"link to a file", true}, {"dangling link", false}};
  for (const auto& c : cases) {
    Folder dir, other;
    const fs::path victim = other.path() / "victim";
    if (c.victim_exists) WriteBytes(victim, "victim's own bytes");
    const fs::path target = dir.path() / "таблица.txt";
    fs::create_symlink(victim, target);
    platform::WriteFileReplacing(target.string(), "new contents");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << c.what;
    EXPECT_EQ(ReadBytes(target), "new contents") << c.what;
    EXPECT_EQ(fs::exists(victim), c.victim_exists) << c.what;
    if (c.victim_exists) {
      EXPECT_EQ(ReadBytes(victim), "victim's own bytes") << c.what;
    }
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"таблица.txt"}) << c.what;
  }
}

// Each failure leaves the old file byte for byte and no temporary file; the message says which.
TEST(SafeFile, AFailedWriteKeepsTheOldFile) {
  enum class Fault { SizeLimit, ReadOnlyFolder, ReadOnlyFile, FolderInItsPlace };
  const struct {
    const char* what;
    Fault fault;
    bool cannot_create;  // else a write error
  } cases[] = {
      {"full disk (file-size limit)", Fault::SizeLimit, false},
      {"folder without write permission", Fault::ReadOnlyFolder, true},
      {"file without write permission", Fault::ReadOnlyFile, true},
      {"a folder where the file would go", Fault::FolderInItsPlace, true},
  };
  const std::string old_bytes = "old results\r\n" + std::string(40, 'x');
  const std::string new_bytes(64 * 1024, 'n');
  for (const auto& c : cases) {
    Folder dir;
    const fs::path target = dir.path() / "81415.15";
    limitedchild::Limits limits{.unprivileged = true};
    if (c.fault == Fault::FolderInItsPlace) {
      fs::create_directory(target);
    } else {
      WriteBytes(target, old_bytes);
      fs::permissions(target, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
    }
    if (c.fault == Fault::SizeLimit) limits.file_size = 1024;
    if (c.fault == Fault::ReadOnlyFolder) fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                                         fs::perms::group_read | fs::perms::group_exec |
                                                                         fs::perms::others_read | fs::perms::others_exec);
    if (c.fault == Fault::ReadOnlyFile) fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::set<std::string> names_before = Names(dir.path());

    const std::string expected = c.cannot_create ? platform::CannotCreateFileMessage(target.string())
                                                 : platform::FileWriteFailedMessage(target.string());
    const int rc = limitedchild::RunInChild(
        [&] {
          try {
            platform::WriteFileReplacing(target.string(), new_bytes);
          } catch (const platform::FileWriteError& e) {
            return e.what() == expected ? 0 : 2;
          }
          return 1;
        },
        limits);
    EXPECT_EQ(rc, 0) << c.what;
    if (c.fault != Fault::FolderInItsPlace) {
      EXPECT_EQ(ReadBytes(target), old_bytes) << c.what;
    }
    EXPECT_EQ(Names(dir.path()), names_before) << c.what;
  }
}

// A long name is cut in the temporary name after its last whole character within 64 bytes, so
// that the temporary name is text as the target's is; a name up to the file system's limit of
// 255 bytes is written, a longer one is refused before anything is written. The folder then holds
// what it held and the target, with the old file's permissions.
TEST(SafeFile, LongNamesUpToTheNameLimit) {
  const struct {
    const char* what;
    std::string name;
    std::string kept;  // the start of the name in the temporary name
    bool fits;
  } cases[] = {
      {"short", "91.10R", "91.10R", true},
      {"the 64th byte inside a letter", kLongTitle + ".pdf",
       "Индивидуальный отчёт ученика девя", true},
      {"the 64th byte ends a letter", Repeated("Ж", 40) + ".pdf", Repeated("Ж", 32), true},
      {"one byte before, the 64th inside a letter", "a" + Repeated("Ж", 40), "a" + Repeated("Ж", 31), true},
      {"a three-byte character across the 64th byte", "ab" + Repeated("€", 30), "ab" + Repeated("€", 20), true},
      {"255 bytes, the longest name", Repeated("я", 127) + "x", Repeated("я", 32), true},
      {"256 bytes", Repeated("я", 128), "", false},
  };
  for (const auto& c : cases) {
    Folder dir;
    WriteBytes(dir.path() / "other.txt", "other");
    const fs::path target = dir.path() / c.name;
    if (!c.fits) {
      try {
        platform::FileReplacement file(target.string());
        ADD_FAILURE() << c.what << ": not refused";
      } catch (const platform::FileWriteError& e) {
        EXPECT_EQ(e.what(), platform::CannotCreateFileMessage(target.string())) << c.what;
      }
      EXPECT_EQ(Names(dir.path()), std::set<std::string>{"other.txt"}) << c.what;
      continue;
    }
    WriteBytes(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    platform::FileReplacement file(target.string());
    const std::string temporary = fs::path(file.TemporaryPath()).filename().string();
    const std::string start = "." + c.kept + ".tmp";
    EXPECT_EQ(temporary.substr(0, start.size()), start) << c.what;
    EXPECT_EQ(temporary.size(), start.size() + 10) << c.what;
    file.Write("new");
    file.Commit();
    EXPECT_EQ(ReadBytes(target), "new") << c.what;
    EXPECT_EQ(Perms(target), fs::perms::owner_read | fs::perms::owner_write) << c.what;
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"other.txt", c.name})) << c.what;
  }
}

// Writers that take a file name write into the temporary file beside the target; without a
// commit that file goes and the target stays.
TEST(SafeFile, ReplacementForWritersThatTakeAFileName) {
  Folder dir;
  const fs::path target = dir.path() / "MyWordFile.odt";
  WriteBytes(target, "old document");
  {
    platform::FileReplacement file(target.string());
    EXPECT_EQ(fs::path(file.TemporaryPath()).parent_path(), dir.path());
    std::ofstream(file.TemporaryPath(), std::ios::binary | std::ios::trunc) << "unfinished";
  }
  EXPECT_EQ(ReadBytes(target), "old document");
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"MyWordFile.odt"});

  platform::FileReplacement file(target.string());
  std::ofstream(file.TemporaryPath(), std::ios::binary | std::ios::trunc) << "new document";
  EXPECT_EQ(ReadBytes(target), "old document");
  file.Commit();
  EXPECT_EQ(ReadBytes(target), "new document");
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"MyWordFile.odt"});

  // A writer that put a link in its own file's place is not followed either.
  platform::FileReplacement linked(target.string());
  fs::remove(linked.TemporaryPath());
  fs::create_symlink("/etc/hostname", linked.TemporaryPath());
  EXPECT_THROW(linked.Commit(), platform::FileWriteError);
  EXPECT_EQ(ReadBytes(target), "new document");
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"MyWordFile.odt"});
}

// A document the program wrote for the user is opened through its own service although it lies
// outside the program folder; a link planted in its place, or anything but a regular file named
// by its absolute path, is refused, and the general opener still refuses the document.
TEST(SafeFile, AWrittenDocumentIsOpenedButNotALinkInItsPlace) {
  Folder home, program;
  const fs::path document = home.path() / "MyWordFile.odt";
  platform::WriteFileReplacing(document.string(), "document");
  const fs::path planted = home.path() / "planted.odt";
  fs::create_symlink("/etc/passwd", planted);
  const fs::path dangling = home.path() / "dangling.odt";
  fs::create_symlink(home.path() / "missing.odt", dangling);
  fs::create_directory(home.path() / "folder.odt");

  const struct { std::string path; bool opened; } cases[] = {
      {document.string(), true},
      {planted.string(), false},
      {dangling.string(), false},
      {(home.path() / "missing.odt").string(), false},
      {(home.path() / "folder.odt").string(), false},
      {"file://" + document.string(), false},
      {"MyWordFile.odt", false},
      {"", false},
  };
  platform::RecordingUi ui;
  ui.program_folder = program.path().string();
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    EXPECT_EQ(ui.OpenWrittenDocument(c.path), c.opened) << c.path;
    if (c.opened) expected.push_back(c.path);
  }
  EXPECT_EQ(ui.opened_written, expected);
  EXPECT_FALSE(ui.OpenDocument(document.string()));
  EXPECT_TRUE(ui.opened.empty());

  // The same document name with a link put in its place afterwards.
  fs::remove(document);
  fs::create_symlink("/etc/passwd", document);
  EXPECT_FALSE(ui.OpenWrittenDocument(document.string()));
  EXPECT_EQ(ui.opened_written, expected);
}

}  // namespace
