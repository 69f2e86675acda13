#pragma once

#include <string>
#include <typeinfo>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// The name with its namespaces, joined by dots: "Zendra.Commons.System.Guid".
std::string GetSafeName(const std::type_info& type);
/// The name without its namespaces: "Guid".
std::string GetShortName(const std::type_info& type);

}  // namespace Zendra::Commons::System
