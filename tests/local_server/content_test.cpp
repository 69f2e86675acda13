/*
 * Runs a server on a temporary copy of the content records, edits the files and checks what a
 * client then receives. An edit to the records is written to disk and followed by a restart, after
 * which the same client asks again. Refresh plays the part of a client's cache by remembering the
 * newest stamp it has seen and asking only for what came later. Assets differ from records in that
 * changes to their folder show without a restart.
 */
#include "commons/collections/lists.h"
#include "commons/hashing.h"
#include "commons/text.h"
#include "local_server/content/asset_catalogue.h"
#include "rules/economy/resource.h"
#include "tests/local_server/server_fixture.h"

namespace Zendra::Vantorra::Server {
namespace {

using testing::ElementsAre;

/// A server on a copy of the records, which a test may edit.
class Content : public testing::Test {
 protected:
  // Called while the server member is being built, so it may use only members declared before that
  // one. The copy takes the files directly in the folder and no subfolders.
  std::filesystem::path CopyRecords() const {
    std::filesystem::copy(DefaultContentFolder() / "records", folder.Path() / "records");
    return folder.Path();
  }

  // The restart is needed because records are read when the server starts. The client and its
  // token stay in use across it.
  void Serve(const std::vector<Resource>& resources) {
    WriteFileAtomically(folder.Path() / "records/resources.json", ToJsonText(resources));
    server.Restart();
  }

  /// What a client's cache would fetch now.
  std::vector<std::string> Refresh() {
    const auto fetched =
        *client->Get<std::vector<Resource>>("resources?createdAfter=" + UrlEncode(newest.ToUniversalSortableString()));
    // A record counts by its last change, or by its creation if it was never changed. Taking the
    // maximum keeps an older stamp from moving the mark back.
    for (const Resource& resource : fetched)
      newest = std::max(newest, resource.ModifiedAt.value_or(resource.CreatedAt));
    return Select(fetched, &Resource::Id);
  }

  // The order of these members matters: the server starts on the folder and the client logs in to
  // the server. They are destroyed the other way round.
  TemporaryFolder folder;
  TestServer server{{.ContentFolder = CopyRecords()}};
  std::unique_ptr<JsonClient> client = server.LogIn();
  DateTime newest;
};

TEST_F(Content, EveryKindIsServedInItsOrderWholeOrById) {
  for (const std::string kind : {"abilities", "characters", "islands", "islands/requirements", "dungeons", "gachas",
                                 "loottables", "resources", "merchants", "configs"}) {
    SCOPED_TRACE(kind);
    const auto idOf = [](const Json& record) { return FromJson<std::string>(record.at("Id")); };
    const Json file = ParseJson(ReadFile(folder.Path() / "records" / (ReplaceAll(kind, "/", "_") + ".json")));
    // The plus sign stands for a space, and the colons are escaped once in lower and once in upper
    // case, so the server must decode all three.
    const Json all = *client->Get<Json>(kind + "?createdAfter=0001-01-01+00%3a00%3A00Z");
    ASSERT_EQ(Select(all, idOf), Select(file, idOf));

    EXPECT_EQ(client->Get<Json>(kind + '/' + idOf(all.back())), all.back());
    // A list of ids is answered in the order asked, and an unknown id is left out. Asked for
    // alone, as below, the same id is an error.
    EXPECT_EQ(client->Get<Json>(fmt::format("{}?ids={},{},{}", kind, idOf(all.back()), AsGuid(1), idOf(all.front()))),
              Json::array({all.back(), all.front()}));
    EXPECT_THROW(client->Get<Json>(fmt::format("{}/{}", kind, AsGuid(1))), ArgumentException);
  }
}

TEST_F(Content, ACachedClientGetsEachEditOnceEvenIfTheClockGoesBack) {
  auto resources = FromJsonText<std::vector<Resource>>(ReadFile(folder.Path() / "records/resources.json"));
  EXPECT_EQ(Refresh().size(), resources.size());
  Serve(resources);
  EXPECT_THAT(Refresh(), ElementsAre());

  // With the clock a day back, a plain time stamp on the edit would be older than the client's
  // mark and the edit would never be fetched.
  server.Advance(TimeSpan::FromDays(-1));
  const Resource last = resources.back();
  resources.pop_back();
  resources[1].Name = "Renamed";
  Serve(resources);
  // Only the renamed record arrives. The removal of the last one is not reported.
  EXPECT_THAT(Refresh(), ElementsAre(resources[1].Id));

  // A record that returns counts as new, although its contents are as before.
  resources.push_back(last);
  Serve(resources);
  EXPECT_THAT(Refresh(), ElementsAre(last.Id));
  EXPECT_THAT(Refresh(), ElementsAre());
}

// The client looks for a balance of each resource that recharges.
TEST_F(Content, AResourceThatRechargesHasABalanceForEveryPlayerEvenIfItCameLater) {
  auto resources = FromJsonText<std::vector<Resource>>(ReadFile(folder.Path() / "records/resources.json"));
  Resource stamina = First(resources, [](const Resource& resource) { return resource.RechargeRate > 0; });
  stamina.Id = "stamina";
  resources.push_back(stamina);
  Serve(resources);

  const auto balanceOf = [&] {
    const auto balances = *client->Get<std::vector<PlayerResource>>("player/resources");
    return Single(balances, [](const PlayerResource& balance) { return balance.ResourceId == "stamina"; });
  };
  const PlayerResource first = balanceOf();
  EXPECT_EQ(first.Amount, 0);
  EXPECT_FALSE(first.Id.IsEmpty());
  // The same id on a second request shows that the balance is kept and not made up for each
  // answer.
  EXPECT_EQ(balanceOf().Id, first.Id);
}

TEST_F(Content, BrokenRecordsStopTheStartAndNameTheirFile) {
  WriteFileAtomically(folder.Path() / "records/gachas.json", R"([{"Cost":5}])");
  // The message leads from the file to the index of the record in it and then to the field.
  EXPECT_THAT([&] { server.Restart(); },
              testing::ThrowsMessage<DataAccessException>(testing::HasSubstr("gachas.json: 0: Cost: ")));
}

TEST_F(Content, TheCatalogueListsTheFolderAndNothingElseIsServed) {
  EXPECT_EQ(client->Get<Json>("assets"), Json::array());
  WriteFileAtomically(folder.Path() / "assets/.hidden", "");
  // The length is given because the first content starts with a null byte, where a plain literal
  // would end.
  for (const std::string& bytes : {std::string("\0\xff", 2), std::string("changed")}) {
    WriteFileAtomically(folder.Path() / "assets/a file", bytes);
    const auto entries = *client->Get<std::vector<CatalogueEntry>>("assets");
    ASSERT_THAT(entries, ElementsAre(testing::FieldsAre("a file", HashStrategy::Sha256().HashToHex(bytes),
                                                        std::ssize(bytes), testing::_)));
    std::string received;
    client->Download(entries[0].CdnUrl, [&](std::string_view piece) { received += piece; });
    EXPECT_EQ(received, bytes);
  }
  // The last name decodes to the existing file's name plus a null byte, so it would match if the
  // name were cut there.
  for (const char* name : {".hidden", "none", "..%2Frecords%2Fgachas.json", "%2Fetc%2Fhostname", "a%20file%00"}) {
    EXPECT_EQ(client->Send(RequestBuilder::Get(std::string("assets/") + name)).StatusCode, 404) << name;
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Server
