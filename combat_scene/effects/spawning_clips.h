#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat_scene/timelines/timeline_references.h"
#include "platform/timeline/clip.h"

namespace Zendra::Vantorra::Game {

class TargetView;

/// One instance of an effect for one play. It comes from the pool of the template's name if there is one, and is
/// active during its clip. At the end a copy is destroyed, and a pooled one given back if the clip says so.
class PoolableTemplateControlPlayable final : public ClipBehaviour {
 public:
  /// Returns the instance; a second call changes nothing.
  Ref<SceneObject> Initialize(const Ref<SceneObject>& original, const Ref<SceneObject>& parent,
                              bool returnObjectToPool);
  const Ref<SceneObject>& CurrentSceneObject() const { return _instance; }

  void OnClipStart(const ClipFrame&) override { Show(true); }
  void OnClipStop() override { Show(false); }
  void OnTimelineStop() override;

 private:
  void Show(bool active) const;

  Ref<SceneObject> _instance;
  Ref<Component> _poolObject;
  bool _returnObjectToPool = true;
};

/// A clip that places instances of a template and is the clock of their timelines and particles.
class InstantiateEffectShared : public ClipAsset {
 public:
  NamedReference Template;
  bool ReturnEffectToPoolWhenTimelineEnds = true;

 protected:
  Ref<SceneObject> Place(const Ref<SceneObject>& original, const Ref<SceneObject>& parent, ClipGroup& group) const;

 private:
  BOOST_DESCRIBE_CLASS(InstantiateEffectShared, (ClipAsset), (Template, ReturnEffectToPoolWhenTimelineEnds), (), ())
};

/// Seen from the acting character. The two teams are told apart by one being mirrored.
BOOST_DEFINE_ENUM_CLASS(TargetSide, Any, Opponents, Allies)

class InstantiateEffectAsset final : public InstantiateEffectShared, public IPlayableAssetWithExposedReferences {
 public:
  std::unique_ptr<ClipBehaviour> Build(TimelineDirector& director) const override;
  std::vector<std::string> GetExposedReferencesNames() const override { return {Template.Name}; }

  NamedReference Parent;
  /// One instance on each of the ability's targets on that side, instead of one below `Parent`.
  bool UseTargetAnchor = false;
  TargetSide Side = TargetSide::Any;

 private:
  std::vector<Ref<SceneObject>> FindParents(TimelineDirector& director) const;

  BOOST_DESCRIBE_CLASS(InstantiateEffectAsset, (InstantiateEffectShared), (Parent, UseTargetAnchor, Side), (), ())
};

BOOST_DEFINE_ENUM_CLASS(Aiming, Head, Feet)

/// Fires a projectile, in the character's colour, at each target.
class InstantiateProjectileAsset final : public InstantiateEffectShared {
 public:
  static constexpr int EveryTarget = -1;

  std::unique_ptr<ClipBehaviour> Build(TimelineDirector& director) const override;
  std::vector<Ref<TargetView>> GetValidTargets(std::vector<Ref<TargetView>> allTargets) const;

  NamedReference SpawnPosition;
  /// The position of the only target to fire at.
  int AffectTarget = EveryTarget;
  Aiming AimAt = Aiming::Head;

 private:
  BOOST_DESCRIBE_CLASS(InstantiateProjectileAsset, (InstantiateEffectShared), (SpawnPosition, AffectTarget, AimAt), (),
                       ())
};

}  // namespace Zendra::Vantorra::Game
