/*
 * Blends clip values into a point light, a material or the global shader values. Each track builds
 * its own mixer, which sums value times weight over the frame's inputs and then writes the sum.
 * The light and material mixers start afresh in each call, while the global one keeps its sums by
 * shader name between calls, so that it can reset those names when the timeline stops early.
 */
#include "combat_scene/timelines/tracks/shading_tracks.h"

#include <algorithm>
#include <vector>

#include "platform/assets/register_type.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/renderers/renderer.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Game {

namespace {

class PointlightControlMixerBehaviour final : public TrackMixer {
  void OnMixFrame(const MixerFrame& frame) override {
    const auto light = frame.Bound.As<PointLight>();
    if (!light) return;
    Color color = Color::Black();
    float intensity = 0;
    for (const MixerInput& input : frame.Inputs) {
      const auto& clip = *input.As<PointlightControlBehaviour>();
      color = color + clip.Color * input.Weight;
      intensity += clip.Intensity * input.Weight;
    }
    // With no weighted clip the sum stays 0 and the light goes off. Intensities of 2 and 4 at
    // weight 0.5 each give 3.
    light->SetEnabled(intensity > 0);
    light->SetIntensity(intensity);
    light->SetColor(color);
  }
};

class MaterialControlMixerBehaviour final : public TrackMixer {
  void OnMixFrame(const MixerFrame& frame) override {
    Material* material = frame.Bound.AsAsset<Material>().get();
    // A bound renderer takes precedence over a bound material.
    if (const auto renderer = frame.Bound.As<Renderer>()) material = &renderer->OwnMaterial();
    if (!material) return;
    // One track may mix all three clip classes, so each pass picks out its own and ignores the
    // rest.
    Mix(frame, &FloatMaterialControlBehaviour::Float, 0.0f, *material, &Material::SetFloat);
    Mix(frame, &ColorMaterialControlBehaviour::Color, Color::Black(), *material, &Material::SetColor);
    Mix(frame, &VectorMaterialControlBehaviour::Vector, Vec4(0), *material, &Material::SetVector);
  }

  // Adds up every clip of one class, whatever property it names, and writes the sum to a single
  // property. With 10 for A at weight 0.3 and 20 for B at 0.7, B is set to 17 and A is not
  // written.
  template <class Behaviour, class T>
  static void Mix(const MixerFrame& frame, T Behaviour::* value, T sum, Material& material,
                  void (ShaderValues::*set)(PropertyId, T)) {
    const std::string* name = nullptr;
    for (const MixerInput& input : frame.Inputs) {
      const auto* clip = input.As<Behaviour>();
      if (!clip) continue;
      // The member access binds tighter than the product, so the value is read first and then
      // weighted.
      sum = sum + clip->*value * input.Weight;
      // At an even split of 0.5 and 0.5 the later input gives the name.
      if (input.Weight >= 0.5f) name = &clip->PropertyName;
    }
    // If no clip reaches half its weight, or the material lacks the property, nothing is written
    // and the old value stays.
    if (name && material.HasProperty(*name)) (material.*set)(*name, sum);
  }
};

class ShaderGlobalMixer final : public TrackMixer {
  struct Entry {
    // Borrowed: the clip's shared pointer owns the config.
    const PlayableShaderGlobalConfig* Config;
    Vec4 Value{0};
  };

  // Cleared here and not in OnMixFrame, so that a further OnMixFrame within the same frame adds to
  // the sums instead of starting over.
  void OnBeforeFrame() override { _entries.clear(); }

  void OnMixFrame(const MixerFrame& frame) override {
    for (const MixerInput& input : frame.Inputs) {
      const auto& clip = *input.As<PlayableShaderGlobalBehaviour>();
      if (clip.Config) FindOrCreate(*clip.Config).Value += clip.Value * input.Weight;
    }
    std::ranges::for_each(_entries, Write);
    // Remembered for OnTimelineStop, which has to tell a finished play from one that was cut
    // short.
    _hasReachedEnd = frame.Time >= frame.Director.Duration();
  }

  void OnTimelineStop() override {
    if (_hasReachedEnd) return;
    // An entry built from the config alone has a zero value. The names reset are those gathered
    // since the last clearing.
    for (const Entry& entry : _entries) Write({entry.Config});
  }

  // Entries are matched by shader name, not by config, so two configs with the same name share one
  // sum, and the later one decides the type written. The reference holds only until the next entry
  // is added, as the vector may then move its contents.
  Entry& FindOrCreate(const PlayableShaderGlobalConfig& config) {
    const auto found = std::ranges::find(_entries, config.ShaderParamName,
                                         [](const Entry& entry) -> auto& { return entry.Config->ShaderParamName; });
    if (found == _entries.end()) return _entries.emplace_back(&config);
    found->Config = &config;
    return *found;
  }

  // The vector of the name is set whatever the type, beside its float or integer, so that a shader that declares
  // the name as a vector reads the blend too.
  static void Write(const Entry& entry) {
    const std::string& name = entry.Config->ShaderParamName;
    auto& globals = ShaderValues::Global();
    if (entry.Config->ValueType == ShaderGlobalType::Float) globals.SetFloat(name, entry.Value.x);
    // The blend is cut towards zero: 2.7 is written as 2.
    if (entry.Config->ValueType == ShaderGlobalType::Int) globals.SetInt(name, static_cast<int>(entry.Value.x));
    globals.SetVector(name, entry.Value);
  }

  std::vector<Entry> _entries;
  bool _hasReachedEnd = false;
};

}  // namespace

REGISTER_TYPE(PointlightControlAsset);
REGISTER_TYPE(PointLightControlTrack);
REGISTER_TYPE(FloatMaterialControlAsset);
REGISTER_TYPE(ColorMaterialControlAsset);
REGISTER_TYPE(VectorMaterialControlAsset);
REGISTER_TYPE(MaterialControlTrack);
REGISTER_TYPE(PlayableShaderGlobalConfig);
REGISTER_TYPE(PlayableShaderGlobalClip);
REGISTER_TYPE(PlayerShaderGlobalTrack);

const std::type_info* PointLightControlTrack::BoundType() const { return &typeid(PointLight); }

std::unique_ptr<TrackMixer> PointLightControlTrack::BuildMixer(TimelineDirector&) const {
  return std::make_unique<PointlightControlMixerBehaviour>();
}

const std::type_info* MaterialControlTrack::BoundType() const { return &typeid(Material); }

std::unique_ptr<TrackMixer> MaterialControlTrack::BuildMixer(TimelineDirector&) const {
  return std::make_unique<MaterialControlMixerBehaviour>();
}

// The track takes several classes, so unlike the others here it does not override ReadClip with a
// single one.
bool MaterialControlTrack::Accepts(const ClipAsset& clip) const {
  return IsOneOf<FloatMaterialControlAsset, ColorMaterialControlAsset, VectorMaterialControlAsset>(clip);
}

void PlayableShaderGlobalClip::Load(const Data& data) {
  // Has to come first: the config is read from the loaded template, and the name set below
  // replaces any that loading gave.
  ClipAsset::Load(data);
  Name = Template.Config ? Template.Config->DisplayName : "Shader Global";
}

std::unique_ptr<TrackMixer> PlayerShaderGlobalTrack::BuildMixer(TimelineDirector&) const {
  return std::make_unique<ShaderGlobalMixer>();
}

}  // namespace Zendra::Vantorra::Game
