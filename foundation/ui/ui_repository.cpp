/*
 * Loads view blueprints, finds them by id and injects dependencies into them and their state
 * factories. The folder's blueprints are appended to the listed ones, so for a duplicate id a
 * listed one wins.
 */
#include "foundation/ui/ui_repository.h"

#include <algorithm>
#include <utility>

#include "foundation/core/adapters.h"
#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(DefaultUiStateFactory);
REGISTER_TYPE(UiBlueprint);
REGISTER_TYPE(UiRepository);

void UiBlueprint::OnLoaded() {
  // A wrong path fails here, while the blueprint loads, rather than when the view is first opened.
  if (!SystemOf<Assets>().ReadFile(TemplatePath + ".json")) {
    throw ContentException("TemplatePath: there is no template \"" + TemplatePath + "\".");
  }
}

std::shared_ptr<const UiBlueprint> UiRepository::Get(UiId id) const {
  const auto entry = std::ranges::find(_uis, id, &UiBlueprint::Id);
  return entry == _uis.end() ? nullptr : *entry;
}

void UiRepository::OnLoaded() {
  if (_folder.empty()) return;
  for (auto& blueprint : SystemOf<Assets>().LoadAll<UiBlueprint>(_folder)) _uis.push_back(std::move(blueprint));
}

void UiRepository::OnInjected() {
  for (const auto& blueprint : _uis) {
    _container->Inject(*blueprint);
    if (blueprint->StateFactory) _container->Inject(*blueprint->StateFactory);
  }
}

}  // namespace Zendra::Vantorra::Game
