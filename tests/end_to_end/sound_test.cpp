/*
 * Brings the game to a scene, steps three frames and asks the sound engine by event name what is
 * playing.
 */
#include "platform/sound/sound_engine.h"
#include "tests/support/game/game_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using Sound = GameTest;

TEST_F(Sound, TheMainSceneHasItsThemeAndBothBanksAreLoaded) {
  Start().Step(3);
  auto& sound = SystemOf<SoundEngine>();
  EXPECT_TRUE(sound.IsPlaying("Music_MainTheme"));
  EXPECT_THAT(sound.Banks().EventNames(), testing::IsSupersetOf({"UI_Default_Button", "Music_Green"}));
}

TEST_F(Sound, ABattleHasTheMusicAndTheAmbienceOfItsPlace) {
  server.FinishCampaignUpTo("sunscar_10");
  server.SetPlayerLevel(30);
  server.SetTeamLevel(38);
  EnterBattle("gloomspire_01").WaitForScene("CombatHybrid").Step(3);
  const auto& sound = SystemOf<SoundEngine>();
  EXPECT_TRUE(sound.IsPlaying("Music_Purple") && sound.IsPlaying("Ambience_Purple"));
  // The main theme must have ended; battle music that merely joined it would pass the check above.
  EXPECT_FALSE(sound.IsPlaying("Music_MainTheme"));
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
