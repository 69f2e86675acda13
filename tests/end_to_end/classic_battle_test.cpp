/*
 * Plays classic battles through the real screen and checks them against the engine's state, the
 * calls to the resolve endpoint and, for automatic play, a second run of the engine from the same
 * seed. A test prepares the server, enters a dungeon and then alternates between waiting for a
 * hero's turn and using an ability. The engine's action list is the common measure: it grows when
 * an order is accepted and must stay as it is when a tap, a message or a mode change should have
 * no effect. The parameterized fixtures at the end reuse the same helpers for automatic and for
 * random play.
 */
#include <random>

#include "combat_engine/abilities/effects.h"
#include "combat_engine/ai/ai_strategy.h"
#include "combat_engine/classic/combat_manager.h"
#include "combat_engine/shared_controllers.h"
#include "combat_scene/characters/character_view.h"
#include "combat_scene/environment/dungeon_settings.h"
#include "combat_scene/presentation/character_presentation.h"
#include "combat_scene/scenes/combat_scene_base.h"
#include "combat_screen/classic/combat_classic_screen.h"
#include "commons/collections/lists.h"
#include "foundation/loaders/character_picture_loaders.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/scene/world.h"
#include "services/gateway/api_gateway_client.h"
#include "services/state/global_state_service.h"
#include "tests/support/game/battle_player.h"

namespace Zendra::Vantorra::Game {

namespace {

using namespace Core::Combats;

class ClassicBattle : public GameTest {
 protected:
  static constexpr const char* Resolve = "combat/classic/resolve";

  // Has to run before the helpers that read the battle, since they dereference the optional
  // without a check.
  void Enter(const std::string& dungeonId) { battle.emplace(EnterBattle(dungeonId, "CombatClassic")); }

  bool HasEnded() const { return game->IsOpen(UiId::VictoryScreen) || game->IsOpen(UiId::DefeatScreen); }
  static bool OffersAbilities() { return static_cast<bool>(SystemOf<World>().FindFirst<AbilitiesPresenter>()); }
  // This can be an enemy as well, so a test that wants the hero who waits for an order calls
  // AwaitTurn first.
  const CombatantState& Current() const { return *battle->State().CurrentTurnOrder().CurrentCombatant(); }
  const std::vector<Classic::CombatAction>& Actions() const { return Classic::GetCombatActions(battle->State()); }

  /// Until a hero waits for an order (true), or the battle has ended.
  bool AwaitTurn() {
    // The buttons also show for a moment at the start of a turn that its hero has to sit out.
    int frames = 0;
    // Counts checks in a row that find the buttons and starts again from 0 at the first that does
    // not. Buttons that show for 40 checks and vanish contribute nothing; only the 76th in a row
    // counts as a turn. An ended battle stops the wait at once.
    game->WaitUntil([&] { return HasEnded() || (frames = OffersAbilities() ? frames + 1 : 0) > 75; }, "a hero's turn",
                    300);
    return !HasEnded();
  }

  // Abilities count from 0 and buttons from 1, so Use(0) taps AbilityButton1.
  void Use(int ability) {
    // The count is read before the tap, as the wait ends when the list has outgrown it. At that
    // point the order is recorded but may still be playing on the screen, so AwaitTurn has to come
    // before the next one.
    const auto before = Actions().size();
    game->Tap(fmt::format("AbilityButton{}", ability + 1)).WaitUntil([&] { return Actions().size() > before; });
  }

  void UseStrongest() {
    // Starts at the last ability and walks down to the first that is ready, which presumes that
    // one is. With three abilities and the last cooling down, index 2 is passed over and index 1
    // is used, on AbilityButton2.
    int ability = static_cast<int>(Current().ActiveAbilities().size()) - 1;
    while (!Current().ActiveAbilities()[ability].IsReady()) --ability;
    Use(ability);
  }

  /// The portraits from left to right.
  static std::vector<Ref<TurnOrderCharacterIcon>> Portraits() {
    auto icons =
        SystemOf<World>().FindFirst<TurnOrderPresenter>()->Owner().GetComponentsInChildren<TurnOrderCharacterIcon>();
    // The order of the children need not be the order on the screen, so the position decides.
    // Index 0 is the leftmost portrait.
    std::ranges::sort(icons, {}, [](const auto& icon) { return icon->Owner().LocalPosition().x; });
    return icons;
  }

