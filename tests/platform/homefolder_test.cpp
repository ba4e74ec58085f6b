#include "platform/homefolder.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "common/limitedchild.h"
#include "platform/safefile.h"

namespace {

// HOME as a case sets it (nullopt: unset) for the life of the object.
class HomeVariable {
 public:
  explicit HomeVariable(const std::optional<std::string>& value) {
    if (const char* home = std::getenv("HOME")) old_ = home;
    if (value) setenv("HOME", value->c_str(), 1);
    else unsetenv("HOME");
  }
  ~HomeVariable() {
    if (old_) setenv("HOME", old_->c_str(), 1);
    else unsetenv("HOME");
  }
  HomeVariable(const HomeVariable&) = delete;
  HomeVariable& operator=(const HomeVariable&) = delete;

 private:
  std::optional<std::string> old_;
};

// The home directory of the user's password entry, ending in "/".
std::string PasswordEntryHome() {
  const passwd* pw = ::getpwuid(::getuid());
  if (pw == nullptr || pw->pw_dir == nullptr || *pw->pw_dir == '\0') return {};
  std::string home = pw->pw_dir;
  if (home.back() != '/') home += '/';
  return home;
}

TEST(HomeFolder, HomeOrElseThePasswordEntry) {
  const std::string entry = PasswordEntryHome();
  ASSERT_FALSE(entry.empty()) << "the test user has no home directory in its password entry";
  const struct {
    const char* what;
    std::optional<std::string> home;
    std::string folder;
  } cases[] = {
      {"HOME set", "/home/учитель", "/home/учитель/"},
      {"HOME set with a final slash", "/srv/school/", "/srv/school/"},
      {"HOME unset", std::nullopt, entry},
      {"HOME empty", "", entry},
  };
  for (const auto& c : cases) {
    HomeVariable home(c.home);
    EXPECT_EQ(platform::HomeFolder(), c.folder) << c.what;
    EXPECT_EQ(platform::HomeFilePath("MyWordFile.odt"), c.folder + "MyWordFile.odt") << c.what;
    EXPECT_EQ(platform::SpreadsheetExportPath(), c.folder + "MyExcelFile.xlsx") << c.what;
    // A name made of data stays a name in the home folder.
    EXPECT_EQ(platform::HomeFilePath("Report_Pup_9_2_../../x.pdf"), c.folder + "Report_Pup_9_2_.._.._x.pdf") << c.what;
  }
}

// With no home folder at all (HOME unset or empty, no password entry) a file is refused with the
// message of a file that cannot be created, naming it as it would be named in the home folder,
// instead of landing in the current folder.
TEST(HomeFolder, WithoutAnyHomeAFileIsRefused) {
  const struct {
    const char* what;
    std::optional<std::string> home;
  } homes[] = {{"HOME unset", std::nullopt}, {"HOME empty", ""}};
  const struct {
    std::string name;
    std::string message;
  } files[] = {
      {"MyWordFile.odt", "Не удается создать файл MyWordFile.odt"},
      {"Report_Pup_9_2_../x.pdf", "Не удается создать файл Report_Pup_9_2_.._x.pdf"},
  };
  for (const auto& h : homes) {
    const int rc = limitedchild::RunInChild(
        [&] {
          HomeVariable home(h.home);
          if (!platform::HomeFolder().empty()) return 1;
          for (const auto& f : files) {
            try {
              platform::HomeFilePath(f.name);
              return 2;
            } catch (const platform::FileWriteError& e) {
              if (e.what() != f.message) return 3;
            }
          }
          try {
            platform::SpreadsheetExportPath();
            return 4;
          } catch (const platform::FileWriteError& e) {
            if (std::string(e.what()) != "Не удается создать файл MyExcelFile.xlsx") return 5;
          }
          return 0;
        },
        {.no_password_entry = true});
    limitedchild::ExpectPassed(rc, h.what);
  }
}

}  // namespace
