/*
 * Plays the hero collection and the hero screen as a player would, and checks each outcome on the
 * screen, on the server and in the number of calls sent. Heroes, balances and faults are set on
 * the server before the game starts, as the screens build on that state. Counting calls tells a
 * refusal by the game itself from one by the server, and a single unlock from a double one. The
 * model tests read the animator's state in the photo studio, which exists only while a hero's
 * picture is open.
 */
#include <gmock/gmock.h>

#include "combat_scene/characters/character_view.h"
#include "combat_screen/cards/card_view.h"
#include "foundation/presentation/color_settings.h"
#include "foundation/ui/ui_service.h"
#include "platform/animation/animation_controller.h"
#include "platform/input/input.h"
#include "platform/input/pointer_target.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/theme.h"
#include "screens/heroes/hero_collection_list.h"
#include "screens/heroes/hero_screen_cards.h"
#include "screens/heroes/hero_screen_tags.h"
#include "screens/photo_studio/photo_studio.h"
#include "services/gateway/api_gateway_client.h"
#include "services/resources/resource_service.h"
#include "tests/support/game/game_test.h"
#include "tests/support/server/shipped_records.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

using Server::Fault;
using testing::ElementsAre;

class Heroes : public GameTest {
 protected:
  Driver& OpenCollection() { return Start().Tap("Heroes").WaitFor("SortButton"); }
  // The extra second lets the screen finish coming in, so taps and screenshots meet it at rest.
  Driver& OpenHero(const std::string& name) { return OpenCollection().Tap(name).WaitFor("HeroPicture").Wait(1); }

  // Takes the default shape and then a narrow and a wide one, 4:3 and 21:9, where a layout is
  // likeliest to break.
  void Screenshots(const std::string& name) {
    game->Screenshot("heroes/" + name).Screenshot("heroes/" + name + "_4x3", {1024, 768});
    game->Screenshot("heroes/" + name + "_21x9", {1680, 720});
  }

  std::vector<std::string> FirstTiles(std::size_t count) const {
    std::vector<std::string> names;
    // Relies on the tiles' order in the scene being the order on the screen. With fewer tiles than
    // asked for, the list is just shorter.
    for (const auto& tile : game->Find("HeroList")->GetComponentsInChildren<HeroCollectionListItem>()) {
      if (names.size() < count) names.push_back(tile->CharacterModel()->Blueprint().Name);
    }
    return names;
  }

  /// What a tile shows of its hero's element: the element's symbol, or nothing.
  std::shared_ptr<Sprite> ElementSymbolOf(const std::string& name) const {
    for (const auto& tile : game->Find("HeroList")->GetComponentsInChildren<HeroCollectionListItem>()) {
      if (tile->CharacterModel()->Blueprint().Name != name) continue;
      const auto symbol = tile->Owner().Find("Element");
      // A hidden symbol gives null instead of its sprite, so a locked hero's leftover sprite can't
      // pass for a shown one.
      return symbol->IsActiveSelf() ? symbol->GetComponent<Image>()->GetSprite() : nullptr;
    }
    return nullptr;
  }
  // Sprites are compared by pointer, so this must yield the very object that the tile uses.
  static std::shared_ptr<Sprite> SymbolOf(CharacterColor element) {
    return (*ColorSettingsLoader::Load())[element]->Icon;
  }

  static Ref<CharacterView> Model() {
    // Follows the first studio without a check, so a hero's picture has to be open.
    return SystemOf<World>().FindFirst<PhotoStudio>()->Owner().GetComponentInChildren<CharacterView>();
  }
  static std::string ModelState() { return Model()->Animator()->StateName(); }
  static std::string PotionId() { return Service<IResourceService>().XpPotionResource()->Id(); }

  /// As the collection counts: owned, of all there are.
  static std::string Owned(int count) { return fmt::format("{}/{}", count, Server::Shipped().Heroes().size()); }
};

