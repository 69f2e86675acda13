#pragma once

#include <chrono>
#include <string>

#include "commons/date_time.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

/// Asks a time server once, by SNTP over IPv4, and blocks until it answers. Every failure is an error.
DateTime GetNetworkTime(const std::string& host, int port, std::chrono::seconds timeout = std::chrono::seconds(3));

}  // namespace Zendra::Vantorra::Game
