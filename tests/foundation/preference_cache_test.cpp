/*
 * Checks expiry, deletion and locking in a cache that is stored in a preferences file. Time comes
 * from the fixture's now, which tests move by hand, and a second Preferences object on the same
 * file stands for the next run.
 */
#include <gtest/gtest.h>

#include "commons/system/files.h"
#include "foundation/cache/preference_cache.h"

namespace Zendra::Vantorra::Game {
namespace {

class StoredCache : public testing::Test {
 protected:
  StoredCache() {
    SystemClock::Replace([this] { return now; });
  }
  // The replaced clock reads a member of this fixture, so it must be reset before the fixture is
  // gone.
  ~StoredCache() override { SystemClock::Reset(); }

  const TimeSpan minute = TimeSpan::FromMinutes(1);
  DateTime now{2024, 1, 1};
  TemporaryFolder folder;
  Preferences preferences{folder.Path() / "preferences.json"};
  PreferenceCacheWrapper cache{preferences};
};

TEST_F(StoredCache, EntriesOutliveTheRunUntilTheyExpire) {
  // A missing entry starts at the initial value 5 and not at 5 + 2; the next call adds 2 and gives
  // 7.
  EXPECT_EQ(cache.Increment("count", 2, minute, 5), 5);
  Preferences reopened(folder.Path() / "preferences.json");
  PreferenceCacheWrapper nextRun(reopened);
  EXPECT_EQ(nextRun.Increment("count", 2, minute, 5), 7);

  now += minute;
  // An entry is expired once its full minute has passed. The expected result is 0 - 2 = -2, so the
  // initial 5 is not used here.
  EXPECT_EQ(nextRun.Decrement("count", 2, minute, 5), -2);
}

TEST_F(StoredCache, OnlyAnExpiryMakesAnEntryValidAndItOutlivesDeletion) {
  cache.Set("key", 1);
  EXPECT_TRUE(cache.ContainsKey("key"));
  // Without an expiry the key exists but reads as the default 0.
  EXPECT_EQ(cache.Get<int>("key"), 0);

  cache.Set("key", 2, minute);
  cache.Delete("key");
  // Delete leaves the expiry behind, so this value is readable although it is set without one.
  cache.Set("key", 3);
  EXPECT_EQ(cache.Get<int>("key"), 3);
}

TEST_F(StoredCache, ALockIsFreedByItsTokenOrByTime) {
  EXPECT_TRUE(cache.Lock("lock", "mine", minute));
  EXPECT_FALSE(cache.Lock("lock", "yours", minute));
  EXPECT_THROW(cache.Release("lock", "yours"), ArgumentException);
  cache.Release("lock", "mine");
  EXPECT_TRUE(cache.Lock("lock", "yours", minute));

  now += minute;
  // The lock held by yours has run out, so a release with another token no longer throws.
  EXPECT_NO_THROW(cache.Release("lock", "mine"));
  EXPECT_TRUE(cache.Lock("lock", "mine", minute));
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
