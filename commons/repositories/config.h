/*
 * Reads and writes typed configuration records on top of a repository of JSON values. The
 * templates turn a record into a key and a value, or back, and leave the storage to the virtual
 * `GetItem` and `SetValue`, which need no knowledge of the record's type. Nothing is kept between
 * calls, so a read asks the repository again.
 */
#pragma once

#include <boost/describe.hpp>
#include <concepts>
#include <optional>
#include <string>
#include <utility>

#include "commons/json/json_serializer.h"
#include "commons/repositories/repository.h"

namespace Zendra::Commons::System {

/// A configuration record names its key: `static constexpr const char* ConfigKey = "StatsConfig";`.
template <class T>
concept IConfig = requires(T config) { std::string(config.ConfigKey); };

/// A configuration record as it is stored, under its key as `Id`.
struct ConfigItem : RepositoryItemBase<std::string> {
  Json Value;
};
BOOST_DESCRIBE_STRUCT(ConfigItem, (RepositoryItemBase<std::string>), (Value))

using IReadOnlyConfigRepository = IBlueprintRepository<ConfigItem, std::string>;

// Both bases share one virtual `IReadOnlyRepository`, so a single `Get` serves readers and
// writers.
class IConfigRepository : public virtual IRepository<ConfigItem, std::string>,
                          public virtual IReadOnlyConfigRepository {};

/// Reads typed configuration records, afresh each time.
class IReadOnlyConfigHandler : public virtual IEqualityComparerService<ConfigItem> {
 public:
  /// A missing item gives the record's defaults.
  template <IConfig T>
  T Get() const {
    T defaults{};
    // The key is copied out first because the next line moves the record away.
    const std::string key(defaults.ConfigKey);
    return Get<T>(key, std::move(defaults));
  }

  template <class T>
  std::optional<T> Get(const std::string& configKey) const {
    const Shared<ConfigItem> item = GetItem(configKey);
    return item ? Serializer().Deserialize<std::optional<T>>(item->Value) : std::nullopt;
  }

  template <class T>
  T Get(const std::string& configKey, T defaultConfig) const {
    // The default is taken whole or not at all: a stored record gets no fields merged in from it
    // here.
    return Get<T>(configKey).value_or(std::move(defaultConfig));
  }

  /// Null when nothing is stored under the key.
  virtual Shared<ConfigItem> GetItem(const std::string& configKey) const = 0;

 protected:
  virtual const IJsonSerializer& Serializer() const = 0;
};

class IConfigHandler : public virtual IReadOnlyConfigHandler {
 public:
  template <IConfig T>
  void Set(const T& configValue) {
    Set(std::string(configValue.ConfigKey), configValue);
  }

  /// An absent value deletes the item.
  template <class T>
  void Set(const std::string& configKey, const T& configValue) {
    SetValue(configKey, ToJson(configValue));
  }

 protected:
  virtual void SetValue(const std::string& configKey, const Json& value) = 0;
};

class ReadOnlyConfigHandler : public virtual IReadOnlyConfigHandler {
 public:
  ReadOnlyConfigHandler(IReadOnlyConfigRepository& configRepository, const IJsonSerializer& jsonSerializer)
      : _repository(configRepository), _jsonSerializer(jsonSerializer) {}

  const DefaultEqualityComparer<ConfigItem>& EqualityComparer() const override;
  Shared<ConfigItem> GetItem(const std::string& configKey) const override;

 protected:
  const IJsonSerializer& Serializer() const override { return _jsonSerializer; }

 private:
  // Neither the repository nor the serializer is owned, so both must outlive the handler.
  IReadOnlyConfigRepository& _repository;
  const IJsonSerializer& _jsonSerializer;
};

// The read half comes from `ReadOnlyConfigHandler`; it serves `IConfigHandler` too because both
// derive virtually from one `IReadOnlyConfigHandler`.
class ConfigHandler : public ReadOnlyConfigHandler, public IConfigHandler {
 public:
  ConfigHandler(IConfigRepository& configRepository, const IJsonSerializer& jsonSerializer)
      : ReadOnlyConfigHandler(configRepository, jsonSerializer), _configRepository(configRepository) {}

 protected:
  void SetValue(const std::string& configKey, const Json& value) override;

 private:
  // The same object that the base holds, kept here under the type that can also write.
  IConfigRepository& _configRepository;
};

}  // namespace Zendra::Commons::System
