/*
 * The tests run the client's gateway against a test server and look at its blueprint cache, at
 * failed fetches and at ids that become part of a path. A gateway opened anew on the same folder
 * shows what was kept on disk. The remaining tests need no server: they damage the device identity
 * and its backup, overfill an event file and turn cloud records into JSON and back.
 */
#include <sys/stat.h>

#include "commons/system/files.h"
#include "services/cloud/api/telvane_cloud.h"
#include "services/cloud/sdk/event_file.h"
#include "services/device/device.h"
#include "services/gateway/server_calls.h"
#include "tests/services/services_fixture.h"
#include "tests/support/server/shipped_records.h"

namespace Zendra::Vantorra::Game {
namespace {

/// A gateway on a cache folder that outlasts it.
class Gateway : public testing::Test {
 protected:
  ApiGatewayClient Open() { return {nullptr, *http, JsonSerializerAdapter::Default(), folder.Path()}; }

  Server::TestServer server;
  // It is declared after the server because its initializer logs in there; members are built in
  // this order and destroyed in reverse.
  std::unique_ptr<JsonClient> http = server.LogIn();
  TemporaryFolder folder;
};

TEST_F(Gateway, TheBlueprintCacheKeepsItsOrderAndMovesChangedRecordsToTheEnd) {
  const auto file = folder.Path() / "resources.json";
  const auto all = Open().Blueprints().ResourceRepository().GetAll();
  auto cached = ParseJson(ReadFile(file));
  cached[0]["Name"] = "Cached";
  WriteFileAtomically(file, DumpJson(cached));
  // The changed name comes back, so a record that is up to date is taken from the file and not
  // from the server's answer.
  EXPECT_EQ(Open().Blueprints().ResourceRepository().GetAll().at(0)->Name, "Cached");

  // The first record is older than the server's, and the second is unknown to the server. The
  // stale one leaves its place and its new version is appended, so "deleted" moves up to index 0
  // and the fresh record follows at index 1. With n records on the server the result has n + 1.
  WriteFileAtomically(file, fmt::format(R"([{{"Id": "{}", "Name": "Stale", "CreatedAt": "2001-01-01T00:00:00Z"}},
                                            {{"Id": "deleted", "CreatedAt": "2001-01-01T00:00:00Z"}}])",
                                        all[0]->Id));
  const auto merged = Open().Blueprints().ResourceRepository().GetAll();

  EXPECT_EQ(merged.size(), all.size() + 1);
  EXPECT_EQ(merged.at(0)->Id, "deleted");
  EXPECT_EQ(merged.at(1)->Name, all[0]->Name);
}

TEST_F(Gateway, AFailedFetchCachesNothingAndTheNextReadTriesAgain) {
  const auto client =
      std::make_unique<ApiGatewayClient>(nullptr, *http, JsonSerializerAdapter::Default(), folder.Path());
  auto& requirements = client->Blueprints().EntryRequirementsRepository();
  server.Network().Inject("islands/requirements", Fault::Status(204));
  EXPECT_EQ(requirements.Get(""), nullptr);
  EXPECT_THROW(requirements.GetAll(), InvalidOperationException);

  const auto id = requirements.GetAll().at(0)->Id;

  // Two reads of the same id give two different objects, so callers do not share a record.
  EXPECT_NE(requirements.Get(id), requirements.Get(id));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "islands-requirements.json"));
  // One request failed and one succeeded, which leaves none for the reads by id: they neither
  // fetch nor repeat a fetch.
  EXPECT_EQ(server.Network().Count("islands/requirements"), 2);
}

// Escaping works byte by byte, so the two UTF-8 bytes of one accented letter become %C3%A9. An
// escaped slash keeps "../x" within a single segment.
TEST(PathSegment, EscapesAllButLettersDigitsAndFourMarks) {
  const std::pair<const char*, const char*> cases[] = {
      {"Az09-_.~", "Az09-_.~"},   {"a/b?c#d&e=f", "a%2Fb%3Fc%23d%26e%3Df"}, {"../x", "..%2Fx"},
      {"a b,c%", "a%20b%2Cc%25"}, {"\xc3\xa9\r\n", "%C3%A9%0D%0A"},
  };
  for (const auto& [id, segment] : cases) EXPECT_EQ(PathSegment(id), segment) << id;
  // Dots are among the marks left as they are, so escaping could not stop "." and ".." from
  // changing the path, and an empty id would leave the segment out. All three are refused.
  for (const char* id : {"", ".", ".."}) EXPECT_THROW(PathSegment(id), ArgumentException) << id;
}

TEST_F(Gateway, AnIdCannotChangeThePath) {
  auto gateway = Open();
  for (const char* id : {"", ".", ".."}) EXPECT_THROW(gateway.GachaClient().Purchase(id), ArgumentException);
  // Every request so far belongs to the log-in, so the ids were refused before anything was sent.
  EXPECT_EQ(server.Network().Count("*"), server.Network().Count("auth"));
  EXPECT_THROW(gateway.PlayerMerchantClient().Get("../resources?x="), ArgumentException);
  EXPECT_EQ(server.Network().Count("player/resources"), 0);
}

