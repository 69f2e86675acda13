#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/graphics/listed.h"
#include "platform/scene/scene_object.h"
#include "platform/sound/sound_banks.h"

namespace Zendra::Vantorra::Platform {

class Camera;
class SoundDevice;

using PlayingId = std::uint32_t;
inline constexpr PlayingId InvalidPlayingId = 0;

/// Flags for what a callback is told: that the sound is over, however it ended, and that it has begun.
enum class SoundNotice : std::uint32_t { Ended = 1, Began = 8 };

/// `Break` lets a loop play to its end, and `Release` lets a sound die away.
enum class SoundAction { Stop, Pause, Resume, Break, Release };

/// The ear. The first live one counts.
class SoundListener final : public Listed<SoundListener> {
 public:
  /// While set, a sound comes from the side of this camera's picture on which its object shows, and from as far to
  /// that side; else from the side on which its object lies from the ear.
  Ref<Camera> Screen;

  BOOST_DESCRIBE_CLASS(SoundListener, (Component), (), (), ())
};

/// Plays events by name, on registered objects. It keeps its books by the engine's clock, so it answers the same with
/// and without a device. Main thread only.
class SoundEngine final : public System {
 public:
  using Callback = std::function<void(SoundNotice, PlayingId)>;

  SoundEngine();
  ~SoundEngine() override;

  /// Nothing is heard without this call, which tests of the books do not make. It opens the device at once, since
  /// opening it takes a while, which the first sound would otherwise wait for. Without one, a warning says so and the
  /// game runs on.
  void UseDevice();
  bool HasDevice() const { return _device != nullptr; }
  /// Null without one. A test pauses it and renders its voices itself, in step with the engine's clock.
  SoundDevice* Device() { return _device.get(); }
  SoundBanks& Banks() { return _banks; }

  void Register(Ref<SceneObject> object);
  /// Also stops every sound.
  void UnregisterAll();

  /// Invalid for an unknown event or an object that is not registered. The callback comes from the frame loop, for
  /// the notices among `flags`. The same effect posted again within a moment is heard only once.
  PlayingId Post(const std::string& eventName, Ref<SceneObject> object, std::uint32_t flags = 0,
                 Callback callback = {});
  /// On that object, or without one everywhere.
  void Apply(SoundAction action, const std::string& eventName, Ref<SceneObject> object = nullptr,
             int fadeMilliseconds = 0);
  void StopAll(Ref<SceneObject> object);
  /// Begun, and neither over nor paused.
  bool IsPlaying(const std::string& eventName) const;

  // While a switch of its object or a state has the value "Sand", the event "Step" plays "Step-Sand" if that exists.
  void SetSwitch(const std::string& group, const std::string& value, Ref<SceneObject> object);
  void SetState(const std::string& group, const std::string& value) { _states[group] = value; }
  void SetParameter(const std::string& name, float value) { _parameters[name] = value; }
  /// 1 until it is set.
  float Parameter(const std::string& name) const;

  /// The monitoring log is for whoever works on the sounds. Its entries reach the game's log as information.
  void Monitor(Severity level, const std::string& text);

  void Run(Phase phase) override;

  /// For every post, also a failed one.
  Event<const std::string&, PlayingId> OnPosted;
  Event<Severity, const std::string&> OnMonitored;

 private:
  using Choices = std::map<std::string, std::string>;

  struct Emitter {
    Ref<SceneObject> Source;
    Choices Switches;
  };

  struct Playing {
    PlayingId Id;
    std::string EventName;
    Ref<SceneObject> Source;
    SoundPlayback Playback;
    std::shared_ptr<const SoundClip> Clip;
    float Seconds;
    std::uint32_t Flags;
    Callback Notify;
    float Elapsed = 0;
    /// Of its clip, which it plays faster or slower by this.
    float Speed = 1;
    float Pan = 0;
    /// From -1 to 1, for a sound that keeps to one side instead of following its object.
    std::optional<float> Side;
    /// Until its next call.
    float CallIn = 0;
    int LastCall = -1;
    /// The loop whose call it is.
    PlayingId CalledBy = InvalidPlayingId;
    bool IsPaused = false;
    bool IsStopped = false;
  };

  Emitter* FindEmitter(Ref<SceneObject> object);
  std::shared_ptr<const SoundClip> ChooseClip(const std::string& eventName, const Emitter& emitter);
  PlayingId Post(const std::string& eventName, Ref<SceneObject> object, std::uint32_t flags, Callback callback,
                 std::optional<float> side);
  void Begin(Playing sound);
  void Call(Playing& loop);
  void Apply(SoundAction action, Playing& sound, float fadeSeconds);
  void Advance(float seconds);
  void QuietenMusic(float seconds);
  SoundFrame GainsOf(const Playing& sound) const;

  SoundBanks _banks;
  std::vector<Emitter> _emitters;
  std::vector<Playing> _playing;
  PlayingId _lastId = InvalidPlayingId;
  Choices _states;
  std::map<std::string, float> _parameters;
  /// Decibels by which the music is turned down.
  float _musicQuietening = 0;
  std::unique_ptr<SoundDevice> _device;
  Subscription _pause;
};

}  // namespace Zendra::Vantorra::Platform
