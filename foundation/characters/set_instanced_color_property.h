#pragma once

#include "foundation/namespaces.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Platform {
class MeshRenderer;
}

namespace Zendra::Vantorra::Game {

/// Tints one mesh without giving it a material of its own.
class SetInstancedColorProperty final : public Component {
  void OnEnable() override;

  /// By default the one on this object.
  Ref<MeshRenderer> _renderer;
  Color _color;

  BOOST_DESCRIBE_CLASS(SetInstancedColorProperty, (Component), (), (), (_renderer, _color))
};

}  // namespace Zendra::Vantorra::Game