TEST_F(Heroes, TheCollectionSortsByPowerOrStarsWithLockedHeroesLast) {
  server.GrantHero("Vexa", 30, 3);
  server.GrantHero("Dorvik", 20, 2);
  // Weak, but with the most stars: this hero comes first by stars and not by power, which tells
  // the two orders apart.
  server.GrantHero("Ugrum", 1, 7);
  server.SetBalance("token_zephrin", 30);
  server.SetBalance("token_brakka", 12);
  // More tokens than Brakka's 12, yet Dorvik is owned, so they must not draw him in among the
  // locked heroes.
  server.SetBalance("token_dorvik", 14);
  OpenCollection().Wait(1);
  Screenshots("collection");

  // Four heroes are owned at the start. Vexa and Ugrum make six; Dorvik was among the four
  // already.
  EXPECT_EQ(game->TextOf("Owned"), Owned(6));
  const std::size_t heroes = Server::Shipped().Heroes().size();
  const auto byPower = FirstTiles(heroes);
  // Stops the test here if tiles are missing, since the subspans below would otherwise reach past
  // the end.
  ASSERT_EQ(byPower.size(), heroes);
  EXPECT_THAT(FirstTiles(2), ElementsAre("Vexa", "Dorvik"));
  // The six owned heroes fill places 0 to 5, so the locked ones begin at 6: Zephrin with 30 tokens
  // before Brakka with 12.
  EXPECT_THAT(std::span(byPower).subspan(6, 2), ElementsAre("Zephrin", "Brakka")) << "the locked ones by their tokens";
  std::vector<std::string> withoutTokens;
  for (const Character* hero : Server::Shipped().Heroes()) {
    if (!server.Hero(hero->AssetId) && server.Balance(hero->Hero().TokenResourceId) == 0)
      withoutTokens.push_back(hero->Name);
  }
  // These are level at zero tokens, so only their presence is checked and not their order.
  EXPECT_THAT(std::span(byPower).subspan(8), testing::UnorderedElementsAreArray(withoutTokens));
  EXPECT_TRUE(game->Sees("MAX"));
  EXPECT_EQ(ElementSymbolOf("Vexa"), SymbolOf(server.Hero("Vexa")->Color));
  EXPECT_EQ(ElementSymbolOf("Ugrum"), SymbolOf(server.Hero("Ugrum")->Color));
  EXPECT_EQ(ElementSymbolOf("Zephrin"), nullptr);

  // The button's label names the order in force. Tapping it at Power changes to stars, which gives
  // 7, 3 and 2 here.
  game->Tap("SortButton/Power");
  EXPECT_THAT(FirstTiles(3), ElementsAre("Ugrum", "Vexa", "Dorvik"));
  game->Tap("SortButton/Stars");
  EXPECT_EQ(FirstTiles(heroes), byPower);
}

TEST_F(Heroes, AFullTokenBarUnlocksOnceHoweverOftenItIsTapped) {
  // A full bar for Brakka and one token too few for Zephrin: the first tap on Brakka unlocks,
  // while a tap on Zephrin opens the hero screen.
  server.SetBalance("token_brakka", 30);
  server.SetBalance("token_zephrin", 29);
  // The second tap falls into the unlocking, 0.2 seconds after the first. It must neither send a
  // second call nor open the hero's screen.
  OpenCollection().Tap("Brakka").Wait(0.2).Screenshot("heroes/unlocking").Tap("Brakka").Wait(1.5);

  EXPECT_EQ(game->TextOf("Owned"), Owned(5)) << "the count follows at once";
  EXPECT_THAT(FirstTiles(5), testing::Contains("Brakka")) << "among the owned heroes";
  EXPECT_EQ(network.Count("characters/*/unlock"), 1);
  EXPECT_TRUE(server.Hero("Brakka"));
  EXPECT_EQ(server.Balance("token_brakka"), 0);
  EXPECT_FALSE(game->IsOpen(UiId::HeroScreen));
  EXPECT_FALSE(game->Sees("Unlock!"));
  EXPECT_EQ(ElementSymbolOf("Brakka"), SymbolOf(server.Hero("Brakka")->Color));

  // A locked hero can be looked at but not changed.
  game->Tap("Zephrin").WaitFor("HeroPicture").Wait(1).Screenshot("heroes/locked_hero");
  EXPECT_EQ(game->TextOf("PromotionPanel/Tokens"), "29/30");
  EXPECT_FALSE(game->Sees("LevelUpButton"));
  EXPECT_FALSE(game->CanTap("PromoteButton"));
  EXPECT_FALSE(game->CanTap("InfoButton"));
  // The tag is hidden by its scale and not by being switched off.
  EXPECT_EQ(game->Find("PowerTag")->LocalScale(), Vec3(0));
}

