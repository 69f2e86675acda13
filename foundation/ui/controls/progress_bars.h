#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/core/color.h"
#include "platform/core/curve.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
class Image;
class Label;
class ParticleEmitter;
class Slider;
class Sprite;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

class ColorSettings;

/// A bar with a text on it.
class DefaultProgressBar final : public Component {
 public:
  bool IsFilled() const;
  /// A value outside the slider's range is an argument error.
  void SetProgress(float value);
  void SetFillImage(std::shared_ptr<Sprite> sprite);
  void SetTextColor(Color color);
  void SetText(std::string text);

  /// How far a hero is from the next star.
  void SetTokensPresentation(bool isMaxStarred, std::int64_t currentTokens, std::int64_t tokensNeeded);

 private:
  Ref<Slider> _slider;
  Ref<Image> _fillImage;
  Ref<Label> _text;

  BOOST_DESCRIBE_CLASS(DefaultProgressBar, (Component), (), (), (_slider, _fillImage, _text))
};

/// A row of stars, the first of which are lit.
class StarsProgressBar final : public Component {
 public:
  /// Loads the settings when it is given none.
  void Initialize(std::shared_ptr<const ColorSettings> colorSettings = nullptr);
  void SetProgress(int stars);
  /// Pulses the newest star.
  void PlayEffect();
  bool IsMaxStars() const { return _progress >= static_cast<int>(_stars.size()); }

 private:
  Routine Pulse();

  std::vector<Ref<Image>> _stars;
  Ref<ParticleEmitter> _effect;
  Curve _scaleEffect;
  float _scaleDuration = 0.5f;
  std::shared_ptr<const ColorSettings> _colorSettings;
  int _progress = 0;

  BOOST_DESCRIBE_CLASS(StarsProgressBar, (Component), (), (), (_stars, _effect, _scaleEffect, _scaleDuration))
};

}  // namespace Zendra::Vantorra::Game
