#pragma once

#include <memory>
#include <vector>

#include "combat_scene/model/presented_combatant.h"
#include "platform/graphics/shader.h"
#include "screens/photo_studio/photo_studio.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// Poses the battle's characters in front of a studio's camera.
class VictoryRenderEnvironment final : public Component {
 public:
  std::shared_ptr<RenderTarget> GetTexture(int width, int height) {
    return _camera->CreateRenderTexture(width, height);
  }
  /// One on each position, where they grow into view one after another.
  void SetCharacters(const std::vector<std::shared_ptr<ICharacterPresentation>>& characterPresentations);
  void Show(bool value) { Owner().SetActive(value); }

 private:
  void OnWake() override { _camera->Initialize(_useHdr); }
  void ReplaceShaders(SceneObject& model) const;

  Ref<PhotoStudioCamera> _camera;
  bool _useHdr = false;
  std::vector<Ref<SceneObject>> _positions;
  std::shared_ptr<Shader> _shaderToReplace;
  std::shared_ptr<Shader> _shaderToReplaceWith;

  BOOST_DESCRIBE_CLASS(VictoryRenderEnvironment, (Component), (), (),
                       (_camera, _useHdr, _positions, _shaderToReplace, _shaderToReplaceWith))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
