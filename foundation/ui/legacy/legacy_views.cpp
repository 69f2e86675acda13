/*
 * Implements the legacy views that do more than switch their object on and off. The overlay fades
 * in over two seconds, and dialogs play timelines through a director that is looked up when first
 * needed.
 */
#include "foundation/ui/legacy/legacy_views.h"

#include "foundation/core/log.h"
#include "platform/assets/register_type.h"
#include "platform/timeline/timeline_director.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game {

namespace Legacy {

REGISTER_TYPE(DefaultScreen);
REGISTER_TYPE(DefaultDialog);
REGISTER_TYPE(DefaultDialogBackground);
REGISTER_TYPE(DefaultOverlay);
REGISTER_TYPE(DefaultWidget);
REGISTER_TYPE(ConnectionLostDialog);

void DefaultOverlay::Show() {
  constexpr float FadeSeconds = 2;
  // Stops a fade still running from an earlier Show before the alpha goes back to zero.
  KillTweens(_fadeGroup);
  _fadeGroup->SetAlpha(0);
  Owner().SetActive(true);
  TweenAlpha(_fadeGroup, 1, FadeSeconds);
}

void DialogBase::Show(IDialog*) {
  Play(_openTimeline);
  Owner().SetActive(true);
}

void DialogBase::Hide() { _closeTimeline ? Play(_closeTimeline) : Owner().SetActive(false); }

void DialogBase::Play(const std::shared_ptr<TimelineAsset>& timeline) {
  if (!_timelinePlayer) _timelinePlayer = Owner().GetComponent<TimelineDirector>();
  // A missing director or timeline is no error: nothing is played, and Show still activates the
  // object.
  if (_timelinePlayer && timeline) _timelinePlayer->Play(timeline);
}

void ConnectionLostDialog::OnWake() {
  _click = _retryButton->OnClick.Subscribe([] { Log::Instance().Info("Clicked retry!"); });
}

}  // namespace Legacy

}  // namespace Zendra::Vantorra::Game
