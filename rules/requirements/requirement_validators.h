/*
 * Declares one interface for entry checks and a class for each kind of condition. All validators
 * take the same three arguments and use what they need, so they can sit in one list and run
 * without the caller knowing their types. `CompositeRequirementValidator` implements that
 * interface over such a list and can stand wherever a single validator is expected. Validators
 * that need stored data hold references to repositories they do not own.
 */
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "rules/blueprint_repositories.h"
#include "rules/player_repositories.h"
#include "rules/requirements/validation_error.h"

namespace Zendra::Vantorra {

/// Checks one kind of entry condition. No errors means that it holds.
class IRequirementValidator {
 public:
  // Lists own their validators through pointers to this base, so destroying one through the base
  // needs a virtual destructor.
  virtual ~IRequirementValidator() = default;
  virtual ValidationErrors Verify(const EntryRequirements& requirements, std::span<const PlayerCombatant> team,
                                  const PlayerProfile& player) const = 0;
};

using RequirementValidators = std::vector<std::unique_ptr<IRequirementValidator>>;

/// One of each validator below, in their order.
RequirementValidators CreateAllRequirementValidators(IReadOnlyCharacterRepository& characters,
                                                     IDungeonFinishedRepository& finishedDungeons);

// Reports each hero separately: if two heroes out of three are below the level, `Verify` returns
// two errors.
class HeroLevelValidator final : public IRequirementValidator {
 public:
  ValidationErrors Verify(const EntryRequirements& requirements, std::span<const PlayerCombatant> team,
                          const PlayerProfile& player) const override;
};

// Looks at the power of single heroes; `MinimumTeamPowerValidator` covers the team's power.
class HeroPowerValidator final : public IRequirementValidator {
 public:
  ValidationErrors Verify(const EntryRequirements& requirements, std::span<const PlayerCombatant> team,
                          const PlayerProfile& player) const override;
};

class HeroStarRatingValidator final : public IRequirementValidator {
 public:
  ValidationErrors Verify(const EntryRequirements& requirements, std::span<const PlayerCombatant> team,
                          const PlayerProfile& player) const override;
};

// Judges the colour of the combatant itself, not of its blueprint, so unlike the role and race
// checks it needs no repository.
class HeroColorValidator final : public IRequirementValidator {
 public:
  ValidationErrors Verify(const EntryRequirements& requirements, std::span<const PlayerCombatant> team,
                          const PlayerProfile& player) const override;
};

/// Checks what the heroes' blueprints decide: role, race and tags.
class CharacterValidator final : public IRequirementValidator {
 public:
  explicit CharacterValidator(IReadOnlyCharacterRepository& characters) : _characters(characters) {}
  ValidationErrors Verify(const EntryRequirements& requirements, std::span<const PlayerCombatant> team,
                          const PlayerProfile& player) const override;

 private:
  // Borrowed, so the repository must live at least as long as this validator.
  IReadOnlyCharacterRepository& _characters;
};

class MinimumPlayerLevelValidator final : public IRequirementValidator {
 public:
  ValidationErrors Verify(const EntryRequirements& requirements, std::span<const PlayerCombatant> team,
                          const PlayerProfile& player) const override;
};

// Judges the team as a unit, so it gives at most one error and names no hero.
class MinimumTeamPowerValidator final : public IRequirementValidator {
 public:
  ValidationErrors Verify(const EntryRequirements& requirements, std::span<const PlayerCombatant> team,
                          const PlayerProfile& player) const override;
};

// Demands that the player finished a given dungeon and that the delay in hours since then has run
// out.
class DungeonFinishedValidator final : public IRequirementValidator {
 public:
  explicit DungeonFinishedValidator(IDungeonFinishedRepository& finishedDungeons)
      : _finishedDungeons(finishedDungeons) {}
  ValidationErrors Verify(const EntryRequirements& requirements, std::span<const PlayerCombatant> team,
                          const PlayerProfile& player) const override;

 private:
  // Borrowed as well; it is queried anew on each check that names a dungeon, so a fresh win counts
  // without rebuilding the validator.
  IDungeonFinishedRepository& _finishedDungeons;
};

// Depends on the clock: the same arguments can fail now and pass later.
class DateTimeMustHavePassedValidator final : public IRequirementValidator {
 public:
  ValidationErrors Verify(const EntryRequirements& requirements, std::span<const PlayerCombatant> team,
                          const PlayerProfile& player) const override;
};

class CompositeRequirementValidator final : public IRequirementValidator {
 public:
  // Taken by value and moved, because a list of unique pointers cannot be copied. A caller with a
  // named list has to move it in.
  explicit CompositeRequirementValidator(RequirementValidators validators) : _validators(std::move(validators)) {}
  ValidationErrors Verify(const EntryRequirements& requirements, std::span<const PlayerCombatant> team,
                          const PlayerProfile& player) const override;

 private:
  // Each entry is dereferenced without a check, so none may be null.
  RequirementValidators _validators;
};

}  // namespace Zendra::Vantorra
