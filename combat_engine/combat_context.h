#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commons/guid.h"

namespace Zendra::Vantorra::Combat {

/// What a battle starts from. The client fills in the first two fields, the server the last two.
struct CombatContext {
  std::optional<std::string> DungeonId;
  Guid PlayerTeamId;
  std::optional<std::int32_t> Seed;
  std::optional<std::string> Signature;

  bool operator==(const CombatContext&) const = default;
};
BOOST_DESCRIBE_STRUCT(CombatContext, (), (DungeonId, PlayerTeamId, Seed, Signature))

/// A won battle as the server gets it: every action of both sides, and the signature of its start.
template <class TAction>
struct CombatResult {
  std::vector<TAction> Actions;
  std::optional<std::string> Signature;

  bool operator==(const CombatResult&) const = default;
  BOOST_DESCRIBE_CLASS(CombatResult, (), (Actions, Signature), (), ())
};

}  // namespace Zendra::Vantorra::Combat
