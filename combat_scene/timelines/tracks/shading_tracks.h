#pragma once

#include <memory>
#include <string>

#include "foundation/namespaces.h"
#include "platform/timeline/track.h"

// Each of these tracks writes the sum of its clips' values times their weights.

namespace Zendra::Vantorra::Game {

struct PointlightControlBehaviour : ClipBehaviour {
  Platform::Color Color;
  float Intensity = 1;

  BOOST_DESCRIBE_CLASS(PointlightControlBehaviour, (), (Color, Intensity), (), ())
};

class PointlightControlAsset final : public ClipOf<PointlightControlBehaviour> {
  BOOST_DESCRIBE_CLASS(PointlightControlAsset, (ClipAsset), (), (), ())
};

/// Its light is enabled exactly while the intensity is above 0.
class PointLightControlTrack final : public Track {
 public:
  const std::type_info* BoundType() const override;
  std::unique_ptr<TrackMixer> BuildMixer(TimelineDirector& director) const override;

 private:
  bool Accepts(const ClipAsset& clip) const override { return IsOneOf<PointlightControlAsset>(clip); }
  std::shared_ptr<ClipAsset> ReadClip(const Data& data) const override {
    return ReadClipAs<PointlightControlAsset>(data);
  }

  BOOST_DESCRIBE_CLASS(PointLightControlTrack, (Track), (), (), ())
};

struct FloatMaterialControlBehaviour : ClipBehaviour {
  std::string PropertyName;
  float Float = 1;

  BOOST_DESCRIBE_CLASS(FloatMaterialControlBehaviour, (), (PropertyName, Float), (), ())
};

struct ColorMaterialControlBehaviour : ClipBehaviour {
  std::string PropertyName;
  Platform::Color Color = Platform::Color::Black();

  BOOST_DESCRIBE_CLASS(ColorMaterialControlBehaviour, (), (PropertyName, Color), (), ())
};

struct VectorMaterialControlBehaviour : ClipBehaviour {
  std::string PropertyName;
  Vec4 Vector{0};

  BOOST_DESCRIBE_CLASS(VectorMaterialControlBehaviour, (), (PropertyName, Vector), (), ())
};

class FloatMaterialControlAsset final : public ClipOf<FloatMaterialControlBehaviour> {
  BOOST_DESCRIBE_CLASS(FloatMaterialControlAsset, (ClipAsset), (), (), ())
};

class ColorMaterialControlAsset final : public ClipOf<ColorMaterialControlBehaviour> {
  BOOST_DESCRIBE_CLASS(ColorMaterialControlAsset, (ClipAsset), (), (), ())
};

class VectorMaterialControlAsset final : public ClipOf<VectorMaterialControlBehaviour> {
  BOOST_DESCRIBE_CLASS(VectorMaterialControlAsset, (ClipAsset), (), (), ())
};

/// Sets one float, one colour and one vector, each under the name of its last clip with at least half its weight.
/// Colours are added to opaque black. Bound to a renderer, it changes that renderer's own material.
class MaterialControlTrack final : public Track {
 public:
  const std::type_info* BoundType() const override;
  std::unique_ptr<TrackMixer> BuildMixer(TimelineDirector& director) const override;

 private:
  bool Accepts(const ClipAsset& clip) const override;

  BOOST_DESCRIBE_CLASS(MaterialControlTrack, (Track), (), (), ())
};

BOOST_DEFINE_ENUM_CLASS(ShaderGlobalType, Float, Vector2, Vector3, Vector4, MinMaxSlider, Color, Int)

class PlayableShaderGlobalConfig final : public Asset {
 public:
  ShaderGlobalType ValueType = ShaderGlobalType::Float;
  std::string ShaderParamName;
  /// These two are for authors.
  std::string DisplayName;
  Vec2 Range{0, 1};

  BOOST_DESCRIBE_CLASS(PlayableShaderGlobalConfig, (Asset), (ValueType, ShaderParamName, DisplayName, Range), (), ())
};

struct PlayableShaderGlobalBehaviour : ClipBehaviour {
  std::shared_ptr<PlayableShaderGlobalConfig> Config;
  Vec4 Value{0};

  BOOST_DESCRIBE_CLASS(PlayableShaderGlobalBehaviour, (), (Config, Value), (), ())
};

class PlayableShaderGlobalClip final : public ClipOf<PlayableShaderGlobalBehaviour> {
  void Load(const Data& data) override;

  BOOST_DESCRIBE_CLASS(PlayableShaderGlobalClip, (ClipAsset), (), (), ())
};

/// Blends global shader values by name. A play that is cut short leaves them at zero, since they outlast the scene.
class PlayerShaderGlobalTrack final : public Track {
 public:
  std::unique_ptr<TrackMixer> BuildMixer(TimelineDirector& director) const override;

 private:
  bool Accepts(const ClipAsset& clip) const override { return IsOneOf<PlayableShaderGlobalClip>(clip); }
  std::shared_ptr<ClipAsset> ReadClip(const Data& data) const override {
    return ReadClipAs<PlayableShaderGlobalClip>(data);
  }

  BOOST_DESCRIBE_CLASS(PlayerShaderGlobalTrack, (Track), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
