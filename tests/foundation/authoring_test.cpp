/*
 * Checks, on a temporary tree of empty files, how art folders become bundle names and how files
 * become keys.
 */
#include <gmock/gmock.h>

#include "commons/system/files.h"
#include "foundation/assets/asset_path_provider.h"
#include "foundation/assets/file_mapper.h"

namespace Zendra::Vantorra::Game {
namespace {

class ArtFolders : public testing::Test {
 protected:
  ArtFolders() {
    for (const char* file : {"Heroes/Dorvik/Art/Icon.svg", "Heroes/Vexa/Icon.svg", "Shops/Tobble/Hat.svg"}) {
      WriteFileAtomically(folder.Path() / file, "");
    }
  }

  TemporaryFolder folder;
  const std::filesystem::path heroes = folder.Path() / "Heroes";
};

TEST_F(ArtFolders, AreNamedAsBundlesByTheConventionsOfTheirRoot) {
  const EditorAssetBundlesPathProvider provider(
      {{heroes, "*2d"}, {heroes, "*3d"}, {folder.Path() / "Shops", "*_merchant"}});

  // The star stands for the folder's name in lower case, so Dorvik under "*2d" gives "dorvik2d".
  EXPECT_EQ(provider.GetPath("dorvik2d"), heroes / "Dorvik");
  EXPECT_EQ(provider.GetPath("vexa3d"), heroes / "Vexa");
  EXPECT_EQ(provider.GetPath("tobble_merchant"), folder.Path() / "Shops" / "Tobble");
  EXPECT_FALSE(provider.GetPath("tobble3d"));
  // Two heroes under two patterns each, and one shop under one, make five.
  EXPECT_EQ(provider.GetAllPaths().size(), 5u);
}

TEST_F(ArtFolders, FilesAreKeyedByTheirFirstFolderAndNoKeyIsGivenTwice) {
  const PassthroughFolderFileMapperKeyBuilder keys;
  WriteFileAtomically(heroes / "Rig.json", "");

  const auto files = FileMapper(keys).Map(heroes);
  // Folders between the first one and the file are left out of the key, and a file directly in the
  // root keeps its own name.
  EXPECT_THAT(files.Keys(), testing::ElementsAre("Dorvik_Icon.svg", "Rig.json", "Vexa_Icon.svg"));
  EXPECT_EQ(files.At("Dorvik_Icon.svg"), heroes / "Dorvik/Art/Icon.svg");
  // From the root above, both icons would be keyed "Heroes_Icon.svg", which is refused.
  EXPECT_THROW(FileMapper(keys).Map(folder.Path()), ArgumentException);
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
