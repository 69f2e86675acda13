/*
 * Drives hybrid battles through raw input and the driver's gestures, then checks that the hand,
 * the figures and the health bars on the screen agree with the engine. The tests share a fixture
 * that prepares the server first, then enters the battle and keeps its player. They call AwaitMove
 * before they read a hand or count actions, so that a gesture is judged once its result has
 * settled. Whether a card was played is read from the engine's action list and a merge from the
 * engine's hand, while screenshots and pixel comparisons cover what only the picture can show.
 */
#include "combat_engine/hybrid/card_state.h"
#include "combat_engine/hybrid/combat_action.h"
#include "combat_scene/presentation/character_presentation.h"
#include "combat_screen/cards/card_view.h"
#include "combat_screen/deck/deck_view.h"
#include "combat_screen/shell/combat_screen_base.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/sound/sound_engine.h"
#include "tests/support/game/battle_player.h"

namespace Zendra::Vantorra::Game {
namespace {

using Core::Combats::DeckView;
using Kind = Input::Action::Kind;

/// `BattlePlayer::AwaitMove` is what compares the hand on the screen with the engine's.
class CardHand : public GameTest {
 protected:
  // The returned reference points into the optional. A second call replaces the player there, so
  // references from an earlier call must not be used after it.
  BattlePlayer& StartFourAgainstFour() {
    server.FinishCampaignUpTo("greenhollow_18");
    server.SetTeamLevel(17);
    player.emplace(EnterBattle("greenhollow_18")).AwaitMove();
    return *player;
  }

  // Unlike the driver's gestures, these wait for nothing.
  static void PostTap(Vec2 point) { PostDrag(point, point); }
  // Posts press, move and release with no game step between them. A tap is the same gesture with
  // both points equal, so it contains a move as well.
  static void PostDrag(Vec2 from, Vec2 to) {
    for (const Input::Action action : {Input::Action{Kind::Press, from}, {Kind::Move, to}, {Kind::Release, to}})
      SystemOf<Input>().Post(action);
  }
  static Vec2 PointOf(const Sought& sought) { return ScreenReader().Find(sought).Point; }

