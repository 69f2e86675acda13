#pragma once

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Combat {}

// The battle's scene and screen use the engine's names without a prefix.
namespace Zendra::Vantorra::Game::Core::Combats {
using namespace Combat;
}
