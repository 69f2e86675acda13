#pragma once

#include <map>
#include <string>

#include "services/characters/character_model.h"
#include "services/dungeons/dungeon_model.h"

namespace Zendra::Vantorra::Game {

class DungeonService;
class ICharacterService;
class IPlayerProfileService;
struct EntryRequirementCheck;

using EntryRequirementValidator = bool (*)(const EntryRequirementCheck&);

/// Judges owned heroes against a dungeon's conditions, each entry by the rule that it names. Null heroes are left out.
class EntryRequirementsValidatorBase {
 public:
  bool Validate(const EntryRequirements& blueprint, const EntryRequirementModel& entry,
                const CharacterModels& characters) const;
  /// Marks each entry, and then the whole list, as fulfilled or not.
  void ValidateRequirements(EntryRequirementsModel& requirements, const CharacterModels& characters) const;

 protected:
  using Registry = std::map<std::string, EntryRequirementValidator>;

  /// `fallback` is the verdict on an entry whose rule is not in the registry.
  EntryRequirementsValidatorBase(DungeonService& dungeonService, IPlayerProfileService& profileService,
                                 Registry validators, bool fallback)
      : _dungeonService(dungeonService),
        _profileService(profileService),
        _validators(std::move(validators)),
        _fallback(fallback) {}

 private:
  DungeonService& _dungeonService;
  IPlayerProfileService& _profileService;
  Registry _validators;
  bool _fallback;
};

/// Judges a whole team.
class DungeonCompositeEntryRequirementsValidator final : public EntryRequirementsValidatorBase {
 public:
  DungeonCompositeEntryRequirementsValidator(DungeonService& dungeonService, IPlayerProfileService& profileService);

  using EntryRequirementsValidatorBase::ValidateRequirements;
  void ValidateRequirements(const DungeonModel& dungeon, const CharacterModels& characters) const;
};

/// Judges whether a hero may stand in the team at all. What concerns the team or the player passes.
class CharacterCompositeEntryRequirementsValidator final : public EntryRequirementsValidatorBase {
 public:
  CharacterCompositeEntryRequirementsValidator(DungeonService& dungeonService, IPlayerProfileService& profileService);

  /// Marks nothing.
  bool FulfillsRequirements(const EntryRequirementsModel& requirements, const CharacterModels& characters) const;
};

/// Fits a team to a dungeon.
class TeamCharactersValidator {
 public:
  static constexpr int MaxNumHeroesInTeam = PlayerTeam::MaxSize;

  TeamCharactersValidator(const ICharacterService& characterService,
                          CharacterCompositeEntryRequirementsValidator requirementsValidator)
      : _characterService(characterService), _requirementsValidator(std::move(requirementsValidator)) {}

  const CharacterCompositeEntryRequirementsValidator& RequirementsValidator() const { return _requirementsValidator; }

  /// Drops the heroes that do not fit, and gives the free places to owned heroes that do.
  CharacterModels Validate(const CharacterModels& teamCharacters, const EntryRequirementsModel& requirements) const;

 private:
  const ICharacterService& _characterService;
  CharacterCompositeEntryRequirementsValidator _requirementsValidator;
};

}  // namespace Zendra::Vantorra::Game
