/*
 * Presents progress as a slider with text or as a row of coloured stars. The token display goes
 * through the checked SetProgress, so its slider's range must include 0 to 1. The star row
 * remembers its count, which PlayEffect then uses to choose the star to pulse.
 */
#include "foundation/ui/controls/progress_bars.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "foundation/presentation/color_settings.h"
#include "foundation/tasks/progress_over_time.h"
#include "platform/assets/register_type.h"
#include "platform/particles/particle_emitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/slider.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(DefaultProgressBar);
REGISTER_TYPE(StarsProgressBar);

bool DefaultProgressBar::IsFilled() const { return _slider->Value() == _slider->Max(); }

void DefaultProgressBar::SetProgress(float value) {
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(value >= _slider->Min() && value <= _slider->Max())) {
    throw ArgumentException(fmt::format("Invalid slider value {0}", value));
  }
  _slider->SetValue(value);
}

void DefaultProgressBar::SetFillImage(std::shared_ptr<Sprite> sprite) { _fillImage->SetSprite(std::move(sprite)); }

void DefaultProgressBar::SetTextColor(Color color) { _text->SetColor(color); }

void DefaultProgressBar::SetText(std::string text) { _text->SetText(std::move(text)); }

void DefaultProgressBar::SetTokensPresentation(bool isMaxStarred, std::int64_t currentTokens,
                                               std::int64_t tokensNeeded) {
  // Tokens beyond the need fill the bar but stay in the text: 50 of 40 gives 1 and "50/40", while
  // 30 of 40 gives 0.75.
  const bool isFull = isMaxStarred || currentTokens >= tokensNeeded;
  SetProgress(isFull ? 1 : static_cast<float>(currentTokens) / static_cast<float>(tokensNeeded));
  SetText(isMaxStarred ? "MAX" : fmt::format("{0}/{1}", currentTokens, tokensNeeded));
}

void StarsProgressBar::Initialize(std::shared_ptr<const ColorSettings> colorSettings) {
  _colorSettings = colorSettings ? std::move(colorSettings) : ColorSettingsLoader::Load();
  UiRect::Of(Owner()).LayOutNow();
}

void StarsProgressBar::SetProgress(int stars) {
  // Covers a caller that has not called Initialize, since the colours are read below.
  if (!_colorSettings) Initialize();
  _progress = stars;
  for (int i = 0; const auto& star : _stars) {
    star->SetColor(i++ < stars ? _colorSettings->Star.Active : _colorSettings->Star.Disabled);
  }
}

void StarsProgressBar::PlayEffect() { StartRoutine(Pulse()); }

Routine StarsProgressBar::Pulse() {
  // Keeps the index below within the row: with 5 stars, 0 pulses the first and 7 the fifth. The
  // limited count is also stored.
  _progress = std::max(std::min(_progress, static_cast<int>(_stars.size())), 1);
  const Ref star = &_stars.at(_progress - 1)->Owner();
  _effect->Owner().SetPosition(star->Position());
  _effect->Play();
  // The curve is added to the normal scale, so 0.2 draws the star at 1.2; it must end at 0 for the
  // star to return to its size.
  co_await ProgressOverTime(_scaleDuration, [&](float t) { star->SetLocalScale(Vec3(1 + _scaleEffect.Evaluate(t))); });
}

}  // namespace Zendra::Vantorra::Game
