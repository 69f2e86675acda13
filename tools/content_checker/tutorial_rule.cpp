/*
 * Checks the steps of both tutorials against the names that the game really has, and checks that a
 * new player can take the battles that the steps force. GatherNames collects tags from the view
 * templates, and characters, abilities and dungeons from the server's records. CheckTutorial then
 * passes each step to the step checks with those names, and each forced battle to
 * NewPlayerBattles. Faults from both tutorials go into one exception.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "commons/json/json.h"
#include "commons/system/files.h"
#include "foundation/loaders/ability_icons_loader.h"
#include "platform/assets/assets.h"
#include "rules/characters/character.h"
#include "rules/world/island.h"
#include "screens/heroes/hero_collection_list.h"
#include "tools/content_checker/content_rule.h"
#include "tools/game_data/checks/new_player_battles.h"
#include "tutorial/checks/step_checks.h"

namespace Zendra::Vantorra::Tools {
namespace {

using namespace Game;

std::filesystem::path RecordsFolder() { return Engine::Current().Options().ContentFolder / "server" / "records"; }

// T has to match the records in the file, which is read as one JSON list of T.
template <class T>
std::vector<T> ReadRecords(const char* file) {
  return FromJsonText<std::vector<T>>(ReadFile(RecordsFolder() / file));
}

bool IsForcedBattle(const FtueStepBehaviour& behaviour) {
  return behaviour.Type == FtueStepBehaviourType::ForceGoToCombat ||
         behaviour.Type == FtueStepBehaviourType::ForceGoToFtueCombat;
}

Tutorial::KnownNames GatherNames() {
  Tutorial::KnownNames known;
  auto templates = SystemOf<Assets>().List("UI/Views");
  // The tutorial's own scene is not under UI/Views, so it is added by hand for its tags to be
  // known.
  templates.emplace_back("Scenes/Ftue");
  for (const auto& path : templates) {
    if (IsOnlyInherited(path)) continue;
    // Among::All takes in inactive objects too, since a step may point at something that is shown
    // only later.
    LoadTemplate(path)->Walk(Among::All, [&](SceneObject& object) {
      known.Tags.insert(object.Tag());
      return true;
    });
  }
  for (const auto& character : ReadRecords<Character>("characters.json")) {
    known.Characters.insert(character.Id);
    // These tags are made up from a prefix and the hero's asset id, so the walk over the templates
    // cannot be relied on to find them.
    if (character.HeroAttributes) known.Tags.insert(Screens::HeroCollectionListItem::TagPrefix + character.AssetId);
    for (const auto type : {AbilityType::Active, AbilityType::Passive, AbilityType::Landing}) {
      // The map leads from an ability to its owner. If two characters list the same ability, the
      // later record is the one kept.
      for (const Guid& ability : GetAbilityIds(character, type)) known.Abilities[ability] = character.Id;
    }
  }
  for (const auto& island : ReadRecords<Island>("islands.json")) {
    for (const auto& dungeon : island.MapNodeIds) known.Dungeons[dungeon] = island.Id;
  }
  return known;
}

void CheckTutorial() {
  const auto known = GatherNames();
  // Built once and used for the forced battles of both tutorials.
  Authoring::NewPlayerBattles battles(RecordsFolder());
  std::vector<std::string> faults;
  for (const char* path : {FtueStepsLoader::ResourceName, FtueStepsSolmaraLoader::ResourceName}) {
    // One loader class reads both resources, as the path given to it decides which.
    const auto steps = FtueStepsLoader(path).Load();
    for (const FtueStep& step : steps->Steps) {
      for (const auto& fault : Tutorial::FindFaults(step, known)) faults.push_back(fmt::format("{}: {}", path, fault));
      // The tutorial opens with such a battle, before the player has had a chance to change anything.
      for (const FtueStepBehaviour& battle : step.BehaviourList | std::views::filter(IsForcedBattle)) {
        std::vector<Guid> characters;
        for (const NamedId& id : {battle.Combatant1Id, battle.Combatant2Id, battle.Combatant3Id, battle.Combatant4Id}) {
          // Empty places are dropped, so a step that names two of four combatants gives a list of
          // two.
          if (!id.IsEmpty()) characters.push_back(id);
        }
        if (const auto fault = battles.FindFault(battle.DungeonId, characters)) {
          faults.push_back(fmt::format("{}: step \"{}\": {}", path, step.Id, *fault));
        }
      }
    }
  }
  if (!faults.empty()) throw ContentException(fmt::to_string(fmt::join(faults, "\n       ")));
}

[[maybe_unused]] const bool IsRegistered = RegisterContentRule(CheckTutorial);

}  // namespace
}  // namespace Zendra::Vantorra::Tools
