/*
 * Builds the ability tooltip from nested components: the presenter holds the box and the arrow,
 * and the box holds the texts and the cooldown line. Initialize() and Set() travel down that
 * chain, so a caller needs to address only the presenter.
 */
#pragma once

#include <string>
#include <utility>

#include "combat_scene/model/namespaces.h"
#include "platform/ui/label.h"
#include "rules/characters/ability.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// The line of a tooltip that gives an ability's cooldown.
class AbilityInfoCooldownView final : public Component {
 public:
  void Initialize(std::string format) { _format = std::move(format); }
  void Show(bool value) { Owner().SetActive(value); }
  void Set(int cooldown);

 private:
  Ref<Label> _text;
  // Gives the bare number until Initialize() replaces it. The cooldown is argument 0.
  std::string _format = "{0}";

  BOOST_DESCRIBE_CLASS(AbilityInfoCooldownView, (Component), (), (), (_text, _format))
};

class AbilityTooltipInfoContainer final : public Component {
 public:
  void Initialize() { _cooldownInfo->Initialize("{0} Turn(s)"); }
  void Set(const Ability& ability);
  /// There is no line for a cooldown of 0.
  void SetCooldownInfo(int cooldown);
  void SetPosition(Vec3 targetPosition);

 private:
  Ref<Label> _title;
  Ref<Label> _description;
  Ref<AbilityInfoCooldownView> _cooldownInfo;

  BOOST_DESCRIBE_CLASS(AbilityTooltipInfoContainer, (Component), (), (), (_title, _description, _cooldownInfo))
};

/// Explains the ability of a button that is held.
class AbilityTooltipPresenter final : public Component {
 public:
  void Initialize() { _infoContainer->Initialize(); }
  // Switches the presenter's whole object; the texts and positions that were set are not touched
  // here.
  void Show(bool value) { Owner().SetActive(value); }
  void Set(Vec3 targetPosition, const Ability& ability);
  // Moves the box and the arrow together and leaves the texts as they are, for when only the
  // target has changed.
  void SetPositions(Vec3 targetPosition);
  void SetArrowPosition(Vec3 targetPosition);

 private:
  Ref<AbilityTooltipInfoContainer> _infoContainer;
  Ref<UiRect> _arrowTransform;

  BOOST_DESCRIBE_CLASS(AbilityTooltipPresenter, (Component), (), (), (_infoContainer, _arrowTransform))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
