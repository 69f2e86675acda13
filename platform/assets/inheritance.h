#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

// The two passes that turn a content file into plain JSON. Both throw ContentException.
namespace Zendra::Vantorra::Platform {

/// Gives the file of that path, with its own "Extends" already worked out.
using BaseSource = std::function<const nlohmann::ordered_json&(const std::string& path)>;

/// Lays every object that has an "Extends" over what that names.
nlohmann::ordered_json ApplyExtends(const nlohmann::ordered_json& json, const BaseSource& bases);

/// Fills in the parameters of every "With", and drops the members that are null.
nlohmann::ordered_json ApplyParameters(const nlohmann::ordered_json& json);

}  // namespace Zendra::Vantorra::Platform
