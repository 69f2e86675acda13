/*
 * One test saves a value under a name, replaces it and erases it. It shows that a replacement is a
 * new file under the old name, and that loading an erased name fails with the full path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "commons/system/files.h"
#include "services/state/local_persistent_data.h"

namespace Zendra::Vantorra::Game {

namespace {

TEST(LocalPersistentData, SavesReplacesAndErases) {
  const TemporaryFolder folder;
  const LocalPersistentDataWrapper data(JsonSerializerAdapter::Default(), folder.Path());
  data.Save("Steps", std::vector{1, 2, 3});
  // A second name for the old file shows whether a save writes into it.
  std::filesystem::create_hard_link(folder.Path() / "Steps", folder.Path() / "Old");
  data.Save("Steps", std::vector{4});
  EXPECT_EQ(data.Load<std::vector<int>>("Steps"), std::vector{4});
  EXPECT_EQ(ReadFile(folder.Path() / "Old"), "[1,2,3]");

  data.Erase("Steps");
  // Erasing a name that is already gone must not throw.
  data.Erase("Steps");
  EXPECT_THAT([&] { data.Load<int>("Steps"); },
              testing::ThrowsMessage<FileNotFoundException>("LocalPersistentDataWrapper: File not found! - " +
                                                            (folder.Path() / "Steps").string()));
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
