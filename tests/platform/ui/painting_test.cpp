#include <fmt/format.h>

#include "platform/graphics/cameras/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/raster/atlas.h"
#include "platform/ui/sprite.h"
#include "tests/platform/ui/canvas_test.h"

namespace Zendra::Vantorra::Platform {

namespace {

using Painting = CanvasTest;

TEST_F(Painting, ClipsFadesAndMirrors) {
  Show(R"("Window": {"Rect": {"Size": 200}, "Clip": {}, "Group": {"Alpha": 0.4}, "Children": {
            "Turned": {"Rect": {"Size": 600}, "Rotation": [0, 0, 30], "Image": {"Color": "#f00"}}}},
          "Mirrored": {"Rect": {"Anchor": "BottomLeft", "Size": 200, "Margin": 0, "Pivot": "Center"},
                       "Scale": [-1, 1, 1], "Image": {"Fill": 0.25}})");
  const auto pixel = Draw();
  EXPECT_EQ(pixel(1055, 635), 0x660000);
  EXPECT_EQ(pixel(1065, 540), 0);
  EXPECT_EQ(pixel(175, 100), 0xffffff);
  EXPECT_EQ(pixel(25, 100), 0);
}

TEST_F(Painting, ARoundFillSweepsFromTheTop) {
  Show(R"("A": {"Rect": {"Size": 200}, "Image": {"FillFrom": "Clockwise"}})");
  for (const int quarters : {0, 1, 2, 3, 4}) {
    Get<Image>("A").SetFillAmount(quarters / 4.0f);
    const auto pixel = Draw();
    const int lit[] = {pixel(1010, 590), pixel(1010, 490), pixel(910, 490), pixel(910, 590)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lit[i] != 0, i < quarters) << quarters;
  }
}

