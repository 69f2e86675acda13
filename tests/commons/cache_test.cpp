/*
 * Checks the counters and locks of `CacheBase` on a small in-memory store whose clock is the field
 * `Now`. The base reaches the store through the virtual overrides, and the tests move `Now`
 * forward to make entries expire.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "commons/errors.h"
#include "commons/repositories/cache.h"

namespace Zendra::Commons::System {
namespace {

/// The smallest store: an entry is valid while its expiry is ahead of `Now`, in whole seconds; without one, for ever.
class TickingCache final : public CacheBase {
 public:
  void Delete(const std::string& key) override { _entries.erase(key); }
  bool ContainsKey(const std::string& key) override { return _entries.contains(key); }

  int Now = 0;

 private:
  struct Entry {
    Json Value;
    int Expires;
  };

  void SetValue(const std::string& key, const Json& value, std::optional<TimeSpan> expiration) override {
    _entries[key] = {value, expiration ? Now + static_cast<int>(expiration->TotalSeconds()) : INT_MAX};
  }
  Json GetValue(const std::string& key) override {
    const auto found = _entries.find(key);
    // An entry is gone at the very second it expires: set at 0 for one second, it reads as null
    // when `Now` is 1. It stays in the map, though, so `ContainsKey` still finds it.
    return found != _entries.end() && Now < found->second.Expires ? found->second.Value : Json();
  }

  std::map<std::string, Entry> _entries;
};

const TimeSpan Tick = TimeSpan::FromSeconds(1);

TEST(Cache, CountersStartAtTheInitialValueAndAnExpiredOneCountsFromZero) {
  TickingCache cache;
  // The first call stores the initial 5 and does not add the 2.
  EXPECT_EQ(cache.Increment("count", 2, Tick, 5), 5);
  EXPECT_EQ(cache.Increment("count", 2, Tick, 5), 7);
  EXPECT_EQ(cache.Decrement("count", 3, Tick, 5), 4);
  EXPECT_EQ(cache.Get<std::int64_t>("count"), 4);

  cache.Now = 1;
  // The key is still there but reads as null, so counting starts from 0 + 2; only after `Delete`
  // does the initial value apply again.
  EXPECT_EQ(cache.Increment("count", 2, Tick, 5), 2);
  cache.Delete("count");
  EXPECT_EQ(cache.Decrement("count", 2, Tick, 5), 5);
}

TEST(Cache, ALockIsHeldByItsTokenUntilReleasedOrExpired) {
  TickingCache cache;
  EXPECT_TRUE(cache.Lock("lock", "mine", Tick));
  EXPECT_FALSE(cache.Lock("lock", "yours", Tick));
  EXPECT_THROW(cache.Release("lock", "yours"), ArgumentException);
  EXPECT_FALSE(cache.Lock("lock", "yours", Tick));
  cache.Release("lock", "mine");
  EXPECT_FALSE(cache.ContainsKey("lock"));
  EXPECT_NO_THROW(cache.Release("lock", "anyone"));

  EXPECT_TRUE(cache.Lock("lock", "yours", Tick));
  cache.Now = 1;
  // An expired lock belongs to nobody, so a release with another token passes.
  EXPECT_NO_THROW(cache.Release("lock", "mine"));
  EXPECT_TRUE(cache.Lock("lock", "mine", Tick));
  EXPECT_TRUE(cache.IsHealthy());
}

}  // namespace
}  // namespace Zendra::Commons::System
