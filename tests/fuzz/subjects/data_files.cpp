/*
 * Feeds arbitrary content to the files that the client and the server keep between runs. The first
 * byte of an input picks the kind of file, counted through Caches, then SavedKinds, then four
 * single files; Seeds writes the same numbering that Read decodes, so the two must change
 * together. One DataFolder serves all inputs: Read empties the client folder first, and rows put
 * in the save are rolled back.
 */
#include <cstdlib>

#include "commons/net/http_client.h"
#include "commons/system/files.h"
#include "commons/text.h"
#include "foundation/cache/preferences.h"
#include "local_server/local_server.h"
#include "local_server/realm.h"
#include "local_server/store/player_store.h"
#include "platform/core/engine.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/raster/painting.h"
#include "services/device/device.h"
#include "services/ftue/ftue_service.h"
#include "services/gateway/blueprint_clients.h"
#include "services/state/local_persistent_data.h"
#include "tests/fuzz/subjects/subjects.h"

namespace Zendra::Vantorra::Fuzzing {
namespace {

namespace fs = std::filesystem;
using Server::Database;
using Server::PlayerStore;

/// A server that has nothing newer than the cache.
class NothingNew final : public IHttpClient {
 public:
  bool IsHealthy() override { return true; }
  // A successful but empty list adds no records, so what the clients return has to come from the
  // cache file.
  HttpResponseMessage Send(const WebRequest&) override { return {.StatusCode = 200, .Content = "[]"}; }
  void Download(const std::string&, const DownloadSink&, const DownloadProgress&) override {
    throw NotSupportedException("Nothing is downloaded here.");
  }
  void SetAuthenticationHeader(const std::string&, const std::string&) override {}
  void AddDefaultRequestHeader(const std::string&, const std::vector<std::string>&) override {}
  void Abort() override {}
};

/// Each blueprint cache, by its file's name, and how the game first reads it.
const std::pair<const char*, void (*)(Game::BlueprintClients&)> Caches[] = {
    {"abilities", [](auto& clients) { clients.AbilityRepository().GetAll(); }},
    {"islands", [](auto& clients) { clients.IslandRepository().GetAll(); }},
    {"islands-requirements", [](auto& clients) { clients.EntryRequirementsRepository().GetAll(); }},
    {"characters",
     [](auto& clients) {
       // Both calls go to one repository over the same file; if the first throws, the second is
       // skipped.
       clients.CharacterRepository().GetAllHeroes();
       clients.CharacterRepository().GetAllNpcs();
     }},
    {"dungeons", [](auto& clients) { clients.DungeonRepository().GetAll(); }},
    {"gachas", [](auto& clients) { clients.GachaRepository().GetAll(); }},
    {"loottables", [](auto& clients) { clients.LootTableRepository().GetAll(); }},
    {"resources", [](auto& clients) { clients.ResourceRepository().GetAll(); }},
    {"merchants", [](auto& clients) { clients.MerchantRepository().GetAll(); }},
};

/// Each kind of record in the save, and how the server reads a player's records of that kind.
const std::pair<const char*, void (*)(PlayerStore&, const Guid&)> SavedKinds[] = {
    {"PlayerProfile", [](auto& store, const Guid& player) { store.Profiles.GetByCriteria({player}); }},
    {"PlayerCombatant", [](auto& store, const Guid& player) { store.Heroes.GetByCriteria({player}); }},
    {"PlayerTeam",
     [](auto& store, const Guid& player) {
       // Goes one level deeper than the other kinds, because a team's combatants are fetched by
       // the team's own id.
       for (const auto& team : store.Teams.GetByCriteria({player})) store.Teams.GetCombatants(team->Id);
     }},
    {"DungeonFinished", [](auto& store, const Guid& player) { store.FinishedDungeons.GetByCriteria({{player}}); }},
    {"PlayerResource", [](auto& store, const Guid& player) { store.Balances.GetByCriteria({{player}}); }},
    {"ClaimedItem", [](auto& store, const Guid& player) { store.Claims.GetByCriteria({{player}}); }},
    {"Transaction", [](auto& store, const Guid& player) { store.History.GetByCriteria({player}); }},
};

// Used both to paint and as the upper bound in ReadPainting: at most 64 * 48 = 3072 pixels.
constexpr glm::ivec2 PaintingSize{64, 48};

/// The files of a player's data folder, each read as the game or the server reads it when it starts.
class DataFolder {
 public:
  DataFolder() {
    const fs::path save = Server::SaveFile(_server.Path());
    {
      // The realm creates the save and its player, and the inner scope ends it before the database
      // below opens the same file.
      Server::Realm realm(Platform::Engine::DefaultContentFolder() / "server/records", save, SystemClock::UtcNow,
                          SeedGenerator::Instance());
      realm.Transact([&] { _player = realm.LogIn("fuzzed-device").Id; });
    }
    _database = std::make_unique<Database>(save);
    _store = std::make_unique<PlayerStore>(*_database);
    // Set once only, so Fresh has to recreate the folder at this same path.
    Platform::KeepLargePaintingsIn(_client.Path() / "paintings");
  }