  std::optional<BattlePlayer> player;
};

// The generator has a fixed seed, so each run repeats the same input. AwaitMove in the loop's
// condition checks the hand between bursts and ends the loop when no further move comes.
TEST_F(CardHand, StaysTheEnginesHoweverFranticThePlayerIs) {
  BattlePlayer& battle = StartFourAgainstFour();
  // Measured once, with Card6 as the left end of the row and Card0 as the right end. With Card6 at
  // 300 and Card0 at 900 the width is 600, and a roll of 50 lands on 600.
  const float row = PointOf("Card0").y, left = PointOf("Card6").x, width = PointOf("Card0").x - left;
  std::mt19937 random(7);
  // The roll runs from 0 to 100, so both ends of the row can be hit. The product is a float, which
  // keeps the division from truncating.
  const auto anywhere = [&] { return Vec2(left + width * (random() % 101) / 100, row); };
  for (int burst = 0; burst < 25 && battle.AwaitMove(); ++burst) {
    for (int frame = 0; frame < 90; ++frame) {
      const Vec2 point = anywhere();
      // Of eight values, 0 taps, 1 drags to a second random point, 2 to 4 post a lone press, move
      // or release, and 5 to 7 leave the frame without input. The lone parts produce gestures that
      // never began or never end.
      if (const auto what = random() % 8; what < 2) {
        what == 0 ? PostTap(point) : PostDrag(point, anywhere());
      } else if (what < 5) {
        SystemOf<Input>().Post({what == 2 ? Kind::Press : what == 3 ? Kind::Move : Kind::Release, point});
      }
      game->Step();
    }
    // A burst may stop with a press still open. This release closes it before AwaitMove compares
    // the hands, which would otherwise happen in the middle of a drag.
    SystemOf<Input>().Post({Kind::Release, anywhere()});
    game->Step();
  }
  const auto& actions = Combat::Hybrid::GetCombatActions(battle.State());
  // At least six actions must carry a position. Without this the test would also pass if the
  // frantic input had played nothing.
  EXPECT_GT(std::ranges::count_if(actions, [](const auto& action) { return action.Position.has_value(); }), 5);
}

TEST_F(CardHand, AFullBattleFitsEveryWindow) {
  BattlePlayer& battle = StartFourAgainstFour();
  for (int move = 0; move < 4; ++move) {
    battle.PlayBestCard();
    ASSERT_TRUE(battle.AwaitMove());
  }
  // The shapes are 4:3, 7:3 and 16:9. The same battle goes through all three, so the layout has to
  // adapt to a wider window and then to a narrower one.
  for (const int width : {960, 1680, 1280}) {
    game->Resize({width, 720}).Wait(1).Screenshot(fmt::format("battle/full_{}", width));
    for (const auto& card : SystemOf<World>().FindFirst<DeckView>()->Cards())
      EXPECT_TRUE(game->Sees(Ref(&card->Owner())));
    for (const char* button : {"Skip", "Speed", "Back"}) EXPECT_TRUE(game->CanTap(button)) << button;
  }
}

TEST_F(CardHand, ALockedCardAnswersATapWithItsLockAndPlaysNothing) {
  BattlePlayer& battle = StartFourAgainstFour();
  const auto card = SystemOf<World>().FindFirst<DeckView>()->Cards().front();
  // As when its hero falls asleep.
  card->DisableCardState();
  game->Wait(1).Screenshot("battle/locked_card").Screenshot("battle/locked_card_4x3", {1440, 1080});
  const Ref<SceneObject> lock = card->Owner().Find("Lock");
  // Taken before the first tap and later compared exactly, so a lock that settles even slightly
  // askew fails.
  const Quat rest = lock->LocalRotation();
  const auto actions = Combat::Hybrid::GetCombatActions(battle.State()).size();
  std::vector<std::string> sounds;
  // The handler writes to the vector by reference. Being declared after it, the subscription is
  // destroyed before it.
  const Subscription listening =
      SystemOf<SoundEngine>().OnPosted.Subscribe([&](const std::string& name, auto) { sounds.push_back(name); });

  // Three steps are few enough to look at the lock while it still moves.
  game->Tap(Ref(&card->Owner())).Step(3).Screenshot("battle/locked_card_tapped");
  EXPECT_NE(lock->LocalRotation(), rest) << "the lock wags";
  EXPECT_THAT(sounds, testing::Contains("UI_Refused"));
  // This tap can arrive during the first wag. A wag that took the rotation it found for its
  // resting place would end tilted.
  game->Tap(Ref(&card->Owner())).Wait(1);
  EXPECT_EQ(lock->LocalRotation(), rest) << "and comes to rest however often it is tapped";
  EXPECT_EQ(Combat::Hybrid::GetCombatActions(battle.State()).size(), actions);

  card->EnableCardState();
  game->Wait(1).Tap(Ref(&card->Owner()));
  battle.AwaitMove();
  // Exactly one more action: had the two refused taps been stored and played on unlocking, the
  // count would be higher.
  EXPECT_EQ(Combat::Hybrid::GetCombatActions(battle.State()).size(), actions + 1) << "unlocked, it plays";
}

// However few steps lie between press and release, a card dragged onto its neighbour lies beside its twin and merges.
TEST_F(CardHand, AQuickDragMergesAsASlowOneDoes) {
  // The drag lasts 1, 5 or 20 frames. Each pass restarts the game and enters its own battle, so
  // the merge of one pass does not shape the hand of the next.
  for (const int steps : {1, 5, 20}) {
    Start();
    BattlePlayer& battle = StartFourAgainstFour();
    // A card, a card of another ability, and the first one's twin.
    const auto twinsApart = [&]() -> std::optional<std::size_t> {
      const auto hand = Combat::Hybrid::GetHand(battle.State().Players());
      // Adding to the index instead of subtracting from the size keeps the unsigned arithmetic
      // right for hands of fewer than two cards.
      for (std::size_t i = 0; i + 2 < hand.size(); ++i) {
        const auto &card = hand[i], &between = hand[i + 1], &twin = hand[i + 2];
        // Looks for a pair that a single swap brings together. Abilities A, B, A with both A cards
        // at level 1 match at index 0; A, A, A does not, and neither does a pair at level 3.
        if (card.AbilityStateId == twin.AbilityStateId && card.Level == twin.Level && card.Level < 3 &&
            card.Ability->Type == AbilityType::Active && between.AbilityStateId != card.AbilityStateId)
          return i;
      }
      return std::nullopt;
    };
    // The search stops as soon as the pattern is there, before AwaitMove is called for that hand.
    // The assertion below therefore waits once more and looks again.
    for (int turn = 0; turn < 16 && !twinsApart() && battle.AwaitMove(); ++turn) battle.PlayBestCard();
    ASSERT_TRUE(battle.AwaitMove() && twinsApart()) << steps;
    const auto hand = Combat::Hybrid::GetHand(battle.State().Players());
    const std::size_t at = *twinsApart();
    // A copy, so that its Id can still be looked up after the card has left the engine's hand.
    const auto dragged = hand[at];
    game->DragTo(battle.ObjectOf(dragged), battle.ObjectOf(hand[at + 1]), steps * Driver::FrameSeconds);
    ASSERT_TRUE(battle.AwaitMove());
    const auto after = Combat::Hybrid::GetHand(battle.State().Players());
    EXPECT_EQ(after.size(), hand.size() - 1) << steps;
    EXPECT_EQ(std::ranges::count(after, dragged.Id, &Combat::Hybrid::Card::Id), 0) << steps;
  }
}

/// Where each figure stands out from the stage without the others, one pixel in four.
std::vector<std::vector<bool>> Silhouettes(const std::vector<Core::Combats::CharacterPresentation*>& figures) {
  // Without a step between them, nothing else moves.
  const auto picture = [] { return SystemOf<Graphics>().Screenshot(); };
  // The empty stage is the reference picture, so all figures have to be hidden before it is taken.
  for (auto* figure : figures) figure->Show(false, false);
  const Bitmap stage = picture();
  std::vector<std::vector<bool>> silhouettes;
  for (auto* figure : figures) {
    figure->Show(true, false);
    const Bitmap alone = picture();
    figure->Show(false, false);
    auto& silhouette = silhouettes.emplace_back();
    // The masks are filled row by row from pictures of one size, so an index means the same pixel
    // in each of them. A picture of 1280 by 720 gives 640 times 360, or 230400 entries.
    for (int y = 0; y < stage.Height; y += 2) {
      for (int x = 0; x < stage.Width; x += 2) {
        const Pixel a = stage.At(x, y), b = alone.At(x, y);
        // The largest difference of a single channel decides, not the sum: 45 in red alone counts
        // as figure, 30 in all three does not.
        silhouette.push_back(std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) > 40);
      }
    }
  }
  for (auto* figure : figures) figure->Show(true, false);
  return silhouettes;
}

TEST_F(CardHand, NoFigureHidesAnotherInAnyWindowShape) {
  server.FinishCampaignUpTo("greenhollow_18");
  // The formation places heroes by size, so each team fills the places differently.
  const std::pair<std::vector<std::string>, const char*> teams[] = {
      {{"Dorvik", "Quilby", "Morvash", "Pellarin"}, "greenhollow_18"},
      {{"Dorvik", "Quilby", "Morvash"}, "greenhollow_18"},
      {{"Dorvik", "Morvash"}, "greenhollow_10"}};
  for (const auto& [team, dungeon] : teams) {
    server.SetTeam(team);
    server.SetTeamLevel(30);
    BattlePlayer battle(EnterBattle(dungeon));
    battle.AwaitMove();
    std::vector<Core::Combats::CharacterPresentation*> figures;
    std::vector<std::string> names;
    // Heroes and enemies go into one list, so pairs across the two sides are compared too. Names
    // grows in step with figures and shares its indices.
    for (const auto* side : {&battle.Heroes(), &battle.Enemies()}) {
      for (const auto& combatant : *side) {
        figures.push_back(&Core::Combats::PresentationOf(*combatant));
        names.push_back(combatant->Character().Name);
      }
    }
    for (const glm::ivec2 size : {glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
      game->Resize(size).Wait(1).Screenshot(fmt::format("battle/formation_{}_{}", team.size(), size.x));
      const auto silhouettes = Silhouettes(figures);
      for (std::size_t i = 0; i < figures.size(); ++i) {
        for (std::size_t j = i + 1; j < figures.size(); ++j) {
          // The tuple holds references, so a and b name the masks themselves without copying them.
          const auto& [a, b] = std::tie(silhouettes[i], silhouettes[j]);
          int shared = 0;
          for (std::size_t p = 0; p < a.size(); ++p) shared += a[p] && b[p];
          // Outlines may touch.
          const auto least = std::min(std::ranges::count(a, true), std::ranges::count(b, true));
          // The smaller figure sets the limit, rounded down. With 20000 and 3000 marked pixels, 30
          // may be shared; measured by the larger one, 200 would pass and could hide much of a
          // small figure.
          EXPECT_LE(shared, least / 100) << names[i] << " and " << names[j] << " at " << size.x << "x" << size.y;
        }
      }
    }
  }
}

TEST_F(CardHand, AnUltimatesCloseUpShowsNoHealthBars) {
  BattlePlayer& battle = StartFourAgainstFour();
  const auto bars = SystemOf<World>()
                        .FindFirst<Core::Combats::CombatScreenBase>()
                        ->HealthBarsAnchor()
                        ->Owner()
                        .GetComponent<UiGroup>();
  // The frame of the close-up is there while it lasts.
  const auto isCloseUp = [] {
    bool isFramed = false;
    // The visitor returns false at the frame to end the walk there; a later object would overwrite
    // isFramed.
    SystemOf<World>().Walk(Among::Active,
                           [&](SceneObject& object) { return !(isFramed = object.Name() == "Letterbox"); });
    return isFramed;
  };
  bool wasSeen = false;
  for (int move = 0; move < 40 && !wasSeen && battle.AwaitMove(); ++move) {
    battle.PlayBestCard();
    for (int frame = 0; frame < 90 && !wasSeen; ++frame) {
      game->Step();
      if (!isCloseUp()) continue;
      wasSeen = true;
      // The bars get 0.6 seconds to reach exactly 0, and half a second after the close-up to
      // return to exactly 1.
      game->Wait(0.6).Screenshot("battle/ultimate_close_up").Screenshot("battle/ultimate_close_up_4x3", {1440, 1080});
      EXPECT_EQ(bars->Alpha(), 0);
      game->WaitUntil([&] { return !isCloseUp(); }, "the close-up's end", 5).Wait(0.5);
      EXPECT_EQ(bars->Alpha(), 1);
    }
  }
  // The checks above run only inside a close-up, so a battle without one must fail here.
  EXPECT_TRUE(wasSeen) << "no ultimate was played";
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
