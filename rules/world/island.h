/*
 * Describes an island as a plain record that refers to the nodes of its map by id.
 */
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

#include "commons/repositories/repository_item.h"
#include "rules/requirements/requirements.h"

namespace Zendra::Vantorra {

enum class IslandType { Regular, Event };
BOOST_DESCRIBE_ENUM(IslandType, Regular, Event)

struct Island : RepositoryItemBase<std::string> {
  std::string Name;
  std::string Description;
  std::string AssetsId;
  IslandType Type = IslandType::Regular;
  std::vector<std::string> MapNodeIds;
  // When absent, `UnlockRequirementsDispatcher` reports no errors, so the island is open to
  // everyone.
  std::optional<UnlockRequirement> Requirement;
};
BOOST_DESCRIBE_STRUCT(Island, (RepositoryItemBase<std::string>),
                      (Name, Description, AssetsId, Type, MapNodeIds, Requirement))

}  // namespace Zendra::Vantorra
