#pragma once

#include <memory>
#include <vector>

#include "combat_scene/characters/target_view.h"
#include "platform/core/color.h"

namespace Zendra::Vantorra::Platform {
class Mesh;
}

namespace Zendra::Vantorra::Game {

class CharacterView;

/// A target without a model.
class PreviewCharacterView final : public TargetView {
 public:
  void Setup(float radius, int height);

  Ref<SceneObject> EffectParent() const override { return &Owner(); }
  Ref<SceneObject> ParticleHitPosition() const override { return &Owner(); }

 private:
  BOOST_DESCRIBE_CLASS(PreviewCharacterView, (TargetView), (), (), ())
};

/// Gives the character above it up to three targets, so that its timelines can be tried outside a battle.
class MultiTargetPreview final : public Component {
 public:
  /// Finds the character and the targets, of which there is at least one afterwards.
  void Refresh();
  void AddTarget();
  /// The last one stays.
  void RemoveTarget();

 private:
  static constexpr std::size_t MaxPreview = 3;

  Vec3 PositionByAmount(std::size_t amount) const;
  void HandOverTargets();

  float _width = 5;

  Ref<CharacterView> _character;
  std::vector<Ref<TargetView>> _targets;

  BOOST_DESCRIBE_CLASS(MultiTargetPreview, (Component), (), (), (_width))
};

/// Stands in for a character while a scene is laid out. The game shows it only when told to.
class DummyCharacter final : public Component {
  void OnStart() override;

  std::shared_ptr<Mesh> _mesh;
  Color _color;
  bool _showInPlayMode = false;

  BOOST_DESCRIBE_CLASS(DummyCharacter, (Component), (), (), (_mesh, _color, _showInPlayMode))
};

}  // namespace Zendra::Vantorra::Game
