/*
 * Places each character on its own stand before the studio camera, swaps a configured shader on
 * its meshes and lets the stand grow from nothing. Afterwards the combat scene is made active, if
 * it is found.
 */
#include "combat_screen/results/victory_render_environment.h"

#include "foundation/scenes/scene_names.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/scene/world.h"
#include "platform/tween/pose_tweens.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(VictoryRenderEnvironment);

void VictoryRenderEnvironment::SetCharacters(
    const std::vector<std::shared_ptr<ICharacterPresentation>>& characterPresentations) {
  for (std::size_t i = 0; i < characterPresentations.size(); ++i) {
    ICharacterPresentation& character = *characterPresentations[i];
    // More characters than positions throws std::out_of_range; with fewer, the spare positions
    // stay as they are.
    const auto& position = _positions.at(i);
    character.Show(true, false);
    character.SetParent(position);
    character.SetRotation(false, true);
    ReplaceShaders(*character.Transform());

    // Finishes a growth still under way before the scale is read; otherwise a repeated call would
    // take a half-grown size as the full one.
    CompleteTweens(position);
    const Vec3 scale = position->LocalScale();
    position->SetLocalScale(Vec3(0));
    // The third character, index 2, grows from 0.3 to 0.55 s.
    TweenScale(position, scale, 0.25f).After(static_cast<float>(i) * 0.15f);
  }
  auto& world = SystemOf<World>();
  if (const auto battle = world.FindScene(SceneNames::GetCorrectCombatScene())) world.SetActiveScene(*battle);
}

void VictoryRenderEnvironment::ReplaceShaders(SceneObject& model) const {
  if (!_shaderToReplace || !_shaderToReplaceWith) return;
  for (const auto& mesh : model.GetComponentsInChildren<SkinnedMeshRenderer>()) {
    // Shaders are compared by name, so a different shader object with the same name is replaced
    // too.
    for (const auto& material : mesh->OwnMaterials()) {
      if (material->GetShader()->ShaderName() == _shaderToReplace->ShaderName())
        material->SetShader(_shaderToReplaceWith);
    }
  }
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
