#include <fmt/format.h>

#include <cstdlib>

#include "commons/system/files.h"
#include "commons/text.h"
#include "local_server/endpoints.h"
#include "local_server/http/request_reader.h"
#include "local_server/local_server.h"
#include "local_server/realm.h"
#include "tests/fuzz/subjects/subjects.h"

namespace Zendra::Vantorra::Fuzzing {
namespace {

using namespace Server;

constexpr int Port = 8080;
/// Stand for the player's bearer token and team, which are new in every run.
constexpr std::string_view Token = "FUZZED-TOKEN", Team = "FUZZED-TEAM";

/// The server as it runs, less its sockets: the bytes go to the reader that each connection has, and a whole request
/// to the endpoints.
class Host {
 public:
  Host()
      : _realm(DefaultContentFolder() / "records", SaveFile(_folder.Path()), SystemClock::UtcNow,
               SeedGenerator::Instance()),
        _assets(DefaultContentFolder() / "assets"),
        _endpoints(_realm, _assets, true) {
    _realm.Transact([&] {
      const Guid player = _realm.LogIn("fuzzed-device").Id;
      _token = _realm.Store.Sessions.Open(player);
      _team = _realm.Store.Teams.GetByCriteria({player}).at(0)->Id.ToString();
    });
  }

  /// The bytes come in pieces as long as the first byte says, so that every boundary is met.
  void Take(std::string_view input) {
    if (input.empty()) return;
    const std::size_t piece = static_cast<unsigned char>(input.front()) % 64 + 1;
    const std::string bytes = ReplaceAll(ReplaceAll(input.substr(1), Token, _token), Team, _team);
    RequestReader reader(Port);
    auto progress = RequestReader::Progress::Reading;
    for (std::string_view rest = bytes; !rest.empty() && progress == RequestReader::Progress::Reading;) {
      progress = reader.Take(rest.substr(0, piece));
      rest.remove_prefix(std::min(piece, rest.size()));
    }
    if (progress == RequestReader::Progress::Refused) {
      if (reader.Refusal() < 400 || reader.Refusal() >= 500) std::abort();
      return;
    }
    if (progress != RequestReader::Progress::Done) return;
    const Request request = reader.TakeRequest();
    Answer answer;
    try {
      answer = _endpoints.Serve(request);
    } catch (const std::exception&) {
      answer = AnswerFor(std::current_exception());
    }
    // What a peer sends may be refused, but it is never the server's own failure.
    if (answer.Status >= 500) {
      fmt::print(stderr, "{} {:?} answered {}: {}\n", request.Method, request.Path, answer.Status, answer.Body);
      std::abort();
    }
  }

 private:
  TemporaryFolder _folder;
  Realm _realm;
  AssetCatalogue _assets;
  Endpoints _endpoints;
  std::string _token, _team;
};

std::string Http(std::string_view method, std::string_view path, std::string_view body = {}) {
  std::string head =
      fmt::format("{} /{} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nAuthorization: Bearer {}\r\n", method, path, Port, Token);
  if (!body.empty() || method == "POST")
    head += fmt::format("Content-Type: application/json\r\nContent-Length: {}\r\n", body.size());
  return '\x3f' + head + "\r\n" + std::string(body);
}

}  // namespace

// The first byte gives the length of the pieces in which the rest comes.
Subject ServerRequests() {
  const auto host = std::make_shared<Host>();
  Subject subject{.Try = [host](const std::string& input) { host->Take(input); }};
  subject.Seeds = {
      Http("GET", "health"),
      Http("POST", "auth", R"({"DeviceAccountId": "fuzzed-device"})"),
      Http("GET", "player/profile"),
      Http("POST", "player/profile/name", R"("Rosalind")"),
      Http("GET", "player/resources"),
      Http("GET", "player/combatants"),
      Http("GET", "player/teams"),
      Http("GET", "abilities?createdAfter=0001-01-01+00%3A00%3A00Z"),
      Http("GET", "characters?ids=a,b"),
      Http("GET", "player/merchant/merchant_gold"),
      Http("GET", "gachas/gacha_normal/purchase"),
      Http("GET", "purchase/energy_campaign/using/currency_hard/count"),
      Http("GET", "dungeons/finished"),
      Http("GET", "assets"),
      Http("GET", "player/teams/FUZZED-TEAM/combatants"),
      Http("POST", "combat/start", R"({"DungeonId": "greenhollow_01", "PlayerTeamId": "FUZZED-TEAM"})"),
      Http("POST", "combat/resolve", R"({"Actions": [], "Signature": "x"})"),
      Http("POST", "debug/dungeon/play", R"(["greenhollow_01"])"),
      Http("POST", "dungeons/greenhollow_01/resolve"),
      '\x05' + fmt::format("POST /player/profile/name HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nAuthorization: Bearer {}\r\n"
                           "Transfer-Encoding: chunked\r\n\r\n4;x=y\r\n\"Ann\r\n1\r\n\"\r\n0\r\nTrailer: z\r\n\r\n",
                           Port, Token),
  };
  return subject;
}

}  // namespace Zendra::Vantorra::Fuzzing
