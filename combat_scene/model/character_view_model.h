#pragma once

#include <string>

#include "combat_scene/model/namespaces.h"
#include "commons/math/fixed_point.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// A character with made-up health, for trying out views without a battle.
struct CharacterViewModel {
  void RefreshHealth() { CurrentHitPoints -= FixedPoint(25); }

  FixedPoint HitPoints;
  FixedPoint CurrentHitPoints;
  std::string AssetsId;
};

struct CharacterViewModelFactory {
  static constexpr FixedPoint CharacterStartingHealth{100};

  static CharacterViewModel Create(std::string assetsId) {
    return {CharacterStartingHealth, CharacterStartingHealth, std::move(assetsId)};
  }
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
