/*
 * Looks up a configuration record for a character and falls back to the common one. The common
 * record is copied at construction, whereas overrides are read from the base handler at each call.
 * Writing needs the second, optional handler; without it the object is read-only.
 */
#pragma once

#include <optional>
#include <string>

#include <fmt/format.h>

#include "commons/guards.h"
#include "commons/repositories/config.h"
#include "rules/combatants/combatant.h"

namespace Zendra::Vantorra {

/// Reads a configuration record that single characters may override. The common record is read once.
template <IConfig T>
class CharacterSpecificConfigHandlerBase : public IEqualityComparerService<ConfigItem> {
 public:
  explicit CharacterSpecificConfigHandlerBase(const IReadOnlyConfigHandler& baseHandler,
                                              IConfigHandler* writableBaseHandler = nullptr)
      : _baseHandler(baseHandler), _writableBaseHandler(writableBaseHandler), _defaultConfig(baseHandler.Get<T>()) {}

  const T& DefaultConfig() const { return _defaultConfig; }

  /// The character's own record, if it has one.
  std::optional<T> Find(const Guid& characterId) const { return _baseHandler.Get<T>(KeyOf(characterId)); }
  // An override replaces the whole record. Its fields are not merged with the default, so it must
  // be complete.
  T Get(const Guid& characterId, const T& defaultConfig) const { return Find(characterId).value_or(defaultConfig); }
  T Get(const Guid& characterId) const { return Get(characterId, _defaultConfig); }
  T Get(const PlayerCombatant& combatant) const { return Get(combatant.CharacterId); }

  void Set(const Guid& characterId, const T& config) {
    // The key is built first, so the id is checked even when the handler is read-only.
    const std::string key = KeyOf(characterId);
    if (!_writableBaseHandler) throw InvalidOperationException("Handler is read only");
    _writableBaseHandler->Set(key, config);
  }

  const DefaultEqualityComparer<ConfigItem>& EqualityComparer() const override {
    return _baseHandler.EqualityComparer();
  }

 protected:
  const IReadOnlyConfigHandler& BaseHandler() const { return _baseHandler; }

 private:
  static std::string KeyOf(const Guid& characterId) {
    // The record type's own key is the prefix, as in "StatsConfig-Character:" followed by the id,
    // which keeps overrides of different record types apart.
    return fmt::format("{}-Character:{}", T::ConfigKey, VerifyNotEmpty(characterId, "characterId"));
  }

  // Held by reference, so the base handler must outlive this object.
  const IReadOnlyConfigHandler& _baseHandler;
  // Null makes `Set` throw.
  IConfigHandler* _writableBaseHandler;
  T _defaultConfig;
};

}  // namespace Zendra::Vantorra
