#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "combat_scene/model/namespaces.h"
#include "platform/core/math.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// The slots of the deck, from right to left, and when a dragged card changes places with its neighbour.
class GridLayout {
 public:
  static constexpr float MoveThreshold = 0.5f;
  static constexpr float HalfOfCard = 0.5f;

  struct DragStep {
    Vec3 Position;
    /// The neighbour to change places with.
    std::optional<std::size_t> Affected;
  };

  GridLayout(float cardSize, float spaceBetweenCards, float draggingModifier)
      : _cardSize(cardSize), _spaceBetweenCards(spaceBetweenCards), _draggingModifier(draggingModifier) {}

  std::vector<Vec3> GetAllSlotPositions(std::size_t count) const {
    std::vector<Vec3> slots;
    for (float x = GetGridStartPosition(count); slots.size() < count;)
      slots.emplace_back(x -= _cardSize + _spaceBetweenCards, 0, 0);
    return slots;
  }

  /// For the card that has slot `dragIndex` and is now at `position`.
  DragStep GetPositionsWhenDragging(float pointerMovement, Vec3 position, std::size_t dragIndex,
                                    const std::vector<Vec3>& slots) const {
    position.x += pointerMovement * _draggingModifier;
    const float offset = position.x - slots.at(dragIndex).x;
    const bool hasNeighbour = offset > 0 ? dragIndex > 0 : dragIndex + 1 < slots.size();
    const bool isFarEnough = std::abs(offset / (_cardSize + _spaceBetweenCards * HalfOfCard)) > MoveThreshold;
    if (!hasNeighbour || !isFarEnough) return {position, std::nullopt};
    return {position, offset > 0 ? dragIndex - 1 : dragIndex + 1};
  }

 private:
  float GetGridStartPosition(std::size_t count) const {
    const float gaps = count % 2 == 0 ? count : count - 1;
    return (_cardSize * (count + 1) + _spaceBetweenCards * gaps) / 2;
  }

  float _cardSize;
  float _spaceBetweenCards;
  float _draggingModifier;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
