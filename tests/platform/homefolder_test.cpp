#include "platform/homefolder.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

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

}  // namespace