  void Read(std::uint8_t choice, const std::string& content) {
    Fresh();
    // With 9 caches and 7 saved kinds there are 20 choices. Byte 38 becomes 18, less 9 is 9, less
    // 7 is 2: the painting. Adding an entry to either table shifts the meaning of the bytes after
    // it.
    choice %= std::size(Caches) + std::size(SavedKinds) + 4;
    if (choice < std::size(Caches)) return ReadCache(Caches[choice].first, Caches[choice].second, content);
    choice -= std::size(Caches);
    if (choice < std::size(SavedKinds)) return ReadSaved(SavedKinds[choice].first, SavedKinds[choice].second, content);
    choice -= std::size(SavedKinds);
    if (choice == 0) return ReadTutorialProgress(content);
    if (choice == 1) return ReadDeviceIdentifier(content);
    if (choice == 2) return ReadPainting(content);
    WriteFileAtomically(_client.Path() / "preferences.json", content);
    Game::Preferences(_client.Path() / "preferences.json").Get("key");
  }

  // Leaves files behind in the client folder, which does no harm because Read clears it before
  // each input.
  std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    const auto records = Platform::Engine::DefaultContentFolder() / "server/records";
    for (std::size_t i = 0; i < std::size(Caches); ++i) {
      // Cache names use hyphens where the shipped records use underscores: "islands-requirements"
      // is read from islands_requirements.json.
      const auto file = records / (ReplaceAll(Caches[i].first, "-", "_") + ".json");
      // The large files would make every input large; a few of their records are enough.
      Json records = ParseJson(ReadFile(file));
      if (records.size() > 4) records.erase(records.begin() + 4, records.end());
      seeds.push_back(static_cast<char>(i) + DumpJson(records));
    }
    for (std::size_t i = 0; i < std::size(SavedKinds); ++i) {
      // Takes the player's first row of the kind and stops; a kind without rows yields no seed.
      for (const auto& json : Server::RecordRows(*_database, SavedKinds[i].first).Find(_player, "")) {
        seeds.push_back(static_cast<char>(std::size(Caches) + i) + json);
        break;
      }
    }
    // The number of the first single file, 9 + 7 = 16; the seeds below use 16 to 19, in the order
    // of the checks in Read.
    const char first = static_cast<char>(std::size(Caches) + std::size(SavedKinds));
    seeds.push_back(first + std::string(R"({"StepsCompleted": ["FtueStep1", "FtueStep2"]})"));
    // An empty folder makes the call below create a new identifier, whose file then becomes the
    // seed.
    Fresh();
    Game::Device::UniqueIdentifier(_client.Path());
    seeds.push_back(static_cast<char>(first + 1) + ReadFile(_client.Path() / "device-id"));
    Platform::PaintKept("fuzzed", PaintingSize, [] { return Platform::Bitmap(PaintingSize.x, PaintingSize.y); });
    // PaintKept chooses the file's name, so the folder is listed instead of naming it.
    for (const auto& entry : fs::directory_iterator(_client.Path() / "paintings"))
      seeds.push_back(static_cast<char>(first + 2) + ReadFile(entry.path()));
    seeds.push_back(static_cast<char>(first + 3) + std::string(R"({"volume": "0.5", "language": "en"})"));
    return seeds;
  }

 private:
  void Fresh() {
    fs::remove_all(_client.Path());
    fs::create_directories(_client.Path() / "paintings");
  }

