#pragma once

namespace Zendra::Commons::System {}

// The product's code uses the general library's names without a prefix.
namespace Zendra::Vantorra {
using namespace Commons::System;
}
