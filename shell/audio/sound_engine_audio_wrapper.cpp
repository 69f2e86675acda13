/*
 * Carries the game's sound requests to the sound engine and moves its listener along with the
 * camera. Named events end in PostNow, either at once or after a wait in _delayedEvents, which the
 * fixed update counts down. Custom events run as routines that look up their action in the script
 * handler. Music and ambience remember the name last asked for, so that a change can stop the old
 * event first.
 */
#include "shell/audio/sound_engine_audio_wrapper.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/tasks/waits.h"
#include "shell/audio/audio_scripts.h"

namespace Zendra::Vantorra::Game {
namespace {

constexpr int MusicFadeMilliseconds = 1;
constexpr float ListenerDrop = 5;

}  // namespace

REGISTER_TYPE(SoundEngineAudioWrapper);

void SoundEngineAudioWrapper::OnWake() {
  ServiceLocator<IAudioWrapper>::SetService(this);
  ServiceLocator<ISoundEventPlayer>::SetService(this);
  SetUpListener();
  _audioScriptHandler->Init();
  // A widget's "Tap" becomes "UI_Default_Button"; other sound names are posted unchanged as event
  // names. The lambda holds this object, which is why OnDestroy drops the subscription.
  _widgetSounds = SystemOf<Input>().OnWidgetSound.Subscribe(
      [this](const std::string& sound) { PostEvent(sound == "Tap" ? "UI_Default_Button" : sound); });
  // Set last: until then LoadBank returns without loading and PostCustomEvent drops its event.
  _initiated = true;
}

void SoundEngineAudioWrapper::OnDestroy() {
  _sound.UnregisterAll();
  _audioScriptHandler = nullptr;
  _widgetSounds = {};
  _initiated = false;
  // If another wrapper has registered itself since, the services are its own and must stay in
  // place.
  if (AudioWrapper::Instance() != this) return;
  ServiceLocator<IAudioWrapper>::SetService(nullptr);
  ServiceLocator<ISoundEventPlayer>::SetService(nullptr);
}

// Puts the listener on a child object, so that it can follow the camera without moving the host
// itself. A listener already found in the world is removed first.
void SoundEngineAudioWrapper::SetUpListener() {
  if (const auto other = SystemOf<World>().FindFirst<SoundListener>()) other->DestroyComponent();
  _mainCamera = Camera::Main();
  const auto ear = SceneObject::Create("Listener", &Owner());
  _listener = ear->AddComponent<SoundListener>();
  _sound.Register(ear);
  PositionListener = true;
}

// Picks the camera afresh and strips listeners from camera objects; the wrapper's own sits on a
// separate child and stays. Without a main camera the first one listed serves. With no camera at
// all, _mainCamera stays null and OnUpdate leaves the ear at the origin.
void SoundEngineAudioWrapper::RefreshAudioListener() {
  _mainCamera = Camera::Main();
  for (auto* camera : Camera::All()) {
    if (!_mainCamera) _mainCamera = camera;
    if (const auto other = camera->Owner().GetComponent<SoundListener>()) other->DestroyComponent();
  }
}

void SoundEngineAudioWrapper::OnUpdate() {
  if (!_listener) return;
  auto& ear = _listener->Owner();
  _listener->Screen = PositionListener ? _mainCamera : nullptr;
  if (!_mainCamera || !PositionListener) return ear.SetPosition(Vec3(0));
  const auto& camera = _mainCamera->Owner();
  // With a pan of 25, a camera at (10, 20, 3) puts the ear at (10, 20, -25): the camera's depth is
  // ignored and the rotation is left as it was.
  if (Listener2D) return ear.SetPosition({camera.Position().x, camera.Position().y, -_smoothPan});
  // The offset is along world axes, not the camera's: with a pan of 25, a camera at (10, 20, 3)
  // gives (35, 15, 3).
  ear.SetPosition(camera.Position() + Vec3(_smoothPan, -ListenerDrop, 0));
  ear.SetRotation(camera.Rotation());
}

void SoundEngineAudioWrapper::PostEvent(const std::string& eventName, Ref<SceneObject> go, float delay) {
  // Any delay other than zero is queued, so a negative one still waits for the next fixed update.
  if (delay != 0) {
    _delayedEvents.push_back({{go, eventName}, delay});
  } else {
    PostNow(eventName, go);
  }
}

void SoundEngineAudioWrapper::PostEvent(const std::string& eventName, Ref<SceneObject> go, float, AudioCallBackTypes cb,
                                        Callback callback) {
  // The flags and the engine's notices are cast by number, so AudioCallBackTypes must keep the
  // engine's values. The callback's cookie is the playing id as text, and an empty callback is
  // tolerated.
  PostNow(eventName, go, static_cast<std::uint32_t>(cb), [callback](SoundNotice notice, PlayingId id) {
    if (callback) callback(static_cast<AudioCallBackTypes>(notice), std::to_string(id));
  });
}

void SoundEngineAudioWrapper::PostNow(const std::string& eventName, Ref<SceneObject> go, std::uint32_t flags,
                                      SoundEngine::Callback callback) {
  if (!go) go = &Owner();
  // Registers the object on each post, so callers can pass one that the engine has not met before.
  _sound.Register(go);
  if (_sound.Post(eventName, go, flags, std::move(callback)) != InvalidPlayingId) {
    Debug(Severity::Info, eventName + " event posted.");
  } else {
    Debug(Severity::Error, fmt::format("{} could not be posted: invalid playing id {}.", eventName, InvalidPlayingId));
  }
}

void SoundEngineAudioWrapper::OnFixedUpdate() {
  // Runs from the back, so that erasing an entry does not shift those still to be visited. Of two
  // events due in the same step, the one queued later is therefore posted first.
  for (auto index = std::ssize(_delayedEvents) - 1; index >= 0; --index) {
    // With a step of 0.02, a delay of 0.05 falls to 0.03, 0.01 and then below zero, so the event
    // is posted in the third step.
    if ((_delayedEvents[index].Delay -= FrameTime::FixedDelta) > 0) continue;
    // Copied before the erase, which would otherwise destroy the name and object that the post
    // needs.
    const auto args = _delayedEvents[index].Args;
    _delayedEvents.erase(_delayedEvents.begin() + index);
    PostEvent(args.MappedEventName, args.SourceSceneObject);
  }
}

void SoundEngineAudioWrapper::PostCustomEvent(const std::string& eventName, std::any args, bool isAudioEventArgs,
                                              float delay) {
  if (!_initiated) return;
  // Only a complaint: the event is still run with the arguments it has.
  if (!isAudioEventArgs) {
    Debug(Severity::Error,
          "Event arguments sent through the AudioWrapper should inherit AudioEventArgs or they may not contain all "
          "relevant data.");
  }
  StartRoutine(RunCustomEvent(eventName, std::move(args), delay));
}

// Takes the name and arguments by value, because the routine outlives the call that started it and
// references to the caller's variables would dangle.
Routine SoundEngineAudioWrapper::RunCustomEvent(std::string eventName, std::any args, float delay) {
  // Waits at least until the next frame even without a delay, so a script's action never runs
  // inside the call that posted the event.
  co_await (delay > 0 ? WaitSeconds(delay) : NextFrame());
  const auto& actions = _audioScriptHandler->MappedActions;
  if (const auto action = actions.find(eventName); action != actions.end()) {
    action->second(args);
  } else {
    Debug(Severity::Error, "No mapped method found for custom audio event" + eventName);
  }
}

void SoundEngineAudioWrapper::PlayAmbience(const std::string& ambienceEventName) {
  if (ambienceEventName == _currentAmbienceEventName) return;
  // Also ends a one-shot loop that accompanied the old ambience, so start a new loop after this
  // call, not before.
  StopAmbience();
  PostEvent(ambienceEventName);
  _currentAmbienceEventName = ambienceEventName;
}

void SoundEngineAudioWrapper::StopAmbience() {
  if (_currentAmbienceEventName.empty()) return;
  _shouldPlayOneShot = false;
  // Names no object, so it reaches every instance of the event. The exchange empties the stored
  // name, which lets the same ambience be asked for again later.
  _sound.Apply(SoundAction::Stop, std::exchange(_currentAmbienceEventName, {}));
}

Routine SoundEngineAudioWrapper::PlayAmbienceOneShot(std::string eventName, float minTime, float maxTime,
                                                     bool shouldPlay, std::string parameterName,
                                                     float minParameterValue, float maxParameterValue) {
  // The flag is shared by all one-shot loops and is read again only after a pause, so a stopped
  // loop may linger for up to maxTime, though it posts nothing more.
  for (_shouldPlayOneShot = shouldPlay; _shouldPlayOneShot;) {
    if (!parameterName.empty()) SetParameter(parameterName, RandomRange(minParameterValue, maxParameterValue));
    PostEvent(eventName);
    // The post comes before the pause: with times of 2 and 5, the first sound is immediate and the
    // next follows 2 to 5 seconds later.
    const float pause = RandomRange(minTime, maxTime);
    // A pause of zero or less still gives up the frame; without that, the loop would spin and
    // never return control.
    co_await (pause > 0 ? WaitSeconds(pause) : NextFrame());
  }
}

void SoundEngineAudioWrapper::PlayMusic(const std::string& musicEventName) {
  if (musicEventName == _currentMusicEvent) return;
  StopMusic();
  PostEvent(musicEventName);
  _currentMusicEvent = musicEventName;
}

void SoundEngineAudioWrapper::StopMusic() {
  // Stops the event on the wrapper's own object, which is where PlayMusic posted it. The name is
  // emptied at the same time, so a second call does nothing.
  if (!_currentMusicEvent.empty()) StopEvent(std::exchange(_currentMusicEvent, {}), nullptr, MusicFadeMilliseconds);
}

void SoundEngineAudioWrapper::PauseEvent(const std::string& eventName, int fadeOutTime) {
  _sound.Apply(SoundAction::Pause, eventName, &Owner(), fadeOutTime);
}

void SoundEngineAudioWrapper::StopEvent(const std::string& eventName, Ref<SceneObject>, int fadeOutTime) {
  _sound.Apply(SoundAction::Stop, eventName, &Owner(), fadeOutTime);
}

void SoundEngineAudioWrapper::ResumeEvent(const std::string& eventName, int fadeOutTime) {
  _sound.Apply(SoundAction::Resume, eventName, &Owner(), fadeOutTime);
}

void SoundEngineAudioWrapper::LoadBank(const std::string& bankName) {
  if (!_initiated) return;
  if (_sound.Banks().Load(bankName + SoundBanks::Extension)) {
    Debug(Severity::Info, "Bank [" + bankName + "] is loaded");
  } else {
    Debug(Severity::Error, "Failed to load [" + bankName + "]");
    Debug(Severity::Error, "Did you specify the correct bank name?");
  }
}

void SoundEngineAudioWrapper::UnLoadBank(const std::string& bankName) {
  if (_initiated && _sound.Banks().Unload(bankName)) {
    Debug(Severity::Info, "Bank [" + bankName + "] was succesfully unloaded.");
  }
}

void SoundEngineAudioWrapper::ClearBanks() {
  _sound.Banks().Clear();
  Debug(Severity::Info, "All banks are now unloaded from memory...");
}

void SoundEngineAudioWrapper::Debug(Severity level, const std::string& text) {
  // Silent unless debugging is switched on, so failed posts and bank loads normally leave no trace
  // in the log. The two Refuse methods below call Monitor directly and are logged regardless.
  if (_audioWrapperDebugging) _sound.Monitor(level, text);
}

void SoundEngineAudioWrapper::RefuseAlternateAudio() {
  _sound.Monitor(Severity::Error,
                 "You are trying to access an alternate-audio specific method. This won't work with the current "
                 "middleware implementation.");
}

void SoundEngineAudioWrapper::RefuseAdaptiveMusic() {
  _sound.Monitor(Severity::Error,
                 "You are trying to access an adaptive music specific method. This won't work with the current "
                 "middleware implementation.");
}

}  // namespace Zendra::Vantorra::Game