  void ReadCache(const std::string& name, void (*read)(Game::BlueprintClients&), const std::string& content) {
    // Written before the clients exist, so they find the file in place as at a normal start.
    WriteFileAtomically(_client.Path() / (name + ".json"), content);
    NothingNew server;
    Game::BlueprintClients clients({server, JsonSerializerAdapter::Default(), _client.Path()});
    read(clients);
  }

  /// The row is undone afterwards, so that every input meets the same save.
  void ReadSaved(const std::string& kind, void (*read)(PlayerStore&, const Guid&), const std::string& content) {
    // Kept in a named variable until the function ends, so the rollback also comes when the insert
    // or the read throws.
    const auto undone = _database->BeginTransaction();
    // A new id keeps the row apart from those that the player already has.
    Server::RecordRows(*_database, kind).Insert({Guid::NewGuid(), _player, "", content});
    read(*_store, _player);
  }

  void ReadTutorialProgress(const std::string& content) {
    WriteFileAtomically(_client.Path() / Game::FtueService::CompletedStepFileName, content);
    Game::LocalPersistentDataWrapper(JsonSerializerAdapter::Default(), _client.Path())
        .Load<Game::FtueStepsCompleted>(Game::FtueService::CompletedStepFileName);
  }

  /// Either copy of the identifier mends the other: a sound backup always wins over a damaged first copy.
  void ReadDeviceIdentifier(const std::string& content) {
    const fs::path first = _client.Path() / "device-id", backup = _client.Path() / "device-id.backup";
    // On the first call only, learns the true identifier and the bytes of its backup. The folder
    // must be empty by then, which Read ensures, and is emptied again afterwards.
    if (_identifier.empty()) {
      _identifier = Game::Device::UniqueIdentifier(_client.Path());
      _soundBackup = ReadFile(backup);
      Fresh();
    }
    WriteFileAtomically(backup, _soundBackup);
    WriteFileAtomically(first, content);
    const std::string identifier = Game::Device::UniqueIdentifier(_client.Path());
    // Two results are right: the known identifier, or one that the content itself starts with,
    // since a well-formed first copy is believed. Anything else aborts, because an exception would
    // count as a refusal and go unnoticed.
    if (identifier != _identifier && !content.starts_with(identifier)) std::abort();
    // A second read must agree with the first, whatever the first one mended.
    if (Game::Device::UniqueIdentifier(_client.Path()) != identifier) std::abort();
  }

  void ReadPainting(const std::string& content) {
    // Painting once makes the kept file, which is then overwritten under the name it was given.
    Platform::PaintKept("fuzzed", PaintingSize, [] { return Platform::Bitmap(PaintingSize.x, PaintingSize.y); });
    for (const auto& entry : fs::directory_iterator(_client.Path() / "paintings"))
      WriteFileAtomically(entry.path(), content);
    // The painter now returns a single pixel, so a refused file gives a 1 by 1 picture, which
    // passes the check below; a file that is accepted must stay within 64 by 48 and hold width
    // times height pixels.
    const auto picture = Platform::PaintKept("fuzzed", PaintingSize, [] { return Platform::Bitmap(1, 1); });
    if (picture.Width <= 0 || picture.Width > PaintingSize.x || picture.Height <= 0 ||
        picture.Height > PaintingSize.y || picture.Pixels.size() != std::size_t(picture.Width * picture.Height)) {
      std::abort();
    }
  }

  // Members are destroyed in reverse order: the store before the database that it uses, and both
  // before the folders holding their files.
  TemporaryFolder _server, _client;
  Guid _player;
  std::unique_ptr<Database> _database;
  std::unique_ptr<PlayerStore> _store;
  std::string _identifier, _soundBackup;
};

}  // namespace

// The first byte picks the file, and the rest is what it holds.
Subject DataFiles() {
  const auto folder = std::make_shared<DataFolder>();
  // An empty input has no byte to choose with and is ignored. The lambda shares ownership of the
  // folder, which therefore lives as long as the subject.
  Subject subject{.Seeds = folder->Seeds(), .Try = [folder](const std::string& input) {
                    if (!input.empty()) folder->Read(static_cast<std::uint8_t>(input[0]), input.substr(1));
                  }};
  return subject;
}

}  // namespace Zendra::Vantorra::Fuzzing
