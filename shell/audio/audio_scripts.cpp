/*
 * Connects custom audio events to the music and ambience they start. The handler adds DungeonAudio
 * to its own object, and DungeonAudio then maps its event to a static function that drives the
 * audio wrapper.
 */
#include "shell/audio/audio_scripts.h"

#include "commons/enums.h"
#include "commons/guards.h"
#include "platform/assets/register_type.h"
#include "shell/audio/theme_audio_trigger.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(AudioScriptHandler);

void AudioScriptHandler::Init() { Owner().AddComponent<DungeonAudio>()->Init(this); }

void DungeonAudio::MapActions() {
  Handler().Map<ThemeAudioTriggeredEventArgs>(ThemeAudioTriggeredEventArgs::EventName, OnThemeAudioTriggered);
}

void DungeonAudio::OnThemeAudioTriggered(const ThemeAudioTriggeredEventArgs& args) {
  auto& audio = Deref(AudioWrapper::Instance());
  audio.RefreshAudioListener();
  if (args.Environment == AudioTheme::None) {
    audio.PlayMusic("Music_MainTheme");
    audio.StopAmbience();
  } else {
    // Theme Desert with environment Green plays "Music_Desert" and "Ambience_Green", so enumerator
    // names must match the event names.
    audio.PlayMusic(fmt::format("Music_{}", EnumName(args.Theme)));
    audio.PlayAmbience(fmt::format("Ambience_{}", EnumName(args.Environment)));
  }
}

}  // namespace Zendra::Vantorra::Game
