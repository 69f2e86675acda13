/*
 * Turns named events into entries of a list that runs by the engine's clock, while the mixer only
 * follows along. A post finds the object's emitter, picks a clip and adds an entry; actions merely
 * mark entries and pass fades to the mixer. In the effects phase, Advance sets the music's
 * quietening, moves the entries on, sends their gains, reports and removes those that have
 * stopped, and last lets loops post their calls. Callbacks are posted to the main thread's queue
 * rather than run while the list is being walked.
 */
#include "platform/sound/sound_engine.h"

#include <cmath>

#include "commons/enums.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/sound/sound_device.h"
#include "platform/tasks/workers.h"

namespace Zendra::Vantorra::Platform {
namespace {

constexpr float SameMoment = 0.03f;
constexpr float ReleaseSeconds = 0.3f;
// Until a sound that quietens the music is about to fade for good, the music is that far down. It then comes back
// twice as fast as the sound fades, and a little ahead of it, so that the two together stay about as loud; however
// suddenly the sound ends, the music takes about half a second to come back.
constexpr float QuietenedMusic = 18.4f;
constexpr float MusicReturnLead = 0.25f;
constexpr float QuietenedWithin = 3;
constexpr float MusicReturnPerDecibel = 2;
constexpr float MusicReturn = 36;

void Tell(SoundNotice notice, PlayingId id, std::uint32_t flags, const SoundEngine::Callback& callback) {
  if (callback && (flags & static_cast<std::uint32_t>(notice))) PostToMainThread([=] { callback(notice, id); });
}

/// From -1 (left of the listener) to 1.
float SideOf(const SceneObject& source) {
  if (SoundListener::All().empty()) return 0;
  const auto& ear = *SoundListener::All().front();
  if (const auto& screen = ear.Screen) {
    const Vec3 shown = screen->WorldToScreen(source.Position());
    const float width = static_cast<float>(screen->PixelSize().x);
    // Maps the picture's width to -1 to 1: x = 480 of 1920 gives -0.5. Without a positive depth,
    // the direction from the ear decides instead.
    if (shown.z > 0 && width > 0) return std::clamp(2 * shown.x / width - 1, -1.0f, 1.0f);
  }
  const auto& listener = ear.Owner();
  return glm::dot(Normalized(source.Position() - listener.Position()), listener.Right());
}

}  // namespace

REGISTER_TYPE(SoundListener);

SoundEngine::SoundEngine() = default;
SoundEngine::~SoundEngine() = default;

void SoundEngine::Register(Ref<SceneObject> object) {
  if (object && !FindEmitter(object)) _emitters.push_back({object});
}

void SoundEngine::UnregisterAll() {
  // Only marks the entries; the next Advance still reports their end and removes them.
  for (auto& sound : _playing) Apply(SoundAction::Stop, sound, 0);
  _emitters.clear();
}

// The pointer leads into the vector, so it holds only until an emitter is added or removed.
SoundEngine::Emitter* SoundEngine::FindEmitter(Ref<SceneObject> object) {
  const auto emitter = std::ranges::find(_emitters, object, &Emitter::Source);
  return object && emitter != _emitters.end() ? &*emitter : nullptr;
}

PlayingId SoundEngine::Post(const std::string& eventName, Ref<SceneObject> object, std::uint32_t flags,
                            Callback callback) {
  return Post(eventName, object, flags, std::move(callback), std::nullopt);
}

PlayingId SoundEngine::Post(const std::string& eventName, Ref<SceneObject> object, std::uint32_t flags,
                            Callback callback, std::optional<float> side) {
  const auto* emitter = FindEmitter(object);
  const auto clip = emitter ? ChooseClip(eventName, *emitter) : nullptr;
  // A failed post uses up no id. The first valid one is 1, as 0 means invalid.
  const PlayingId id = clip ? ++_lastId : InvalidPlayingId;
  if (clip) {
    Begin({.Id = id,
           .EventName = eventName,
           .Source = object,
           .Playback = clip->Playback(),
           .Clip = clip,
           .Seconds = clip->Seconds(),
           .Flags = flags,
           .Notify = std::move(callback),
           .Side = side});
  }
  OnPosted(eventName, id);
  return id;
}

std::shared_ptr<const SoundClip> SoundEngine::ChooseClip(const std::string& eventName, const Emitter& emitter) {
  // The object's own switches go before the global states, and within each the groups are tried in
  // alphabetical order. The first variant that exists wins; otherwise the plain event name is
  // used.
  for (const auto& choices : {std::cref(emitter.Switches), std::cref(_states)}) {
    for (const auto& [group, value] : choices.get()) {
      if (auto variant = _banks.Find(eventName + '-' + value)) return variant;
    }
  }
  return _banks.Find(eventName);
}

void SoundEngine::Begin(Playing sound) {
  // Varies the pitch by up to that many semitones either way: +12 doubles the speed, -12 halves
  // it. The length follows, so at double speed a clip of 2 seconds is over after 1 by the engine's
  // clock.
  sound.Speed = std::exp2(RandomRange(-1, 1) * sound.Playback.Vary / 12);
  sound.Seconds /= sound.Speed;
  sound.Pan = sound.Playback.Spread * sound.Side.value_or(SideOf(*sound.Source));
  sound.CallIn = RandomRange(sound.Playback.ShortestCallGap, sound.Playback.LongestCallGap);
  // A double is only left out of the mixer. It still gets its id, its entry and its notices, so
  // callers can't tell the difference. Loops are never doubles.
  const bool isDouble = !sound.Playback.Loops && std::ranges::any_of(_playing, [&](const Playing& other) {
    return other.EventName == sound.EventName && other.Elapsed < SameMoment && !other.IsStopped && !other.IsPaused;
  });

  if (_device && !isDouble) _device->Voices().Start(sound.Id, sound.Clip, sound.Speed, GainsOf(sound));
  Tell(SoundNotice::Began, sound.Id, sound.Flags, sound.Notify);
  _playing.push_back(std::move(sound));
}

void SoundEngine::UseDevice() {
  if (_device) return;
  try {
    _device = std::make_unique<SoundDevice>();
    _pause = Engine::Current().OnPause.Subscribe([this](bool isPaused) { _device->SetPaused(isPaused); });
  } catch (const SoundDeviceException& error) {
    WriteLog(Severity::Warning,
             fmt::format("No sound device was found ({}). The game runs without sound.", error.what()));
  }
}

void SoundEngine::Apply(SoundAction action, const std::string& eventName, Ref<SceneObject> object,
                        int fadeMilliseconds) {
  for (auto& sound : _playing) {
    if (sound.EventName != eventName || (object && sound.Source != object)) continue;
    Apply(action, sound, static_cast<float>(fadeMilliseconds) / 1000);
  }
}

void SoundEngine::StopAll(Ref<SceneObject> object) {
  for (auto& sound : _playing) {
    if (sound.Source == object) Apply(SoundAction::Stop, sound, 0);
  }
}

void SoundEngine::Apply(SoundAction action, Playing& sound, float fadeSeconds) {
  // The calls of a loop go with it, but die away rather than break off.
  if (action == SoundAction::Stop || action == SoundAction::Pause || action == SoundAction::Resume) {
    // Calls are found by the id of their loop. This walk may nest inside another over the same
    // list, because applying an action neither adds nor removes entries.
    for (auto& call : _playing) {
      if (call.CalledBy != sound.Id) continue;
      Apply(action == SoundAction::Stop ? SoundAction::Release : action, call, fadeSeconds);
    }
  }
  auto* voices = _device ? &_device->Voices() : nullptr;
  switch (action) {
    // A release is a stop that fades for at least ReleaseSeconds, however short the fade asked
    // for.
    case SoundAction::Release: return Apply(SoundAction::Stop, sound, std::max(fadeSeconds, ReleaseSeconds));
    case SoundAction::Stop:
      sound.IsStopped = true;
      if (voices) voices->Stop(sound.Id, fadeSeconds);
      return;
    case SoundAction::Pause:
      sound.IsPaused = true;
      if (voices) voices->Pause(sound.Id, fadeSeconds);
      return;
    case SoundAction::Resume:
      sound.IsPaused = false;
      if (voices) voices->Resume(sound.Id, fadeSeconds);
      return;
    case SoundAction::Break:
      sound.Playback.Loops = false;
      // Drops the rounds already played, so that only the current one is finished: a loop of 4
      // seconds that is 9.5 in goes back to 1.5 and ends 2.5 seconds later.
      sound.Elapsed = std::fmod(sound.Elapsed, sound.Seconds);
      if (voices) voices->Break(sound.Id);
      return;
  }
}

bool SoundEngine::IsPlaying(const std::string& eventName) const {
  return std::ranges::any_of(_playing, [&](const Playing& sound) {
    return sound.EventName == eventName && !sound.IsPaused && !sound.IsStopped;
  });
}

void SoundEngine::SetSwitch(const std::string& group, const std::string& value, Ref<SceneObject> object) {
  Register(object);
  if (auto* emitter = FindEmitter(object)) emitter->Switches[group] = value;
}

float SoundEngine::Parameter(const std::string& name) const {
  const auto parameter = _parameters.find(name);
  return parameter == _parameters.end() ? 1 : parameter->second;
}

void SoundEngine::Monitor(Severity level, const std::string& text) {
  WriteLog(Severity::Info, "Sound: " + text);
  OnMonitored(level, text);
}

SoundFrame SoundEngine::GainsOf(const Playing& sound) const {
  float gain = Clamp01(Parameter(std::string(EnumName(sound.Playback.Bus))));
  // Decibels to a factor: 20 down leaves a tenth of the gain, and the full 18.4 about 0.12.
  if (sound.Playback.Bus == SoundBus::Music) gain *= std::pow(10.0f, -_musicQuietening / 20);
  // Panning only lowers the far side: 0 leaves both at full gain, and 0.5 gives half on the left
  // and all on the right.
  return {gain * Clamp01(1 - sound.Pan), gain * Clamp01(1 + sound.Pan)};
}

void SoundEngine::QuietenMusic(float seconds) {
  float quietening = 0;
  for (const auto& sound : _playing) {
    if (!sound.Playback.QuietensMusic || sound.IsPaused || sound.IsStopped) continue;
    // Multiplying by the speed turns engine time into a position in the clip. The first 3 decibels
    // below its loudest don't count as fading.
    const float fallen =
        sound.Clip->DecibelsBelowLoudestAt((sound.Elapsed + MusicReturnLead) * sound.Speed) - QuietenedWithin;
    // The strongest demand wins; several sounds don't add up. One that has fallen 5 decibels past
    // the margin asks for 18.4 - 2 * 5 = 8.4.
    quietening = std::max(quietening, QuietenedMusic - MusicReturnPerDecibel * std::max(fallen, 0.0f));
  }
  // The music goes down at once but comes back by at most 36 decibels a second, so 18.4 takes
  // about half a second.
  _musicQuietening = std::max(quietening, _musicQuietening - MusicReturn * seconds);
}

void SoundEngine::Run(Phase phase) {
  if (phase == Phase::Effects) Advance(Time().UnscaledDelta);
  if (phase == Phase::DropTasks) _playing.clear();
}

void SoundEngine::Advance(float seconds) {
  std::erase_if(_emitters, [](const Emitter& emitter) { return !emitter.Source; });
  QuietenMusic(seconds);
  // Ids rather than references, since entries move when stopped ones are erased and when a call is
  // added.
  std::vector<PlayingId> calling;
  for (auto& sound : _playing) {
    if (!sound.IsPaused) sound.Elapsed += seconds;
    const bool calls = !sound.Playback.Calls.empty() && !sound.IsPaused && !sound.IsStopped && sound.Source;
    if (calls && (sound.CallIn -= seconds) <= 0) calling.push_back(sound.Id);
    if (sound.Source) {
      sound.Pan = sound.Playback.Spread * sound.Side.value_or(SideOf(*sound.Source));
    } else if (sound.Playback.Loops) {
      // A loop whose object is gone would otherwise never end. A sound that doesn't loop plays on
      // with its last pan.
      Apply(SoundAction::Release, sound, 0);
    }
    if (!sound.Playback.Loops && sound.Elapsed >= sound.Seconds) sound.IsStopped = true;
    if (sound.IsStopped) Tell(SoundNotice::Ended, sound.Id, sound.Flags, sound.Notify);
    if (_device) _device->Voices().SetGains(sound.Id, GainsOf(sound));
  }
  // Each stopped entry was reported in the walk above and goes now, so its end is told once. A
  // fade already handed to the mixer doesn't need the entry.
  std::erase_if(_playing, [](const Playing& sound) { return sound.IsStopped; });
  for (const PlayingId id : calling) {
    if (const auto loop = std::ranges::find(_playing, id, &Playing::Id); loop != _playing.end()) Call(*loop);
  }
}

void SoundEngine::Call(Playing& loop) {
  const auto& calls = loop.Playback.Calls;
  const int count = static_cast<int>(calls.size());
  // Never the same one twice running, where there is a choice.
  const bool avoidsLast = count > 1 && loop.LastCall >= 0;
  int call = RandomInt(0, avoidsLast ? count - 1 : count);
  // Skips over the last call: of three with 1 played last, the draw is 0 or 1, and 1 becomes 2.
  if (avoidsLast && call >= loop.LastCall) ++call;
  loop.LastCall = call;
  loop.CallIn = RandomRange(loop.Playback.ShortestCallGap, loop.Playback.LongestCallGap);
  // Posting may move the loop.
  const std::string name = calls[call];
  // Kept from before the post, like the name, because the reference may dangle afterwards.
  const PlayingId loopId = loop.Id;
  if (Post(name, loop.Source, 0, {}, RandomRange(-1, 1)) != InvalidPlayingId) _playing.back().CalledBy = loopId;
}

}  // namespace Zendra::Vantorra::Platform
