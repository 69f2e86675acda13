/*
 * Plays overlay views on the simulated clock of `FoundationTest` and checks when each one is gone.
 * The handles from `Ui()` turn false once their view has closed, so a test keeps the handle, waits
 * and then asks it.
 */
#include "combat_scene/timelines/animation_messages.h"
#include "combat_screen/overlays/landing_ability_overlay.h"
#include "combat_screen/overlays/room_indicator.h"
#include "combat_screen/overlays/wave_transition_overlay.h"
#include "tests/support/foundation_test.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

using OverlaysTest = FoundationTest;

TEST_F(OverlaysTest, TheAnnouncementsCloseThemselvesAtTheirOwnEnds) {
  const auto room = Ui().CreateAndShow<RoomIndicator>(UiId::RoomIndicator);
  room->SetRoom(2, 3);
  game.Wait(1);
  EXPECT_EQ(game.TextOf("Current") + game.TextOf("Max"), "2/3");

  const auto landing = Ui().Create<LandingAbilityOverlay>(UiId::LandingSkillOverlay);
  landing->Set(nullptr, "Stone Skin", CharacterColor::None);
  landing->Show();
  Bus().Publish(TriggerAnimationMessage("HeroesArrival"));
  game.Step();
  EXPECT_EQ(Ui().Views().size(), 2);

  // About two seconds after it was shown the room indicator is gone, while the landing overlay
  // stays longer and is gone some 2.1 seconds after `HeroesArrival`.
  game.Wait(1);
  EXPECT_FALSE(room);
  EXPECT_TRUE(game.Sees("Stone Skin"));
  game.Wait(1.1);
  EXPECT_FALSE(landing);
}

TEST_F(OverlaysTest, TheScrollCoversTheWidestScreenAndIsGoneAfterItsHide) {
  game.Resize({1680, 720});
  const auto overlay = Ui().CreateAndShow(UiId::WaveTransitionOverlay);
  const Ref<UiRect> scroll = &UiRect::Of(*overlay->Owner().Find("Scroll"));
  const Rect screen = UiRect::Of(overlay->Owner()).LocalRect();
  EXPECT_TRUE(scroll->RectInParent().Overlap(screen).IsEmpty());

  game.Wait(0.5).Screenshot("battle/wave_transition_entering").Wait(0.6).Screenshot("battle/wave_transition");
  EXPECT_EQ(scroll->RectInParent().Overlap(screen), screen);
  EXPECT_THAT(outside->Sounds, testing::Contains("UI_Wind"));

  Ui().Pop();
  // The hide takes between 0.9 and 1.1 seconds: at 0.9 the scroll is off the screen but still
  // there to measure, so it must be read before the second wait.
  game.Wait(0.9);
  EXPECT_TRUE(scroll->RectInParent().Overlap(screen).IsEmpty());
  game.Wait(0.2);
  EXPECT_FALSE(overlay);
}

}  // namespace

}  // namespace Zendra::Vantorra::Game::Core::Combats
