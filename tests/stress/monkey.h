#pragma once

#include <random>
#include <vector>

#include "foundation/namespaces.h"
#include "tests/support/driver/driver.h"

namespace Zendra::Vantorra::Game::Stress {

/// Taps, drags, holds and goes back without looking at what it does. Most of its aims are widgets, and its frames
/// are of uneven length, so that inputs fall into the middle of every transition.
class Monkey {
 public:
  Monkey(Driver& driver, int seed) : _driver(driver), _random(seed) {}

  /// One input, and the frames that it takes.
  void Act();

 private:
  int Below(std::size_t count) { return static_cast<int>(_random() % count); }
  Vec2 Anywhere();
  Vec2 Aim();
  void RunFrame();

  Driver& _driver;
  std::mt19937 _random;
  Vec2 _lastAim{0};
};

}  // namespace Zendra::Vantorra::Game::Stress
