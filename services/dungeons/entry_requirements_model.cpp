/*
 * Turns a dungeon's authored requirements into the entries that the validators judge. Create goes
 * through the requirement fields in a fixed order, which becomes the order of the entries, and
 * adds nothing for a condition that is not set. Each entry pairs a validator id with a display
 * name and, for colours, races, roles and tags, the value itself. No rule is run here.
 */
#include "services/dungeons/entry_requirements_model.h"

#include "commons/collections/lists.h"
#include "commons/enums.h"
#include "services/characters/character_model.h"

namespace Zendra::Vantorra::Game {

// Keeps the order of the model, whatever the order of the ids. The entries are shared and not
// copied, so a later verdict shows in this result too.
EntryRequirementModels EntryRequirementsModel::GetEntries(const std::vector<std::string>& validatorIds) const {
  return Where(_entries, [&](const auto& entry) { return Contains(validatorIds, entry->ValidatorId()); });
}

std::shared_ptr<EntryRequirementsModel> EntryRequirementsModelFactory::Create(const EntryRequirements& requirements) {
  EntryRequirementModels entries;
  const auto add = [&](const char* validatorId, std::string name, EntryRequirementModel::Value value = {}) {
    entries.push_back(std::make_shared<EntryRequirementModel>(validatorId, std::move(name), std::move(value)));
  };
  // A minimum of zero or less adds no entry: a MinimumHeroLevel of 10 gives "Hero Lv 10", and 0
  // gives nothing. The number goes into the text alone, since the rules read it from the
  // requirements.
  const auto addMinimum = [&]<class T>(const char* validatorId, const char* text, T minimum) {
    if (minimum > T{}) add(validatorId, fmt::format(fmt::runtime(text), minimum));
  };
  const auto addTags = [&](const char* validatorId, const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) add(validatorId, tag, tag);
  };

  if (!requirements.DungeonPlayed.empty()) add(ValidatorIds::DungeonPlayed, requirements.DungeonPlayed);
  for (const CharacterColor color : requirements.HeroColors) add(ValidatorIds::Color, EnumName(color), color);
  for (const CharacterRace race : requirements.HeroRaces) add(ValidatorIds::Race, ToPresentation(race), race);
  for (const HeroRole role : requirements.HeroRoles) add(ValidatorIds::Role, EnumName(role), role);
  addMinimum(ValidatorIds::HeroLevel, "Hero Lv {0}", requirements.MinimumHeroLevel);
  addMinimum(ValidatorIds::HeroPower, "Hero Power {0}", requirements.MinimumHeroPower);
  addMinimum(ValidatorIds::Stars, "Stars {0}", requirements.MinimumHeroStars);
  addMinimum(ValidatorIds::PlayerLevel, "Player Lv {0}", requirements.MinimumPlayerLevel);
  addMinimum(ValidatorIds::TeamPower, "Team Power {0}", requirements.MinimumTeamPower);
  addTags(ValidatorIds::TagsAllHeroes, requirements.AllRequiredTagsForAllHeroes);
  addTags(ValidatorIds::TagsAnyHero, requirements.AllRequiredTagsForAnyHero);
  addTags(ValidatorIds::TagsAllHeroes, requirements.AnyRequiredTagsForAllHeroes);
  addTags(ValidatorIds::TagsAnyHero, requirements.AnyRequiredTagsForAnyHero);
  return std::make_shared<EntryRequirementsModel>(requirements, std::move(entries));
}

}  // namespace Zendra::Vantorra::Game
