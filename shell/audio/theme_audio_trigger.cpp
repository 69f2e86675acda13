/*
 * On start, posts its theme and environment as a custom event for the audio scripts, or does
 * nothing when no wrapper exists yet.
 */
#include "shell/audio/theme_audio_trigger.h"

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(ThemeAudioTrigger);

void ThemeAudioTrigger::OnStart() {
  if (auto* audio = AudioWrapper::Instance()) {
    audio->PostEventArgs(ThemeAudioTriggeredEventArgs::EventName,
                         ThemeAudioTriggeredEventArgs{.Theme = _theme, .Environment = _environment});
  }
}

}  // namespace Zendra::Vantorra::Game
