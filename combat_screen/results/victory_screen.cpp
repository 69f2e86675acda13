/*
 * Runs the victory sequence as a coroutine: picture and banner, then poses, title, stars, rewards
 * and at last the prompt. PlayAnimation sets the pace with delays, while the poses run beside it
 * on their own task. All the delays share one token, which Terminate cancels.
 */
#include "combat_screen/results/victory_screen.h"

#include <fmt/format.h>
#include <chrono>
#include <utility>

#include "combat_scene/model/presented_combatant.h"
#include "foundation/core/service_locator.h"
#include "foundation/core/sound_events.h"
#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"
#include "platform/tween/ui_tweens.h"
#include "screens/photo_studio/photo_studio_view.h"

namespace Zendra::Vantorra::Game::Core::Combats {

using namespace std::chrono_literals;

namespace {

constexpr int MaxStars = 3;
constexpr float SecondsPerReward = 0.5f;

}  // namespace

REGISTER_TYPE(VictoryScreen);

void VictoryScreen::OnWake() {
  EndScreenBase::OnWake();
  _photoStudioCharacterViewPresenter->Initialize(PhotoStudioType::PlayerTeam);
  ActivateBattleScene();
  _rewardsText->SetAlpha(0);
  for (const auto& item : _rewards) item->Hide();
}

void VictoryScreen::Show(Transition transitionMode, Callback onDone) {
  PostSoundEvent("UI_WinScreen");
  EndScreenBase::Show(transitionMode, std::move(onDone));
}

void VictoryScreen::Terminate() {
  // Comes before the picture is terminated, since the waiting tasks still use it.
  _terminated.Cancel();
  _photoStudioCharacterViewPresenter->Terminate();
  EndScreenBase::Terminate();
}

Task<> VictoryScreen::PlayAnimation(int stars, std::vector<ResourceQuantity> rewards) {
  if (stars < 1 || stars > MaxStars) throw ArgumentException(fmt::format("Invalid amount of stars: {}", stars));
  SetRewards(rewards);
  _photoStudioCharacterViewPresenter->Show(true);
  UnfoldBanner(0);
  co_await RealDelay(150ms, _terminated.Token());
  // Not awaited, so the title does not wait for the poses. Counted from the start, poses are set
  // at 150 ms, the title comes at 400, the cheer at 800 and the stars at 1400.
  PlayVictoryPosesAsync();
  co_await RealDelay(250ms, _terminated.Token());
  ShowTitle(0);
  co_await RealDelay(1000ms, _terminated.Token());
  // All stars pop in, but with a rating of 2 only indices 0 and 1 light up.
  for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->PlayAnimation(i < stars, i);
  // More stars hold the rewards back longer: 400 ms for two, 600 ms for three.
  co_await RealDelay(stars * 200ms, _terminated.Token());
  ShowRewards(static_cast<int>(rewards.size()));
}

void VictoryScreen::PlayAnimationWith3Stars() {
  PlayAnimation(3, {{"SoftCurrency", 100}, {"HardCurrency", 5}, {"npcId2Token", 5}, {"PlayerExperience", 250}});
}

void VictoryScreen::SetRewards(const std::vector<ResourceQuantity>& rewards) {
  // The list only grows. It needs at least one tile to copy, or at(0) throws as soon as there is a
  // reward.
  while (_rewards.size() < rewards.size())
    _rewards.push_back(Instantiate(_rewards.at(0), _rewards[0]->Owner().Parent()));
  for (std::size_t i = 0; i < rewards.size(); ++i) _rewards[i]->SetReward(rewards[i]);
}

// Only those who stand cheer. A hero who fell lies in the picture as it fell, whichever room that was in.
Task<> VictoryScreen::PlayVictoryPosesAsync() {
  const auto heroes = PoseTeam(*_photoStudioCharacterViewPresenter);
  for (const auto& hero : heroes) {
    // Done before the delay, because PoseTeam has just shown the fallen standing as well.
    if (hero.HasFallen) hero.Presentation->LieFallen();
  }
  co_await RealDelay(650ms, _terminated.Token());
  for (const auto& hero : heroes) {
    hero.Presentation->HideHealthBar();
    if (!hero.HasFallen) hero.Presentation->PlayVictoryAnimation();
  }
}

void VictoryScreen::ShowRewards(int count) {
  if (count > 0) TweenAlpha(_rewardsText, 1, 0.15f);
  for (int i = 0; i < count; ++i) _rewards[i]->PlayAppearance(static_cast<float>(i) * SecondsPerReward);
  // Three rewards start at 0, 0.5 and 1 s and the prompt at 1.5 s. With none, the heading stays
  // hidden and the prompt starts at once.
  OfferContinue(static_cast<float>(count) * SecondsPerReward);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
