/*
 * Takes editor-only objects out of play when they wake, destroying them unless told otherwise, and
 * gives a template's object its authored active state on saving.
 */
#include "foundation/utilities/authoring.h"

#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(EditorOnly);
REGISTER_TYPE(SetEnableStateOnTemplateSaved);

void EditorOnly::OnLoaded() { Owner().SetTag("EditorOnly"); }

void EditorOnly::OnWake() {
  Owner().SetActive(false);
  if (_destroyOnLoad) Owner().Destroy();
}

void SetEnableStateOnTemplateSaved::OnTemplateSaved() { Owner().SetActive(_enabledOnSave); }

}  // namespace Zendra::Vantorra::Game
