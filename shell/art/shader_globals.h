#pragma once

#include "foundation/namespaces.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"

// Components with which an artist feeds the shaders.
namespace Zendra::Vantorra::Game {

/// Keeps "_Sun" at its object's position.
class SunShader final : public Component {
  void OnUpdate() override;

  BOOST_DESCRIBE_CLASS(SunShader, (Component), (), (), ())
};

/// The wind blows as its object is turned.
class WindController final : public Component {
  void OnStart() override;

  float _windStrength = 1;

  BOOST_DESCRIBE_CLASS(WindController, (Component), (), (), (_windStrength))
};

/// Says from where, and how thickly, a cover such as snow settles: from its object's up.
class TextureController final : public Component {
  void OnStart() override;

  float _amount = 0.2f;
  float _blend = 0.8f;

  BOOST_DESCRIBE_CLASS(TextureController, (Component), (), (), (_amount, _blend))
};

/// On the terrain: tells the shaders how its texture lies in the world, so that props can blend into it.
class BlendBounds final : public Component {
  void OnStart() override;

  BOOST_DESCRIBE_CLASS(BlendBounds, (Component), (), (), ())
};

/// Gives its mesh renderer values of its own, so that copies of one prop differ.
class MaterialOverrideTest final : public Component {
  void OnStart() override;

  bool _setColor = false;
  Color _minColor = Color::Black();
  Color _maxColor = Color::White();
  float _exponentialOffset = 0;

  BOOST_DESCRIBE_CLASS(MaterialOverrideTest, (Component), (), (), (_setColor, _minColor, _maxColor, _exponentialOffset))
};

}  // namespace Zendra::Vantorra::Game
