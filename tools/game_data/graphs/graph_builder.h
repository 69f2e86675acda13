#pragma once

#include <map>
#include <string>
#include <vector>

#include "commons/collections/dictionary.h"
#include "commons/json/json.h"
#include "rules/characters/ability.h"

namespace Zendra::Vantorra::Authoring {

/// Steps that abilities call by name. Its result is that of its last step.
struct Macro {
  std::vector<std::string> Parameters;
  Json Steps;
};
using Macros = std::map<std::string, Macro>;

/// Reads `{"Name(first, second)": [steps]}`.
Macros ReadMacros(const Json& json);

/// An ability's named numbers: one text for each card level, or one for all.
using AbilityValues = Dictionary<std::string, std::vector<std::string>>;

/// Expands the steps into the `Nodes` and `Variables` of the ability, whose `Id` they derive theirs from.
void BuildGraph(Ability& ability, const Json& steps, const AbilityValues& values, const Macros& macros);

/// Whether the graph has a node of this kind.
bool HasNode(const Ability& ability, std::string_view kind);
bool HasConstant(const Ability& ability, std::string_view text);

/// The ids of the status effects that the graph lays, in the order of its nodes. The battle screen looks each up.
std::vector<std::string> StatusEffectIds(const Ability& ability);

}  // namespace Zendra::Vantorra::Authoring
