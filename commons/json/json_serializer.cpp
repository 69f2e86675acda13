/*
 * Builds the shared default adapter on first use and writes JSON, either indented by two spaces
 * with invalid UTF-8 replaced, or through `DumpJson`.
 */
#include "commons/json/json_serializer.h"

namespace Zendra::Commons::System {

JsonSerializerAdapter& JsonSerializerAdapter::Default() {
  static JsonSerializerAdapter instance;
  return instance;
}

std::string JsonSerializerAdapter::Dump(const Json& json) const {
  return _settings.Indented ? json.dump(2, ' ', false, Json::error_handler_t::replace) : DumpJson(json);
}

}  // namespace Zendra::Commons::System
