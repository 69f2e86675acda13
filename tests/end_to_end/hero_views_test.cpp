/*
 * Tests the parts of the hero screens singly, on a sheet of JSON laid over the running game, by
 * calling their presenters directly. The game must be started first, because the services, the
 * asset system and the world all come from it. Studios come from one shared service, which places
 * them in the world and has them render models into textures that the pictures show. The tests
 * therefore check both objects, such as who destroys a model, and the pixels that a studio's
 * camera has drawn. The panel tests read ability levels as a short string of segment letters.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "combat_scene/characters/character_view.h"
#include "combat_scene/characters/gacha_view.h"
#include "combat_scene/timelines/animation_messages.h"
#include "foundation/loaders/view_loaders.h"
#include "foundation/ui/ui_service.h"
#include "platform/animation/animation_controller.h"
#include "platform/assets/assets.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "screens/abilities/abilities_presenter.h"
#include "screens/abilities/ability_upgrade_views.h"
#include "screens/heroes/hero_screen.h"
#include "screens/photo_studio/model_manipulators.h"
#include "screens/photo_studio/photo_studio_service.h"
#include "screens/photo_studio/photo_studio_view.h"
#include "screens/scrolling/scroll_components.h"
#include "services/characters/character_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/state/global_state_service.h"
#include "tests/support/game/game_test.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

/// The building blocks of the hero screens, on a sheet that covers the running game.
class HeroViews : public GameTest {
 protected:
  // Takes the children as bare JSON members, joined by commas. The root leaves two objects open,
  // itself and its Children, which the "}}" closes.
  void ShowSheet(const std::string& children) {
    const std::string root = R"({ "Canvas": {}, "Image": { "Color": "Dusk" }, "Children": {)";
    SystemOf<Assets>().AddBuiltIn({{"Sheet.json", root + children + "}}"}});
    sheet = Instantiate(LoadTemplate("Sheet"));
  }

  template <class T>
  Ref<T> Part(const std::string& name) const {
    // Searches the sheet alone, so a part of the same name in the game beneath it is not picked
    // up.
    return sheet->Find(name)->GetComponent<T>();
  }

  // The kind completes the presenter's name: "Gacha" gives PhotoStudioGachaViewPresenter. Doubled
  // braces are fmt's escape for single ones.
  static std::string Picture(const std::string& name, const std::string& rect, const std::string& kind = "Character") {
    return fmt::format(R"("{}": {{ "Extends": "Studios/_Picture", "Rect": {},
                           "PhotoStudio{}ViewPresenter": {{ "PhotoStudioView": "." }} }})",
                       name, rect, kind);
  }

  static std::shared_ptr<CharacterModel> Hero(const std::string& assetId) {
    // The id is derived from the asset's name, so tests can name heroes without a table of ids.
    return Service<ICharacterService>().CreateOrGet(AsGuid("character:" + assetId));
  }

  /// A letter for each segment: Unlocked, Available or Disabled, and "!" after a highlighted one.
  static std::string Segments(SceneObject& view) {
    std::string looks;
    for (const auto& image : view.Find("Levels")->GetComponentsInChildren<Image>()) {
      // The size of the literal counts its terminating zero: 8 - 1 = 7 is the index right after
      // "Segment", so "SegmentAvailable" gives "A". A material on the image is what marks the
      // highlight.
      looks += image->GetSprite()->AssetName().substr(std::size("Segment") - 1, 1) + (image->GetMaterial() ? "!" : "");
    }
    return looks;
  }

  void GiveAscensionMaterials() {
    // More than enough of the four materials that Dorvik's ascension takes, so the ascension can't
    // fail for lack of them. Called before the start.
    for (const char* id : {"essence_red", "crest_human", "badge_damage", "catalyst"}) server.SetBalance(id, 99);
  }

  // Empty until ShowSheet has run; Part relies on it.
  Ref<SceneObject> sheet;
};

TEST_F(HeroViews, StudiosTakeTheLowestFreePlaceAndDestroyTheirModels) {
  Start();
  auto& service = Service<PhotoStudioService>();
  const auto first = service.Get(PhotoStudioType::Portrait);
  const auto second = service.Get(PhotoStudioType::Portrait);
  const Vec3 firstPlace = first->Owner().Position();
  // Neighbouring studios stand 250 apart along x, which keeps one studio's models away from the
  // next.
  EXPECT_EQ(second->Owner().Position() - firstPlace, Vec3(250, 0, 0));

  const auto replaced = CharacterViewLoader().Load<CharacterView>("Dorvik");
  const auto kept = CharacterViewLoader().Load<CharacterView>("Quilby");
  first->SetPhotoModel(replaced);
  // The studio owns its model, so setting another destroys the one before. The step lets the
  // destruction take effect before the references are tested.
  first->SetPhotoModel(kept);
  game->Step();
  EXPECT_FALSE(replaced);
  EXPECT_TRUE(kept);

  service.Return(first);
  // Returning twice must count once. Otherwise the studio would be free twice over, and the two
  // Gets at the end could hand out the same one.
  service.Return(first);
  game->Step();
  EXPECT_FALSE(kept);
  // A studio of another type takes the freed place, so places are shared among the types and not
  // kept for one.
  EXPECT_EQ(service.Get(PhotoStudioType::Gacha)->Owner().Position(), firstPlace);
  EXPECT_NE(service.Get(PhotoStudioType::Portrait), service.Get(PhotoStudioType::Portrait));
}

TEST_F(HeroViews, EveryKindOfStudioDrawsItsModels) {
  Start();
  // Portrait's uneven size tells truncation from rounding: 511.8 x 2/3 is 341.2 and 400.4 x 2/3 is
  // 266.9, which must become 341 x 266 and not 267.
  ShowSheet(Picture("Team", R"({ "Anchor": "Top", "Size": [1500, 620] })") + "," +
            Picture("Portrait", R"({ "Anchor": "BottomLeft", "Size": [511.8, 400.4] })") + "," +
            Picture("Merchant", R"({ "Anchor": "Bottom", "Size": 460 })") + "," +
            Picture("Gacha", R"({ "Anchor": "BottomRight", "Size": 460 })", "Gacha"));
  const auto open = [&](const std::string& name, PhotoStudioType type) {
    Part<PhotoStudioPresenter>(name)->Initialize(type);
    // Initialize leaves the picture hidden. It has no model to show yet.
    EXPECT_FALSE(sheet->Find(name)->IsActiveSelf());
    return Part<PhotoStudioPresenter>(name);
  };
  std::vector<Ref<Component>> team;
  for (const char* id : {"Dorvik", "Quilby", "Morvash", "Pellarin", "Vexa"}) {
    team.push_back(CharacterViewLoader().Load<CharacterView>(id));
  }
  open("Team", PhotoStudioType::PlayerTeam)->SetTeam(team);
  open("Portrait", PhotoStudioType::Portrait)->SetAsync("Zephrin", CharacterColor::Green);
  open("Merchant", PhotoStudioType::Merchant)->Set("Tobble");
  open("Gacha", PhotoStudioType::Gacha)->SetAsync("Royal", CharacterColor::Red);
  game->Wait(1).Screenshot("heroes/studios");

  // The fifth hero must end up without a parent: the team's studio doesn't take it in.
  EXPECT_FALSE(team.back()->Owner().Parent());
  // The pixels that it covers at 1280 x 720, two thirds of its size, truncated.
  EXPECT_EQ(Part<TextureImage>("Portrait")->GetTexture()->Size(), glm::ivec2(341, 266));
  EXPECT_EQ(Part<PhotoStudioCharacterViewPresenter>("Portrait")->CharacterView()->GetColor(), CharacterColor::Green);
  for (const char* name : {"Team", "Portrait", "Merchant", "Gacha"}) {
    const Bitmap picture = Part<PhotoStudioView>(name)->PhotoStudio()->Camera().Camera()->Target()->Read();
    // A clear corner shows that the background stays transparent; a solid point at 60% of the
    // height shows that a model was really drawn there.
    EXPECT_EQ(picture.At(0, 0).A, 0) << name;
    EXPECT_EQ(picture.At(picture.Width * (name == std::string("Team") ? 39 : 50) / 100, picture.Height * 6 / 10).A, 255)
        << name;
  }
}

TEST_F(HeroViews, APictureBeyondTheScreenHoldsWhatIsOnItUntilMoreComesIntoView) {
  Start();
  // Its upper half lies over the top of the screen; the studio's pedestal stands still in its lower half.
  ShowSheet(Picture("Stage", R"({ "Anchor": "Top", "Size": [600, 700], "Position": [0, 350] })"));
  const auto presenter = Part<PhotoStudioPresenter>("Stage");
  presenter->Initialize(PhotoStudioType::Hero);
  presenter->Show(true);
  const auto image = Part<TextureImage>("Stage");
  const auto camera = presenter->View().PhotoStudio()->Camera().Camera();
  game->Step().Screenshot("heroes/picture_beyond_the_screen");
  // The rect is 600 x 700, and its upper 350 lie off the screen. At two thirds the rest is 400 x
  // 233.3, truncated to 233. The texture thus covers half of the rect, and so the rect spans 2 in
  // the texture's height.
  EXPECT_EQ(image->GetTexture()->Size(), glm::ivec2(400, 233));
  EXPECT_EQ(image->Uv(), (Rect{Vec2(0), {1, 2}}));
  const Bitmap part = camera->Target()->Read();

  // Now the whole rect is on the screen, so the texture must grow to 700 x 2/3, truncated to 466,
  // and the Uv return to the full square.
  Part<UiRect>("Stage")->SetAnchoredPosition(Vec2(0));
  game->Step().Screenshot("heroes/picture_within_the_screen");
  EXPECT_EQ(image->GetTexture()->Size(), glm::ivec2(400, 466));
  EXPECT_EQ(image->Uv(), (Rect{Vec2(0), Vec2(1)}));
  const Bitmap whole = camera->Target()->Read();
  // The same pixels, but for rounding where the edge of a triangle crosses one: a row off, they would be far apart.
  int drawn = 0, unlike = 0, mostApart = 0;
  for (int y = 0; y < part.Height; ++y) {
    for (int x = 0; x < part.Width; ++x) {
      // The part holds the lower half, so its rows match the last rows of the whole: row 0 lies at
      // 466 - 233 = 233.
      const Pixel a = part.At(x, y), b = whole.At(x, whole.Height - part.Height + y);
      const int apart = std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B), std::abs(a.A - b.A)});
      // A difference of up to 2 in a channel counts as the same pixel.
      unlike += apart > 2;
      mostApart = std::max(mostApart, apart);
      drawn += a.A > 0;
    }
  }
  // At least a tenth must be drawn, or two empty pictures would pass as alike.
  EXPECT_GT(drawn, part.Width * part.Height / 10);
  EXPECT_LT(unlike, drawn / 100);
  EXPECT_LT(mostApart, 100);

  // Going back, it keeps the whole.
  const auto kept = image->GetTexture();
  Part<UiRect>("Stage")->SetAnchoredPosition({0, 350});
  game->Step();
  // The same texture object, not just one of the same size: shrinking the visible part again must
  // not cause a new one.
  EXPECT_EQ(image->GetTexture(), kept);
}

TEST_F(HeroViews, AStudioPosesAndAnimatesTheModelThatItHolds) {
  Start();
  const auto studio = Service<PhotoStudioService>().Get(PhotoStudioType::Hero);
  const auto model = CharacterViewLoader().Load<CharacterView>("Dorvik");
  studio->SetPhotoModel(model);
  const auto animator = model->Animator();
  // Known before the manipulator is used, so that the 1 set below is seen to be its doing.
  EXPECT_EQ(animator->GetFloat("IdleIndex"), 3);

  const auto manipulator = studio->Owner().GetComponentInChildren<PhotoStudioModelAnimationManipulator>(Among::All);
  manipulator->SetAnimatorParameter("IdleIndex", 1);
  EXPECT_EQ(animator->GetFloat("IdleIndex"), 1);
  manipulator->SetAnimatorTrigger("ReviveTrigger");
  // A trigger is read back as a number: 1 while it is set, 0 once it is reset.
  EXPECT_EQ(animator->GetFloat("ReviveTrigger"), 1);
  manipulator->ResetAnimationTrigger("ReviveTrigger");
  EXPECT_EQ(animator->GetFloat("ReviveTrigger"), 0);
  EXPECT_THROW(manipulator->SetAnimatorTrigger(""), ArgumentException);
}

TEST_F(HeroViews, AModelThatComesTooLateIsDestroyed) {
  Start();
  ShowSheet(Picture("Portrait", R"({ "Size": 400 })"));
  const auto presenter = Part<PhotoStudioCharacterViewPresenter>("Portrait");
  presenter->Initialize(PhotoStudioType::Portrait);
  // A worker that opens the bundle before the await begins hands the model over at once, and nothing comes late.
  // Bundles stay open, so each try takes a hero whose bundle nobody has opened yet.
  std::optional<Task<>> load;
  for (const char* hero : {"Solenne", "Vexa", "Ugrum", "Nerissa", "Thornwick", "Gorrund", "Zephrin", "Brakka"}) {
    // Replaces the task of the try before, which had already completed when the loop went on.
    load.emplace(presenter->SetAsync(hero));
    if (!load->IsCompleted()) break;
  }
  ASSERT_FALSE(load->IsCompleted()) << "Every model came before it could be late.";
  // A model that came at once in an earlier try has shown the view; the late one must change nothing.
  const bool shown = presenter->Owner().IsActiveSelf();
  // The load is still under way here. When it completes, the presenter has no studio left to put
  // the model in and must destroy it.
  presenter->Terminate();
  game->WaitUntil([&] { return load->IsCompleted(); }).Step();

  // Result would throw what the task threw: being too late is a normal end for the load, not an
  // error.
  EXPECT_NO_THROW(load->Result());
  EXPECT_FALSE(SystemOf<World>().FindFirst<CharacterView>(Among::All));
  EXPECT_EQ(presenter->Owner().IsActiveSelf(), shown);
}

TEST_F(HeroViews, TheAscensionAndAbilityPanelsFollowAHeroThatAscends) {
  GiveAscensionMaterials();
  Start();
  // The screen is created without being told a hero, so the selection has to be in the global
  // state beforehand.
  Service<GlobalStateService>().SelectedCharacterId = Hero("Dorvik")->Id();
  const auto screen = Service<IUiService>().CreateAndShow<HeroScreen>(UiId::HeroScreen);
  ShowSheet(R"("Ascension": { "Extends": "UI/Heroes/AscensionPanel", "Rect": { "Position": [-430, 0] } },
               "Abilities": { "Extends": "UI/Abilities/AbilitiesPanel", "Rect": { "Position": [430, 0] } })");
  const auto ascension = Part<HeroScreenAscension>("Ascension");
  // The panel itself doesn't ascend the hero. It calls back, and this callback does the ascension
  // and then plays the animation on the hero screen behind the sheet.
  ascension->Initialize([&] {
    Service<ICharacterService>().Ascension().Ascend(*Hero("Dorvik"));
    screen->PlayUpgradeAnimation(LevelUpType::Ascend);
  });
  ascension->SetCharacterModel(Hero("Dorvik"));
  std::vector<std::string> clicked;
  const auto abilities = Part<HeroScreenAbilitiesPresenter>("Abilities");
  abilities->Initialize([&](auto&, const Combat::AbilityState& state) { clicked.push_back(state.Ability().Name); });
  abilities->Set(Hero("Dorvik"));
  const Ref actives = sheet->Find("Actives");
  // One level unlocked and none available: at the first tier the next level is still out of reach.
  EXPECT_EQ(Segments(actives->Child(0)), "UDDDD");

  game->Tap("Ascend").WaitFor("Tier 2");
  // Published by hand in place of the animation that sends it. The second level then turns from
  // disabled to available.
  Messenger().Publish(TriggerAnimationMessage("UpdateAbilityLevel"));
  EXPECT_EQ(Segments(actives->Child(0)), "UADDD");
  EXPECT_EQ(server.Hero("Dorvik")->AscensionTier, 2);
  // A tap counts as a click and a hold doesn't, so the list must hold the second ability's name
  // and not the first's.
  game->Screenshot("heroes/panels").Tap(Ref(&actives->Child(1))).Hold(Ref(&actives->Child(0)));
  EXPECT_THAT(clicked, testing::ElementsAre("Rallying Cry"));

  game->Tap("Previous").WaitFor("Vanguard Strike").Screenshot("heroes/landing").Tap("Next").WaitFor("Active abilities");
  // Vexa has not been granted, so this is the locked look: three icons that can't be tapped and no
  // ascend button.
  abilities->Set(Hero("Vexa"));
  ascension->SetCharacterModel(Hero("Vexa"));
  game->Step().Screenshot("heroes/panels_locked");
  EXPECT_EQ(actives->ChildCount(), 3);
  EXPECT_FALSE(game->CanTap(actives->Child(0).Find("Icon")));
  EXPECT_FALSE(game->Sees("AscendButton"));
}

TEST_F(HeroViews, UpgradeViewsHighlightTheNextLevelOnlyWithinTheCap) {
  Start();
  ShowSheet(R"("Choice": { "Extends": "UI/Abilities/UpgradeAbilities" }, "Gate": { "Extends": "UI/Abilities/Gate" })");
  const Character& dorvik = Hero("Dorvik")->Blueprint();
  AbilityStates states;
  for (const Guid& id : dorvik.ActiveAbilityIds) {
    // The size is read before the new entry is added, so the levels run 2, 3 and so on.
    states.emplace_back(id, Service<ApiGatewayClient>().Blueprints().AbilityRepository().Get(id), 2 + states.size());
  }
  auto icons = Service<AbilityIconsLoader>().LoadActiveAbilityIcons(dorvik);
  // One icon fewer than abilities: the row must get two views, as an ability without an icon has
  // nothing to show.
  icons.pop_back();
  const auto choice = Part<AbilityUpgradeActiveAbilitiesContainer>("Choice");
  SceneObject& row = choice->Owner();
  choice->SetLevelCap(3);
  choice->Set(states, icons);
  ASSERT_EQ(row.ChildCount(), 2);

  // This ability is at level 3, which is the cap, so its next level stays disabled and nothing is
  // highlighted.
  choice->SelectAbilityView(states[1].Id());
  EXPECT_EQ(Segments(row.Child(1)), "UUUDD");
  // Level 2 lies below the cap of 3, so its third segment is available and highlighted.
  choice->SelectAbilityView(states[0].Id());
  EXPECT_EQ(Segments(row.Child(0)), "UUA!DD");

  // A cap beyond the five segments makes the remaining ones available and adds none. Setting the
  // states anew also drops the highlight.
  choice->SetLevelCap(9);
  choice->Set(states, icons);
  choice->SetAbilitiesAvailable(1);
  EXPECT_EQ(Segments(row.Child(0)), "UUAAA");
  const auto gate = Part<AbilityGateView>("Gate");
  gate->Owner().SetParent(&row);
  // The 4 is the tier in the gate's text and the 1 its place in the row, between the two
  // abilities.
  gate->Set(4, 1);
  game->Step().Screenshot("heroes/ability_upgrade");
  EXPECT_EQ(row.ChildCount(), 3);
  EXPECT_EQ(game->TextOf(Ref(&row.Child(1))), "Requires tier 4");
}

TEST_F(HeroViews, ScrollingMovesTheBackgroundAndResizesTheContainer) {
  Start();
  ShowSheet(R"(
    "Far": { "TextureImage": {},
             "MainSceneBackgroundController": { "Image": ".", "ScrollView": "Scroll", "ContentRect": "Content" } },
    "Scroll": {
      "ScrollView": { "Content": "Content", "Axis": "Horizontal" },
      "ScrollViewElementContainerScaler":
          { "ScrollView": ".", "ScrollViewContent": "Content", "Parent": "Outer", "Child": "Inner" },
      "Children": { "Content": { "Rect": { "Anchor": "LeftEdge", "Width": 2000 }, "Children": {
        "Outer": { "Rect": { "Size": 500 }, "Children": { "Inner": { "Rect": { "Size": 400 } } } } } } } })");
  game->Step();
  // Resizing the child alone doesn't reach the parent: Outer keeps its 500 until the view scrolls.
  Part<UiRect>("Inner")->SetWidth(440);
  game->Step();
  EXPECT_FLOAT_EQ(Part<UiRect>("Outer")->Width(), 500);

  Part<ScrollView>("Scroll")->SetNormalizedPosition(1);
  game->Step();
  // The margin around the child is kept: 500 - 400 = 100 at the start, so a child of 440 needs
  // 540.
  EXPECT_FLOAT_EQ(Part<UiRect>("Outer")->Width(), 540);
  // Scrolled to the far end, the background has moved by just a tenth of its texture.
  EXPECT_NEAR(Part<TextureImage>("Far")->Uv().Min.x, 0.1, 1e-4);
  EXPECT_NEAR(Part<TextureImage>("Far")->Uv().Size.x, 0.978, 1e-3);
}

}  // namespace
}  // namespace Zendra::Vantorra::Game::Screens
