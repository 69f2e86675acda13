/*
 * Plain stat values that start at zero; Speed alone is whole.
 */
#pragma once

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

struct FoundationStats {
  float Power = 0;
  float Spirit = 0;
  float Defense = 0;
  int Speed = 0;
  float HitPoints = 0;
  float Critical = 0;
};

}  // namespace Zendra::Vantorra::Game
