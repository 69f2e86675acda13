#pragma once

#include <string>
#include <typeindex>

namespace Zendra::Vantorra::Platform {

/// A type's name without its namespaces, for messages.
std::string TypeName(std::type_index type);

}  // namespace Zendra::Vantorra::Platform
