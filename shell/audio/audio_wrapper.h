#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/core/service_locator.h"
#include "foundation/core/sound_events.h"
#include "platform/scene/scene_object.h"
#include "platform/tasks/routine.h"

namespace Zendra::Vantorra::Game {

/// Flags that choose an event's callbacks. Our sound engine raises `EndOfEvent` and `Duration`.
enum class AudioCallBackTypes : std::uint32_t {
  EndOfEvent = 1,
  EndOfDynamicSequenceItem = 2,
  Marker = 4,
  Duration = 8,
  SpeakerVolumeMatrix = 16,
  Starvation = 32,
  MusicPlaylistSelect = 64,
  MusicPlayStarted = 128,
  MusicSyncBeat = 256,
  MusicSyncBar = 512,
  MusicSyncEntry = 1024,
  MusicSyncExit = 2048,
  MusicSyncGrid = 4096,
  MusicSyncUserCue = 8192,
  MusicSyncPoint = 16384,
  MusicSyncAll = 32512,
  MIDIEvent = 65536,
  CallbackBits = 1048575,
  EnableGetSourcePlayPosition = 1048576,
  EnableGetMusicPlayPosition = 2097152,
  EnableGetSourceStreamBuffering = 4194304,
  Monitoring = 536870912,
  AudioSourceChange = 587202560,
  AudioInterruption = 570425344,
  Bank = 1073741824
};

struct AudioEventArgs {
  Ref<SceneObject> SourceSceneObject;
  std::string MappedEventName;
};

/// All the sound of the game, on the main thread. A sound that cannot be played is no error. Without `go`, an event
/// belongs to the wrapper's own object. Delays are in seconds, fades in milliseconds.
class IAudioWrapper : public ISoundEventPlayer {
 public:
  using Callback = std::function<void(AudioCallBackTypes type, const std::string& cookie)>;

  using ISoundEventPlayer::PostEvent;
  virtual void PostEvent(const std::string& eventName, float delay) = 0;
  virtual void PostEvent(const std::string& eventName, Ref<SceneObject> go) = 0;
  virtual void PostEvent(const std::string& eventName, Ref<SceneObject> go, float delay) = 0;
  /// The two forms with a callback post at once, whatever the delay.
  virtual void PostEvent(const std::string& eventName, float delay, AudioCallBackTypes cb, Callback callback) = 0;
  virtual void PostEvent(const std::string& eventName, Ref<SceneObject> go, float delay, AudioCallBackTypes cb,
                         Callback callback) = 0;

  /// A custom event for the audio scripts, which get it in a later frame.
  template <class T>
  void PostEventArgs(const std::string& eventName, T args, float delay = 0) {
    constexpr bool IsAudioEventArgs = std::derived_from<T, AudioEventArgs>;
    if constexpr (IsAudioEventArgs) args.MappedEventName = eventName;
    PostCustomEvent(eventName, std::move(args), IsAudioEventArgs, delay);
  }

  /// Asking for the current ambience or music again does nothing.
  virtual void PlayAmbience(const std::string& ambienceEventName) = 0;
  virtual void StopAmbience() = 0;
  /// For the caller to start: posts the event at random intervals until the ambience is stopped.
  virtual Routine PlayAmbienceOneShot(std::string eventName, float minTime, float maxTime, bool shouldPlay) = 0;
  virtual Routine PlayAmbienceOneShot(std::string eventName, float minTime, float maxTime, bool shouldPlay,
                                      std::string parameterName, float minParameterValue, float maxParameterValue) = 0;
  virtual void PlayMusic(const std::string& musicEventName) = 0;
  virtual void StopMusic() = 0;

  /// These three act on the wrapper's own object, whatever `go` is.
  virtual void PauseEvent(const std::string& eventName, int fadeOutTime) = 0;
  virtual void StopEvent(const std::string& eventName, Ref<SceneObject> go, int fadeOutTime) = 0;
  virtual void ResumeEvent(const std::string& eventName, int fadeOutTime) = 0;

  virtual void LoadBank(const std::string& bankName) = 0;
  virtual void UnLoadBank(const std::string& bankName) = 0;
  virtual void ClearBanks() = 0;

  virtual void SwitchState(const std::string& switchGroupName, const std::string& stateName, Ref<SceneObject> go) = 0;
  virtual void SetState(const std::string& switchGroupName, const std::string& stateName) = 0;
  virtual void SetParameter(const std::string& gameParameter, float value) = 0;
  virtual void RefreshAudioListener() = 0;

  // For back ends with alternate audio or adaptive music. Ours has neither, and says so in its monitoring log.
  virtual void AddAlternateAudioPreset(const std::string& presetName, float duration) = 0;
  virtual void RemoveAlternateAudioPreset(const std::string& presetName) = 0;
  virtual void PlayAlternateAudioMusic(const std::string& musicEventName) = 0;
  virtual void StopAlternateAudioMusic() = 0;
  virtual void PauseAlternateAudioMusic() = 0;
  virtual void ResumeAlternateAudioMusic() = 0;
  virtual void SetAlternateAudioMusicSwitch(const std::string& switchName) = 0;
  virtual void SetAlternateAudioParameter(const std::string& eventName, const std::string& parameterName,
                                          float value) = 0;
  virtual void PlayAlternateAudioAmbience(const std::string& ambienceEventName) = 0;
  virtual void StopAlternateAudioAmbience() = 0;
  virtual void RunAdaptiveMusicActionPreset(const std::string& actionPresetName, bool ignoreRequiredThemeMismatch) = 0;
  virtual void SetAdaptiveMusicLevel(int level, const std::string& transitionPresetName,
                                     const std::string& themeName) = 0;
  virtual void PlayAdaptiveMusicStinger(const std::string& stingerName, int level) = 0;

 protected:
  virtual void PostCustomEvent(const std::string& eventName, std::any args, bool isAudioEventArgs, float delay) = 0;
};

struct AudioWrapper {
  /// Null until the wrapper wakes. To post an event by its name alone, `PostSoundEvent` is shorter.
  static IAudioWrapper* Instance() { return ServiceLocator<IAudioWrapper>::Stored(); }
};

}  // namespace Zendra::Vantorra::Game
