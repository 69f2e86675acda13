/*
 * Decides whether heroes meet a dungeon's entry conditions. Validate finds the entry's validator
 * id in a registry of functions, bundles the requirements, entry, profile, dungeon service and
 * heroes into one check, and calls the function found. The team registry starts from the hero
 * registry, replaces its colour rule and adds rules about the player and the team. The team
 * validator writes its verdicts into the models, while the character validator only answers.
 * TeamCharactersValidator asks the latter about one hero at a time to refill a team.
 */
#include "services/dungeons/entry_requirement_validators.h"

#include <algorithm>

#include "rules/requirements/entry_rules.h"
#include "services/characters/character_service.h"
#include "services/dungeons/dungeon_service.h"
#include "services/profile/player_profile_service.h"

namespace Zendra::Vantorra::Game {

// What a rule may look at when it judges one entry. All members but Heroes are references, so a
// check must not outlive the call that made it. Heroes is a list of its own, with the nulls
// already taken out, which is why the rules dereference without a test.
struct EntryRequirementCheck {
  const EntryRequirements& Requirements;
  const EntryRequirementModel& Entry;
  const PlayerProfileModel& Profile;
  DungeonService& Dungeons;
  CharacterModels Heroes;

  // Holds for an empty list too, so a rule built on it passes when there are no heroes.
  bool Every(auto holds) const {
    return std::ranges::all_of(Heroes, [&](const auto& hero) { return holds(*hero); });
  }
  // Fails for an empty list, unlike Every, so the colour rules and the any-hero tag rule fail
  // without heroes.
  bool Any(auto holds) const {
    return std::ranges::any_of(Heroes, [&](const auto& hero) { return holds(*hero); });
  }
};

namespace {

/// A team needs a hero of each listed colour.
bool ColorEntryRequirementValidator(const EntryRequirementCheck& check) {
  // Each listed colour is an entry of its own. With two colours listed, a team that has only one
  // of them fulfils one entry and fails the other, and so fails the whole list.
  return check.Any(
      [&](const CharacterModel& hero) { return hero.Blueprint().BaseColor == check.Entry.GetValue<CharacterColor>(); });
}

/// A single hero needs one of them.
bool ListedColorEntryRequirementValidator(const EntryRequirementCheck& check) {
  // Reads the whole list and not the entry's own colour: with two colours listed, a hero of either
  // one passes both entries. Going by the entry's colour would shut out every hero, since each has
  // a single BaseColor.
  return check.Any(
      [&](const CharacterModel& hero) { return Contains(check.Requirements.HeroColors, hero.Blueprint().BaseColor); });
}

bool DungeonPlayedEntryRequirementValidator(const EntryRequirementCheck& check) {
  const std::string& dungeonId = check.Requirements.DungeonPlayed;
  // An empty id counts as played. Otherwise a win counts as soon as the cache fill or
  // AddFinishedDungeon has set the record on the other dungeon's model.
  return dungeonId.empty() || check.Dungeons.CreateOrGet(dungeonId)->HasBeenPlayed();
}

bool HeroLevelEntryRequirementValidator(const EntryRequirementCheck& check) {
  return check.Every([&](const CharacterModel& hero) { return LevelFulfilledFor(check.Requirements, hero.Owned()); });
}

bool HeroPowerEntryRequirementValidator(const EntryRequirementCheck& check) {
  return check.Every([&](const CharacterModel& hero) { return PowerFulfilledFor(check.Requirements, hero.Owned()); });
}

bool PlayerLevelEntryRequirementValidator(const EntryRequirementCheck& check) {
  return LevelFulfilledFor(check.Requirements, check.Profile.Loaded());
}

bool RaceEntryRequirementValidator(const EntryRequirementCheck& check) {
  // Race and role are judged from the whole requirements and not from the entry's value, so all
  // race entries of a dungeon share one verdict, and so do all role entries.
  return check.Every(
      [&](const CharacterModel& hero) { return RaceFulfilledFor(check.Requirements, hero.Blueprint()); });
}

bool RoleEntryRequirementValidator(const EntryRequirementCheck& check) {
  return check.Every(
      [&](const CharacterModel& hero) { return RoleFulfilledFor(check.Requirements, hero.Blueprint()); });
}

bool StarsEntryRequirementValidator(const EntryRequirementCheck& check) {
  return check.Every([&](const CharacterModel& hero) { return StarsFulfilledFor(check.Requirements, hero.Owned()); });
}

bool TagsAllHeroesEntryRequirementValidator(const EntryRequirementCheck& check) {
  // The tag comes from the entry, so an entry under this id must hold a string, or GetValue
  // throws.
  return check.Every(
      [&](const CharacterModel& hero) { return HasTag(hero.Blueprint(), check.Entry.GetValue<std::string>()); });
}

bool TagsAnyHeroEntryRequirementValidator(const EntryRequirementCheck& check) {
  return check.Any(
      [&](const CharacterModel& hero) { return HasTag(hero.Blueprint(), check.Entry.GetValue<std::string>()); });
}

bool TeamPowerEntryRequirementValidator(const EntryRequirementCheck& check) {
  // A team whose combined power equals the minimum passes.
  return ICharacterService::CalculateCombinedPower(check.Heroes) >= check.Requirements.MinimumTeamPower;
}

// The rules that can be judged for one hero alone. An id left out here, such as TeamPower, gets
// the fallback, which is true for the character validator.
std::map<std::string, EntryRequirementValidator> HeroValidators() {
  return {{ValidatorIds::Color, ListedColorEntryRequirementValidator},
          {ValidatorIds::HeroLevel, HeroLevelEntryRequirementValidator},
          {ValidatorIds::HeroPower, HeroPowerEntryRequirementValidator},
          {ValidatorIds::Race, RaceEntryRequirementValidator},
          {ValidatorIds::Role, RoleEntryRequirementValidator},
          {ValidatorIds::Stars, StarsEntryRequirementValidator},
          {ValidatorIds::TagsAllHeroes, TagsAllHeroesEntryRequirementValidator},
          {ValidatorIds::TagsAnyHero, TagsAnyHeroEntryRequirementValidator}};
}

std::map<std::string, EntryRequirementValidator> TeamValidators() {
  auto validators = HeroValidators();
  // Plain assignment replaces the rule copied from HeroValidators; insert or emplace would keep
  // the old one.
  validators[ValidatorIds::Color] = ColorEntryRequirementValidator;
  validators[ValidatorIds::DungeonPlayed] = DungeonPlayedEntryRequirementValidator;
  validators[ValidatorIds::PlayerLevel] = PlayerLevelEntryRequirementValidator;
  validators[ValidatorIds::TeamPower] = TeamPowerEntryRequirementValidator;
  return validators;
}

}  // namespace

bool EntryRequirementsValidatorBase::Validate(const EntryRequirements& blueprint, const EntryRequirementModel& entry,
                                              const CharacterModels& characters) const {
  const auto validator = _validators.find(entry.ValidatorId());
  // A TeamPower entry is not in the hero registry, so the character validator lets it pass. The
  // team validator's fallback is false, so a new id that is missing from TeamValidators keeps its
  // dungeon closed.
  if (validator == _validators.end()) return _fallback;
  return validator->second(
      {blueprint, entry, _profileService.PlayerProfileModel(), _dungeonService, WithoutAbsent(characters)});
}

void EntryRequirementsValidatorBase::ValidateRequirements(EntryRequirementsModel& requirements,
                                                          const CharacterModels& characters) const {
  // The blueprint is dereferenced only inside the loop. A default model has no blueprint, but it
  // has no entries either.
  for (const auto& entry : requirements.Entries())
    entry->SetIsFulfilled(Validate(*requirements.Blueprint(), *entry, characters));
  // Must follow the loop, since it reads the flags set there. A list without entries comes out
  // fulfilled.
  requirements.SetIsFulfilled(std::ranges::all_of(requirements.Entries(), &EntryRequirementModel::IsFulfilled));
}

DungeonCompositeEntryRequirementsValidator::DungeonCompositeEntryRequirementsValidator(
    DungeonService& dungeonService, IPlayerProfileService& profileService)
    : EntryRequirementsValidatorBase(dungeonService, profileService, TeamValidators(), /*fallback=*/false) {}

void DungeonCompositeEntryRequirementsValidator::ValidateRequirements(const DungeonModel& dungeon,
                                                                      const CharacterModels& characters) const {
  // A dungeon without a requirements model is passed over, and its CanEnter stays false.
  if (dungeon.Requirements()) ValidateRequirements(*dungeon.Requirements(), characters);
}

CharacterCompositeEntryRequirementsValidator::CharacterCompositeEntryRequirementsValidator(
    DungeonService& dungeonService, IPlayerProfileService& profileService)
    : EntryRequirementsValidatorBase(dungeonService, profileService, HeroValidators(), /*fallback=*/true) {}

bool CharacterCompositeEntryRequirementsValidator::FulfillsRequirements(const EntryRequirementsModel& requirements,
                                                                        const CharacterModels& characters) const {
  return std::ranges::all_of(requirements.Entries(), [&](const auto& entry) {
    return Validate(*requirements.Blueprint(), *entry, characters);
  });
}

CharacterModels TeamCharactersValidator::Validate(const CharacterModels& teamCharacters,
                                                  const EntryRequirementsModel& requirements) const {
  // Tests each hero as a list of one, so that no hero can meet a condition on behalf of another.
  const auto fits = [&](const std::shared_ptr<CharacterModel>& hero) {
    return _requirementsValidator.FulfillsRequirements(requirements, {hero});
  };
  // The members that fit stay in front and keep their order.
  CharacterModels team = Where(WithoutAbsent(teamCharacters), fits);
  for (const auto& hero : _characterService.GetAll()) {
    // Contains keeps a present member from being added twice. With two places free, the first two
    // unlocked heroes that fit, in the order of GetAll, take them; strength plays no part.
    if (std::ssize(team) < MaxNumHeroesInTeam && hero->IsUnlocked() && !Contains(team, hero) && fits(hero))
      team.push_back(hero);
  }
  return team;
}

}  // namespace Zendra::Vantorra::Game
