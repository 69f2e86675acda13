#pragma once

#include <vector>

#include "foundation/namespaces.h"
#include "platform/animation/animation_controller.h"
#include "platform/graphics/renderers/mesh_renderer.h"

namespace Zendra::Vantorra::Game {

/// Shows a part of a model only in the other edition of the game.
class CharacterHornView final : public Component {
  void OnWake() override;

  Ref<SceneObject> _hornSceneObject;

  BOOST_DESCRIBE_CLASS(CharacterHornView, (Component), (), (), (_hornSceneObject))
};

/// Sets "RandomCycleOffset" on entering a state, so that figures do not idle in step.
class SetRandomCycleOffset final : public StateHook {
  void OnEnter(AnimationController& controller) override;

  BOOST_DESCRIBE_CLASS(SetRandomCycleOffset, (StateHook), (), (), ())
};

/// Every few frames, draws "RandomNumber" anew for the controllers on and below its object.
class SetRandomNumberOnAnimator final : public Component {
  void OnStart() override;
  void OnUpdate() override;

  int _framesToWait = 0;

  std::vector<Ref<AnimationController>> _animators;

  BOOST_DESCRIBE_CLASS(SetRandomNumberOnAnimator, (Component), (), (), (_framesToWait))
};

/// Gives plain meshes the animated shape of a skin with the same vertices.
class MeshTransfer final : public Component {
  void OnUpdate() override;

  Ref<SkinnedMeshRenderer> _from;
  std::vector<Ref<MeshRenderer>> _to;

  BOOST_DESCRIBE_CLASS(MeshTransfer, (Component), (), (), (_from, _to))
};

class ToggleStaticAtRuntime final : public Component {
  void OnWake() override;

  bool _shouldBeStatic = false;

  BOOST_DESCRIBE_CLASS(ToggleStaticAtRuntime, (Component), (), (), (_shouldBeStatic))
};

}  // namespace Zendra::Vantorra::Game
