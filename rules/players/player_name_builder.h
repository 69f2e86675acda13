#pragma once

#include <array>
#include <string>
#include <string_view>

#include "commons/guid.h"

namespace Zendra::Vantorra {

/// Makes up a display name such as "Thor#MyIRAF".
struct PlayerNameBuilder {
  static constexpr std::array<std::string_view, 16> DefaultNames{
      "Odin",  "Balder", "Bragi", "Freyr", "Forseti", "Heimdallr", "Hod",  "Thor",
      "Njord", "Loki",   "Tyr",   "Freya", "Frigga",  "Sif",       "Idun", "Sigyn"};
  /// What a name of the player's own choice looks like.
  static constexpr const char* NameValidationRegex = "[A-Za-z0-9 ]{3,30}";

  static std::string Build(const Guid& profileId);
};

}  // namespace Zendra::Vantorra
