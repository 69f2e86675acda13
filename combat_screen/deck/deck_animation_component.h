#pragma once

#include <memory>
#include <vector>

#include "combat_screen/deck/card_animation_events.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// Plays the deck's events, one at a time.
class DeckAnimationComponent final : public Component {
 public:
  static constexpr float MaximumAnimationTime = 0.25f;

  bool IsPlaying() const { return _currentAnimation != nullptr; }
  /// Only while nothing plays.
  void PlayAnimation(std::unique_ptr<CardAnimationEvent> event);
  /// Slides the cards there, unless something plays.
  void DoAnimation(std::vector<Ref<CardView>> cards, std::vector<Vec3> positions);

  Event<> OnAnimationCompleted;

 private:
  void OnDestroy() override;
  void PlayMergeTimeline(const MergeCardAnimationEvent& merge);
  void PlayTweenAnimation();
  void Complete();

  Ref<TimelineDirector> _timelinePlayer;
  /// Its animation tracks are for the left card, the right one, and the one they make.
  std::shared_ptr<TimelineAsset> _cardMergeAnimation;

  std::unique_ptr<CardAnimationEvent> _currentAnimation;
  Subscription _mergeEnd;

  BOOST_DESCRIBE_CLASS(DeckAnimationComponent, (Component), (), (), (_timelinePlayer, _cardMergeAnimation))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
