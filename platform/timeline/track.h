#pragma once

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/timeline/binding.h"
#include "platform/timeline/clip.h"

namespace Zendra::Vantorra::Platform {

/// One clip of a track as its mixer sees it.
struct MixerInput {
  const ClipAsset* Clip;
  /// May be null.
  std::unique_ptr<ClipBehaviour> Behaviour;
  /// 0 outside the clip.
  float Weight = 0;
  bool IsRunning = false;

  template <class T>
  T* As() const {
    return dynamic_cast<T*>(Behaviour.get());
  }
};

struct MixerFrame {
  TimelineDirector& Director;
  /// Every clip of the track in order, running or not.
  std::span<const MixerInput> Inputs;
  /// The timeline's time.
  double Time;
  Binding Bound;
};

/// What a track does with its clips together during one play. It runs in every frame, after the clips.
class TrackMixer {
 public:
  virtual ~TrackMixer() = default;

  /// Before any clip of the timeline gets this frame.
  virtual void OnBeforeFrame() {}
  virtual void OnMixFrame(const MixerFrame& frame) = 0;
  virtual void OnTimelineStop() {}
};

/// A row of clips. This class itself is the plain track, which takes any clip and has no mixer.
class Track : public Asset {
 public:
  void Load(const Data& data) override;

  /// What the track must be bound to; null when it binds nothing.
  virtual const std::type_info* BoundType() const { return nullptr; }
  virtual std::unique_ptr<TrackMixer> BuildMixer(TimelineDirector& /*director*/) const { return nullptr; }

  template <class T>
  std::vector<std::shared_ptr<T>> ClipsOf() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& clip : Clips) {
      if (auto typed = std::dynamic_pointer_cast<T>(clip)) found.push_back(std::move(typed));
    }
    return found;
  }

  std::string Name;
  /// What it is bound to unless the director says otherwise.
  NamedReference Target;
  std::vector<std::shared_ptr<ClipAsset>> Clips;

 protected:
  virtual bool Accepts(const ClipAsset& /*clip*/) const { return true; }
  /// Override it with ReadClipAs to let content leave out the "Type" of the usual clip.
  virtual std::shared_ptr<ClipAsset> ReadClip(const Data& data) const { return ReadClipAs<ClipAsset>(data); }

  template <class T>
  static std::shared_ptr<ClipAsset> ReadClipAs(const Data& data) {
    return data.As<std::shared_ptr<T>>();
  }
  template <class... Kinds>
  static bool IsOneOf(const ClipAsset& clip) {
    return (dynamic_cast<const Kinds*>(&clip) || ...);
  }

 private:
  BOOST_DESCRIBE_CLASS(Track, (Asset), (Name, Target), (), ())
};

}  // namespace Zendra::Vantorra::Platform
