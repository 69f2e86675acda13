#pragma once

#include <limits>
#include <string>

#include "foundation/namespaces.h"
#include "platform/input/pointer_target.h"
#include "platform/ui/ui_rect.h"

namespace Zendra::Vantorra::Game {

class PhotoStudioCharacterViewPresenter;

/// Speeds are in degrees a frame, times in seconds.
struct HeroRotationConfiguration {
  /// From pixels dragged to speed.
  float Sensitivity = 1;
  float Smoothing = 0.125f;
  float MaxRotationSpeed = 25;
  /// How fast dizziness can wear off.
  float MaxDizzySpeed = 350;
  std::string DizzyAnimationTrigger = "IncapacitatedTrigger";
  float DizzySpinWindow = 0.3f;
  float DizzyVelocityThreshold = 1000;
  bool AllowRotating = true;
  bool AllowDizziness = true;
};
BOOST_DESCRIBE_STRUCT(HeroRotationConfiguration, (),
                      (Sensitivity, Smoothing, MaxRotationSpeed, MaxDizzySpeed, DizzyAnimationTrigger, DizzySpinWindow,
                       DizzyVelocityThreshold, AllowRotating, AllowDizziness))

struct HeroTapConfiguration {
  bool AllowTapping = true;
  bool AllowMultiTapping = true;
  /// The number of quick taps, after the first, that make a series.
  int MultiTapThreshold = 5;
  /// The longest pause within a series.
  float MultiTapWindow = 0.15f;
  /// The longest press that is a tap.
  float ClickTimeThreshold = 0.1f;
  std::string TapAnimationTrigger = "IdleStand_TouchTrigger";
  std::string MultiTapAnimationTrigger = "ReviveTrigger";
  float MultiTapAnimationCooldown = 4;
  float TapAnimationCooldown = 1;
};
BOOST_DESCRIBE_STRUCT(HeroTapConfiguration, (),
                      (AllowTapping, AllowMultiTapping, MultiTapThreshold, MultiTapWindow, ClickTimeThreshold,
                       TapAnimationTrigger, MultiTapAnimationTrigger, MultiTapAnimationCooldown, TapAnimationCooldown))

/// Spins the presenter's hero by drags, until it gets dizzy.
class HeroRotator {
 public:
  void Initialize(HeroRotationConfiguration config, Ref<PhotoStudioCharacterViewPresenter> characterViewPresenter);
  void Drag(const PointerEvent& event);
  /// These two run every frame, in this order.
  void ReduceVelocities();
  void RotateHero() const;

 private:
  static constexpr float InvertRotation = -1;

  float CalculateRotation(const PointerEvent& event) const;
  bool CheckDizziness() const;
  void TriggerDizziness();

  HeroRotationConfiguration _config;
  Ref<PhotoStudioCharacterViewPresenter> _characterViewPresenter;
  float _rotationVelocity = 0;
  float _referenceVelocity = 0;
  float _dizzyVelocity = 0;
  float _dizzyReferenceVelocity = 0;
};

/// Lets the presenter's hero answer a tap, and a quick series of them.
class HeroTapTrigger {
 public:
  void Initialize(HeroTapConfiguration config, Ref<PhotoStudioCharacterViewPresenter> characterViewPresenter);
  void PointerDown(const PointerEvent& event);
  void PointerUp(const PointerEvent& event);

 private:
  static constexpr float ScreenFraction = 60;

  bool IsClickValid(const PointerEvent& event) const { return IsClickFastEnough() && IsClickNotSwipe(event); }
  bool IsClickFastEnough() const;
  bool IsClickNotSwipe(const PointerEvent& event) const;
  bool IsMulticlickValid() const;
  bool IsMultitapped() const { return _multiClickCounter >= _config.MultiTapThreshold; }
  bool IsCooldownOver() const;
  void HandleMultiClick();
  void SetAnimationCooldown(float cooldown);

  HeroTapConfiguration _config;
  Ref<PhotoStudioCharacterViewPresenter> _characterViewPresenter;
  double _nextAnimationTime = 0;
  double _lastTap = -std::numeric_limits<double>::infinity();
  /// In squared pixels.
  float _dragThreshold = 0;
  Vec2 _pointerDownPosition{0};
  int _multiClickCounter = 0;
};

/// On a studio's picture: the player can turn and tap the hero in it.
class HeroInteraction final : public UiComponent, public IPointerTarget {
 public:
  void Initialize();

  bool OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool OnBeginDrag(const PointerEvent&) override { return _rotationConfig.AllowRotating; }
  void OnDrag(const PointerEvent& event) override { _heroRotator.Drag(event); }

 private:
  void OnWake() override { Initialize(); }
  void OnUpdate() override;

  HeroTapConfiguration _tapConfig;
  HeroRotationConfiguration _rotationConfig;
  Ref<PhotoStudioCharacterViewPresenter> _characterViewPresenter;
  HeroTapTrigger _heroTapper;
  HeroRotator _heroRotator;

  BOOST_DESCRIBE_CLASS(HeroInteraction, (UiComponent), (), (), (_tapConfig, _rotationConfig, _characterViewPresenter))
};

}  // namespace Zendra::Vantorra::Game
