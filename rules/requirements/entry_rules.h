/*
 * Declares the tests that compare entry conditions with one hero, one character, a whole team or
 * the player, along with the functions that supply the conditions and the tag lists. The tests
 * answer only yes or no; the requirement validators call them and word the reason for a refusal.
 */
#pragma once

#include <optional>
#include <span>

#include "rules/blueprint_repositories.h"
#include "rules/characters/character_tags.h"
#include "rules/combatants/combatant.h"
#include "rules/players/player_profile.h"

namespace Zendra::Vantorra {

/// The shared record that the dungeon names, with the dungeon's own conditions laid over it. None when it names none.
std::optional<EntryRequirements> GetEntryRequirements(IReadOnlyEntryRequirementsRepository& repository,
                                                      const Dungeon& dungeon);

// The hero tests must keep this exact signature, because `VerifyEachHero` receives them as plain
// function pointers.
bool LevelFulfilledFor(const EntryRequirements& requirements, const PlayerCombatant& hero);
bool PowerFulfilledFor(const EntryRequirements& requirements, const PlayerCombatant& hero);
bool StarsFulfilledFor(const EntryRequirements& requirements, const PlayerCombatant& hero);
bool ColorFulfilledFor(const EntryRequirements& requirements, const PlayerCombatant& hero);
bool RoleFulfilledFor(const EntryRequirements& requirements, const Character& character);
bool RaceFulfilledFor(const EntryRequirements& requirements, const Character& character);
// Overloads the hero test of the same name: the type of the second argument decides whose level is
// judged.
bool LevelFulfilledFor(const EntryRequirements& requirements, const PlayerProfile& player);
bool PowerFulfilledFor(const EntryRequirements& requirements, std::span<const PlayerCombatant> team);
/// Never true of an empty team.
bool TagsFulfilledFor(const EntryRequirements& requirements, std::span<const Shared<Character>> characters);

TagList GetRequiredTags(const EntryRequirements& requirements);
TagList FulfilledTagsFor(const EntryRequirements& requirements, const Character& character);
TagList FulfilledTagsFor(const EntryRequirements& requirements, std::span<const Shared<Character>> characters);

}  // namespace Zendra::Vantorra
