#pragma once

#include "foundation/namespaces.h"
#include "platform/timeline/binding.h"
#include "platform/timeline/clip.h"

// These clips leave things where they last put them, so their keys must end at rest.

namespace Zendra::Vantorra::Game {

class CharacterView;
class TimelineMovedObject;

/// Acts on the character whose object holds the director; without one it does nothing.
struct CharacterBehaviour : ClipBehaviour {
  void OnClipFrame(const ClipFrame& frame) final;
  virtual void Apply(CharacterView& view) = 0;

  Ref<CharacterView> View;
};

Ref<CharacterView> CharacterOf(TimelineDirector& director);

template <std::derived_from<CharacterBehaviour> Behaviour>
class CharacterClip : public ClipOf<Behaviour> {
 protected:
  void Prepare(Behaviour& behaviour, TimelineDirector& director) const override {
    behaviour.View = CharacterOf(director);
  }
};

struct CharacterLookAtPositionBehaviour : CharacterBehaviour {
  void Apply(CharacterView& view) override;

  Ref<SceneObject> TargetPosition;
  float Value = 0;

  BOOST_DESCRIBE_CLASS(CharacterLookAtPositionBehaviour, (), (Value), (), ())
};

/// Turns a hero towards the target, by `Value`.
class CharacterLookAtPositionAsset final : public CharacterClip<CharacterLookAtPositionBehaviour> {
  void Prepare(CharacterLookAtPositionBehaviour& look, TimelineDirector& director) const override;

  NamedReference _target;

  BOOST_DESCRIBE_CLASS(CharacterLookAtPositionAsset, (ClipAsset), (), (), (_target))
};

struct CharacterRotationControlBehaviour : CharacterBehaviour {
  void Apply(CharacterView& view) override;

  float Value = 0;
  bool FullyDisable = false;

  BOOST_DESCRIBE_CLASS(CharacterRotationControlBehaviour, (), (Value, FullyDisable), (), ())
};

/// Takes away the turn towards the camera, by `Value`.
class CharacterRotationControlAsset final : public CharacterClip<CharacterRotationControlBehaviour> {
  BOOST_DESCRIBE_CLASS(CharacterRotationControlAsset, (ClipAsset), (), (), ())
};

struct LandingSkillBehaviour : CharacterBehaviour {
  void Apply(CharacterView& view) override;

  float Movement = 0;
  Vec3 AdditionalMovement{0};

  BOOST_DESCRIBE_CLASS(LandingSkillBehaviour, (), (Movement, AdditionalMovement), (), ())
};

/// Flies the model from the landing's start (`Movement` 0) to the target locator (0.5) and on to its own place (1).
class LandingSkillAsset final : public CharacterClip<LandingSkillBehaviour> {
  BOOST_DESCRIBE_CLASS(LandingSkillAsset, (ClipAsset), (), (), ())
};

struct MoveToOtherCharacterBehaviour : CharacterBehaviour {
  void Apply(CharacterView& view) override;

  float DistanceToTarget = 0;
  bool UseRotation = false;
  /// As `Rotate` rises, the model turns from facing backwards to facing the target; without it, from rest to facing
  /// away from the target.
  bool Reverse = false;
  float Value = 0;
  float Rotate = 0;

  BOOST_DESCRIBE_CLASS(MoveToOtherCharacterBehaviour, (), (DistanceToTarget, UseRotation, Reverse, Value, Rotate), (),
                       ())
};

/// Moves the model from its place (`Value` 0) to just short of the target locator (1).
class MoveToOtherCharacterAsset final : public CharacterClip<MoveToOtherCharacterBehaviour> {
  BOOST_DESCRIBE_CLASS(MoveToOtherCharacterAsset, (ClipAsset), (), (), ())
};

struct MoveObjectToOtherCharacterBehaviour : CharacterBehaviour {
  void Apply(CharacterView& view) override;