TEST_F(Heroes, AFailedUnlockCanBeRetriedAndLeavingMidwayFinishesIt) {
  server.SetBalance("token_brakka", 30);
  network.Inject("characters/*/unlock", Fault::Status(500));
  OpenCollection().AllowErrors("Internal Server Error").Tap("Brakka").Wait(1.5);
  EXPECT_FALSE(server.Hero("Brakka"));

  // Leaves right after the second try is tapped. The unlock must finish although its screen is
  // gone, and the reopened collection must show it.
  game->Tap("Unlock!").Back().WaitUntilGone("HeroList").Wait(0.3).Tap("Heroes").WaitFor("SortButton").Wait(2);
  EXPECT_TRUE(server.Hero("Brakka"));
  // The failed call and the retry. Coming back to the collection must not send a third.
  EXPECT_EQ(network.Count("characters/*/unlock"), 2);
  EXPECT_EQ(game->TextOf("Owned"), "5/12");
}

TEST_F(Heroes, ALevelUpIsPaidAndShownAndTheTileFollows) {
  const auto gold = server.Balance("currency_soft");
  OpenCollection();
  EXPECT_THAT(FirstTiles(2), ElementsAre("Morvash", "Dorvik"));
  game->Tap("Dorvik").WaitFor("HeroPicture").Wait(1);
  Screenshots("hero");
  // Asking for the potion's id needs the services of a running game, so unlike the gold it is read
  // after the start.
  const auto potions = server.Balance(PotionId());
  const std::string power = game->TextOf("PowerTag/Value");

  game->Tap("Level up").Wait(0.4).Screenshot("heroes/level_up");
  EXPECT_EQ(server.Hero("Dorvik")->Level, 2);
  // A level costs 40 gold and one potion here, and both must leave the server exactly once.
  EXPECT_EQ(server.Balance("currency_soft"), gold - 40);
  EXPECT_EQ(server.Balance(PotionId()), potions - 1);
  EXPECT_EQ(game->TextOf("HeroLevel"), "2");
  EXPECT_EQ(ModelState(), "LevelUp");
  const std::string newPower = game->TextOf("PowerTag/Value");
  EXPECT_NE(newPower, power);

  // The level-up leaves the tokens short of a star, and the promote button must still say so.
  const auto promote = game->Find("PromoteButton")->GetComponent<Image>();
  EXPECT_EQ(promote->GetColor(), Theme::Current()->Disabled());
  game->Tap("Promote")
      .Wait(0.3)
      .Screenshot("heroes/promote_refused")
      .Screenshot("heroes/promote_refused_4x3", {1440, 1080});
  EXPECT_TRUE(game->Sees("Not enough resources!"));
  // The game refuses by itself, without asking the server.
  EXPECT_EQ(network.Count("player/combatants/*/starup"), 0);

  // Waits for the new power to appear in the list, which shows that the tile was refreshed and not
  // left at its old value.
  game->Tap("HeroScreen*/BackButton").WaitFor("HeroList/" + newPower).WaitUntilGone("HeroPicture").Step(2);
  // Closing the hero screen must take its studio out of the world too.
  EXPECT_FALSE(SystemOf<World>().FindFirst<PhotoStudio>());
  EXPECT_THAT(FirstTiles(2), ElementsAre("Dorvik", "Morvash")) << "the grid sorts again by power";
}

TEST_F(Heroes, ALevelUpThatFailsOrCannotBePaidChangesNothing) {
  // Pays for exactly one level. The failed call must leave all 40, or the next try could not be
  // paid.
  server.SetBalance("currency_soft", 40);
  network.Inject("player/combatants/*/levelup", Fault::Status(500));
  OpenHero("Quilby").AllowErrors("Internal Server Error").Tap("Level up");
  EXPECT_EQ(game->TextOf("HeroLevel"), "1");
  EXPECT_EQ(server.Balance("currency_soft"), 40);

  // The first tap spends the 40 and the second finds nothing left. That makes two calls in all,
  // the failed and the paid one, as the refused tap sends none.
  game->Tap("Level up").Tap("Level up").Wait(0.3).Screenshot("heroes/not_enough");
  EXPECT_TRUE(game->Sees("Not enough resources!"));
  EXPECT_EQ(network.Count("player/combatants/*/levelup"), 2);
  EXPECT_EQ(server.Hero("Quilby")->Level, 2);
}

