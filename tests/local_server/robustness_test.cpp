/*
 * Puts the server under hostile input, damaged files and sudden death, and checks that it answers,
 * reports or recovers without losing data. Malformed and oversized requests go through the client,
 * or as raw bytes where a client would not send them. The tests of saved data open servers on
 * folders prepared with pipes, links, wrong rights or overwritten bytes. Those that need a real
 * crash start the server's program as a child process, kill it and open its folder again.
 */
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <thread>

#include "commons/text.h"
#include "local_server/http/router.h"
#include "local_server/realm.h"
#include "tests/local_server/server_fixture.h"
#include "tests/support/server/raw_connection.h"

namespace Zendra::Vantorra::Server {
namespace {

/// The server's own program.
class ServerProcess {
 public:
  // Starts the program with its standard output on a pipe and waits for its first line. Port 0
  // lets the system choose a free port, so the address is known only from that line.
  explicit ServerProcess(const std::filesystem::path& dataFolder) {
    std::vector<std::string> words{
        ExecutableFolder() / "vantorra-server", "--port", "0", "--data-dir", dataFolder, "--debug-endpoints"};
    // These pointers refer to the strings in words, which must stay unchanged until the process
    // has been started.
    auto arguments = Select(words, [](const std::string& word) { return const_cast<char*>(word.c_str()); });
    arguments.push_back(nullptr);
    std::array<int, 2> output{};
    EXPECT_EQ(::pipe(output.data()), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes its standard output into the pipe.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    EXPECT_EQ(::posix_spawn(&_id, arguments[0], &actions, nullptr, arguments.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    // Waiting for the greeting makes sure that the server listens before a test calls it. The
    // parent's own writing end is closed by now, so a child that dies early ends the stream
    // instead of leaving the read to wait.
    Greeting = ReadUntil(output[0], '\n');
    ::close(output[0]);
  }
  // Does nothing more if a test has ended the process already.
  ~ServerProcess() { End(SIGKILL); }

  // Cuts the address out of the greeting, without its line end. The device is the same on each
  // call, so processes that follow one another on a folder serve the same player.
  std::unique_ptr<JsonClient> LogIn() const {
    const std::string address(Trim(Greeting.substr(Greeting.find("http"))));
    auto client = std::make_unique<JsonClient>(JsonClientOptions{.BaseAddress = address});
    client->SetAuthenticationHeader("Bearer",
                                    client->Post<AuthResponse>("auth", Json{{"DeviceAccountId", "a"}})->Bearer);
    return client;
  }

  /// Answers the wait status.
  int End(int signal) {
    int status = -1;
    // The id is cleared first, so a second call neither signals nor waits for a process that is
    // gone. Waiting for the exit means that the files are no longer held when this returns.
    // Without a process the answer is -1.
    if (const pid_t id = std::exchange(_id, 0); id > 0 && ::kill(id, signal) == 0) ::waitpid(id, &status, 0);
    return status;
  }

  std::string Greeting;

 private:
  pid_t _id = 0;
};

using Robustness = ServerTest;

TEST_F(Robustness, MalformedBodiesAreRefusedAndChangeNothing) {
  const std::string before = Snapshot();
  // Some of these are valid JSON of the wrong kind, such as null and 5, and the object has known
  // field names with wrong types. The last is given its length because it contains a null byte.
  const std::string bodies[] = {"",
                                "null",
                                "{",
                                "5",
                                "[[]]",
                                R"({"DungeonId":[],"Actions":5,"DeviceAccountId":{}})",
                                std::string(100'000, '['),
                                std::string("\"\xff\0\"", 4)};
  for (const std::string& path : {std::string("auth"), std::string("combat/start"), std::string("combat/resolve"),
                                  std::string("combat/classic/resolve"), std::string("player/profile/name"),
                                  fmt::format("player/teams/{}/combatants", server.Team().Id)}) {
    for (const std::string& body : bodies) {
      EXPECT_EQ(StatusOf(RequestBuilder::Post(path, HttpContent{body})), 400) << path << ' ' << body.substr(0, 30);
    }
  }
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Robustness, AFailureCarriesItsErrorRecord) {
  // The text is compared whole, so the order of the fields is fixed as well.
  EXPECT_EQ(client->Send(RequestBuilder::Get("dungeons/x")).Content,
            R"({"StatusCode":404,"Status":"Not Found","Exception":"ArgumentException",)"
            R"("Message":"Cannot find item with id 'x'.","Parameter":"id"})");
  // A team's id must be a Guid, so x is badly formed here, while a dungeon's id is any text and x
  // is merely not found.
  EXPECT_THROW(Get<Json>("player/teams/x"), FormatException);
  EXPECT_THROW(Get<Json>("dungeons?createdAfter=soon"), FormatException);
  EXPECT_THROW(Get<Json>("no/such/endpoint"), ArgumentException);
  // The decoded text has quotes, spaces and a byte that is not valid UTF-8. It is looked up as an
  // ordinary id and matches nothing.
  EXPECT_EQ(StatusOf("dungeons/%27%20OR%201%3D1%FF"), 404);
}

TEST_F(Robustness, TextsAboveTheirBoundAreRefusedAndNothingIsStored) {
  const std::string before = Snapshot();
  // The first is a single byte over the bound. The second stays below the 4,194,304 bytes that a
  // body may have, so it is the text that is refused and not the request.
  const std::string tooLong(MaxTextSize + 1, 'a'), huge(4'000'000, 'b');
  const Json team = server.Team().Id.ToString();
  // A text in a field is reported by the field's name. One that is a key, a list element or the
  // whole body is reported as body, and one in the address as path or by its query parameter.
  const std::pair<WebRequest, const char*> cases[] = {
      {RequestBuilder::Post("auth", Json{{"DeviceAccountId", tooLong}}), "DeviceAccountId"},
      {RequestBuilder::Post("auth", Json{{"DeviceAccountId", huge}}), "DeviceAccountId"},
      {RequestBuilder::Post("auth", Json{{"DeviceAccountId", "a"}, {"Locale", tooLong}}), "Locale"},
      {RequestBuilder::Post("auth", Json{{"DeviceAccountId", "a"}, {tooLong, 1}}), "body"},
      {RequestBuilder::Post("player/profile/name", Json(tooLong)), "body"},
      {RequestBuilder::Post("combat/start", Json{{"DungeonId", tooLong}, {"PlayerTeamId", team}}), "DungeonId"},
      {RequestBuilder::Post("player/teams/" + team.get<std::string>() + "/combatants", Json::array({tooLong})), "body"},
      {RequestBuilder::Put("debug/player/resource", Json{{"ResourceId", tooLong}, {"Amount", 5}}), "ResourceId"},
      {RequestBuilder::Post("debug/dungeon/play", Json::array({"greenhollow_01", tooLong})), "body"},
      {RequestBuilder::Get("player/merchant/" + tooLong), "path"},
      {RequestBuilder::Post("dungeons/" + tooLong + "/resolve"), "path"},
      {RequestBuilder::Get("dungeons/" + tooLong), "path"},
      {RequestBuilder::Get("dungeons?ids=greenhollow_01," + tooLong), "ids"},
  };
  for (const auto& [request, parameter] : cases) {
    const auto answer = client->Send(request);
    EXPECT_EQ(answer.StatusCode, 400) << request.Uri.substr(0, 40);
    EXPECT_EQ(ParseJson(answer.Content).value("Parameter", ""), parameter) << request.Uri.substr(0, 40);
  }
  EXPECT_EQ(Snapshot(), before);
  server.Transact([&](Realm& realm) {
    // A login would have created a profile under the id made from the device's text, so that is
    // where to look for one.
    for (const std::string& device : {tooLong, huge}) EXPECT_EQ(realm.Store.Profiles.Get(AsGuid(device)), nullptr);
  });
  // Up to the bound, a text is taken.
  EXPECT_EQ(StatusOf(RequestBuilder::Post("auth", Json{{"DeviceAccountId", std::string(MaxTextSize, 'a')}})), 200);
}

TEST_F(Robustness, OddHugeAndEndlessRequestsAreAnsweredAndStopNothing) {
  const int port = server.Direct().Port();
  // The login is 23 bytes long, which is 17 in hexadecimal, and huge is 6,291,456 bytes, or
  // 600000. The framing in the cases below relies on both numbers.
  const std::string host = HostField(port), huge(6 << 20, 'x'), login = R"({"DeviceAccountId":"a"})";
  const auto post = [&](const std::string& headers, const std::string& body) {
    return fmt::format("POST /auth HTTP/1.1\r\n{}{}\r\n{}", host, headers, body);
  };
  const std::string chunked = "GET /health HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n";
  std::string fields, tinyChunks;
  // Each field takes 102 bytes, so 700 of them make 71,400. The 20,400 bytes cut from them further
  // down are exactly 200 whole fields.
  for (int field = 0; field < 700; ++field) fields += fmt::format("X-{:03}: {}\r\n", field, std::string(93, 'a'));
  for (int chunk = 0; chunk < 20'000; ++chunk) tinyChunks += "1\r\na\r\n";
  const std::pair<std::string, const char*> cases[] = {
      {post("Content-Length: 23\r\nContent-Type: multipart/form-data\r\n", login), "200"},
      {post("Transfer-Encoding: chunked\r\n", "17\r\n" + login + "\r\n0\r\n\r\n"), "200"},
      {"POST /dungeons/x/resolve HTTP/1.1\r\n" + host + "\r\n", "401"},
      {post(fmt::format("Content-Length: {}\r\n", huge.size()), huge), "413"},
      {post("Transfer-Encoding: chunked\r\n", "600000\r\n" + huge), "413"},
      {"GET /" + std::string(8000, 'x') + " HTTP/1.1\r\n" + host + "\r\n", "404"},
      {"GET /" + std::string(9000, 'x') + " HTTP/1.1\r\n" + host + "\r\n", "414"},
      {"GET /" + std::string(100'000, 'x'), "414"},
      {"nonsense\r\n\r\n", "400"},
      // Once made the parser throw on the listener's thread, which ended the process.
      {chunked + "0\r\nX: " + std::string(65'535, 'a') + "\r\n\r\n", "431"},
      // The framing of a chunked body that never ends, or ends too late, counts against the head's limit.
      {chunked + std::string(100'000, '0'), "431"},
      {chunked + "5;" + std::string(100'000, 'a'), "431"},
      {chunked + "0\r\n" + fields, "431"},
      {chunked + tinyChunks + "0\r\n\r\n", "431"},
      {chunked + "0\r\n" + fields.substr(0, 20'400) + "\r\n", "200"},
      // However its fields are spread, the head as a whole is bounded.
      {"GET /health HTTP/1.1\r\n" + host + fields + "\r\n", "431"},
      {"GET /health HTTP/1.1\r\n" + host + "X: " + std::string(65'535, 'a') + "\r\n\r\n", "431"},
  };
  for (const auto& [request, status] : cases) {
    // A new connection for each case, so bytes left over from a refused request cannot be read as
    // the next one.
    const RawConnection connection(port);
    connection.Send(request);
    EXPECT_THAT(connection.ReadLine(), testing::HasSubstr(status)) << request.substr(0, 60);
  }
  // The server must still be running after all of them.
  EXPECT_TRUE(client->IsHealthy());
}

TEST_F(Robustness, OnlyRequestsForThisHostAndFromNoWebPageAreAnswered) {
  const int port = server.Direct().Port();
  const std::pair<std::string, const char*> cases[] = {
      {HostField(port), "200"},
      {fmt::format("Host: LocalHost:{}\r\n", port), "200"},
      {"", "421"},
      // A name of the attacker's that points at the loopback address.
      {fmt::format("Host: rebound.example:{}\r\n", port), "421"},
      {fmt::format("Host: 127.0.0.1:{}\r\n", port + 1), "421"},
      {"Host: 127.0.0.1\r\n", "421"},
      {HostField(port) + HostField(port), "421"},
      {HostField(port) + "Origin: http://rebound.example\r\n", "403"},
      {HostField(port) + "Origin: null\r\n", "403"},
      {HostField(port) + "Sec-Fetch-Site: cross-site\r\n", "403"},
  };
  for (const auto& [headers, status] : cases) {
    const RawConnection connection(port);
    connection.Send("GET /health HTTP/1.1\r\n" + headers + "\r\n");
    EXPECT_THAT(connection.ReadLine(), testing::HasSubstr(status)) << headers;
  }
  // The same without a socket, from the bytes to the router's answer.
  const std::string login = R"({"DeviceAccountId":"a"})";
  // Answers the token, an empty text if the reply has none, or a word of its own if there was no
  // reply at all. A refusal can thus be told from silence.
  const auto bearer = [&](const std::string& headers) {
    const auto answer = server.Direct().AnswerBytes(
        fmt::format("POST /auth HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", headers, login.size(), login));
    return answer ? ParseJson(answer->Body).value("Bearer", "") : "unanswered";
  };
  JsonClient other({.BaseAddress = server.Address()});
  // The token was issued without a socket but must open the game over one.
  other.SetAuthenticationHeader("Bearer", bearer(HostField(port)));
  EXPECT_EQ(Deref(other.Get<PlayerProfile>("player/profile")).Id, AsGuid("a"));
  EXPECT_EQ(bearer(HostField(port) + "Origin: http://rebound.example\r\n"), "");
}

TEST_F(Robustness, StoppingBreaksOffIdleConnectionsAndFreesThePort) {
  const int port = server.Direct().Port();
  const TemporaryFolder folder;
  // The port is still held by the first server.
  EXPECT_THROW(LocalServer({.DataFolder = folder.Path(), .Port = port}), IOException);

  const RawConnection stalled(port);
  // Announces ten bytes and sends none, so the server is left waiting for the body.
  stalled.Send("POST /auth HTTP/1.1\r\n" + HostField(port) + "Content-Length: 10\r\n\r\n");
  EXPECT_TRUE(client->IsHealthy());
  server.Direct().Stop();
  // Had the server waited for the request to time out, it would have answered it.
  EXPECT_EQ(stalled.ReadLine(), "");
  // The port must be free as soon as Stop returns.
  EXPECT_EQ(LocalServer({.DataFolder = folder.Path(), .Port = port}).Port(), port);
}

TEST(SavedData, AFileThatIsNoDatabaseIsReportedAndLeftAlone) {
  const TemporaryFolder folder;
  const std::string rubbish(5000, 'x');
  WriteFileAtomically(folder.Path() / "server.db", rubbish);
  EXPECT_THROW(LocalServer({.DataFolder = folder.Path()}), DataAccessException);
  // Reporting the damage must not overwrite the file, which may be something of the user's.
  EXPECT_EQ(ReadFile(folder.Path() / "server.db"), rubbish);
}

TEST(SavedData, APipeInPlaceOfTheSaveOrOfItsJournalOrALinkOutIsReportedAsDamage) {
  const TemporaryFolder folder, elsewhere;
  const auto save = SaveFile(folder.Path());
  for (const std::string suffix : {"", "-wal"}) {
    // Opening a pipe for reading normally blocks until someone writes to it. A server that opened
    // the path without looking at its kind could hang here instead of failing.
    ASSERT_EQ(mkfifo((save.string() + suffix).c_str(), 0600), 0);
    EXPECT_THROW(LocalServer({.DataFolder = folder.Path()}), DataAccessException) << suffix;
    std::filesystem::remove(save.string() + suffix);
  }
  // The index beside the journal is rebuilt.
  ASSERT_EQ(mkfifo((save.string() + "-shm").c_str(), 0600), 0);
  // A pipe in place of this file does not stop the start, unlike the two above, and a proper save
  // is created beside it.
  EXPECT_NO_THROW(const LocalServer opened({.DataFolder = folder.Path()}));
  EXPECT_TRUE(std::filesystem::is_regular_file(save));
  std::filesystem::remove(save);
  WriteFileAtomically(elsewhere.Path() / "server.db", "");
  std::filesystem::create_symlink(elsewhere.Path() / "server.db", save);
  EXPECT_THROW(LocalServer({.DataFolder = folder.Path()}), DataAccessException);
  // The file behind the link is still empty, so the server did not create its database through it.
  EXPECT_EQ(ReadFile(elsewhere.Path() / "server.db"), "");
}

TEST(SavedData, AFileOfTheSaveWithAnotherNameIsNeverWrittenThrough) {
  // Logs in as the same player each time, renames them and answers the name that was stored.
  const auto name = [](LocalServer& server, const std::string& renamed) {
    std::string was;
    server.Transact([&](Realm& realm) { was = realm.Rename(realm.LogIn("a").Id, renamed).Name; });
    return was;
  };
  // The save itself and the two files that SQLite keeps beside it are tried in turn.
  for (const std::string suffix : {"", "-wal", "-shm"}) {
    const TemporaryFolder folder, elsewhere;
    const std::filesystem::path save = SaveFile(folder.Path()), linked = save.string() + suffix,
                                theirs = elsewhere.Path() / "theirs";
    // This server lasts for one statement, so the save exists and is closed before links are made
    // to it.
    LocalServer({.DataFolder = folder.Path()}).Transact([&](Realm& realm) {
      realm.Rename(realm.LogIn("a").Id, "Ada");
    });
    // For the save, the second name is given to the real file. For the other two, a foreign file
    // of 40,000 bytes is put where SQLite expects its own.
    if (suffix.empty()) {
      std::filesystem::create_hard_link(save, theirs);
    } else {
      WriteFileAtomically(theirs, std::string(40'000, 'x'));
      std::filesystem::create_hard_link(theirs, linked);
    }
    const std::string before = ReadFile(theirs);
    {
      LocalServer server({.DataFolder = folder.Path()});
      EXPECT_EQ(name(server, "Bea"), "Bea") << suffix;
      // Checked while the server runs and again after it has closed, since closing may also write
      // to these files.
      EXPECT_TRUE(ReadFile(theirs) == before) << suffix;
    }
    EXPECT_TRUE(ReadFile(theirs) == before) << suffix;
    // The server's path must no longer share its file with the foreign name.
    EXPECT_FALSE(HasOtherNames(linked)) << suffix;
    // The rename has to be in the server's own save, even though the linked file was left as it
    // was.
    LocalServer again({.DataFolder = folder.Path()});
    again.Transact([&](Realm& realm) { EXPECT_EQ(realm.Store.Profiles.Get(AsGuid("a"))->Name, "Bea") << suffix; });
  }
}

TEST(SavedData, TheSaveAndTheFoldersThatHoldItAreForTheirOwnerAlone) {
  namespace fs = std::filesystem;
  // Keeps only the rights of owner, group and others, so the sticky bit of the shared folder does
  // not enter the comparison.
  const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
  constexpr auto Private = fs::perms::owner_read | fs::perms::owner_write, PrivateFolder = fs::perms::owner_all;
  // Under this mask new files would normally be readable by everyone, so private rights must come
  // from the server. The earlier mask is put back at the end, as it belongs to the whole process.
  const mode_t umask = ::umask(022);
  const TemporaryFolder root;
  // The first folder and its parent do not exist yet, the second has a save with rights that are
  // too wide, and the third is open to all users.
  const fs::path made = root.Path() / "made" / "data", open = root.Path() / "open", shared = root.Path() / "shared";
  LocalServer({.DataFolder = open});
  fs::permissions(open, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  fs::permissions(SaveFile(open), Private | fs::perms::group_read | fs::perms::others_read);
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);

  for (const fs::path& folder : {made, open, shared}) {
    LocalServer server({.DataFolder = folder});
    server.Transact([](Realm& realm) { realm.LogIn("a"); });
    // Looked at while the server is open, because the files beside the save may be gone once it
    // closes.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      EXPECT_EQ(mode(SaveFile(folder).string() + suffix), Private) << folder << suffix;
    }
    // A folder shared with others keeps its rights, and only the files in it are private. The
    // other two are narrowed to their owner.
    EXPECT_EQ(mode(folder), folder == shared ? fs::perms::all : PrivateFolder) << folder;
  }
  EXPECT_EQ(mode(made.parent_path()), PrivateFolder);
  ::umask(umask);
}

TEST(SavedData, TheOneFileIsTheWholeSaveAndDamageInsideItIsReported) {
  const TemporaryFolder folder, backup;
  ServerProcess process(folder.Path());
  process.LogIn()->Post<Json>("player/profile/name", "Rosalind");
  // Killed without a chance to tidy up, so the answered rename must already be on disk.
  process.End(SIGKILL);
  // Only the main file is copied. A change that was still in the journal beside it would be
  // missing from the backup.
  std::string saved = ReadFile(SaveFile(folder.Path()));
  WriteFileAtomically(SaveFile(backup.Path()), saved);
  EXPECT_EQ(ServerProcess(backup.Path()).LogIn()->Get<PlayerProfile>("player/profile")->Name, "Rosalind");

  const TemporaryFolder damaged;
  // Overwrites bytes 8192 to 16383 and keeps the length. The start of the file stays intact, so it
  // still looks like a database and the damage has to be found further in.
  WriteFileAtomically(SaveFile(damaged.Path()), saved.replace(8192, 8192, 8192, 'x'));
  EXPECT_THROW(LocalServer({.DataFolder = damaged.Path()}), DataAccessException);
}

TEST(SavedData, AKilledServerKeepsEveryAnsweredChangeAndNoHalfOfOne) {
  constexpr std::int64_t Fortune = 1'000'000'000;
  const std::string exchange = "purchase/XpPotion/using/currency_hard";
  const TemporaryFolder folder;
  // The process is killed at the end of this statement, so the balance already depends on an
  // answered change being kept.
  ServerProcess(folder.Path()).LogIn()->Put<Json>("debug/player/resource", PlayerResource{{}, {}, Gems, Fortune});

  std::atomic<int> answered = 0;
  constexpr int Rounds = 5, Buyers = 3;
  for (int round = 1; round <= Rounds; ++round) {
    ServerProcess process(folder.Path());
    const auto client = process.LogIn();
    std::atomic<int> gaveUp = 0;
    // Declared after the process, the client and the counter, so the threads are joined before the
    // things they use are destroyed.
    std::vector<std::jthread> buyers;
    for (int buyer = 0; buyer < Buyers; ++buyer) {
      buyers.emplace_back([&] {
        try {
          // A purchase is counted only once its answer has arrived. The loop ends when a request
          // throws, which is what killing the server brings about.
          for (; client->Get<ExchangeResult>(exchange); ++answered) continue;
        } catch (const Exception&) {
          ++gaveUp;
        }
      });
    }
    while (answered < round * 10 && gaveUp == 0) std::this_thread::yield();
    EXPECT_EQ(gaveUp, 0);
    // The buyers are still calling at this point, so the kill can fall in the middle of a
    // purchase.
    process.End(SIGKILL);
  }

  ServerProcess process(folder.Path());
  EXPECT_THAT(process.Greeting, testing::MatchesRegex("listening on http://127.0.0.1:[0-9]+\n"));
  const auto client = process.LogIn();
  const auto balances = *client->Get<std::vector<PlayerResource>>("player/resources");
  const auto balance = [&](const char* id) {
    return Single(balances, [&](const PlayerResource& candidate) { return candidate.ResourceId == id; }).Amount;
  };
  const auto tables = FromJson<PurchaseConfig>(client->Get<ConfigItem>("configs/PurchaseTables")->Value).PurchaseTables;
  const auto table = First(tables, [](const auto& offer) { return offer.ResourceForSale.ResourceId == "XpPotion"; });

  const std::int64_t made = (balance("XpPotion") - 10) / table.ResourceForSale.Quantity;
  // Each answered purchase must be there. At a kill each buyer has at most one request whose
  // answer was lost, so 5 rounds of 3 buyers allow 15 more. With 50 answered, between 50 and 65
  // may have been made.
  EXPECT_GE(made, answered);
  EXPECT_LE(made, answered + Rounds * Buyers);
  // Past midnight the count and the prices have started again.
  if (client->Get<PlayerProfile>("player/profile")->CreatedAt.Date() == SystemClock::UtcNow().Date()) {
    std::int64_t price = 0;
    // Prices follow the list of costs and then stay at its last entry. With three costs, a fourth
    // purchase is paid at the third.
    for (int purchase = 0; purchase < made; ++purchase) price += ElementAtOrLast(table.Costs, purchase);
    // The payment must match the goods received to the last gem, so no purchase was stored by
    // half.
    EXPECT_EQ(balance(Gems), Fortune - price);
  }
  // A status of 0 means that the server handled the signal and exited normally instead of being
  // ended by it.
  EXPECT_EQ(process.End(SIGTERM), 0);
}

}  // namespace
}  // namespace Zendra::Vantorra::Server
