#include "commons/hashing.h"
#include "local_server/realm.h"
#include "tests/local_server/server_fixture.h"

namespace Zendra::Vantorra::Server {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Every byte that the server keeps in the folder.
std::string Saved(const fs::path& folder) {
  std::string bytes;
  for (const auto& entry : fs::directory_iterator(folder)) bytes += ReadFile(entry.path(), 1 << 30);
  return bytes;
}

/// A client of the server that logs in with the device id, as the game does.
struct Player {
  Player(const LocalServer& server, const std::string& device) : Client({.BaseAddress = server.Address()}) {
    Bearer = Deref(Client.Post<AuthResponse>("auth", Json{{"DeviceAccountId", device}})).Bearer;
    Client.SetAuthenticationHeader("Bearer", Bearer);
  }

  JsonClient Client;
  std::string Bearer;
};

std::int64_t GemsOf(JsonClient& client) {
  const auto balances = Deref(client.Get<std::vector<PlayerResource>>("player/resources"));
  for (const auto& balance : balances) {
    if (balance.ResourceId == Gems) return balance.Amount;
  }
  return -1;
}

TEST(Secrets, ACopyOfTheSaveHoldsNothingThatLogsIn) {
  const TemporaryFolder folder;
  const std::string device = ToHex(RandomBytes(32));
  std::string bearer;
  {
    LocalServer server({.DataFolder = folder.Path()});
    Player player(server, device);
    bearer = player.Bearer;
    EXPECT_EQ(Deref(player.Client.Get<PlayerProfile>("player/profile")).DeviceId, HashOfSecret(device));
    EXPECT_EQ(Deref(player.Client.Post<PlayerProfile>("player/profile/name", "Ada")).DeviceId, HashOfSecret(device));
    EXPECT_THAT(Saved(folder.Path()), Not(testing::AnyOf(HasSubstr(device), HasSubstr(bearer))));
  }
  EXPECT_THAT(Saved(folder.Path()), Not(testing::AnyOf(HasSubstr(device), HasSubstr(bearer))));
  // What is kept is no device id either.
  const LocalServer server({.DataFolder = folder.Path()});
  Player other(server, HashOfSecret(device));
  EXPECT_NE(Deref(other.Client.Get<PlayerProfile>("player/profile")).Id, AsGuid(device));
}

TEST(Secrets, ASaveThatKeptDeviceIdsAsTheyCameKeepsItsPlayersAndTheirTokens) {
  const TemporaryFolder folder;
  const std::string device = ToHex(RandomBytes(32));
  std::string token;
  LocalServer({.DataFolder = folder.Path()}).Transact([&](Realm& realm) {
    const Guid player = realm.LogIn(device).Id;
    realm.Ledger.SetBalance(player, Gems, 5000);
    realm.Rename(player, "Oldtimer");
    token = realm.Store.Sessions.Open(player);
  });
  // The earlier layout: the id in the profile, where each login wrote it again.
  {
    Database old(SaveFile(folder.Path()));
    const std::string id = AsGuid(device).ToString();
    for (int login = 0; login < 3; ++login) {
      Json profile = ParseJson(*old.QueryFirst("SELECT json FROM records WHERE id = ?", {id}));
      profile["DeviceId"] = device;
      profile["TelvaneSessionId"] = Guid::NewGuid().ToString();
      old.Execute("UPDATE records SET json = ? WHERE id = ?", {DumpJson(profile), id});
    }
    old.Execute("PRAGMA user_version = 1");
  }
  ASSERT_THAT(Saved(folder.Path()), HasSubstr(device));

  for (int opening = 0; opening < 2; ++opening) {
    LocalServer server({.DataFolder = folder.Path()});
    Player player(server, device);
    const auto profile = Deref(player.Client.Get<PlayerProfile>("player/profile"));
    EXPECT_EQ(profile.Id, AsGuid(device));
    EXPECT_EQ(profile.Name, "Oldtimer");
    EXPECT_EQ(profile.DeviceId, HashOfSecret(device));
    EXPECT_EQ(GemsOf(player.Client), 5000);
    JsonClient earlier({.BaseAddress = server.Address()});
    earlier.SetAuthenticationHeader("Bearer", token);
    EXPECT_EQ(Deref(earlier.Get<PlayerProfile>("player/profile")).Id, AsGuid(device));
    EXPECT_THAT(Saved(folder.Path()), Not(HasSubstr(device)));
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Server
