#pragma once

#include <vector>

#include "combat_screen/results/banner_reward_item.h"
#include "combat_screen/results/banner_star.h"
#include "combat_screen/results/end_screen.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game {
class PhotoStudioCharacterViewPresenter;
}

namespace Zendra::Vantorra::Game::Core::Combats {

/// Shows the cheering team, the stars it earned and the rewards.
class VictoryScreen : public EndScreenBase {
 public:
  /// Need not be awaited. It fails with an `ArgumentException` unless there are 1 to 3 stars.
  virtual Task<> PlayAnimation(int stars, std::vector<ResourceQuantity> rewards);
  /// A preview with made-up rewards.
  void PlayAnimationWith3Stars();

  void Show(Transition transitionMode = {}, Callback onDone = {}) override;
  void Terminate() override;

 private:
  void OnWake() override;
  void SetRewards(const std::vector<ResourceQuantity>& rewards);
  Task<> PlayVictoryPosesAsync();
  void ShowRewards(int count);

  std::vector<Ref<BannerStar>> _stars;
  Ref<Label> _rewardsText;
  /// The first is copied when there are too few.
  std::vector<Ref<BannerRewardItem>> _rewards;
  Ref<PhotoStudioCharacterViewPresenter> _photoStudioCharacterViewPresenter;

  CancellationSource _terminated;

  BOOST_DESCRIBE_CLASS(VictoryScreen, (EndScreenBase), (), (),
                       (_stars, _rewardsText, _rewards, _photoStudioCharacterViewPresenter))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
