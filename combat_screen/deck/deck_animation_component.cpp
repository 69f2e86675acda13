/*
 * Runs one deck event at a time, from its own lead-in through the slide of the cards to the
 * completion event. PlayAnimation holds the event and calls ExecuteBefore; the callback goes on to
 * the merge timeline for a merge, or straight to the slide, and Complete closes the step.
 * _currentAnimation is both the event being played and the busy flag, so it must stay set until
 * Complete.
 */
#include "combat_screen/deck/deck_animation_component.h"

#include "combat_screen/cards/card_view.h"
#include "platform/assets/register_type.h"
#include "platform/timeline/animation_track.h"
#include "platform/timeline/timeline_director.h"
#include "platform/tween/pose_tweens.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(DeckAnimationComponent);

void DeckAnimationComponent::OnDestroy() {
  _mergeEnd.Dispose();
  _currentAnimation.reset();
}

void DeckAnimationComponent::PlayAnimation(std::unique_ptr<CardAnimationEvent> event) {
  if (IsPlaying()) throw InvalidOperationException("The deck plays one event at a time.");
  // Stored before it runs, because the plain slide calls back within ExecuteBefore and the
  // callback reads this field.
  _currentAnimation = std::move(event);
  _currentAnimation->ExecuteBefore([this] {
    const auto* merge = dynamic_cast<const MergeCardAnimationEvent*>(_currentAnimation.get());
    merge ? PlayMergeTimeline(*merge) : PlayTweenAnimation();
  });
}

void DeckAnimationComponent::DoAnimation(std::vector<Ref<CardView>> cards, std::vector<Vec3> positions) {
  if (IsPlaying()) return;
  auto slide = std::make_unique<CardAnimationEvent>();
  slide->MoveAffectedCards(std::move(cards), std::move(positions));
  PlayAnimation(std::move(slide));
}

void DeckAnimationComponent::PlayMergeTimeline(const MergeCardAnimationEvent& merge) {
  // The order must match the tracks: element 1 of the removed pair is the left card.
  const std::array views{merge.CardsViewToRemove[1], merge.CardsViewToRemove[0], merge.NewCardView};
  const auto tracks = _cardMergeAnimation->TracksOf<AnimationTrack>();
  for (std::size_t i = 0; i < std::min(views.size(), tracks.size()); ++i)
    _timelinePlayer->Bind(tracks[i], views[i]->Animator());
  _mergeEnd = _timelinePlayer->OnStopped.Subscribe([this] {
    _mergeEnd.Dispose();
    PlayTweenAnimation();
  });
  _timelinePlayer->Play(_cardMergeAnimation);
}

void DeckAnimationComponent::PlayTweenAnimation() {
  const CardAnimationEvent& event = *_currentAnimation;
  for (std::size_t i = 0; i < event.CardViews.size(); ++i) {
    const Ref<SceneObject> card = &event.CardViews[i]->Owner();
    event.CardViews[i]->SlideStarted();
    KillTweens(card);
    TweenLocalPosition(card, event.CardPositions.at(i), MaximumAnimationTime).With(Ease::OutCubic);
  }
  CallAfter(this, event.CardViews.empty() ? 0 : MaximumAnimationTime, [this] { Complete(); });
}

void DeckAnimationComponent::Complete() {
  for (const auto& card : _currentAnimation->CardViews) {
    if (card) card->SlideEnded();
  }
  // Clearing the field first lets a listener of OnAnimationCompleted start the next event, which
  // PlayAnimation would refuse while busy; the old event lives until ExecuteAfter returns.
  std::exchange(_currentAnimation, nullptr)->ExecuteAfter();
  OnAnimationCompleted();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
