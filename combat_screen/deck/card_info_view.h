#pragma once

#include <string>

#include "combat_scene/model/namespaces.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

namespace Zendra::Vantorra::Platform {
class Label;
}

namespace Zendra::Vantorra::Game::Core::Combats {

/// The name and description of the card that the player holds.
class CardInfoView final : public Component {
 public:
  void Set(const std::string& title, const std::string& description);
  /// At that anchored position, or as near to it as its parent has room.
  void Show(Vec2 position);
  void Hide();

 private:
  Tween Unfold(float from, float to);

  Ref<Label> _title;
  Ref<Label> _description;
  Ref<SceneObject> _container;

  Tween _tween;

  BOOST_DESCRIBE_CLASS(CardInfoView, (Component), (), (), (_title, _description, _container))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
