/*
 * Declares the audio back end: a scene component that is also the game's audio interface. Short
 * overloads fill in defaults and forward to a fuller one, while simple requests go straight to the
 * engine. The engine's callbacks drive the rest: waking sets up the listener and services, the
 * frame update places the listener, and the fixed update releases delayed events. It is meant for
 * the main thread, so its state has no locks.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/sound/sound_engine.h"
#include "shell/audio/audio_wrapper.h"

namespace Zendra::Vantorra::Platform {
class Camera;
}

namespace Zendra::Vantorra::Game {

class AudioScriptHandler;

// An event waiting to be posted. Delay is the time still left in seconds, lowered at each fixed
// update, not the delay first asked for.
struct DelayedPostEvent {
  AudioEventArgs Args;
  float Delay = 0;
};

/// The audio back end over the platform's sound engine. It lives on the sound host, for the whole run.
class SoundEngineAudioWrapper final : public Component, public IAudioWrapper {
 public:
  // A null object stands for the wrapper's own, which PostNow fills in. A delay of zero skips the
  // queue.
  void PostEvent(const std::string& eventName) override { PostEvent(eventName, nullptr, 0.0f); }
  void PostEvent(const std::string& eventName, float delay) override { PostEvent(eventName, nullptr, delay); }
  void PostEvent(const std::string& eventName, Ref<SceneObject> go) override { PostEvent(eventName, go, 0.0f); }
  void PostEvent(const std::string& eventName, Ref<SceneObject> go, float delay) override;
  void PostEvent(const std::string& eventName, float delay, AudioCallBackTypes cb, Callback callback) override {
    PostEvent(eventName, nullptr, delay, cb, std::move(callback));
  }
  void PostEvent(const std::string& eventName, Ref<SceneObject> go, float delay, AudioCallBackTypes cb,
                 Callback callback) override;
  void PostEvent(const std::string& eventName, Ref<SceneObject> go, AudioCallBackTypes /*callbackFlags*/) {
    PostEvent(eventName, go);
  }

  void PlayAmbience(const std::string& ambienceEventName) override;
  void StopAmbience() override;
  // The empty parameter name makes the loop skip SetParameter, so the two zeros are never used as
  // a range.
  Routine PlayAmbienceOneShot(std::string eventName, float minTime, float maxTime, bool shouldPlay) override {
    return PlayAmbienceOneShot(std::move(eventName), minTime, maxTime, shouldPlay, {}, 0, 0);
  }
  Routine PlayAmbienceOneShot(std::string eventName, float minTime, float maxTime, bool shouldPlay,
                              std::string parameterName, float minParameterValue, float maxParameterValue) override;
  void PlayMusic(const std::string& musicEventName) override;
  void StopMusic() override;

  void PauseEvent(const std::string& eventName, int fadeOutTime) override;
  void StopEvent(const std::string& eventName, Ref<SceneObject> go, int fadeOutTime) override;
  void ResumeEvent(const std::string& eventName, int fadeOutTime) override;

  // These five act at once, on every instance of the event.
  void StopEvent(const std::string& eventName, float /*delay*/) { _sound.Apply(SoundAction::Stop, eventName); }
  void PauseEvent(const std::string& eventName) { _sound.Apply(SoundAction::Pause, eventName); }
  void ResumeEvent(const std::string& eventName) { _sound.Apply(SoundAction::Resume, eventName); }
  void BreakEvent(const std::string& eventName) { _sound.Apply(SoundAction::Break, eventName); }
  void ReleaseEnvelope(const std::string& eventName) { _sound.Apply(SoundAction::Release, eventName); }
  // Takes no event name: the engine is handed the wrapper's own object instead.
  void StopAllEvents(float /*delay*/) { _sound.StopAll(&Owner()); }

  void LoadBank(const std::string& bankName) override;
  void UnLoadBank(const std::string& bankName) override;
  void ClearBanks() override;

  void SwitchState(const std::string& switchGroupName, const std::string& stateName, Ref<SceneObject> go) override {
    _sound.SetSwitch(switchGroupName, stateName, go);
  }
  void SetState(const std::string& switchGroupName, const std::string& stateName) override {
    _sound.SetState(switchGroupName, stateName);
  }
  void SetParameter(const std::string& gameParameter, float value) override {
    _sound.SetParameter(gameParameter, value);
  }
  void RefreshAudioListener() override;

  // The overrides from here to PlayAdaptiveMusicStinger only log an error and return, so calling
  // them changes no sound and breaks no flow.
  void AddAlternateAudioPreset(const std::string&, float) override { RefuseAlternateAudio(); }
  void RemoveAlternateAudioPreset(const std::string&) override { RefuseAlternateAudio(); }
  void PlayAlternateAudioMusic(const std::string&) override { RefuseAlternateAudio(); }
  void StopAlternateAudioMusic() override { RefuseAlternateAudio(); }
  void PauseAlternateAudioMusic() override { RefuseAlternateAudio(); }
  void ResumeAlternateAudioMusic() override { RefuseAlternateAudio(); }
  void SetAlternateAudioMusicSwitch(const std::string&) override { RefuseAlternateAudio(); }
  void SetAlternateAudioParameter(const std::string&, const std::string&, float) override { RefuseAlternateAudio(); }
  void PlayAlternateAudioAmbience(const std::string&) override { RefuseAlternateAudio(); }
  void StopAlternateAudioAmbience() override { RefuseAlternateAudio(); }
  void RunAdaptiveMusicActionPreset(const std::string&, bool) override { RefuseAdaptiveMusic(); }
  void SetAdaptiveMusicLevel(int, const std::string&, const std::string&) override { RefuseAdaptiveMusic(); }
  void PlayAdaptiveMusicStinger(const std::string&, int) override { RefuseAdaptiveMusic(); }

  /// While false, the listener stays at the origin instead of following the camera.
  bool PositionListener = false;
  // Chooses how OnUpdate places the listener: true keeps it at a fixed depth in front of the
  // camera's x and y, false offsets it from the camera's full position and copies the rotation. It
  // has no effect while PositionListener is false.
  bool Listener2D = false;

 private:
  void OnWake() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void SetUpListener();
  // The one place where events reach the engine. The defaults, no flags and no callback, serve
  // plain posts.
  void PostNow(const std::string& eventName, Ref<SceneObject> go, std::uint32_t flags = 0,
               SoundEngine::Callback callback = {});
  void PostCustomEvent(const std::string& eventName, std::any args, bool isAudioEventArgs, float delay) override;
  Routine RunCustomEvent(std::string eventName, std::any args, float delay);
  void Debug(Severity level, const std::string& text);
  void RefuseAlternateAudio();
  void RefuseAdaptiveMusic();

  // No method here assigns it, and OnWake calls through it unchecked, so it must be filled in
  // before the wrapper wakes.
  Ref<AudioScriptHandler> _audioScriptHandler;
  bool _audioWrapperDebugging = false;
  // Used in two ways: as the sideways offset in the normal mode, and negated as the listener's
  // depth when Listener2D is set.
  float _smoothPan = 25;

  // Bound when the component is constructed, so the sound engine has to exist before the host does
  // and must outlive it.
  SoundEngine& _sound = SystemOf<SoundEngine>();
  // Null until SetUpListener has run; OnUpdate does nothing without it.
  Ref<SoundListener> _listener;
  // Chosen at wake and again by RefreshAudioListener, not every frame, so a scene that brings a
  // new camera needs a refresh.
  Ref<Camera> _mainCamera;
  // Kept in the order of posting, not of due time, so each fixed update goes through the whole
  // list.
  std::vector<DelayedPostEvent> _delayedEvents;
  // Empty means that no music is current. The name is both the guard against restarting the same
  // piece and the key for stopping it; the ambience name below works alike.
  std::string _currentMusicEvent;
  std::string _currentAmbienceEventName;
  // Keeps one-shot loops alive: PlayAmbienceOneShot sets it from its argument, and stopping a
  // current ambience clears it.
  bool _shouldPlayOneShot = false;
  // True from the end of OnWake until OnDestroy.
  bool _initiated = false;
  Subscription _widgetSounds;

  BOOST_DESCRIBE_CLASS(SoundEngineAudioWrapper, (Component), (Listener2D), (),
                       (_audioScriptHandler, _audioWrapperDebugging, _smoothPan))
};

}  // namespace Zendra::Vantorra::Game
