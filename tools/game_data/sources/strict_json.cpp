/*
 * Finds misspelt fields by walking the authors' JSON beside the same data after a trip through its
 * C++ type. Only names are compared, not values. The path grows on the way down, so an error can
 * point to a place such as "Abilities[1].Cooldown".
 */
#include "tools/game_data/sources/strict_json.h"

#include "tools/game_data/data_error.h"

namespace Zendra::Vantorra::Authoring {

void RejectUnknownFields(const Json& written, const Json& understood, const std::string& path) {
  if (written.is_array()) {
    for (std::size_t i = 0; i < written.size(); ++i) {
      RejectUnknownFields(written[i], understood.at(i), fmt::format("{}[{}]", path, i));
    }
  } else if (written.is_object()) {
    for (const auto& field : written.items()) {
      const std::string place = path.empty() ? field.key() : path + "." + field.key();
      if (!understood.contains(field.key())) throw DataException("{} is not a known field", place);
      RejectUnknownFields(field.value(), understood[field.key()], place);
    }
  }
}

}  // namespace Zendra::Vantorra::Authoring
