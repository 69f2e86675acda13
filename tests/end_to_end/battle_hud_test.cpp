/*
 * Covers what is laid over a battle: the details of a combatant, the victory screen and the defeat
 * screen. Every test begins with Enter, which launches the combat scene directly and fills
 * `battle`, the way to the heroes and enemies. From there the tests don't fight: they edit the
 * combat state or open a screen through its service, then read the result through the driver or
 * from the scene. Many checks depend on the seconds waited before them, so the waits are part of
 * what is tested.
 */
#include "combat_engine/abilities/effects.h"
#include "combat_scene/model/combat_messages.h"
#include "combat_scene/presentation/character_presentation.h"
#include "combat_screen/details/details_dialog.h"
#include "combat_screen/results/defeat_screen.h"
#include "combat_screen/results/victory_render_environment.h"
#include "combat_screen/results/victory_screen.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/assets.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/scene/world.h"
#include "tests/support/game/battle_player.h"

namespace Zendra::Vantorra::Game {

namespace {

using namespace Core::Combats;

class BattleHud : public GameTest {
 protected:
  /// Up to the player's first move.
  void Enter() {
    server.SetTeamLevel(5);
    battle.emplace(Launch({.FirstScene = "CombatHybrid"}));
    battle->AwaitMove();
  }

  // Passes the target in both combatant places, so no second combatant is needed. The effect is
  // fetched or created by its type, and the reference lets a test alter it later.
  template <class T>
  static T& Afflict(CombatantState& target, const char* id, int turns) {
    auto& effect = target.GetOrCreateStatusEffects<T>();
    effect.Initialize("", &target, &target, turns, AbilityBehaviour::Debuff);
    effect.SetAssetsId(id);
    return effect;
  }

  // The tests write to the combat state directly, so they publish this message before they read
  // the dialog again.
  static void StartOfTurn() { Service<IMessengerService>().Publish(CombatantStateUpdateMessage()); }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const auto& row : game->Find("DetailsDialog")->GetComponentsInChildren<StatusEffectDetail>()) {
      const auto labels = row->Owner().GetComponentsInChildren<Label>();
      // Relies on the order of the labels in a row, the effect first and its remaining turns
      // second, as in "Burn 2".
      rows.push_back(labels.at(0)->Text() + " " + labels.at(1)->Text());
    }
    return rows;
  }

  static int LitStars() {
    const auto stars = SystemOf<World>().FindFirst<VictoryScreen>()->Owner().GetComponentsInChildren<BannerStar>();
    return static_cast<int>(std::ranges::count_if(stars, [](const auto& star) {
      // A star counts as lit when its first image is pure white. The `template` keyword is
      // required because the type of `star` depends on the lambda's parameter.
      return star->Owner().template GetComponentInChildren<Image>()->GetColor() == Color::White();
    }));
  }

  // Empty until Enter has run, so it must not be dereferenced before that.
  std::optional<BattlePlayer> battle;
};

// No main scene has run here, which otherwise provides the ability icons.
TEST_F(BattleHud, TheDetailsFollowTheCombatantAndExplainWhatIsHeld) {
  Enter();
  CombatantState& hero = *battle->Heroes()[1];
  // Read before any effect touches the stats, as the base for the text expected below.
  const auto max = hero.CurrentStats().InitialStats().Health.ToLong();
  game->Hold(BattlePlayer::ObjectOf(hero), 1.2).WaitFor("DetailsDialog/Quilby");
  EXPECT_TRUE(game->Sees("No buffs or debuffs"));

  auto& burn = Afflict<DamageOverTimeEffect>(hero, "Burn", 3);
  hero.CurrentStats().SetStat(&burn, Stat::Health, FixedPoint(130));
  hero.CurrentStats().SetStat(&burn, Stat::Shield, FixedPoint(200));
  // Takes one of the three turns away, which is why the row reads "Burn 2".
  burn.StepDuration();
  Afflict<HealOverTimeEffect>(hero, "Regeneration", 1);
  Afflict<ModifySpeedOverTimeEffect>(hero, "Unheard", 4);
  StartOfTurn();
  // The shield raises the second number, not the first: a hero with 1000 initial health would show
  // "130 / 1200".
  EXPECT_EQ(game->TextOf("HealthText"), fmt::format("130 / {}", max + 200));
  EXPECT_THAT(Rows(), testing::ElementsAre("Burn 2", "Regeneration 1", "Unheard 4"));

  // A short tap must not bring up the tooltip, even half a second later.
  game->Tap("Rows/Burn").Wait(0.5);
  EXPECT_FALSE(game->Sees("Tooltip/Title"));
  // Goes through twice to show that the tooltip opens again after a release has closed it.
  for (int hold = 0; hold < 2; ++hold) {
    game->Press("Rows/Burn").Wait(0.6);
    EXPECT_EQ(game->TextOf("Tooltip/Title"), "Burn");
    game->Screenshot("battle/details_effects").Release();
    EXPECT_FALSE(game->Sees("Tooltip/Title"));
  }

  // Initialising the effect again with zero turns ends it, and its row has to go with the next
  // message.
  burn.Initialize("", &hero, &hero, 0, AbilityBehaviour::Debuff);
  StartOfTurn();
  EXPECT_THAT(Rows(), testing::ElementsAre("Regeneration 1", "Unheard 4"));

  game->Tap("AbilitiesTab").WaitFor(hero.LandingAbility()->Ability().Name).Screenshot("battle/details_abilities");
  game->Press("Actives/ActiveAbility/Icon").Wait(0.6).Screenshot("battle/details_tooltip");
  EXPECT_EQ(game->TextOf("Tooltip/Description"), hero.ActiveAbilities()[0].Ability().Description);

  game->Release().TapAt({20, 360}).WaitUntilGone("DetailsDialog");
  game->Hold(BattlePlayer::ObjectOf(*battle->Enemies()[0]), 1.2).Tap("AbilitiesTab").WaitFor("Actives");
  EXPECT_FALSE(game->Sees("Landing"));
  game->Tap("DetailsDialog/CloseButton").WaitUntilGone("DetailsDialog");
  // Published once more with the dialog gone, so a subscription that it left behind would be
  // called here.
  StartOfTurn();
}

