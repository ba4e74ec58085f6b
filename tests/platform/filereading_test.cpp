#include "platform/filereading.h"

#include <gtest/gtest.h>

#include "common/limitedchild.h"
#include "common/nonfiles.h"

namespace {

using platform::FileReadError;
using platform::ReadRegularFile;

TEST(ReadRegularFile, ReadsAFileUpToOneBytePastItsBound) {
  limitedchild::TempFolder dir;
  const struct {
    std::string bytes;
    size_t max_bytes;
    std::string read;
  } cases[] = {
      {"", 4, ""},
      {"abcd", 4, "abcd"},
      {"abcde", 4, "abcde"},
      {"abcdefgh", 4, "abcde"},
      {std::string(40000, 'x') + "yz", 40000, std::string(40000, 'x') + "y"},
  };
  for (const auto& c : cases) {
    const auto path = dir.path() / "f.08";
    limitedchild::WriteBytes(path, c.bytes);
    EXPECT_EQ(ReadRegularFile(path.string(), c.max_bytes), c.read) << c.bytes.size();
  }
}

// What is no regular file is refused as it is opened: a FIFO nobody writes to does not hold the
// reader up, a device is not read, a folder or a loop of links is named in the message.
TEST(ReadRegularFile, AnythingButARegularFileIsRefusedWithoutWaiting) {
  limitedchild::TempFolder dir;
  for (const nonfiles::NonFile& f : nonfiles::MakeNonFiles(dir.path(), "x.08")) {
    const std::string open_message = "Не удается открыть файл " + f.path;
    const std::string expected =
        std::string(f.what) == "a loop of links" ? open_message : open_message + ": это не обычный файл";
    try {
      ReadRegularFile(f.path, 1 << 20);
      ADD_FAILURE() << f.what << " was read";
    } catch (const FileReadError& e) {
      EXPECT_EQ(e.what(), expected) << f.what;
    }
  }
  const std::string missing = (dir.path() / "none.08").string();
  EXPECT_THROW(ReadRegularFile(missing, 10), FileReadError);
}

}  // namespace