  void ExpectScreenToMatchEngine() {
    const auto portraits = Portraits();
    // Guards the access to the first portrait below. A failure leaves only this helper; the
    // calling test goes on.
    ASSERT_EQ(portraits.size(), 5);
    EXPECT_EQ(portraits[0]->Owner().GetComponentInChildren<TextureImage>()->GetTexture(),
              Service<CharacterAvatarIconLoader>().Load(Current().Character().AssetId));
    for (const CombatantState* combatant : GetWaveCombatants(battle->State())) {
      // The engine counts in fixed point and the bar in floats, hence a tolerance of one point of
      // health.
      EXPECT_NEAR(PresentationOf(*combatant).HealthBar()->CurrentHealth(), Health(*combatant).ToFloat(), 1);
    }
  }

  std::optional<BattlePlayer> battle;
};

TEST_F(ClassicBattle, IsWonByTapsAndPaidOnce) {
  server.FinishCampaignUpTo("greenhollow_09");
  server.SetTeamLevel(14);
  const auto gold = server.Balance("currency_soft");
  Enter("greenhollow_10");
  while (AwaitTurn()) {
    ExpectScreenToMatchEngine();
    UseStrongest();
  }

  game->WaitFor("Victory!").Tap("Continue");
  game->WaitForScene("Main");
  // Counted after the return to the main scene, so that a second call made while leaving would be
  // noticed.
  EXPECT_EQ(network.Count(Resolve), 1);
  EXPECT_GT(server.Balance("currency_soft"), gold);
  EXPECT_FALSE(game->IsOpen(UiId::CombatClassic));
}

TEST_F(ClassicBattle, ADefeatIsNotSent) {
  Enter("greenhollow_01");
  // The enemies' stats are changed in the running battle, so it must have reached its first turn.
  ASSERT_TRUE(AwaitTurn());
  // No team that the server admits is weak enough to lose for certain.
  const DamageOverTimeEffect cause;
  for (CombatantState* enemy : battle->Enemies()) {
    // The attack makes the heroes fall, and the shield keeps them from winning first.
    enemy->CurrentStats().SetStat(&cause, Stat::Attack, FixedPoint(5000));
    enemy->CurrentStats().SetStat(&cause, Stat::Shield, FixedPoint(5000));
  }
  while (AwaitTurn()) Use(0);

  game->WaitFor("Defeat").Tap("Continue");
  game->WaitForScene("Main");
  EXPECT_EQ(network.Count(Resolve), 0);
}

TEST_F(ClassicBattle, AButtonExplainsItselfWhenHeldAndAimsAtTheTappedEnemy) {
  server.FinishCampaignUpTo("greenhollow_09");
  server.SetTeamLevel(10);
  Enter("greenhollow_10");
  ASSERT_TRUE(AwaitTurn());
  game->ScreenshotAtEveryShape("classic/turn");
  const auto actions = Actions().size();
  const CombatantState& hero = Current();
  // Index 2 belongs to AbilityButton3. It is still cooling down here, so the button shows the
  // remaining turns and takes no tap, while the tooltip gives the full cooldown.
  const Ability& ultimate = hero.ActiveAbilities()[2].Ability();
  EXPECT_FALSE(game->Sees("AbilityButton4"));
  EXPECT_FALSE(game->CanTap("AbilityButton3"));
  EXPECT_EQ(game->TextOf("AbilityButton3/Cooldown"), std::to_string(hero.ActiveAbilities()[2].CurrentCooldown()));

  // Pressed without a release: the tooltip is to open while the finger stays down.
  game->Press("AbilityButton3").Wait(0.7).Screenshot("classic/tooltip");
  EXPECT_TRUE(game->Sees(ultimate.Name));
  EXPECT_TRUE(game->Sees(fmt::format("{} Turn(s)", ultimate.Cooldown)));
  game->Release().Hold("AbilityButton1").TapOver("AbilityButton3");
  // Sent past the buttons, so the receiver itself has to refuse them: -1 lies below the range, 2
  // is cooling down, and 3 lies beyond the hero's three abilities.
  for (const int index : {-1, 2, 3}) Service<IMessengerService>().Publish(AbilityButtonClickedMessage(index));
  game->Wait(0.5);
  EXPECT_FALSE(game->Sees("Tooltip/Title"));
  EXPECT_EQ(Actions().size(), actions);

  const CombatantState& enemy = *battle->Enemies().back();
  battle->Select(enemy);
  Use(0);
  // The earlier count is the index of the action just added. With four actions before the tap, the
  // new one is at index 4.
  EXPECT_EQ(Actions().at(actions).AbilityId, hero.ActiveAbilities()[0].Ability().Id);
  EXPECT_EQ(Actions()[actions].SelectedCombatantIds->at(1), enemy.Combatant().Id);
}

TEST_F(ClassicBattle, ThePlayerCanHandOverAndTakeBackAndLeave) {
  server.FinishCampaignUpTo("greenhollow_09");
  server.SetTeamLevel(10);
  Enter("greenhollow_10");
  AwaitTurn();
  const auto actions = Actions().size();

  // The computer itself would aim at the weakest.
  const CombatantState& enemy =
      **std::ranges::max_element(battle->Enemies(), {}, [](auto* each) { return HealthAsPercentage(*each); });
  battle->Select(enemy);
  game->Tap("Auto").Wait(0.5).Screenshot("classic/auto");
  EXPECT_THAT(*Actions().at(actions).SelectedCombatantIds, testing::Contains(enemy.Combatant().Id));
  game->Tap("Auto");
  ASSERT_TRUE(AwaitTurn());
  const auto waiting = Actions().size();
  // Three idle seconds in which a computer still in charge would have acted.
  game->Wait(3);
  EXPECT_EQ(Actions().size(), waiting);

  // Held separately because the actions are counted again after the scene has been left.
  const auto state = battle->Scene().State();
  game->Back().Tap("Yes");
  game->WaitForScene("Main");
  // Both the click and the switch to automatic play reach the services after the battle is gone.
  // Anything of it that still listened could add an action to the old state.
  Service<IMessengerService>().Publish(AbilityButtonClickedMessage(0));
  Service<GlobalStateService>().AutoCombatModel->SetInputMode(PlayerInputMode::Auto);
  game->Wait(1);
  EXPECT_EQ(Classic::GetCombatActions(*state).size(), waiting);
}

TEST_F(ClassicBattle, TheButtonsServeAScriptedBattle) {
  Enter("greenhollow_01");
  AwaitTurn();
  const auto row = SystemOf<World>().FindFirst<AbilitiesPresenter>();
  const auto button = row->Owner().GetComponentInChildren<AbilityButton>();
  // Both sprites share one texture and differ only in their asset names. The first button is
  // expected to take the second sprite, which shows that the name decides and not the place in the
  // list.
  const Sprites icons{Sprite::FromTexture(Texture::White()), Sprite::FromTexture(Texture::White())};
  icons[0]->SetAssetName("UI_CombatHUD_Icon_AbilityIcons2");
  icons[1]->SetAssetName("UI_CombatHUD_Icon_AbilityIcons1_Sword");
  row->SetAbilityIcons(icons);
  EXPECT_EQ(button->Owner().Find("Icon")->GetComponent<Image>()->GetSprite(), icons[1]);

  int calls = 0;
  button->SetupWaitForClick([&] { ++calls; });
  // A drag that begins on the button is neither a click nor a hold, so there is no callback and no
  // tooltip.
  game->Drag("AbilityButton1", {0, 300}, 0.2).Wait(0.5);
  EXPECT_FALSE(game->Sees("Tooltip/Title"));
  EXPECT_EQ(calls, 0);
  for (int turn = 0; turn < 2; ++turn) {
    AwaitTurn();
    Use(0);
  }
  // Two abilities are used but the callback runs once: it serves a single click and has to be set
  // up again for another.
  EXPECT_EQ(calls, 1);
}

TEST_F(ClassicBattle, AnOvertakenPortraitLeavesTheBarAndIsUsedAgain) {
  Enter("greenhollow_01");
  AwaitTurn();
  auto& bar = SystemOf<World>().FindFirst<CombatClassicScreen>()->TurnOrder();
  const auto hero = Current().shared_from_this();
  // The three rounds follow each other without a step between them, so each begins while the
  // movements of the one before are still pending.
  for (int i = 0; i < 3; ++i) {
    bar.Refresh({{TurnOrderMovementCommandType::Move, hero, 2, 1}});
    bar.Refresh({{TurnOrderMovementCommandType::Enter, hero, 2}});
  }
  game->Wait(2.5);

  // Exactly five portraits at their resting places. The first stands 140 from the second, the
  // others 116 apart; a portrait left over from a round would be a sixth element.
  EXPECT_THAT(Select(Portraits(), [](const auto& icon) { return icon->Owner().LocalPosition().x; }),
              testing::ElementsAre(-244, -104, 12, 128, 244));
}

class AutomaticClassicBattle : public ClassicBattle, public testing::WithParamInterface<AiBehaviour> {};

TEST_P(AutomaticClassicBattle, IsPlayedWithTheBehaviourChosenBeforehand) {
  server.FinishCampaignUpTo("greenhollow_09");
  server.SetTeamLevel(14);
  Start();
  constexpr int Seed = 7;
  server.SetNextSeed(Seed);
  // Set before the battle is entered, so that its first turn is already played automatically.
  Service<GlobalStateService>().AutoCombatModel = std::make_shared<AutoCombatModel>(PlayerInputMode::Auto, GetParam());
  Enter("greenhollow_10");
  game->WaitUntil([&] { return HasEnded(); }, "the end", 900);
  EXPECT_TRUE(game->IsOpen(UiId::VictoryScreen));
  EXPECT_GT(server.Rating("greenhollow_10"), 0);
  // Every hit shows as its timeline lands it, the ultimates' too.
  EXPECT_THAT(battle->TakeSyncIssues(), testing::IsEmpty());

  // A second engine with the same dungeon, team and seed. Since the seed fixes the course of the
  // battle, the strategy should arrive at each recorded action again.
  Classic::CombatManager replay(Service<ApiGatewayClient>().CombatStateFactory());
  replay.Initialize({.DungeonId = "greenhollow_10", .PlayerTeamId = server.Team().Id, .Seed = Seed});
  for (const auto& action : Actions()) {
    replay.EnsureTurnInProcess();
    // A new strategy for each action, so nothing carries over between turns. Only the heroes get
    // the chosen behaviour; enemies keep the strategy's default.
    Classic::AiInputStrategy ai;
    if (IsPlayer(*replay.State().CurrentTurnOrder().CurrentCombatant())) ai.SetBehaviour(GetParam());
    // Stops at the first difference, because the later actions would be judged on a state that no
    // longer matches.
    ASSERT_EQ(action, ai.Execute(replay.State()));
    replay.Execute(action);
  }
}

INSTANTIATE_TEST_SUITE_P(Behaviours, AutomaticClassicBattle,
                         testing::Values(AiBehaviour::Normal, AiBehaviour::Aggressive, AiBehaviour::Defensive));

class RandomClassicBattle : public ClassicBattle, public testing::WithParamInterface<int> {};

TEST_P(RandomClassicBattle, ReachesAnEndAndAWinIsAccepted) {
  // The parameter seeds the choice of heroes, stage and taps, and below also the battle, so a
  // failing run can be repeated by its number.
  std::mt19937 random(GetParam());
  // Yields 0 to count - 1. The count must not be 0, which is why an empty list of figures is
  // checked before it is used here.
  const auto below = [&](std::size_t count) { return static_cast<int>(random() % count); };
  std::vector<std::string> heroes{"Dorvik",  "Quilby",    "Morvash", "Pellarin", "Ugrum",   "Brakka",
                                  "Nerissa", "Thornwick", "Zephrin", "Vexa",     "Solenne", "Gorrund"};
  std::ranges::shuffle(heroes, random);
  heroes.resize(4);
  // These admit any heroes.
  const int stage = std::array{3, 5, 7, 10, 14, 15, 17, 20}[below(8)];
  server.SetPlayerLevel(30);
  // The heroes grow with the stage: stage 5 grants them with 9 and 2, stage 14 with 18 and 3.
  for (const auto& hero : heroes) server.GrantHero(hero, stage + 4, 2 + stage / 10);
  server.SetTeam(heroes);
  const auto dungeon = fmt::format("greenhollow_{:02}", stage);
  server.FinishCampaignUpTo(dungeon);
  server.SetNextSeed(GetParam());
  Enter(dungeon);
  game->WaitForScene("CombatClassic").Wait(4);

  // Blind taps at any moment, also while an ability plays.
  for (int step = 0; step < 6000 && !HasEnded(); ++step) {
    const auto& world = SystemOf<World>();
    const auto tap = [&](const std::string& name) {
      // A button that is not on the screen is passed over instead of waited for, so the taps fall
      // at moments that the driver's own Tap would not choose.
      if (const auto seen = ScreenReader().Find(name); seen.Is >= ScreenReader::State::Seen) game->TapAt(seen.Point);
    };
    const auto figures = world.FindFirst<DungeonSettings>()->Owner().GetComponentsInChildren<CharacterView>();
    // Of twelve values, 0 toggles automatic play, 1 picks a behaviour or the speed, 2 and 3 tap a
    // figure, and the remaining eight tap one of the three ability buttons.
    switch (below(12)) {
      case 0: tap("Auto"); break;
      case 1: tap(std::array{"Normal", "Aggressive", "Defensive", "Speed"}[below(4)]); break;
      case 2:
      case 3:
        if (!figures.empty()) game->TapAt(ScreenReader().Find(Ref(&figures[below(figures.size())]->Owner())).Point);
        break;
      default: tap(fmt::format("AbilityButton{}", 1 + below(3)));
    }
    // Between 0 and 19 frames pass, so two taps can also fall into the same frame.
    game->Step(below(20));
  }

  ASSERT_TRUE(HasEnded()) << game->Describe();
  EXPECT_EQ(network.Count(Resolve), game->IsOpen(UiId::VictoryScreen) ? 1 : 0);
}

// The upper bound is excluded: the seeds are 3, 4 and 5.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomClassicBattle, testing::Range(3, 6));

}  // namespace

}  // namespace Zendra::Vantorra::Game
