#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "commons/date_time.h"
#include "commons/guid.h"
#include "commons/health_check.h"
#include "commons/json/json.h"

namespace Zendra::Commons::System {

/// Values, counters and locks that expire. `Increment`, `Decrement`, `Lock` and `Release` are atomic among themselves.
class ICache {
 public:
  virtual ~ICache() = default;

  template <class T>
  void Set(const std::string& key, const T& value, std::optional<TimeSpan> expiration = std::nullopt) {
    const Json json = ToJson(value);
    if (json.is_null()) throw ArgumentNullException("value");
    SetValue(key, json, expiration);
  }

  /// A new `T` when there is no valid value; ask for `std::optional<T>` to tell the two apart.
  template <class T>
  T Get(const std::string& key) {
    const Json json = GetValue(key);
    return json.is_null() ? T{} : FromJson<T>(json);
  }

  /// A missing key starts at `initialValue`, without the offset. Answers the new count.
  virtual std::int64_t Increment(const std::string& key, std::int64_t offset, std::optional<TimeSpan> expiration,
                                 std::int64_t initialValue) = 0;
  virtual std::int64_t Decrement(const std::string& key, std::int64_t offset, std::optional<TimeSpan> expiration,
                                 std::int64_t initialValue) = 0;
  virtual void Delete(const std::string& key) = 0;
  virtual bool ContainsKey(const std::string& key) = 0;
  /// False when the key is present.
  virtual bool Lock(const std::string& key, const std::string& token, TimeSpan expiration) = 0;
  /// A key that holds another token is an argument error; a missing key is none.
  virtual void Release(const std::string& key, const std::string& token) = 0;

 protected:
  virtual void SetValue(const std::string& key, const Json& value, std::optional<TimeSpan> expiration) = 0;
  /// Null when there is no valid value.
  virtual Json GetValue(const std::string& key) = 0;
};

/// A cache is healthy when it gives back what it was just given. Counters and locks are made of the store's own
/// operations, under `Mutex()`: a store that other threads reach outside of these holds that mutex too.
class CacheBase : public ICache, public IHealthCheckService {
 public:
  bool IsHealthy() override;

  /// A present key whose entry is no longer valid counts from 0.
  std::int64_t Increment(const std::string& key, std::int64_t offset, std::optional<TimeSpan> expiration,
                         std::int64_t initialValue) override;
  std::int64_t Decrement(const std::string& key, std::int64_t offset, std::optional<TimeSpan> expiration,
                         std::int64_t initialValue) override;
  /// An expired lock is free.
  bool Lock(const std::string& key, const std::string& token, TimeSpan expiration) override;
  void Release(const std::string& key, const std::string& token) override;

 protected:
  std::recursive_mutex& Mutex() { return _mutex; }

 private:
  std::recursive_mutex _mutex;
  std::string _heartbeatKey = GuidProvider::NewGuid().ToString();
};

}  // namespace Zendra::Commons::System