TEST_F(Gateway, ReachesTheEndpointsThatNoServiceCalls) {
  auto gateway = Open();
  const auto team = gateway.PlayerTeamClient().Get().at(0);
  DebugClient debug(*http);
  PlayerResource gold;
  gold.ResourceId = "currency_soft";
  gold.Amount = 77;

  EXPECT_EQ(gateway.PlayerProfileClient().SelectName("Astrid").Name, "Astrid");
  // The leader is the first of the ids, so naming the last member has to bring it to the front.
  EXPECT_EQ(gateway.PlayerTeamClient().SetLeader(team.Id, team.CombatantIds.back()).CombatantIds.front(),
            team.CombatantIds.back());
  EXPECT_TRUE(gateway.ClassicCombatClient().Start({"greenhollow_01", team.Id}).Signature);
  debug.PlayDungeons({"greenhollow_01"});
  EXPECT_EQ(server.Rating("greenhollow_01"), 3);
  EXPECT_EQ(gateway.Blueprints().CharacterRepository().GetAllHeroes().size(), Server::Shipped().Heroes().size());
  EXPECT_FALSE(gateway.Blueprints().CharacterRepository().GetAllNpcs().at(0)->HeroAttributes);
  // The amount replaces the balance and is not added to it.
  debug.UpdateResource(gold);
  EXPECT_EQ(server.Balance("currency_soft"), 77);
}

TEST(Device, NeverReplacesADamagedIdentityByANewOne) {
  const TemporaryFolder folder;
  const auto id = Device::UniqueIdentifier(folder.Path());
  auto flipped = ReadFile(folder.Path() / "device-id");
  // One flipped bit keeps the length of the file, so the damage can be told only from its content.
  flipped[0] ^= 1;

  WriteFileAtomically(folder.Path() / "device-id", flipped);
  EXPECT_EQ(Device::UniqueIdentifier(folder.Path()), id);
  // The file that was just restored must not be readable by other users.
  EXPECT_EQ(std::filesystem::status(folder.Path() / "device-id").permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::none);

  WriteFileAtomically(folder.Path() / "device-id", flipped);
  std::filesystem::remove(folder.Path() / "device-id.backup");
  // With both copies unusable the call fails, since a new identity would make this a different
  // device.
  EXPECT_THROW(Device::UniqueIdentifier(folder.Path()), IOException);
}

TEST(Device, TakesAPipeOrADeviceInPlaceOfAnIdentityFileForADamagedOne) {
  const TemporaryFolder folder;
  const auto id = Device::UniqueIdentifier(folder.Path());
  const auto file = folder.Path() / "device-id", backup = folder.Path() / "device-id.backup";
  std::filesystem::remove(file);
  // Opening a pipe for reading normally blocks until someone writes to it, so a plain read of this
  // file would hang the test.
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(Device::UniqueIdentifier(folder.Path()), id);
  EXPECT_TRUE(std::filesystem::is_regular_file(file)) << "it is restored from the backup";

  std::filesystem::remove(file);
  std::filesystem::remove(backup);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  // This device never reaches an end, so reading the backup whole would not finish.
  std::filesystem::create_symlink("/dev/zero", backup);
  EXPECT_THAT([&] { Device::UniqueIdentifier(folder.Path()); },
              testing::ThrowsMessage<IOException>(testing::HasSubstr("its backup are damaged")));
}

TEST(Cloud, TheEventFileStaysBounded) {
  const TemporaryFolder folder;
  EventFile events(folder.Path() / "events", 1000);
  // The logged arguments alone come to 3090 bytes: 200 times 13 characters around the number, and
  // 490 digits. That is well past the limit of 1000, so older events have to go while the newest
  // stays.
  for (int i = 0; i < 200; ++i) events.Log("tap", {{"number", std::to_string(i)}});
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) EXPECT_LT(file.file_size(), 1200u);
  EXPECT_THAT(ReadFile(folder.Path() / "events"), testing::HasSubstr(R"({"number":"199"})"));
}

TEST(Cloud, RecordsTravelWithTheirDefaults) {
  using namespace Telvane::Cloud;
  EXPECT_EQ(DumpJson(ToJson(GetAssetRequest{.Id = 5})), R"({"Id":5,"Tag":"default_assets_tag"})");
  EXPECT_EQ(ToJson(FilterRequest("hi", ContentType::Chat, "strict"))["ContentType"], "Chat");
  // The number is 2^53 + 1, which a double cannot hold; read as one it would end in 992.
  EXPECT_EQ(FromJsonText<LoginPlayerResponse>(R"({"Player": {"CustomerId": 9007199254740993}})").Player.CustomerId,
            9007199254740993);
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
