/*
 * Defines what makes a type a map node, and the node types that need little data of their own.
 * Nodes share no virtual interface: `IMapNode` checks at compile time that a type has the right
 * members. Neighbours are linked by id.
 */
#pragma once

#include <boost/describe.hpp>
#include <concepts>
#include <string>
#include <vector>

#include "commons/guid.h"
#include "commons/repositories/repository_item.h"

namespace Zendra::Vantorra {

enum class MapNodeType { Dungeon, Chest, Gate };
// A new enumerator must be listed here too, or code that reads the description will not know it.
BOOST_DESCRIBE_ENUM(MapNodeType, Dungeon, Chest, Gate)

/// A place on an island's map.
template <class T>
concept IMapNode = requires(T node) {
  { node.GetNodeType() } -> std::same_as<MapNodeType>;
  { node.AdjacentNodeIds } -> std::convertible_to<std::vector<std::string>>;
};

struct ChestNode : RepositoryItemBase<std::string> {
  std::vector<std::string> AdjacentNodeIds;
  std::string LootTableId;

  // Static and constexpr, so generic code can learn the kind from the type alone, without a node
  // at hand.
  static constexpr MapNodeType GetNodeType() { return MapNodeType::Chest; }
};
BOOST_DESCRIBE_STRUCT(ChestNode, (RepositoryItemBase<std::string>), (AdjacentNodeIds, LootTableId))

struct GateNode : RepositoryItemBase<std::string> {
  std::vector<std::string> AdjacentNodeIds;

  static constexpr MapNodeType GetNodeType() { return MapNodeType::Gate; }
};
BOOST_DESCRIBE_STRUCT(GateNode, (RepositoryItemBase<std::string>), (AdjacentNodeIds))

struct MapNodeResolved : RepositoryItemBase<> {
  Guid PlayerId;
  std::string MapNodeId;
};
BOOST_DESCRIBE_STRUCT(MapNodeResolved, (RepositoryItemBase<>), (PlayerId, MapNodeId))

}  // namespace Zendra::Vantorra
