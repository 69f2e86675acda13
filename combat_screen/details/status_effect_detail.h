/*
 * Declares a pooled row whose holder sets the effect and the handlers after taking it. Returning
 * it to the pool drops the hover handlers, while the button subscriptions made on waking stay for
 * the next holder.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "combat_scene/model/status_effects_settings.h"
#include "foundation/pools/poolable.h"
#include "foundation/ui/controls/hoverable_button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// The row of one status effect in the details dialog.
class StatusEffectDetail final : public Component, public IPoolable {
 public:
  /// Where to point, the title, the description and the title's colour.
  using HoverStartDelegate = std::function<void(Vec3, const std::string&, const std::string&, Color)>;
  using HoverEndDelegate = std::function<void()>;

  // The duration is displayed as given, so the caller passes the turns that remain.
  void SetStatusEffect(const StatusEffectInfo& statusEffectInfo, int duration);
  void SetName(std::string name);
  void SetStatusEffectType(bool isBuff);
  /// Drops both hover handlers.
  void Terminate();

  // A holder must therefore assign the hover handlers again each time it takes a row.
  void OnReturnedToPool() override { Terminate(); }

  // Receives the same data as a hover start, and may be left empty.
  HoverStartDelegate OnClickCallback;
  HoverStartDelegate HoverStarted;
  HoverEndDelegate HoverEnded;

 private:
  void OnWake() override;
  void Report(const HoverStartDelegate& handler) const;
  // One source for both the name in the row and the title in the tooltip, so their colours agree.
  Color ColorOf(bool isBuff) const { return isBuff ? _colorArrowAndNameBuff : _colorArrowAndNameDebuff; }

  Ref<Label> _statusEffectName;
  Ref<Label> _statusEffectDuration;
  Ref<Image> _icon;
  Color _colorArrowAndNameBuff;
  Color _colorArrowAndNameDebuff;
  Ref<SceneObject> _buffArrow;
  Ref<SceneObject> _debuffArrow;
  std::shared_ptr<Sprite> _buffBackground;
  std::shared_ptr<Sprite> _debuffBackground;
  Ref<Image> _background;
  Ref<HoverableButton> _button;

  // The effect last set, from which Report takes its texts and colour.
  StatusEffectInfo _statusEffectInfo;
  Subscriptions _buttonEvents;

  BOOST_DESCRIBE_CLASS(StatusEffectDetail, (Component), (), (),
                       (_statusEffectName, _statusEffectDuration, _icon, _colorArrowAndNameBuff,
                        _colorArrowAndNameDebuff, _buffArrow, _debuffArrow, _buffBackground, _debuffBackground,
                        _background, _button))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
