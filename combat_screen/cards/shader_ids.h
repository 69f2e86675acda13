/*
 * Names the shader properties and shaders that the cards use, so that the strings stand in one
 * place. The property ids are shared constants, while the shaders are functions that search by
 * name on each call.
 */
#pragma once

#include <memory>

#include "combat_scene/model/namespaces.h"
#include "platform/graphics/shader.h"
#include "platform/graphics/shader_values.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace ShaderIDs {

inline std::shared_ptr<Shader> CharacterCard() { return Shader::Find("Hidden/Character Card"); }

inline const PropertyId StencilRef("_StencilRef");
inline const PropertyId StencilComp("_StencilComp");
inline const PropertyId StencilOp("_StencilOp");
inline const PropertyId Element("_Element");
inline const PropertyId Color("_Color");
inline const PropertyId MarkerLeft("_MarkerLeft");
inline const PropertyId MarkerRight("_MarkerRight");
inline const PropertyId Brightness("_Brightness");
inline const PropertyId Grayscale("_Grayscale");

}  // namespace ShaderIDs

namespace ShaderReferences {

// `CardView::SetStencilProperties` recognises the mask by this shader, and fetches it once before
// its loops.
inline std::shared_ptr<Shader> CardStencilMask() { return Shader::Find("Hidden/CardStencilMask"); }
inline std::shared_ptr<Shader> CardBackground() { return Shader::Find("Hidden/CardBackground"); }
inline std::shared_ptr<Shader> CardContent() { return Shader::Find("Hidden/CardContent"); }

}  // namespace ShaderReferences

}  // namespace Zendra::Vantorra::Game::Core::Combats
