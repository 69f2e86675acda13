#pragma once

#include "commons/namespaces.h"

namespace Zendra::Vantorra::Platform {}

// The game's code uses the platform's names without a prefix.
namespace Zendra::Vantorra::Game {
using namespace Platform;
}
