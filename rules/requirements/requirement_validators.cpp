/*
 * Turns entry conditions into lists of reasons for refusal, where an empty list is a pass. A
 * validator keeps no result between calls: it reads the requirements, asks a rule, a repository or
 * the clock, and returns what it found. `CompositeRequirementValidator` runs a list of validators
 * and joins their errors, so the player learns of all failed conditions at once.
 * `CreateAllRequirementValidators` builds a list that can be handed to it.
 */
#include "rules/requirements/requirement_validators.h"

#include <fmt/format.h>

#include "commons/collections/lists.h"
#include "rules/requirements/entry_rules.h"

namespace Zendra::Vantorra {

namespace {

using HeroRule = bool (*)(const EntryRequirements&, const PlayerCombatant&);

// Runs one rule over the team and gives one error for each hero that fails, in team order; an
// empty team gives none. The type of `holds` also picks the hero version of overloaded names such
// as `LevelFulfilledFor`. `reason` is tied to a single Guid argument, so its placeholder can only
// stand for the hero's id.
ValidationErrors VerifyEachHero(const EntryRequirements& requirements, std::span<const PlayerCombatant> team,
                                HeroRule holds, fmt::format_string<const Guid&> reason) {
  ValidationErrors errors;
  for (const PlayerCombatant& hero : team) {
    if (!holds(requirements, hero)) errors.push_back({fmt::format(reason, hero.Id)});
  }
  return errors;
}

}  // namespace

// The order here is the order in which a composite reports the errors. Two of the validators keep
// references to the repositories passed in, so both repositories must outlive the returned list.
RequirementValidators CreateAllRequirementValidators(IReadOnlyCharacterRepository& characters,
                                                     IDungeonFinishedRepository& finishedDungeons) {
  RequirementValidators validators;
  validators.push_back(std::make_unique<HeroLevelValidator>());
  validators.push_back(std::make_unique<HeroPowerValidator>());
  validators.push_back(std::make_unique<HeroStarRatingValidator>());
  validators.push_back(std::make_unique<HeroColorValidator>());
  validators.push_back(std::make_unique<CharacterValidator>(characters));
  validators.push_back(std::make_unique<MinimumPlayerLevelValidator>());
  validators.push_back(std::make_unique<MinimumTeamPowerValidator>());
  validators.push_back(std::make_unique<DungeonFinishedValidator>(finishedDungeons));
  validators.push_back(std::make_unique<DateTimeMustHavePassedValidator>());
  return validators;
}

ValidationErrors HeroLevelValidator::Verify(const EntryRequirements& requirements,
                                            std::span<const PlayerCombatant> team, const PlayerProfile&) const {
  return VerifyEachHero(requirements, team, LevelFulfilledFor, "Combatant level for {} is too low.");
}

ValidationErrors HeroPowerValidator::Verify(const EntryRequirements& requirements,
                                            std::span<const PlayerCombatant> team, const PlayerProfile&) const {
  return VerifyEachHero(requirements, team, PowerFulfilledFor, "Combatant power for {} is too low.");
}

ValidationErrors HeroStarRatingValidator::Verify(const EntryRequirements& requirements,
                                                 std::span<const PlayerCombatant> team, const PlayerProfile&) const {
  return VerifyEachHero(requirements, team, StarsFulfilledFor, "Combatant star rating for {} is too low.");
}

ValidationErrors HeroColorValidator::Verify(const EntryRequirements& requirements,
                                            std::span<const PlayerCombatant> team, const PlayerProfile&) const {
  return VerifyEachHero(requirements, team, ColorFulfilledFor,
                        "Combatant with id {} does not have the required color.");
}

ValidationErrors CharacterValidator::Verify(const EntryRequirements& requirements,
                                            std::span<const PlayerCombatant> team, const PlayerProfile&) const {
  // Heroes carry only a character id, so the blueprints are fetched in one call before the rules
  // can look at them.
  const auto characters = _characters.GetRange(Select(team, &PlayerCombatant::CharacterId));
  ValidationErrors errors;
  for (const auto& character : characters) {
    // Role and race are tested independently, so one character can add two errors. Both name the
    // character's id, not the hero's.
    if (!RoleFulfilledFor(requirements, *character)) {
      errors.push_back({fmt::format("Character with id {} does not have the required role.", character->Id)});
    }
    if (!RaceFulfilledFor(requirements, *character)) {
      errors.push_back({fmt::format("Character with id {} does not have the required race.", character->Id)});
    }
  }
  // Tags are judged over the whole team, since some conditions need only one hero to match. That
  // is why this stands outside the loop and adds at most one error, without an id.
  if (!TagsFulfilledFor(requirements, characters)) errors.push_back({"Heroes does not have the required tags."});
  return errors;
}

// Passing the player selects the overload for the player's level; the team plays no part.
ValidationErrors MinimumPlayerLevelValidator::Verify(const EntryRequirements& requirements,
                                                     std::span<const PlayerCombatant>,
                                                     const PlayerProfile& player) const {
  if (LevelFulfilledFor(requirements, player)) return {};
  return {{"Player level is too low."}};
}

ValidationErrors MinimumTeamPowerValidator::Verify(const EntryRequirements& requirements,
                                                   std::span<const PlayerCombatant> team, const PlayerProfile&) const {
  if (PowerFulfilledFor(requirements, team)) return {};
  return {{"Team power is too low."}};
}

ValidationErrors DungeonFinishedValidator::Verify(const EntryRequirements& requirements,
                                                  std::span<const PlayerCombatant>, const PlayerProfile& player) const {
  // An empty id asks for no dungeon, so the repository is not queried at all.
  if (requirements.DungeonPlayed.empty()) return {};
  const auto finishedAt = _finishedDungeons.GetFinishedTime(requirements.DungeonPlayed, player.Id);
  // The result is tested before it is dereferenced, as the player may have no finish time. The
  // comparison is strict: with a delay of 24 hours, a finish at 10:00 on Monday still fails at
  // exactly 10:00 on Tuesday and passes right after. A missing finish and one that is too recent
  // lead to the same reason.
  if (finishedAt &&
      *finishedAt < DateTimeProvider::UtcNow() - TimeSpan::FromHours(requirements.DungeonPlayedHoursDelay))
    return {};
  return {{"Player has not finished the required dungeon " + requirements.DungeonPlayed + "."}};
}

ValidationErrors DateTimeMustHavePassedValidator::Verify(const EntryRequirements& requirements,
                                                         std::span<const PlayerCombatant>, const PlayerProfile&) const {
  const auto& moment = requirements.DateTimeMustHavePassed;
  // The moment itself already counts as passed. An absent moment is ruled out first, so the
  // dereference is valid.
  if (!moment || DateTimeProvider::UtcNow() >= *moment) return {};
  return {{fmt::format("The requirement needs to pass {}, which hasn't passed yet", *moment)}};
}

ValidationErrors CompositeRequirementValidator::Verify(const EntryRequirements& requirements,
                                                       std::span<const PlayerCombatant> team,
                                                       const PlayerProfile& player) const {
  ValidationErrors errors;
  // Does not stop at the first failure. Errors are appended in the order of the list, and an empty
  // list of validators lets everyone pass.
  for (const auto& validator : _validators) {
    const ValidationErrors found = validator->Verify(requirements, team, player);
    errors.insert(errors.end(), found.begin(), found.end());
  }
  return errors;
}

}  // namespace Zendra::Vantorra