TEST_F(BattleHud, VictoryLightsTheEarnedStarsAndShowsEveryRewardBeforeItCanBeLeft) {
  Enter();
  const auto screen = Service<IUiService>().CreateAndShow<VictoryScreen>(UiId::VictoryScreen);
  // Both values lie just outside the accepted range of one to three stars.
  for (const int stars : {0, 4}) EXPECT_THROW(screen->PlayAnimation(stars, {}).Result(), ArgumentException);

  screen->PlayAnimation(2, {{"currency_soft", 1250},
                            {"currency_hard", 5},
                            {"token_vexa", 3},
                            {"XpPotion", 40},
                            {"PlayerExperience", 60},
                            {"energy_campaign", 7}});
  // Almost five seconds in, neither a tap on "Continue" nor going back may close the screen, since
  // the rewards come first.
  game->Wait(2.4).Screenshot("battle/victory_stars").Wait(2.5).TapOver("Continue").Back().Wait(0.2);
  EXPECT_TRUE(game->Sees("Victory!"));

  game->Wait(1);
  game->ScreenshotAtEveryShape("battle/victory_rewards");
  EXPECT_EQ(LitStars(), 2);
  // The six amounts all differ, so each text that is found belongs to one reward.
  for (const char* amount : {"+1250", "+5", "+3", "+40", "+60", "+7"}) EXPECT_TRUE(game->Sees(amount)) << amount;
  game->Tap("Continue");
  game->WaitForScene("Main");
  // The reference turns false once the change of scene has destroyed the screen.
  EXPECT_FALSE(screen);
}

TEST_F(BattleHud, TheVictoryCanBePreviewedAndTheTeamPosedElsewhere) {
  Enter();
  // Extends an existing studio and names two positions, enough for the two heroes placed below.
  SystemOf<Assets>().AddBuiltIn({{"Podium.json", R"({"Extends": "Studios/PlayerTeam", "VictoryRenderEnvironment": {
    "Camera": "Camera", "Positions": ["Anchor", "Anchor2"],
    "ShaderToReplace": "Shaders/Vantorra/Character Matcap", "ShaderToReplaceWith": "Shaders/Vantorra/Character Matcap HDR"}})"}});
  const auto podium = Instantiate(LoadTemplate<VictoryRenderEnvironment>("Podium"));
  const auto second = FindPresentation(*battle->Heroes()[1]);
  EXPECT_TRUE(podium->GetTexture(64, 32));
  // Heroes take the positions in the order given, so the second one goes to "Anchor2".
  podium->SetCharacters({FindPresentation(*battle->Heroes()[0]), second});
  // The hero's parent starts at scale 0 and has to reach full size within the 0.6 seconds waited
  // next.
  EXPECT_EQ(second->Transform()->Parent()->LocalScale(), Vec3(0));
  game->Wait(0.6);
  EXPECT_EQ(second->Transform()->Parent(), podium->Owner().Find("Anchor2"));
  EXPECT_EQ(second->Transform()->Parent()->LocalScale(), Vec3(1));
  const auto skin = second->Transform()->GetComponentInChildren<SkinnedMeshRenderer>();
  // The template names the replacement by its asset path, while the shader reports its own name
  // without the leading "Shaders/".
  EXPECT_EQ(skin->SharedMaterial()->GetShader()->ShaderName(), "Vantorra/Character Matcap HDR");

  // Neither stars nor rewards are passed in: the preview supplies its own, among them the "+250"
  // looked for below.
  Service<IUiService>().CreateAndShow<VictoryScreen>(UiId::VictoryScreen)->PlayAnimationWith3Stars();
  game->Wait(5);
  EXPECT_EQ(LitStars(), 3);
  EXPECT_TRUE(game->Sees("+250") && game->CanTap("Continue"));
}

TEST_F(BattleHud, DefeatCanBeLeftAfterTwoSeconds) {
  Enter();
  Service<IUiService>().CreateAndShow(UiId::DefeatScreen);
  // The checks at 1.8 and about 2.2 seconds enclose the moment at which the button starts to
  // answer.
  game->Wait(1.8);
  EXPECT_FALSE(game->CanTap("Continue"));
  game->Wait(0.4);
  game->ScreenshotAtEveryShape("battle/defeat");
  EXPECT_TRUE(game->CanTap("Continue"));
  EXPECT_TRUE(game->Sees("DefeatScreen/Body/Team")) << "the team is in the picture";
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
