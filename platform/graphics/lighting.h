#pragma once

#include <memory>

#include "platform/core/color.h"
#include "platform/graphics/listed.h"

namespace Zendra::Vantorra::Platform {

class DrawContext;
class Material;

/// A glow that tints the solids near it. A camera shows the two that matter most to it.
class PointLight final : public Listed<PointLight> {
 public:
  /// Tells the shaders about the lights, for the context's view.
  static void ShineOn(DrawContext& context);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Intensity() const { return _intensity; }
  void SetIntensity(float intensity) { _intensity = intensity; }
  float Range() const { return _range; }
  void SetRange(float range) { _range = range; }

 private:
  Color _color;
  float _intensity = 1;
  float _range = 5;

  BOOST_DESCRIBE_CLASS(PointLight, (Component), (), (), (_color, _intensity, _range))
};

/// The sky and the fog of a place. The one enabled last counts.
class Atmosphere final : public Listed<Atmosphere> {
 public:
  /// Tells the shaders about the fog, and readies the sky, for the context's view.
  void Surround(DrawContext& context);
  /// Paints the sky readied last.
  void DrawSky(DrawContext& context);
  /// What the sky readied last is drawn with; below its gradient, it is the fog's colour.
  const Material& SkyMaterial() const;

 private:
  Color _sky{0.3f, 0.62f, 0.95f};
  Color _horizon{0.78f, 0.9f, 0.98f};
  /// The angles above the level, in degrees, at which the sky has each of those two colours.
  Vec2 _skyAngles{-5, 15};
  /// Fog has the horizon's colour. It begins at the first distance, and is densest at the second.
  Vec2 _fogRange{25, 90};
  float _fogDensity = 0.8f;

  std::shared_ptr<Material> _material;
  /// As the view was when the sky was readied, and the slope below which the sky is the horizon's colour.
  Mat4 _screenToRay{1};
  float _lowestSkySlope = 0;

  BOOST_DESCRIBE_CLASS(Atmosphere, (Component), (), (), (_sky, _horizon, _skyAngles, _fogRange, _fogDensity))
};

}  // namespace Zendra::Vantorra::Platform
