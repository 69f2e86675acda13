/*
 * Describes an ability as plain data: its figures and categories, a graph of effect nodes, and
 * variables whose constants change with the level. Nodes refer to each other by id, and constants
 * stay text until a caller asks for a type. Each type is followed by a description for
 * Boost.Describe that lists its members by hand, so a new field or enumerator has to be added
 * there too, or code that walks the descriptions won't see it.
 */
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

#include "commons/convert.h"
#include "commons/guid.h"
#include "commons/repositories/repository_item.h"
#include "rules/characters/character_color.h"
#include "rules/characters/stats.h"

namespace Zendra::Vantorra {

enum class AbilityBehaviour { Debuff, Buff };
BOOST_DESCRIBE_ENUM(AbilityBehaviour, Debuff, Buff)

enum class AbilityType { Active, Passive, Landing, Special };
BOOST_DESCRIBE_ENUM(AbilityType, Active, Passive, Landing, Special)

enum class AbilitySubType { Attack, Heal, Spell, Defensive };
BOOST_DESCRIBE_ENUM(AbilitySubType, Attack, Heal, Spell, Defensive)

/// A constant of an ability's graph, kept as text.
struct AbilityNodeData {
  std::optional<std::string> Value;

  template <class T>
  static AbilityNodeData From(const T& value) {
    // Goes through JSON, so T must be something ToJson accepts and whose result FromJson can read
    // as optional text.
    return {FromJson<std::optional<std::string>>(ToJson(value))};
  }

  template <class T>
  T GetValue() const {
    // Passes on the optional itself, so an absent value is left for ConvertTo to deal with.
    return ConvertTo<T>(Value);
  }

  template <class T>
  std::optional<T> TryGetValue() const {
    return TryConvertTo<T>(Value);
  }
};
BOOST_DESCRIBE_STRUCT(AbilityNodeData, (), (Value))

/// One step of an ability's effect graph. `Controller` names its kind.
struct AbilityNode {
  Guid Id;
  // No list and an empty list are different states here, so test the optional before going through
  // it. Links are ids rather than pointers and so survive copying the ability or growing its node
  // list.
  std::optional<std::vector<Guid>> OutputNodes;
  std::optional<std::vector<Guid>> InputNodes;
  std::optional<AbilityNodeData> AssignedValue;
  std::string Controller;
};
BOOST_DESCRIBE_STRUCT(AbilityNode, (), (Id, OutputNodes, InputNodes, AssignedValue, Controller))

struct AbilityVariableLevel {
  // The level is stored with its data and nothing here ties it to the place in the list, so look
  // entries up by this number, not by index.
  int Level = 0;
  AbilityNodeData Data;
};
BOOST_DESCRIBE_STRUCT(AbilityVariableLevel, (), (Level, Data))

/// A constant of the graph that depends on the ability's level.
struct AbilityVariable {
  Guid Id;
  std::string Name;
  std::vector<AbilityVariableLevel> Levels;
};
BOOST_DESCRIBE_STRUCT(AbilityVariable, (), (Id, Name, Levels))

struct Ability : RepositoryItemBase<> {
  std::string Name;
  std::string Description;
  int InitialCooldown = 0;
  int Cooldown = 0;
  bool ShouldBreakStealth = false;
  // A newly made ability counts as a debuff on health, so IsDebuff and IsHealthAbility are true
  // before anything is filled in.
  AbilityBehaviour Behaviour = AbilityBehaviour::Debuff;
  AbilityType Type = AbilityType::Active;
  AbilitySubType SubType = AbilitySubType::Attack;
  Stat MainAffectedStat = Stat::Health;
  CharacterColor MainAffectedColor = CharacterColor::None;
  std::vector<AbilityNode> Nodes;
  std::vector<AbilityVariable> Variables;
  std::vector<std::string> LevelDescriptions;

  bool IsBuff() const { return Behaviour == AbilityBehaviour::Buff; }
  // The opposite of IsBuff only while the enumeration has two values; with a third, both could be
  // false.
  bool IsDebuff() const { return Behaviour == AbilityBehaviour::Debuff; }
  bool IsHealthAbility() const { return MainAffectedStat == Stat::Health; }
};
BOOST_DESCRIBE_STRUCT(Ability, (RepositoryItemBase<>),
                      (Name, Description, InitialCooldown, Cooldown, ShouldBreakStealth, Behaviour, Type, SubType,
                       MainAffectedStat, MainAffectedColor, Nodes, Variables, LevelDescriptions))

}  // namespace Zendra::Vantorra
