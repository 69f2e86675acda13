#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animatable.h"
#include "platform/animation/keys.h"
#include "platform/assets/asset.h"
#include "platform/assets/data.h"

namespace Zendra::Vantorra::Platform {

class TimelineDirector;

struct ClipFrame {
  /// Seconds since the clip's start.
  double Time = 0;
  double Length = 0;
  float Weight = 1;
};

/// What one clip does during one play of its timeline. However long the frames are, a clip that the timeline runs
/// through gets its start, a frame at time 0, frames at most 1/60 s apart, a frame at its very end, and its stop.
class ClipBehaviour {
 public:
  virtual ~ClipBehaviour() = default;

  virtual void OnClipStart(const ClipFrame& /*frame*/) {}
  virtual void OnClipFrame(const ClipFrame& /*frame*/) {}
  virtual void OnClipStop() {}
  /// The play is over, whether or not the clip was reached. The behaviour is destroyed next.
  virtual void OnTimelineStop() {}
};

/// Behaviours that share one clip's time; each callback reaches them in the order they were added.
class ClipGroup : public ClipBehaviour {
 public:
  void Add(std::unique_ptr<ClipBehaviour> member) { _members.push_back(std::move(member)); }

  void OnClipStart(const ClipFrame& frame) override;
  void OnClipFrame(const ClipFrame& frame) override;
  void OnClipStop() override;
  void OnTimelineStop() override;

 private:
  std::vector<std::unique_ptr<ClipBehaviour>> _members;
};

/// A span on a track, as authored. This class itself does nothing when played, so it serves as a marker.
class ClipAsset : public Asset {
 public:
  void Load(const Data& data) override;

  double End() const { return Start + Length; }
  float WeightAt(double localTime) const;

  /// Called at every play, so what it reads from the scene is fresh. It may give null.
  virtual std::unique_ptr<ClipBehaviour> Build(TimelineDirector& /*director*/) const { return nullptr; }
  /// Gives the behaviour's keyed fields their values at that time.
  virtual void Animate(ClipBehaviour& /*behaviour*/, float /*localTime*/) const {}

  std::string Name;
  double Start = 0;
  double Length = 0;
  /// Seconds over which the weight rises from 0 and falls back to it.
  float EaseIn = 0;
  float EaseOut = 0;

 protected:
  /// Reads a key that names no described field of the clip; false when it is unknown.
  virtual bool LoadOther(const std::string& /*key*/, const Data& /*data*/) { return false; }

 private:
  BOOST_DESCRIBE_CLASS(ClipAsset, (Asset), (Name, Start, Length, EaseIn, EaseOut), (), ())
};

/// A clip whose behaviour is a copy of an authored one. The behaviour's described fields are written among the clip's
/// own, each as a value or as keys over the clip's time. A derived class describes itself with the base `ClipAsset`.
template <std::derived_from<ClipBehaviour> Behaviour, std::derived_from<ClipAsset> Base = ClipAsset>
class ClipOf : public Base {
 public:
  std::unique_ptr<ClipBehaviour> Build(TimelineDirector& director) const override {
    auto behaviour = std::make_unique<Behaviour>(Template);
    Prepare(*behaviour, director);
    return behaviour;
  }

  void Animate(ClipBehaviour& behaviour, float localTime) const override {
    for (const auto& [address, access, keys] : _keyed) {
      access->Set(address(static_cast<Behaviour&>(behaviour)), keys.Evaluate(localTime));
    }
  }

  Behaviour Template;

 protected:
  /// Hands a new behaviour the objects it acts on.
  virtual void Prepare(Behaviour& /*behaviour*/, TimelineDirector& /*director*/) const {}

  bool LoadOther(const std::string& key, const Data& data) override {
    bool isKnown = false;
    if constexpr (boost::describe::has_describe_members<Behaviour>::value) {
      boost::mp11::mp_for_each<DescribedFields<Behaviour>>([&]<class Field>(Field) {
        if (isKnown || !IsFieldKey(key, Field::name)) return;
        isKnown = true;
        const auto* access = Animatable::Of(typeid(Template.*Field::pointer));
        if (!access || !Keys::AreIn(data)) return Read(data, Template.*Field::pointer);
        const auto address = [](Behaviour& behaviour) -> void* { return &(behaviour.*Field::pointer); };
        _keyed.push_back({address, access, data.As<Keys>()});
      });
    }
    return isKnown;
  }

 private:
  struct KeyedField {
    void* (*Address)(Behaviour&);
    const Animatable* Access;
    Keys Values;
  };

  std::vector<KeyedField> _keyed;
};

}  // namespace Zendra::Vantorra::Platform
