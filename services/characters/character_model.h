#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/characters/character.h"
#include "rules/combatants/combatant.h"
#include "services/model.h"

namespace Zendra::Vantorra::Game {

/// A hero or an enemy, with the player's own copy of it once it is unlocked.
class CharacterModel : public BlueprintModel<Character> {
 public:
  static constexpr int MaxStarRank = 7;

  CharacterModel(Guid id, Shared<Character> blueprint, Shared<Vantorra::PlayerCombatant> combatant = nullptr)
      : BlueprintModel(id, std::move(blueprint)), _combatant(std::move(combatant)) {}

  /// Null while the hero is locked.
  const Shared<Vantorra::PlayerCombatant>& PlayerCombatant() const { return _combatant; }
  void SetPlayerCombatant(Shared<Vantorra::PlayerCombatant> combatant) {
    Assign(_combatant, std::move(combatant), PlayerCombatantChanged);
  }
  /// The same record; an invalid-operation error while the hero is locked.
  const Vantorra::PlayerCombatant& Owned() const;

  bool IsUnlocked() const { return _combatant != nullptr; }
  bool IsHero() const { return HasBlueprint() && Blueprint().HeroAttributes; }

  ValueChangedCallback<Shared<Vantorra::PlayerCombatant>> PlayerCombatantChanged;

 private:
  Shared<Vantorra::PlayerCombatant> _combatant;
};

using CharacterModels = std::vector<std::shared_ptr<CharacterModel>>;

/// Leaves out the empty slots of a team.
CharacterModels WithoutAbsent(CharacterModels characters);

std::string ToPresentation(CharacterRace race);

}  // namespace Zendra::Vantorra::Game
