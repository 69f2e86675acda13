/*
 * Pairs a behaviour, which holds a clip's settings and reacts to its start or its frames, with an
 * asset class that wraps it through `ClipOf`. The assets add no state of their own: the settings
 * sit in the behaviour, and its description lists them for reflection. The damage clips choose
 * their targets with `HitTargetType`, which becomes an event index when the message is sent.
 */
#pragma once

#include <string>

#include "foundation/namespaces.h"
#include "platform/timeline/clip.h"

namespace Zendra::Vantorra::Game {

/// Whom a hit shows: the next change that is still pending, or all of them.
BOOST_DEFINE_ENUM_CLASS(HitTargetType, Single, All)

int GetDamageEventIndexByTargetType(HitTargetType type);

struct TriggerDamageOnTargetBehaviour : ClipBehaviour {
  void OnClipStart(const ClipFrame& frame) override;

  HitTargetType TargetType = HitTargetType::Single;

  BOOST_DESCRIBE_CLASS(TriggerDamageOnTargetBehaviour, (), (TargetType), (), ())
};

/// A hit, at the clip's start.
class TriggerDamageOnTarget final : public ClipOf<TriggerDamageOnTargetBehaviour> {
  BOOST_DESCRIBE_CLASS(TriggerDamageOnTarget, (ClipAsset), (), (), ())
};

struct TriggerMultipleDamageOnTargetBehaviour : ClipBehaviour {
  void OnClipFrame(const ClipFrame& frame) override;

  HitTargetType TargetType = HitTargetType::Single;
  // Sent along with each hit as the total, cut to a whole number, so 2.9 is sent as 2. It does not
  // limit the hits; `CurrentNumber` does.
  float NumberOfTimes = 1;
  // How many hits are due by now. Left at 1 without keys, it gives a single hit, in the first
  // frame that the clip handles.
  float CurrentNumber = 1;
  // How many hits have been sent. It is progress rather than a setting, so the description below
  // leaves it out.
  int CurrentIntNumber = 0;

  BOOST_DESCRIBE_CLASS(TriggerMultipleDamageOnTargetBehaviour, (), (TargetType, NumberOfTimes, CurrentNumber), (), ())
};

/// A series of hits that share one change, at most one a frame. `CurrentNumber` is keyed from 0 to `NumberOfTimes`.
class TriggerMultipleDamageOnTarget final : public ClipOf<TriggerMultipleDamageOnTargetBehaviour> {
  BOOST_DESCRIBE_CLASS(TriggerMultipleDamageOnTarget, (ClipAsset), (), (), ())
};

struct SendAnimationEventBehaviour : ClipBehaviour {
  void OnClipStart(const ClipFrame& frame) override;

  std::string TriggerName;

  BOOST_DESCRIBE_CLASS(SendAnimationEventBehaviour, (), (TriggerName), (), ())
};

class SendAnimationEventAsset final : public ClipOf<SendAnimationEventBehaviour> {
  BOOST_DESCRIBE_CLASS(SendAnimationEventAsset, (ClipAsset), (), (), ())
};

struct TriggerFullScreenFlashBehaviour : ClipBehaviour {
  void OnClipStart(const ClipFrame& frame) override;

  Platform::Color Color;
  float Duration = 0;
  Curve AnimationCurve;

  BOOST_DESCRIBE_CLASS(TriggerFullScreenFlashBehaviour, (), (Color, Duration, AnimationCurve), (), ())
};

class TriggerFullScreenFlash final : public ClipOf<TriggerFullScreenFlashBehaviour> {
  BOOST_DESCRIBE_CLASS(TriggerFullScreenFlash, (ClipAsset), (), (), ())
};

struct TriggerShowGachaResultBehaviour : ClipBehaviour {
  void OnClipStart(const ClipFrame& frame) override;
};

class TriggerShowGachaResult final : public ClipOf<TriggerShowGachaResultBehaviour> {
  BOOST_DESCRIBE_CLASS(TriggerShowGachaResult, (ClipAsset), (), (), ())
};

struct TriggerActiveGachaCloseButtonBehaviour : ClipBehaviour {
  void OnClipStart(const ClipFrame& frame) override;
};

class TriggerActiveGachaCloseButton final : public ClipOf<TriggerActiveGachaCloseButtonBehaviour> {
  BOOST_DESCRIBE_CLASS(TriggerActiveGachaCloseButton, (ClipAsset), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