  Ref<TimelineMovedObject> AffectedObject;
  float DistanceToTarget = 0;
  bool ZeroTransformWhenUnaffected = false;
  float Value = 0;
  float Rotate = 0;
  Vec3 AdditionalPosition{0};

  BOOST_DESCRIBE_CLASS(MoveObjectToOtherCharacterBehaviour, (),
                       (DistanceToTarget, ZeroTransformWhenUnaffected, Value, Rotate, AdditionalPosition), (), ())
};

/// Draws a moved object to just short of the target locator.
class MoveObjectToOtherCharacterAsset final : public CharacterClip<MoveObjectToOtherCharacterBehaviour> {
  void Prepare(MoveObjectToOtherCharacterBehaviour& move, TimelineDirector& director) const override;

  NamedReference _target;

  BOOST_DESCRIBE_CLASS(MoveObjectToOtherCharacterAsset, (ClipAsset), (), (), (_target))
};

struct SweepByMultipleCharactersBehaviour : CharacterBehaviour {
  void OnClipStart(const ClipFrame&) override { CurrentTarget = -1; }
  void Apply(CharacterView& view) override;
  void Hit(int index);

  float ApproachTargets = 0;
  float MoveOverTargets = 0;
  bool DealingDamage = false;
  float CameraShakeStrength = 0;
  float CameraShakeDuration = 0;
  int CurrentTarget = -1;

  BOOST_DESCRIBE_CLASS(SweepByMultipleCharactersBehaviour, (),
                       (ApproachTargets, MoveOverTargets, DealingDamage, CameraShakeStrength, CameraShakeDuration), (),
                       ())
};

/// Carries the model from the first target to the last, and hits each one that it reaches.
class SweepByMultipleCharactersAsset final : public CharacterClip<SweepByMultipleCharactersBehaviour> {
  BOOST_DESCRIBE_CLASS(SweepByMultipleCharactersAsset, (ClipAsset), (), (), ())
};

struct TimelineControlledObjectBehaviour : ClipBehaviour {
  void OnClipFrame(const ClipFrame& frame) override;

  Ref<TimelineMovedObject> AffectedObject;
  Ref<SceneObject> Controller;
  float Value = 0;

  BOOST_DESCRIBE_CLASS(TimelineControlledObjectBehaviour, (), (Value), (), ())
};

/// Draws a moved object to the pose of another.
class TimelineControlledObjectAsset final : public ClipOf<TimelineControlledObjectBehaviour> {
  void Prepare(TimelineControlledObjectBehaviour& control, TimelineDirector& director) const override;

  NamedReference _target;
  NamedReference _controlObject;

  BOOST_DESCRIBE_CLASS(TimelineControlledObjectAsset, (ClipAsset), (), (), (_target, _controlObject))
};

BOOST_DEFINE_ENUM_CLASS(AffectedWeapon, Right, Left, Both)

struct WeaponControlBehaviour : CharacterBehaviour {
  void Apply(CharacterView& view) override;

  float Value = 0;
  AffectedWeapon Affects = AffectedWeapon::Right;

  BOOST_DESCRIBE_CLASS(WeaponControlBehaviour, (), (Value, Affects), (), ())
};

/// Pulls a weapon out of the hand towards its world node, by `Value`.
class WeaponControlAsset final : public CharacterClip<WeaponControlBehaviour> {
  BOOST_DESCRIBE_CLASS(WeaponControlAsset, (ClipAsset), (), (), ())
};

struct WeaponVisibilityBehaviour : CharacterBehaviour {
  void Apply(CharacterView& view) override;

  bool Active = true;

  BOOST_DESCRIBE_CLASS(WeaponVisibilityBehaviour, (), (Active), (), ())
};

class WeaponVisibilityAsset final : public CharacterClip<WeaponVisibilityBehaviour> {
  BOOST_DESCRIBE_CLASS(WeaponVisibilityAsset, (ClipAsset), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