TEST_F(Heroes, PromotionTakesExactlyItsTokensAndEndsAtTheHighestRank) {
  // One promotion short of the highest rank and already at the highest level.
  server.GrantHero("Gorrund", 40, 6);
  // 20 pay for the first promotion, and the 19 left are one short of the 20 for the next.
  server.SetBalance("token_morvash", 20 + 19);
  server.SetBalance("token_gorrund", 1000);
  OpenHero("Morvash").Tap("Promote").Wait(0.5).Screenshot("heroes/promotion").Wait(0.7).Screenshot("heroes/promoted");
  EXPECT_EQ(server.Hero("Morvash")->Stars, 2);
  EXPECT_EQ(game->TextOf("PromotionPanel/Tokens"), "19/20");
  game->Wait(3).Screenshot("heroes/promotion_over").Tap("Promote");
  EXPECT_TRUE(game->Sees("Not enough resources!"));
  // Still one call: the second tap on Promote was refused before anything was sent.
  EXPECT_EQ(network.Count("player/combatants/*/starup"), 1);

  game->Back().Tap("HeroList/Gorrund").Tap("Promote").Wait(4).Screenshot("heroes/maxed");
  EXPECT_EQ(game->TextOf("PromotionPanel/Tokens"), "MAX");
  EXPECT_EQ(game->TextOf("LevelUpButton"), "MAXED");
  EXPECT_FALSE(game->CanTap("PromoteButton"));
  EXPECT_FALSE(game->CanTap("LevelUpButton"));
  // Home closes the collection beneath the hero screen as well, not just the top screen.
  game->Tap("HeroScreen*/HomeButton").WaitFor("Heroes");
  EXPECT_FALSE(game->IsOpen(UiId::HeroCollectionScreen));
}

TEST_F(Heroes, TheModelAnswersTapsAndDrags) {
  // Holding is not a tap, so the model goes on standing.
  OpenHero("Pellarin").Hold("HeroPicture");
  EXPECT_EQ(ModelState(), "Stand");
  game->Tap("HeroPicture").Wait(0.3);
  EXPECT_EQ(ModelState(), "Greet");
  // Lets the greeting end, so that its tap doesn't count towards the six below.
  game->Wait(3);
  for (int taps = 1; taps <= 6; ++taps) {
    game->Tap("HeroPicture").Step();
    // Must be false for taps 1 to 5 and true at the sixth: Revive may come neither early nor late.
    EXPECT_EQ(ModelState() == "Revive", taps == 6) << taps;
  }

  const float facing = Model()->Owner().LocalEuler().y;
  // The wait lets the Revive animation end before the drag.
  game->Wait(5).Drag("HeroPicture", {100, 0}).Wait(1).Screenshot("heroes/turned");
  // DeltaAngle takes the shorter way round, so a turn across 0 degrees isn't read as nearly a full
  // circle.
  EXPECT_LT(DeltaAngle(facing, Model()->Owner().LocalEuler().y), -20);
  EXPECT_EQ(ModelState(), "Stand");

  // Two long, fast swipes in a row make the model dizzy, whereas the slow drag above merely turned
  // it.
  for (int swipes = 0; swipes < 2; ++swipes) game->Drag("HeroPicture", {-700, 0}, 0.4);
  EXPECT_EQ(ModelState(), "Stunned");
}

TEST_F(Heroes, AShortTapOnTheModelIsATapAlsoWhenAFrameTakesLong) {
  OpenHero("Pellarin");
  // Posts the press and the release straight to the input, so that the length of the frame between
  // them can be set exactly.
  auto& input = SystemOf<Input>();
  const Vec2 point = ScreenReader().Find("HeroPicture").Point;
  input.Post({Input::Action::Kind::Press, point});
  game->RunFrame(1.0 / 30);
  input.Post({Input::Action::Kind::Release, point});
  // The release is already waiting when this long frame begins. Its 0.45 seconds must not count as
  // time held, or the tap would be taken for a hold.
  game->RunFrame(0.45);
  game->Wait(0.3);
  EXPECT_EQ(ModelState(), "Greet");
}

