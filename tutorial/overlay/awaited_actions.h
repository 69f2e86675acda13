#pragma once

#include "services/ftue/ftue_service.h"

namespace Zendra::Vantorra::Game::Tutorial {

/// Whether the behaviour is a wait for a card or an ability, and this is what it waits for.
bool IsAwaitedBy(const FtueStepBehaviour& behaviour, const FtueParameter& parameter);

}  // namespace Zendra::Vantorra::Game::Tutorial