TEST_F(Painting, PicturesAreUprightWhateverTheirSource) {
  Show(R"("A": {"Rect": {"Size": 200}, "Image": {}})");
  Bitmap picture(64, 64, {0, 0, 255, 255});
  picture.Paste(Bitmap(64, 32, {255, 0, 0, 255}), 0, 0);
  for (const auto& sprite :
       {Sprite::FromPng(picture.ToPng()), Sprite::FromTexture(std::make_shared<Texture>(picture)),
        Sprite::FromSvg(
            R"(<svg viewBox="0 0 2 2"><path d="M0 0H2V2H0" fill="#00f"/><path d="M0 0H2V1H0" fill="#f00"/></svg>)")}) {
    Get<Image>("A").SetSprite(sprite);
    const auto pixel = Draw();
    EXPECT_EQ(pixel(960, 600), 0xff0000);
    EXPECT_EQ(pixel(960, 480), 0x0000ff);
  }
  Get<Image>("A").SetSprite(nullptr);
  EXPECT_EQ(Draw()(960, 600), 0);
}

TEST_F(Painting, AFileOrAPaintedSpriteGoesToTheDriverNoLargerThanItIsShown) {
  // Stripes that are some two pixels wide at the smallest size shown, beside plain blue.
  Bitmap picture(256, 256, {0, 0, 255, 255});
  std::string stripes;
  for (int x = 0; x < 128; x += 16) {
    picture.Paste(Bitmap(8, 256, {255, 255, 255, 255}), x, 0);
    stripes += fmt::format(R"(<path d="M{} 0h8v256h-8z" fill="#fff"/>)", x);
  }
  const auto file = Texture::FromPng(picture.ToPng());
  const auto painted =
      Sprite::FromSvg(R"(<svg viewBox="0 0 256 256"><path d="M0 0h256v256H0z" fill="#00f"/>)" + stripes + "</svg>")
          ->GetTexture();
  Show(R"("A": {"Rect": {"Anchor": "BottomLeft", "Size": 60, "Margin": 0}, "TextureImage": {}},
          "Painted": {"Rect": {"Anchor": "TopLeft", "Size": 60, "Margin": 0}, "TextureImage": {}},
          "Whole": {"Rect": {"Anchor": "BottomRight", "Size": 60, "Margin": 0}, "TextureImage": {}},
          "B": {"Rect": {"Size": 30}, "TextureImage": {}})");
  // Painted when drawn, and not before.
  EXPECT_TRUE(painted->Pixels().Pixels.empty());
  Get<TextureImage>("A").SetTexture(file);
  Get<TextureImage>("Painted").SetTexture(painted);
  auto whole = std::make_shared<Texture>(picture);
  whole->SetFilter(TextureFilter::Reduced);
  Get<TextureImage>("Whole").SetTexture(whole);
  // Shown at the side of each step: the size of the copy it needs, as it grows and shrinks again.
  const std::pair<int, int> steps[] = {{60, 64}, {20, 64}, {100, 128}, {200, 256}, {60, 256}};
  for (const auto& [side, stored] : steps) {
    for (const char* name : {"A", "Painted", "Whole"}) Get<UiRect>(name).SetSizeDelta(Vec2(side));
    const auto pixel = Draw();
    EXPECT_EQ(file->StoredSize(), glm::ivec2(stored)) << side;
    EXPECT_EQ(painted->StoredSize(), glm::ivec2(stored)) << side;
    EXPECT_EQ(whole->StoredSize(), glm::ivec2(256)) << side;
    // No different from the whole picture where it is shown.
    for (const int x : {side / 8, side / 3, side * 2 / 3, side * 7 / 8}) {
      const int y = side / 2, expected = pixel(1920 - side + x, y);
      for (const int shown : {pixel(x, y), pixel(x, 1080 - side + y)}) {
        for (const int channel : {0, 8, 16}) {
          EXPECT_NEAR(shown >> channel & 0xff, expected >> channel & 0xff, 12) << side << " at " << x;
        }
      }
    }
    EXPECT_EQ(pixel(side * 7 / 8, side / 2), 0x0000ff) << side;
    EXPECT_EQ(pixel(side * 7 / 8, 1080 - side / 2), 0x0000ff) << side;
  }
  // Two that show it at once share the larger copy; one that is not from a file keeps its size.
  const auto other = Texture::FromPng(picture.ToPng());
  Get<TextureImage>("A").SetTexture(other);
  Get<TextureImage>("B").SetTexture(other);
  Get<TextureImage>("Whole").SetTexture(whole = std::make_shared<Texture>(picture));
  Get<UiRect>("Whole").SetSizeDelta(Vec2(30));
  const auto pixel = Draw();
  EXPECT_EQ(other->StoredSize(), glm::ivec2(64));
  EXPECT_EQ(whole->StoredSize(), glm::ivec2(256));
  EXPECT_EQ(pixel(960, 540) & 0xff, 0xff);
}

TEST_F(Painting, MeshesLieBetweenWidgetsAndObeyTheClip) {
  const auto eye = Make(R"({"Camera": {}, "Position": [3, 8, -12], "Rotation": [25, 40, 0]})");
  Show(R"("Below": {"Image": {"Color": "#00f"}},
          "Window": {"Rect": {"Size": [200, 1000]}, "Clip": {}, "Children": {
            "Card": {"Scale": [200, 200, 10], "RenderGroup": {}, "MeshRenderer": {
              "Mesh": {"Shape": "Ball", "Color": "#f00"}, "Materials": ["Materials/Character"]}}}},
          "Above": {"Rect": {"Size": 50}, "Image": {}})");
  for (const auto& camera : {Ref<Camera>(), eye->GetComponent<Camera>()}) {
    root->GetComponent<Canvas>()->SetCamera(camera);
    const auto pixel = Draw();
    EXPECT_GE(pixel(960, 540) & 0xff, 0xf0);
    EXPECT_GT(pixel(960, 700) >> 16, 0x80);
    EXPECT_EQ(pixel(960, 780), 0x0000ff);
    EXPECT_EQ(pixel(1100, 540), 0x0000ff);
  }
}

TEST_F(Painting, ACanvasStandsStillWhileItsCameraShiftsThePicture) {
  const auto eye = Make(R"({"Camera": {}, "Position": [3, 8, -12], "Rotation": [25, 40, 0]})");
  // In the world, right of the middle, about 90 pixels across.
  Make(R"({"MeshRenderer": {"Mesh": {"Shape": "Ball", "Color": "#0f0"}, "Materials": ["Materials/Character"]}})")
      ->SetPosition(eye->Position() + eye->Rotation() * Vec3(4.7f, 0, 10));
  Show(R"("Window": {"Rect": {"Size": [200, 1000]}, "Clip": {}, "Children": {
            "Card": {"Scale": [200, 200, 10], "RenderGroup": {}, "MeshRenderer": {
              "Mesh": {"Shape": "Ball", "Color": "#f00"}, "Materials": ["Materials/Character"]}}}},
          "Above": {"Rect": {"Size": 50}, "Image": {}})");
  const auto camera = eye->GetComponent<Camera>();
  root->GetComponent<Canvas>()->SetCamera(camera);
  const auto before = Draw();
  // 100 pixels to the left.
  camera->SetShift({100 * camera->ViewSizeAt(1).x / 1920, 0});
  const auto shifted = Draw();
  for (const glm::ivec2 point : {glm::ivec2(960, 540), glm::ivec2(960, 700), glm::ivec2(1000, 600)}) {
    EXPECT_EQ(shifted(point.x, point.y), before(point.x, point.y)) << point.x << ", " << point.y;
  }
  EXPECT_GT(before(1400, 540) >> 8 & 0xff, 0x80);
  EXPECT_EQ(shifted(1300, 540), before(1400, 540));
  EXPECT_NE(shifted(1460, 540), before(1460, 540));
}

TEST_F(Painting, ManyWidgetsShareOneCallAndAreRasterisedOnce) {
  Show(R"("Grid": {"Grid": {"Cell": [90, 36], "Spacing": 4}})");
  const auto grid = root->Find("Grid");
  for (int i = 0; i < 500; ++i) {
    Instantiate(LoadTemplate("Kit/Button"), grid)->GetComponentInChildren<Label>()->SetText(std::to_string(i));
  }
  Draw();
  const auto painted = Atlas::Shared().PaintedCount();
  grid->Child(7).SetLocalScale(Vec3(1.2f));
  grid->Child(8).GetComponent<Image>()->SetColor({1, 0, 0});
  Draw();
  EXPECT_EQ(SystemOf<Graphics>().Counts().Calls, 1);
  EXPECT_EQ(Atlas::Shared().PaintedCount(), painted);
}

TEST_F(Painting, ALargePlainWidgetReadsNoTextureYetComesOutAsTheDefaultShaderDrawsIt) {
  // Over stripes of colour that it blends with, and below a picture of the same page.
  const std::string stripes = R"(<svg viewBox="0 0 8 1"><path d="M0 0H8V1H0" fill="#fff"/>)"
                              R"(<path d="M1 0h1v1H1M5 0h1v1H5" fill="#c03"/><path d="M3 0h1v1H3" fill="#147"/>)"
                              R"(<path d="M6 0h2v1H6" fill="#8e4"/></svg>)";
  const std::pair<std::string, std::string> cases[] = {
      {"opaque", R"("Rect": {"Size": [700, 500]}, "Image": {"Color": "#3a7"})"},
      {"the hand's shade", R"("Rect": {"Anchor": "BottomEdge", "Height": 260},
                              "Image": {"Gradient": ["Ink@0", "Ink@0.7"]})"},
      {"four corners seen through", R"("Rect": {"Size": [900, 400]},
                                       "Image": {"Gradient": ["#ff000088", "#00ff00cc", "#0000ff33", "#ffff0011"]})"},
      {"faded and turned", R"("Rect": {"Size": 600}, "Rotation": [0, 0, 30], "Image": {"Color": "#e91@0.6"})"},
      {"in a faded group and clipped", R"("Rect": {"Size": 300}, "Clip": {}, "Group": {"Alpha": 0.4}, "Children": {
                                          "In": {"Rect": {"Size": 600}, "Image": {"Color": "#f80"}}})"},
      {"partly filled", R"("Rect": {"Size": 500}, "Image": {"Color": "#7cf", "Fill": 0.37, "FillFrom": "Clockwise"})"},
      {"small", R"("Rect": {"Size": [90, 60]}, "Image": {"Color": "#3a7@0.5"})"},
  };
  for (const auto& [name, plain] : cases) {
    SCOPED_TRACE(name);
    Show(R"("Below": {"Image": {}}, "Plain": {)" + plain + R"(}, "Above": {"Rect": {"Size": 120}, "Image": {}})");
    Get<Image>("Below").SetSprite(Sprite::FromSvg(stripes));
    Get<Image>("Above").SetSprite(Sprite::FromSvg(stripes));
    const Bitmap drawn = SystemOf<Graphics>().Screenshot();
    const int calls = SystemOf<Graphics>().Counts().Calls;
    // The stripes below are large enough for a texture of their own; the picture above shares the white's page.
    EXPECT_EQ(calls, name == "small" ? 2 : 3) << "a small one stays with its neighbours";
    for (const auto& image : root->GetComponentsInChildren<Image>()) {
      if (!image->GetSprite()) image->SetMaterial(std::make_shared<Material>(Shader::Find("Interface/Default")));
    }
    const Bitmap reference = SystemOf<Graphics>().Screenshot();
    const auto differing = std::ranges::mismatch(drawn.Pixels, reference.Pixels).in1;
    EXPECT_EQ(differing, drawn.Pixels.end()) << "first at pixel " << differing - drawn.Pixels.begin();
    root->Find("Plain")->SetActive(false);
    EXPECT_NE(SystemOf<Graphics>().Screenshot().Pixels, drawn.Pixels) << "drawn nowhere";
    root->DestroyNow();
  }
}

TEST_F(Painting, ALargePictureThatNothingShowsGoesAtOnceAndIsPaintedAgainWhenShown) {
  const auto sprite = Sprite::FromSvg(R"(<svg viewBox="0 0 4 2"><path d="M0 0H4V2H0" fill="#f00"/></svg>)");
  // Shows it once, on a canvas of its own that is gone afterwards.
  const auto show = [&] {
    Show(R"("A": {"Rect": {"Size": [1200, 600]}, "Image": {}})");
    Get<Image>("A").SetSprite(sprite);
    const int shown = Draw()(960, 540);
    root->Destroy();
    return shown;
  };
  Show(R"("Other": {"Rect": {"Size": 10}, "Image": {}})");
  Draw();
  const std::size_t heldBefore = Atlas::Shared().PixelsHeld();
  EXPECT_EQ(show(), 0xff0000);
  player.Step();
  Draw();
  EXPECT_EQ(Atlas::Shared().PixelsHeld(), heldBefore);
  const auto painted = Atlas::Shared().PaintedCount();
  EXPECT_EQ(show(), 0xff0000);
  EXPECT_EQ(Atlas::Shared().PaintedCount() - painted, 1u);
}

TEST_F(Painting, AHiddenWidgetLetsItsLargePictureGoAndPaintsItAgainWhenShown) {
  Show(R"("A": {"Rect": {"Size": [1200, 600]}, "Image": {}}, "Other": {"Rect": {"Size": 10}, "Image": {}})");
  Get<Image>("A").SetSprite(Sprite::FromSvg(R"(<svg viewBox="0 0 4 2"><path d="M0 0H4V2H0" fill="#f00"/></svg>)"));
  SceneObject& shown = Get<Image>("A").Owner();
  EXPECT_EQ(Draw()(500, 540), 0xff0000);
  const std::size_t heldShown = Atlas::Shared().PixelsHeld();
  shown.SetActive(false);
  Draw();
  Draw();
  EXPECT_LT(Atlas::Shared().PixelsHeld(), heldShown);
  const auto painted = Atlas::Shared().PaintedCount();
  shown.SetActive(true);
  EXPECT_EQ(Draw()(500, 540), 0xff0000);
  EXPECT_EQ(Atlas::Shared().PaintedCount() - painted, 1u);
}

TEST_F(Painting, PagesThatNothingDrawsAreEmptiedAndTheirPicturesPaintedAgainOnDemand) {
  const auto square = [](const std::string& color) {
    return Sprite::FromSvg(R"(<svg viewBox="0 0 1 1"><path d="M0 0H1V1H0" fill=")" + color + R"("/></svg>)");
  };
  std::string images = R"("Kept": {"Rect": {"Anchor": "BottomLeft", "Size": 300, "Margin": 0}, "Image": {}})";
  constexpr int PerScreen = 8;
  for (int i = 0; i < PerScreen; ++i)
    images += R"(, "S)" + std::to_string(i) + R"(": {"Rect": {"Size": 400}, "Image": {}})";
  Show(images);
  Get<Image>("Kept").SetSprite(square("#00f"));
  const auto first = square("#f0f");
  Get<Image>("S0").SetSprite(first);
  EXPECT_EQ(Draw()(150, 150), 0x0000ff);
  // Held as by something that is not drawn.
  const std::shared_ptr<Texture> firstPage = first->Region(1).Page;
  root->Find("Kept")->SetActive(false);
  // Each screen paints new pictures of about a million pixels, and leaves the earlier ones to nothing.
  for (int screen = 0; screen < 12; ++screen) {
    for (int i = 0; i < PerScreen; ++i)
      Get<Image>("S" + std::to_string(i)).SetSprite(square(screen % 2 ? "#f00" : "#0f0"));
    EXPECT_EQ(Draw()(960, 540), screen % 2 ? 0xff0000 : 0x00ff00) << screen;
    player.Wait(3);
  }
  Draw();
  EXPECT_LE(Atlas::Shared().PixelsHeld(), 2u * 2048 * 2048);
  // Emptied, or holding the pictures of the new generation in its place.
  EXPECT_TRUE(firstPage->Width() == 0 || firstPage == Atlas::Shared().White().Page);
  const auto painted = Atlas::Shared().PaintedCount();
  root->Find("Kept")->SetActive(true);
  for (int i = 1; i < PerScreen; ++i) Get<Image>("S" + std::to_string(i)).SetSprite(nullptr);
  Get<Image>("S0").SetSprite(first);
  const auto pixel = Draw();
  EXPECT_EQ(pixel(150, 150), 0x0000ff);
  EXPECT_EQ(pixel(960, 540), 0xff00ff);
  EXPECT_EQ(Atlas::Shared().PaintedCount() - painted, 2u);
}

/// A blue square in the bottom left corner, on a canvas drawn before the one that runs over, and on that one a screen
/// of large images.
class PageTurns : public CanvasTest {
 protected:
  static constexpr int PerScreen = 8;

  static std::shared_ptr<Sprite> Square(const std::string& color) {
    return Sprite::FromSvg(R"(<svg viewBox="0 0 1 1"><path d="M0 0H1V1H0" fill=")" + color + R"("/></svg>)");
  }

  void ShowAScreenBesideAKeptCorner() {
    _before = Make(R"({"Canvas": {"Order": -1}, "Children": {
      "Kept": {"Rect": {"Anchor": "BottomLeft", "Size": 300, "Margin": 0}, "Image": {}}}})");
    _before->Find("Kept")->GetComponent<Image>()->SetSprite(Square("#00f"));
    std::string images;
    for (int i = 0; i < PerScreen; ++i)
      images += fmt::format(R"({}"S{}": {{"Rect": {{"Size": 400}}, "Image": {{}}}})", i ? ", " : "", i);
    Show(images);
  }

 private:
  Ref<SceneObject> _before;
};

TEST_F(PageTurns, InTheFrameOfAFreshStartTheOlderPagesGoOrServeTheNewGeneration) {
  ShowAScreenBesideAKeptCorner();
  Draw();
  // Held as by something that is not drawn.
  const std::shared_ptr<Texture> page = Atlas::Shared().White().Page;
  const std::shared_ptr<Texture> picture =
      Sprite::FromSvg(R"(<svg viewBox="0 0 1 1"><path d="M0 0H1V1H0" fill="#fff"/></svg>)")->Region(1000).Page;
  ASSERT_NE(picture, page);
  const int generation = Atlas::Shared().Generation();
  const std::string colors[] = {"#f00", "#0f0"};
  for (int screen = 0; Atlas::Shared().Generation() == generation; ++screen) {
    ASSERT_LT(screen, 12) << "The page never ran over";
    // Long enough for nothing of the screen before to be young.
    player.Wait(3);
    for (int i = 0; i < PerScreen; ++i) Get<Image>("S" + std::to_string(i)).SetSprite(Square(colors[screen % 2]));
    const auto pixel = Draw();
    EXPECT_EQ(pixel(960, 540), screen % 2 ? 0x00ff00 : 0xff0000);
    EXPECT_EQ(pixel(150, 150), 0x0000ff) << screen;
  }
  // The page that ran over, the one begun then, and the new generation's would otherwise be held together.
  const glm::ivec2 pageSize = Atlas::Shared().White().Page->Size();
  EXPECT_EQ(Atlas::Shared().PixelsHeld(), static_cast<std::size_t>(pageSize.x) * pageSize.y);
  EXPECT_TRUE(page->Width() == 0 || page == Atlas::Shared().White().Page);
  EXPECT_EQ(picture->Width(), 0);
  player.Step();
  EXPECT_EQ(Draw()(150, 150), 0x0000ff);
}

TEST_F(PageTurns, AnEarlierCanvasKeepsWhatItShowsInTheFramesThatThePageGrowsAndShrinks) {
  ShowAScreenBesideAKeptCorner();
  int screen = 0;
  // New pictures on the canvas that runs over; the last lies on top.
  const auto showNew = [&](int count) {
    ++screen;
    for (int i = 0; i < PerScreen; ++i) {
      Get<Image>("S" + std::to_string(i))
          .SetSprite(i < count ? Square(fmt::format("#{:02x}{:02x}80", 20 * i, 10 * screen)) : nullptr);
    }
    const auto pixel = Draw();
    EXPECT_EQ(pixel(960, 540), 20 * (count - 1) << 16 | 10 * screen << 8 | 0x80) << screen;
    EXPECT_EQ(pixel(150, 150), 0x0000ff) << screen;
    return Atlas::Shared().White().Page->Size();
  };
  const glm::ivec2 first(2048, 1536);
  // Too many for the page soon after a fresh start.
  while (showNew(PerScreen) == first) ASSERT_LT(screen, 4) << "The page never grew";
  // Much later, fewer.
  for (int shrinks = 0; shrinks == 0 || Atlas::Shared().White().Page->Size() != first; ++shrinks) {
    ASSERT_LT(shrinks, 6) << "The page never came back to its first size";
    player.Wait(3);
    showNew(PerScreen / 2);
  }
  player.Step();
  EXPECT_EQ(Draw()(150, 150), 0x0000ff);
}

TEST_F(Painting, ScreensThatFollowEachOtherSoonHoldOnlyTheLargePicturesOfTheLast) {
  Show(R"("A": {"Rect": {"Size": [1920, 1080]}, "Image": {}}, "B": {"Rect": {"Size": [1920, 1080]}, "Image": {}},
          "C": {"Rect": {"Size": [1920, 1080]}, "Image": {}})");
  // Each screen shows three new backdrops of a million pixels each, soon after the one before.
  std::size_t heldByFirst = 0;
  for (int screen = 0; screen < 6; ++screen) {
    for (const std::string name : {"A", "B", "C"}) {
      const std::string color = fmt::format("#{:02x}{:02x}{:02x}", screen * 40, name[0], 255 - screen * 40);
      Get<Image>(name).SetSprite(
          Sprite::FromSvg(R"(<svg viewBox="0 0 16 9"><path d="M0 0H16V9H0" fill=")" + color + R"("/></svg>)"));
    }
    EXPECT_EQ(Draw()(960, 540) >> 16, screen * 40) << screen;
    player.Step();
    Draw();
    if (screen == 0) heldByFirst = Atlas::Shared().PixelsHeld();
    EXPECT_LE(Atlas::Shared().PixelsHeld(), heldByFirst) << screen;
  }
}

TEST(AtlasPacking, PicturesOfMixedSizesShareOnePageWithoutOverlapping) {
  Engine engine;
  Atlas atlas;
  const glm::ivec2 page = atlas.White().Page->Size();
  // Letters and small icons, with a few larger pictures among them, covering seven tenths of the page.
  std::uint32_t seed = 7;
  const auto next = [&](int least, int most) {
    seed = seed * 1664525u + 1013904223u;
    return least + static_cast<int>(seed >> 8) % (most - least + 1);
  };
  std::vector<AtlasRegion> regions;
  for (std::size_t covered = 0; covered < static_cast<std::size_t>(page.x) * page.y * 7 / 10;) {
    const bool isLarge = next(0, 9) == 0;
    const glm::ivec2 size =
        isLarge ? glm::ivec2(next(100, 500), next(100, 500)) : glm::ivec2(next(6, 60), next(10, 70));
    regions.push_back(atlas.Find({Atlas::NewSource(), size.x}, [&] { return PlacedBitmap{Bitmap(size.x, size.y)}; }));
    covered += static_cast<std::size_t>(size.x + 2) * (size.y + 2);
  }
  // In whole pixels with the border that filtering reads, which no other picture may cover.
  std::vector<glm::ivec4> areas;
  for (const AtlasRegion& region : regions) {
    ASSERT_EQ(region.Page.get(), regions.front().Page.get());
    const glm::ivec2 corner = glm::ivec2(glm::round(region.Uv.Min * Vec2(page))) - 1;
    const glm::ivec2 end = corner + region.Size + 2;
    ASSERT_TRUE(glm::all(glm::greaterThanEqual(corner, glm::ivec2(0))) && glm::all(glm::lessThanEqual(end, page)));
    areas.emplace_back(corner, end);
  }
  EXPECT_EQ(regions.front().Page->Size(), page);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    for (std::size_t j = i + 1; j < areas.size(); ++j) {
      const bool overlap =
          areas[i].x < areas[j].z && areas[j].x < areas[i].z && areas[i].y < areas[j].w && areas[j].y < areas[i].w;
      ASSERT_FALSE(overlap) << i << " and " << j;
    }
  }
}

/// Pictures of this side go four to a row, and three rows to the first page.
class AtlasPages : public ::testing::Test {
 protected:
  static constexpr int Side = 500;

  static std::vector<Atlas::Key> NewPictures(int count) {
    std::vector<Atlas::Key> keys;
    for (int i = 0; i < count; ++i) keys.push_back({Atlas::NewSource(), Side});
    return keys;
  }

  /// As a canvas draws a frame: it looks up all that it shows, again whenever the atlas starts afresh.
  std::vector<AtlasRegion> DrawFrame(const std::vector<Atlas::Key>& shown) {
    std::vector<AtlasRegion> regions;
    do {
      regions.clear();
      for (const Atlas::Key& key : shown)
        regions.push_back(atlas.Find(key, [] { return PlacedBitmap{Bitmap(Side, Side)}; }));
    } while (atlas.Trim());
    engine.Step(0.1);
    atlas.Trim();
    return regions;
  }

  static std::shared_ptr<Texture> PageOf(const std::vector<AtlasRegion>& regions) {
    for (const AtlasRegion& region : regions) EXPECT_EQ(region.Page, regions.front().Page);
    return regions.front().Page;
  }

  Engine engine;
  Atlas atlas;
  const glm::ivec2 first = atlas.White().Page->Size();
};

TEST_F(AtlasPages, APageGrowsForAScreenThatNeedsMoreAndComesBackToItsFirstSizeLater) {
  ASSERT_EQ(first, glm::ivec2(2048, 1536));
  // Fourteen need a page of four rows: it grows once, by its shorter side, and then holds them frame after frame.
  const auto busy = NewPictures(14);
  const auto grown = PageOf(DrawFrame(busy));
  EXPECT_EQ(grown->Size(), glm::ivec2(2048, 2048));
  const int generation = atlas.Generation();
  for (int frame = 0; frame < 30; ++frame) EXPECT_EQ(PageOf(DrawFrame(busy)), grown);
  EXPECT_EQ(atlas.Generation(), generation);
  // Only that page is held: those that the fresh starts left are gone.
  EXPECT_EQ(atlas.PixelsHeld(), 2048u * 2048);

  // Later screens need two each: once the grown page runs over, the next one is of the first size again.
  std::vector<AtlasRegion> shown;
  for (int screen = 0; atlas.Generation() == generation; ++screen) {
    ASSERT_LT(screen, 4) << "The page never ran over";
    const auto keys = NewPictures(2);
    for (int frame = 0; frame < 30; ++frame) shown = DrawFrame(keys);
  }
  EXPECT_EQ(PageOf(shown)->Size(), first);
  EXPECT_EQ(atlas.PixelsHeld(), static_cast<std::size_t>(first.x) * first.y);
}

TEST_F(AtlasPages, APageKeepsItsSizeForScreensThatFollowEachOtherSoon) {
  // Each needs half a page, and follows the one before by a frame: the page runs over every other screen, while
  // what is on the screen always fits.
  for (int screen = 0; screen < 8; ++screen) {
    const auto shown = DrawFrame(NewPictures(6));
    EXPECT_EQ(PageOf(shown)->Size(), first) << screen;
  }
  EXPECT_GE(atlas.Generation(), 3);
  EXPECT_EQ(atlas.PixelsHeld(), static_cast<std::size_t>(first.x) * first.y);
}

TEST_F(Painting, ASoftPictureIsRasterisedNoLargerThanItsOwnSize) {
  constexpr std::string_view Glow = R"svg(<svg width="256" height="128"{}><radialGradient id="g"><stop offset="0"
    stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
    <rect width="256" height="128" fill="url(#g)"/></svg>)svg";
  for (const bool isSoft : {false, true}) {
    const auto sprite = Sprite::FromSvg(fmt::format(fmt::runtime(Glow), isSoft ? R"( data-soft="")" : ""));
    EXPECT_EQ(sprite->Region(8).Size, isSoft ? glm::ivec2(256, 128) : glm::ivec2(2048, 1024)) << isSoft;
    EXPECT_EQ(sprite->Region(0.5f).Size, glm::ivec2(128, 64)) << isSoft;
  }
  Show(R"("A": {"Rect": {"Size": [1920, 1080]}, "Image": {"Scaling": "Stretch"}})");
  Get<Image>("A").SetSprite(Sprite::FromSvg(fmt::format(fmt::runtime(Glow), R"( data-soft="")")));
  const auto pixel = Draw();
  // Enlarged by the driver, it still fades from the middle outwards.
  EXPECT_GE(pixel(960, 540) & 0xff, 0xf0);
  EXPECT_LT(pixel(100, 540) & 0xff, pixel(500, 540) & 0xff);
}

TEST(AtlasSizes, LargePicturesAreRasterisedCloseToTheirSize) {
  for (const float shown : {600.0f, 1280.0f, 1920.0f}) {
    EXPECT_GE(Atlas::RasterSize(shown), shown);
    EXPECT_LT(Atlas::RasterSize(shown), shown + 128);
  }
  EXPECT_EQ(Atlas::RasterSize(5000), 2048);
}

}  // namespace

}  // namespace Zendra::Vantorra::Platform
