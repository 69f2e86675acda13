/*
 * Passes reads to the repository and turns a write into a delete, a create or an update, by the
 * value and by what is stored.
 */
#include "commons/repositories/config.h"

namespace Zendra::Commons::System {

const DefaultEqualityComparer<ConfigItem>& ReadOnlyConfigHandler::EqualityComparer() const {
  return _repository.EqualityComparer();
}

Shared<ConfigItem> ReadOnlyConfigHandler::GetItem(const std::string& configKey) const {
  return _repository.Get(configKey);
}

void ConfigHandler::SetValue(const std::string& configKey, const Json& value) {
  if (value.is_null()) return _configRepository.Delete(configKey);
  ConfigItem item;
  item.Id = configKey;
  item.Value = value;
  if (const Shared<ConfigItem> stored = _configRepository.Get(configKey)) {
    // The new item replaces the whole record, so its first creation time is carried over.
    item.CreatedAt = stored->CreatedAt;
    _configRepository.Update(item);
  } else {
    _configRepository.Create(item);
  }
}

}  // namespace Zendra::Commons::System
