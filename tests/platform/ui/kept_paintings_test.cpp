/*
 * Checks that large bitmaps from SVG and PNG sources are kept as files in the folder given to
 * KeepLargePaintingsIn, and are read back from there. A test tells reading from painting by
 * altering the kept file: the change shows in the next bitmap only if the file was read. The
 * fixture gives each test an empty folder, so the number of files tells what was kept.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "commons/system/files.h"
#include "platform/ui/raster/painting.h"
#include "platform/ui/sprite.h"

namespace Zendra::Vantorra::Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Red = R"(<svg viewBox="0 0 4 2"><path d="M0 0H4V2H0" fill="#f00"/></svg>)";
constexpr std::string_view Blue = R"(<svg viewBox="0 0 4 2"><path d="M0 0H4V2H0" fill="#00f"/></svg>)";
constexpr glm::ivec2 Large(1024);

class KeptPaintings : public testing::Test {
 protected:
  void SetUp() override { KeepLargePaintingsIn(folder.Path()); }
  // The setting outlives the fixture, so it is cleared here, before the folder member is
  // destroyed.
  void TearDown() override { KeepLargePaintingsIn({}); }

  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder.Path())) files.push_back(entry.path());
    return files;
  }

  TemporaryFolder folder;
};

TEST_F(KeptPaintings, ALargePictureIsReadBackWhileSmallOnesAreNotKept) {
  const Bitmap painted = PaintSvg(Red, Large);
  ASSERT_EQ(Files().size(), 1u);
  // The 4 by 2 view box is fitted into the square at its own proportions: 1024 wide gives 512
  // high.
  EXPECT_EQ(painted.Width, 1024);
  EXPECT_EQ(painted.Height, 512);

  // Painted from the file, not drawn again: a changed pixel in the file shows.
  std::string bytes = ReadFile(Files()[0]);
  // The file ends with the last pixel's four bytes, red first, so this turns its red from 255 to
  // 1.
  bytes[bytes.size() - 4] = 1;
  WriteFileAtomically(Files()[0], bytes);
  const Bitmap read = PaintSvg(Red, Large);
  ASSERT_EQ(read.Pixels.size(), painted.Pixels.size());
  EXPECT_EQ(read.Pixels.back().R, 1);
  EXPECT_TRUE(std::equal(painted.Pixels.begin(), painted.Pixels.end() - 1, read.Pixels.begin()));

  PaintSvg(Red, glm::ivec2(256));
  EXPECT_EQ(Files().size(), 1u);
}

TEST_F(KeptPaintings, AnotherPictureOrSizeHasAFileOfItsOwnAndOnlyTheNewestStay) {
  const auto blue = PaintSvg(Blue, Large);
  PaintSvg(Red, Large);
  PaintSvg(Red, Large + 2);
  EXPECT_EQ(Files().size(), 3u);
  EXPECT_EQ(PaintSvg(Blue, Large).Pixels.front().B, 255);

  // With the three files above, these twenty sizes make 23 pictures, of which 16 may stay.
  for (int i = 0; i < 20; ++i) PaintSvg(Red, Large + 4 + 2 * i);
  EXPECT_EQ(Files().size(), 16u);
}

TEST_F(KeptPaintings, AFileThatIsCutShortOrOfAnotherKindIsPaintedAgain) {
  const Bitmap painted = PaintSvg(Red, Large);
  const fs::path file = Files()[0];
  const std::string whole = ReadFile(file);
  // In turn: one byte short, empty, a wrong beginning of the right length, and only the first
  // twelve bytes.
  for (const std::string& broken :
       {whole.substr(0, whole.size() - 1), std::string(), "XXXX" + whole.substr(4), whole.substr(0, 12)}) {
    WriteFileAtomically(file, broken);
    const Bitmap again = PaintSvg(Red, Large);
    EXPECT_EQ(again.Pixels, painted.Pixels);
    EXPECT_EQ(ReadFile(file), whole) << "the broken file is replaced";
  }
  fs::remove(file);
  // Opening a pipe that has no writer blocks a plain read, so a reader that did not look at the
  // kind of file would hang here.
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(PaintSvg(Red, Large).Pixels, painted.Pixels);
  EXPECT_EQ(ReadFile(file), whole) << "the pipe is replaced";
}

TEST_F(KeptPaintings, ALargeFileShownSmallerIsUnpackedOnceAndSmallFilesNotKept) {
  // Shown at half its size, it is still too large to share the atlas's page, and its texture holds what was painted.
  const std::string large = Bitmap(1200, 1200, {200, 0, 0, 255}).ToPng();
  const auto shown = [&](const std::string& file) { return Sprite::FromPng(file)->Region(0.5f).Page->Pixels(); };
  const Bitmap unpacked = shown(large);
  EXPECT_EQ(unpacked.Width, 600);
  ASSERT_EQ(Files().size(), 1u);

  std::string bytes = ReadFile(Files()[0]);
  bytes[bytes.size() - 4] = 1;
  WriteFileAtomically(Files()[0], bytes);
  EXPECT_EQ(shown(large).Pixels.back().R, 1) << "read from the kept file";
  EXPECT_EQ(shown(large).Pixels.front(), unpacked.Pixels.front());

  shown(Bitmap(500, 500, {0, 0, 200, 255}).ToPng());
  EXPECT_EQ(Files().size(), 1u);
}

TEST(KeptPaintingsOff, NothingIsWrittenWithoutAFolder) {
  const TemporaryFolder folder;
  const fs::path working = fs::current_path();
  // A file written to a relative path would now land in the watched folder. The old directory is
  // restored before the folder is removed.
  fs::current_path(folder.Path());
  PaintSvg(Red, Large);
  fs::current_path(working);
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
