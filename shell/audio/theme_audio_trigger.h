#pragma once

#include <boost/describe.hpp>

#include "platform/scene/component.h"
#include "shell/audio/audio_wrapper.h"

namespace Zendra::Vantorra::Game {

enum class AudioTheme { None, Desert, Green, Purple, Yellow };
BOOST_DESCRIBE_ENUM(AudioTheme, None, Desert, Green, Purple, Yellow)

struct ThemeAudioTriggeredEventArgs : AudioEventArgs {
  static constexpr const char* EventName = "ThemeAudioTriggeredEventArgs";

  AudioTheme Theme = AudioTheme::None;
  AudioTheme Environment = AudioTheme::None;
};

/// Chooses its scene's music (the theme) and ambience (the environment). Without an environment, it is the main theme.
class ThemeAudioTrigger final : public Component {
 private:
  void OnStart() override;

  AudioTheme _theme = AudioTheme::None;
  AudioTheme _environment = AudioTheme::None;

  BOOST_DESCRIBE_CLASS(ThemeAudioTrigger, (Component), (), (), (_theme, _environment))
};

}  // namespace Zendra::Vantorra::Game
