#pragma once

#include <optional>
#include <string>

#include "combat_scene/model/namespaces.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// The box of a tooltip.
class TooltipInfoContainer final : public Component {
 public:
  void Initialize() { _transform = &UiRect::Of(Owner()); }
  void Set(std::string title, std::string description, std::optional<Color> titleColor = {});
  /// Without a title.
  void Set(std::string description);
  /// As near as its parent allows.
  void SetPosition(Vec3 targetPosition);

 private:
  Ref<Label> _title;
  Ref<Label> _description;

  Ref<UiRect> _transform;

  BOOST_DESCRIBE_CLASS(TooltipInfoContainer, (Component), (), (), (_title, _description))
};

/// A box with an arrow that points down at something, and explains it.
class TooltipPresenter final : public Component {
 public:
  void Initialize() { _infoContainer->Initialize(); }
  void Show(bool value) { Owner().SetActive(value); }
  void Set(Vec3 targetPosition, const std::string& title, const std::string& description,
           std::optional<Color> titleColor = {});
  void Set(Vec3 targetPosition, std::string description);
  bool HasChanged(Vec3 targetPosition, const std::string& title, const std::string& description) const;
  void SetPositions(Vec3 targetPosition);
  void SetArrowPosition(Vec3 targetPosition);

 private:
  Ref<TooltipInfoContainer> _infoContainer;
  Ref<UiRect> _arrowTransform;

  std::string _currentTitle;
  std::string _currentDescription;
  Vec3 _currentPosition{0};

  BOOST_DESCRIBE_CLASS(TooltipPresenter, (Component), (), (), (_infoContainer, _arrowTransform))
};

/// Moves a part of a tooltip to the point, or as near as its parent allows.
void PlaceWithinParent(UiRect& rect, Vec3 targetPosition);

}  // namespace Zendra::Vantorra::Game::Core::Combats
