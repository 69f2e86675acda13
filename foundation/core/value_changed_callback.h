#pragma once

#include "commons/event.h"

namespace Zendra::Vantorra::Game {

/// How a model announces that a property has changed: (previous, current).
template <class T>
using ValueChangedCallback = Event<const T&, const T&>;

}  // namespace Zendra::Vantorra::Game