TEST_F(Heroes, CardsAndTheElementExplainThemselvesWhileHeld) {
  OpenHero("Dorvik");
  auto& abilities = Service<ApiGatewayClient>().Blueprints().AbilityRepository();
  const auto slash = abilities.Get(AsGuid("ability:Dorvik/Sword Slash"))->LevelDescriptions;
  const auto charge = abilities.Get(AsGuid("ability:Dorvik/Blazing Charge"))->LevelDescriptions;

  // Press keeps the finger down, and the popup lasts only until Release.
  EXPECT_EQ(game->Press("Ability1").TextOf("AbilityPopup"), slash.at(0));
  game->Release().Tap("SilverFrames").Press("Ability1").Wait(0.5).Screenshot("heroes/ability_popup");
  // The silver frames switch the card to its second level's text, and the marker moves to them.
  EXPECT_EQ(game->TextOf("AbilityPopup"), slash.at(1));
  EXPECT_EQ(game->Find("Marker")->Position(), game->Find("SilverFrames")->Position());
  EXPECT_EQ(game->Release().Press("Ability3").TextOf("AbilityPopup"), charge.at(0));

  game->Release().Press("Element").Wait(0.5).Screenshot("heroes/element_popup");
  EXPECT_EQ(game->TextOf("ElementPopup"), "The color of the character: Red");
  EXPECT_FALSE(game->Sees("AbilityPopup"));
  EXPECT_FALSE(game->Release().Sees("ElementPopup"));
}

TEST_F(Heroes, WithFewerCardsThanPlacesEachIsStillExplainedWhereItLies) {
  OpenHero("Dorvik");
  const auto cardAt = [&](const char* place) {
    return game->Find(place)->GetComponentInChildren<Core::Combats::CardView>();
  };
  // Remembered while all three places are filled, to compare with once the middle card is gone.
  const std::string special = game->Press("Ability3").TextOf("AbilityPopup");

  // The card in the third place is now second in the list. The popup must follow the card and not
  // its index, or Ability3 would explain the wrong one.
  game->Release().Find("Cards")->GetComponent<HeroScreenAbilitiesViewContainer>()->Init(
      {cardAt("Place1"), cardAt("Place3")});
  EXPECT_FALSE(game->Sees("Ability2"));
  EXPECT_EQ(game->Press("Ability3").TextOf("AbilityPopup"), special);
}

TEST_F(Heroes, TheInformationDialogShowsStatsAndClosesOnlyItself) {
  OpenHero("Dorvik").Tap("InfoButton").WaitFor("CloseButton");
  Screenshots("information");
  // The first digit can't be 0, so a stat that was never filled in fails here. The attack may hold
  // spaces between groups of digits.
  EXPECT_THAT(game->TextOf("Critical/Text"), testing::MatchesRegex("[1-9][0-9]*%"));
  EXPECT_THAT(game->TextOf("Attack/Text"), testing::MatchesRegex("[1-9][0-9 ]*"));

  // Kept from before the dialog closes, as the second Submit goes to a button whose dialog is
  // already closing. It must not close the hero screen beneath as well.
  const auto close = game->Find("CloseButton");
  Submit(*close);
  Submit(*close);
  game->Step().Screenshot("heroes/back_from_information").Wait(8).WaitFor("Level up");
  EXPECT_FALSE(game->IsOpen(UiId::HeroScreenInfoDialog));

  // The tag must be back at full size after the dialog. Its expected distance grows with the
  // model: a radius of 0.87 gives 270 + 70 = 340.
  const auto power = game->Find("PowerTag")->GetComponent<HeroScreenTagItem>();
  EXPECT_EQ(power->Owner().LocalScale(), Vec3(1));
  // On the side of the empty hand, as far out as the hero is wide.
  EXPECT_FLOAT_EQ(power->Origin().x, 270 + 70 * Model()->ViewData().Radius / 0.87f);
  EXPECT_THAT(power->Angle(), testing::AllOf(testing::Gt(0), testing::Le(360)));
}

}  // namespace
}  // namespace Zendra::Vantorra::Game::Screens
