/*
 * Checks that the status effects laid by the abilities in the server's records have entries in the
 * status effect settings. The rule joins the list at static initialization and runs after the
 * bundles are open, since it loads settings from them. It gathers the missing entries before it
 * throws, so one message names them together.
 */
#include <fmt/format.h>

#include <set>

#include "combat_scene/model/status_effects_settings.h"
#include "commons/json/json.h"
#include "commons/system/files.h"
#include "platform/assets/assets.h"
#include "rules/characters/ability.h"
#include "tools/content_checker/content_rule.h"
#include "tools/game_data/graphs/graph_builder.h"

namespace Zendra::Vantorra::Tools {
namespace {

using namespace Game;

// The battle screen names each effect, and explains it, from its entry; without one it shows a blank.
void CheckStatusEffects() {
  const auto records = Engine::Current().Options().ContentFolder / "server" / "records" / "abilities.json";
  const auto settings = Core::Combats::StatusEffectsSettingsLoader().Load();
  // An ability that lays the same unknown effect twice gives one line here.
  std::set<std::string> unknown;
  for (const Ability& ability : FromJsonText<std::vector<Ability>>(ReadFile(records))) {
    for (const std::string& id : Authoring::StatusEffectIds(ability)) {
      if (!settings->Find(id)) unknown.insert(fmt::format("{} lays the status effect {}", ability.Name, id));
    }
  }
  if (!unknown.empty()) {
    throw ContentException(
        fmt::format("Settings/StatusEffectsSettings has no entry where {}", fmt::join(unknown, "\n       ")));
  }
}

[[maybe_unused]] const bool IsRegistered = RegisterContentRule(CheckStatusEffects);

}  // namespace
}  // namespace Zendra::Vantorra::Tools
