#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat_scene/timelines/timeline_references.h"
#include "platform/timeline/clip.h"
#include "platform/tween/easing.h"

namespace Zendra::Vantorra::Game {

/// Eases one vector of the director's object over the clip's length.
class OwnerTweenBehaviour : public ClipBehaviour {
 public:
  Ref<SceneObject> Owner;
  /// Without one it starts from wherever the object is when the clip starts.
  std::optional<Vec3> Original;
  Vec3 Target{0};
  Ease EasingFunction = Ease::Linear;
  /// Replaces the named ease when it has more than one key.
  Curve CustomEasingFunction;

 private:
  void OnClipStart(const ClipFrame& frame) override;
  void OnClipFrame(const ClipFrame& frame) override;
  virtual Vec3 Get() const = 0;
  virtual void Set(Vec3 value) const = 0;

  Vec3 _from{0};
  Easing _easing;

  BOOST_DESCRIBE_CLASS(OwnerTweenBehaviour, (), (Original, Target, EasingFunction, CustomEasingFunction), (), ())
};

class TweenLocalPositionBehaviour final : public OwnerTweenBehaviour {
  Vec3 Get() const override { return Owner->LocalPosition(); }
  void Set(Vec3 value) const override { Owner->SetLocalPosition(value); }

  BOOST_DESCRIBE_CLASS(TweenLocalPositionBehaviour, (OwnerTweenBehaviour), (), (), ())
};

class TweenScaleBehaviour final : public OwnerTweenBehaviour {
  Vec3 Get() const override { return Owner->LocalScale(); }
  void Set(Vec3 value) const override { Owner->SetLocalScale(value); }

  BOOST_DESCRIBE_CLASS(TweenScaleBehaviour, (OwnerTweenBehaviour), (), (), ())
};

/// Sets those of its values that are given, once.
struct TweenStartBehaviour : ClipBehaviour {
  void OnClipStart(const ClipFrame& frame) override;

  Ref<SceneObject> Owner;
  std::optional<Vec3> LocalPosition;
  std::optional<Vec3> Position;
  std::optional<Vec3> Rotation;
  std::optional<Vec3> Scale;

  BOOST_DESCRIBE_CLASS(TweenStartBehaviour, (), (LocalPosition, Position, Rotation, Scale), (), ())
};

template <class Behaviour>
class OwnerClip : public ClipOf<Behaviour> {
  void Prepare(Behaviour& behaviour, TimelineDirector& director) const override { behaviour.Owner = &director.Owner(); }
};

class TweenLocalPositionAsset final : public OwnerClip<TweenLocalPositionBehaviour> {
  BOOST_DESCRIBE_CLASS(TweenLocalPositionAsset, (ClipAsset), (), (), ())
};

class TweenScaleAsset final : public OwnerClip<TweenScaleBehaviour> {
  BOOST_DESCRIBE_CLASS(TweenScaleAsset, (ClipAsset), (), (), ())
};

class TweenStartAsset final : public OwnerClip<TweenStartBehaviour> {
  BOOST_DESCRIBE_CLASS(TweenStartAsset, (ClipAsset), (), (), ())
};

/// Places an object between two others, by `Value`.
struct BlendBehaviour : ClipBehaviour {
  void OnClipFrame(const ClipFrame& frame) override;

  Ref<SceneObject> AffectedObject, OriginalPosition, TargetPosition;
  bool BlendsWholePose = false;
  float Value = 0;

  BOOST_DESCRIBE_CLASS(BlendBehaviour, (), (Value), (), ())
};

/// Blends the position only.
class TweenPositionAsset : public ClipOf<BlendBehaviour>, public IPlayableAssetWithExposedReferences {
 public:
  std::vector<std::string> GetExposedReferencesNames() const override;

 private:
  void Prepare(BlendBehaviour& blend, TimelineDirector& director) const override;

  NamedReference _affectedObject, _originalPosition, _targetPosition;

  BOOST_DESCRIBE_CLASS(TweenPositionAsset, (ClipAsset), (), (), (_affectedObject, _originalPosition, _targetPosition))
};

/// Blends the rotation and the local scale too.
class TweenTransformAsset final : public TweenPositionAsset {
 public:
  TweenTransformAsset() { Template.BlendsWholePose = true; }

 private:
  BOOST_DESCRIBE_CLASS(TweenTransformAsset, (TweenPositionAsset), (), (), ())
};

struct LookAtPositionBehaviour : ClipBehaviour {
  void OnClipFrame(const ClipFrame& frame) override;

  Ref<SceneObject> AffectedObject, TargetPosition, NeutralRotation;
  float Value = 0;

  BOOST_DESCRIBE_CLASS(LookAtPositionBehaviour, (), (Value), (), ())
};

/// Turns an object from the neutral one's rotation to facing the target, by `Value`.
class LookAtPositionAsset final : public ClipOf<LookAtPositionBehaviour> {
  void Prepare(LookAtPositionBehaviour& look, TimelineDirector& director) const override;

  NamedReference _affectedObject, _target, _neutralRotationObject;

  BOOST_DESCRIBE_CLASS(LookAtPositionAsset, (ClipAsset), (), (), (_affectedObject, _target, _neutralRotationObject))
};

struct ParentConstraintBehaviour : ClipBehaviour {
  void OnClipFrame(const ClipFrame& frame) override;

  Ref<SceneObject> AffectedObject, OriginalParent, TargetParent;
  bool Active = false;

  BOOST_DESCRIBE_CLASS(ParentConstraintBehaviour, (), (Active), (), ())
};

/// Keeps an object below the target parent while `Active`, else below the original one; it stays where it is.
class ParentConstraintAsset final : public ClipOf<ParentConstraintBehaviour> {
  void Prepare(ParentConstraintBehaviour& constraint, TimelineDirector& director) const override;

  NamedReference _affectedObject, _originalParent, _targetParent;

  BOOST_DESCRIBE_CLASS(ParentConstraintAsset, (ClipAsset), (), (), (_affectedObject, _originalParent, _targetParent))
};

}  // namespace Zendra::Vantorra::Game
