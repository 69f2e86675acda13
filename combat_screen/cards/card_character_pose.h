#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat_scene/model/namespaces.h"
#include "foundation/loaders/character_card_loader.h"
#include "platform/scene/scene_object.h"
#include "rules/characters/character.h"

namespace Zendra::Vantorra::Platform {
struct MeshData;
class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game::Core::Combats {

inline constexpr const char* CardSortingLayer = "Cards";

/// Drops the triangles that face away from every viewer who sees the figure's front, +z, at most `widestView` degrees
/// aside: a card turns its figure towards the viewer. `toFigure` places the mesh in the figure.
void DropHiddenFaces(MeshData& mesh, const Mat4& toFigure, float widestView);

/// Where one part of a figure goes when it is baked.
struct StaticPart {
  Ref<Platform::MeshRenderer> MeshRenderer;
};
BOOST_DESCRIBE_STRUCT(StaticPart, (), (MeshRenderer))

/// Turns a posed figure into two plain meshes, so that no skinning runs for a card.
class MeshBaker final : public Component {
 public:
  /// Once: the rig, with the skinned parts on it, is gone afterwards.
  void Bake();
  /// After `Bake`.
  void DropHiddenFaces(float widestView);
  std::vector<Ref<Renderer>> GetRenderers() const;

 private:
  Ref<SceneObject> _rig;
  Ref<SkinnedMeshRenderer> _skinnedBody;
  Ref<SkinnedMeshRenderer> _skinnedWeapon;
  StaticPart _staticBody;
  StaticPart _staticWeapon;

  BOOST_DESCRIBE_CLASS(MeshBaker, (Component), (), (), (_rig, _skinnedBody, _skinnedWeapon, _staticBody, _staticWeapon))
};

/// The hero inside a card.
class CardCharacterPose final : public Component, public ICardPose {
 public:
  void Templateify() override;
  void ChangeSortingLayer(const std::string& layer);
  void SetColor(CharacterColor color);
  const std::vector<Ref<Renderer>>& Renderers() const { return _renderers; }

 private:
  Ref<MeshBaker> _meshBaker;
  std::vector<Ref<Renderer>> _renderers;
  /// The widest angle, in degrees, between the hero's front and the way to whoever sees it; without one, it keeps all
  /// of its triangles.
  std::optional<float> _widestView;

  BOOST_DESCRIBE_CLASS(CardCharacterPose, (Component), (), (), (_meshBaker, _renderers, _widestView))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
