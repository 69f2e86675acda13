/*
 * Tests a repository that keeps its records in a JSON file, its transactions, and the
 * configuration handler on top of it. Tests change records through the repository, then read the
 * file directly or open a second repository on it, to tell what was written from what is only held
 * in memory. A changed context takes effect on the next call; after a change to config the tests
 * build a new repository.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "commons/repositories/json_config_repository.h"
#include "commons/system/adapters.h"
#include "commons/system/files.h"

namespace Zendra::Commons::System {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

struct Note : RepositoryItemBase<std::string> {
  std::string Text;
};
BOOST_DESCRIBE_STRUCT(Note, (RepositoryItemBase<std::string>), (Text))

struct VolumeConfig {
  static constexpr const char* ConfigKey = "Volume";
  int Music = 7;
};
BOOST_DESCRIBE_STRUCT(VolumeConfig, (), (Music))

using Notes = JsonStringIdBlueprintRepositoryBase<Note>;

Note MakeNote(std::string id, std::string text = {}) { return {{{std::move(id)}}, std::move(text)}; }

class FailingDisk : public JsonRepositoryFileHandler {
 public:
  using JsonRepositoryFileHandler::JsonRepositoryFileHandler;
  void Write(const std::string& name, std::string_view json) override {
    if (IsFull) throw IOException("The disk is full.");
    JsonRepositoryFileHandler::Write(name, json);
  }
  bool IsFull = false;
};

class JsonRepository : public testing::Test {
 protected:
  // The clock is static and outlives the fixture, so a time left in it would reach the next test.
  ~JsonRepository() override { DateTimeProvider::Reset(); }

  std::vector<std::string> IdsInFile(const std::string& name = "notes") const {
    return Select(FromJsonText<std::vector<Note>>(ReadFile(disk->GetRepositoryFilePath(name))), &Note::Id);
  }

  const IJsonSerializer& serializer = JsonSerializerAdapter::Default();
  // Order matters here: disk needs the folder's path, and notes needs serializer, config and disk.
  // Members are destroyed in reverse, so the folder goes after its users.
  TemporaryFolder folder;
  std::shared_ptr<FailingDisk> disk = std::make_shared<FailingDisk>(folder.Path());
  std::string context;
  JsonRepositoryConfig config{
      .RepositoryName = "notes", .EmptyIfNotOnDisk = true, .ContextResolver = [this] { return context; }};
  Notes notes{serializer, config, disk};
};

TEST_F(JsonRepository, StampsRecordsAndKeepsTheirOrder) {
  const DateTime monday(2024, 1, 1), tuesday(2024, 1, 2);
  DateTimeProvider::SetUtcNow(monday);
  const Note generated = notes.Create(MakeNote(""));
  EXPECT_TRUE(Guid::TryParse(generated.Id));
  notes.CreateRange({MakeNote("a"), MakeNote("b"), MakeNote("c")});
  DateTimeProvider::SetUtcNow(tuesday);
  EXPECT_EQ(notes.Update(MakeNote("a", "new")).ModifiedAt, tuesday);
  notes.DeleteRange(std::vector<std::string>{"b", "unknown"});
  EXPECT_THAT(IdsInFile(), ElementsAre(generated.Id, "a", "c"));

  Notes reopened(serializer, config, disk);
  const auto ids = [](const auto& found) { return Select(found, &Note::Id); };
  EXPECT_EQ(reopened.Get("a")->Text, "new");
  // Update does not carry the creation time over: MakeNote left it at its default, and that is
  // what gets stored.
  EXPECT_EQ(reopened.Get("a")->CreatedAt, DateTime::MinValue);
  // The answer follows the order asked for, repeats c and skips A, as ids are compared by case.
  EXPECT_THAT(ids(reopened.GetRange({"c", "A", "a", "c"})), ElementsAre("c", "a", "c"));
  // The time is an exclusive lower bound: the records stamped at that very moment are left out,
  // and one tick less brings in all three.
  EXPECT_THAT(ids(reopened.GetByCriteria({monday})), ElementsAre("a"));
  EXPECT_EQ(reopened.GetByCriteria({monday - TimeSpan::FromTicks(1)}).size(), 3u);
  EXPECT_THAT([&] { GetNonNull(reopened, "b"); },
              ThrowsMessage<ItemNotFoundException>("Cannot find item with id 'b'."));
}

TEST_F(JsonRepository, SharesRecordsOnlyWithoutMapping) {
  notes.Create(MakeNote("a"));
  EXPECT_NE(notes.Get("a"), notes.Get("a"));
  config.NoMapping = true;
  Notes sharing(serializer, config, disk);
  EXPECT_EQ(sharing.Get("a"), sharing.Get("a"));
}

TEST_F(JsonRepository, AFailedChangeLeavesWhatWasStored) {
  notes.Create(MakeNote("a"));
  EXPECT_THAT([&] { notes.Update(MakeNote("x")); },
              ThrowsMessage<DataAccessException>("Cannot update Note with id 'x'."));
  try {
    // The valid b comes before the duplicate a, so a range applied one by one would leave b
    // behind; the last line of the test checks that it does not.
    notes.CreateRange({MakeNote("b"), MakeNote("a")});
    FAIL();
  } catch (const DataAccessException& error) {
    EXPECT_STREQ(error.what(), "Cannot create Note.");
    EXPECT_EQ(MessageOf(error.InnerException()), "Item with id 'a' already exists in repository.");
  }
  disk->IsFull = true;
  EXPECT_THROW(notes.Delete("a"), DataAccessException);
  EXPECT_TRUE(notes.Get("a"));
  EXPECT_FALSE(notes.Get("b"));
}

TEST_F(JsonRepository, AnUnreadableFileIsKeptUnlessFlushingIsOn) {
  for (const char* text : {R"([{"Id":"a")", "[null]", "{}"}) {
    // Written past the repository, straight to the file. Get and Create must both refuse it, and
    // Create must not replace a text it could not read, since that would destroy the records still
    // in it.
    disk->Write("notes", text);
    EXPECT_THROW(notes.Get("a"), JsonException);
    EXPECT_THROW(notes.Create(MakeNote("b")), DataAccessException);
    EXPECT_EQ(disk->Read("notes"), text);
  }
  config.FlushContentOnDeserializationErrors = true;
  EXPECT_FALSE(Notes(serializer, config, disk).Get("a"));
  config.EmptyIfNotOnDisk = false;
  // The exception shows that flushing removed the file and did not just read it as empty.
  EXPECT_THROW(Notes(serializer, config, disk).Get("a"), FileNotFoundException);

  // A pipe in the file's place is as unreadable, and holds up nothing.
  const auto file = disk->GetRepositoryFilePath("notes");
  std::filesystem::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  config.EmptyIfNotOnDisk = true;
  EXPECT_FALSE(Notes(serializer, config, disk).Get("a"));
  config.FlushContentOnDeserializationErrors = false;
  // With flushing on, the pipe read as empty but stayed in place, or this call would find no file
  // and not throw.
  EXPECT_THROW(Notes(serializer, config, disk).Get("a"), IOException);
}

TEST_F(JsonRepository, AContextStartsFromTheSharedFileAndStaysInTheFolder) {
  notes.Create(MakeNote("a"));
  context = "x";
  notes.Create(MakeNote("b"));
  EXPECT_THAT(IdsInFile(), ElementsAre("a"));
  EXPECT_THAT(IdsInFile("notes.x"), ElementsAre("a", "b"));
  notes.Erase("x");
  EXPECT_FALSE(notes.Get("b"));

  // The length is given because the text would otherwise end at its null character. Each text is
  // tried both as a context and as a repository name.
  for (const std::string& bad : {std::string("/../x"), std::string("x\0", 2), std::string("..\\x")}) {
    context = bad;
    EXPECT_THROW(notes.Get("a"), ArgumentException);
    EXPECT_THROW(notes.Create(MakeNote("c")), DataAccessException);
    context.clear();
    JsonRepositoryConfig named = config;
    named.RepositoryName = bad;
    EXPECT_THROW(Notes(serializer, named, disk).Get("a"), ArgumentException);
    EXPECT_THROW(Notes(serializer, named, disk).Create(MakeNote("c")), DataAccessException);
  }
  EXPECT_EQ(DirectoryAdapter().GetFiles(folder.Path()), std::vector{folder.Path() / "notes.json"});
  EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "x.json"));
}

TEST_F(JsonRepository, ATransactionWritesOnlyWhenCommitted) {
  notes.Create(MakeNote("a"));
  {
    const auto abandoned = notes.BeginTransaction();
    notes.Create(MakeNote("b"));
    EXPECT_TRUE(notes.Get("b"));
    EXPECT_THROW(std::ignore = notes.BeginTransaction(), DataAccessException);
  }
  auto rolledBack = notes.BeginTransaction();
  rolledBack->Rollback();
  const auto kept = notes.BeginTransaction();
  notes.Create(MakeNote("c"));
  // A finished transaction can neither commit nor, when destroyed, end the one that came after it,
  // so c is still pending below.
  EXPECT_THROW(rolledBack->Commit(), DataAccessException);
  rolledBack.reset();
  EXPECT_THAT(IdsInFile(), ElementsAre("a"));
  kept->Commit();
  EXPECT_THAT(IdsInFile(), ElementsAre("a", "c"));
}

TEST_F(JsonRepository, ALostTransactionNeverReportsSuccess) {
  auto transaction = notes.BeginTransaction();
  notes.Create(MakeNote("a"));
  // The failed change costs the whole transaction, and the first a goes with it: the same id can
  // be created again below.
  EXPECT_THROW(notes.Create(MakeNote("a")), DataAccessException);
  EXPECT_THROW(transaction->Commit(), DataAccessException);

  transaction = notes.BeginTransaction();
  notes.Create(MakeNote("a"));
  disk->IsFull = true;
  EXPECT_THROW(transaction->Commit(), DataAccessException);
  EXPECT_FALSE(notes.Get("a"));

  // The repository is a temporary and is gone by the next line; the transaction outlives it and
  // must report that nothing was committed.
  transaction = Notes(serializer, config, disk).BeginTransaction();
  EXPECT_THROW(transaction->Commit(), DataAccessException);
}

TEST_F(JsonRepository, ConfigurationFallsBackToDefaultsAndKeepsItsCreationTime) {
  JsonConfigRepository repository(serializer, config, disk);
  ConfigHandler handler(repository, serializer);
  EXPECT_EQ(handler.Get<VolumeConfig>().Music, 7);
  EXPECT_FALSE(handler.Get<VolumeConfig>("Volume"));

  const DateTime monday(2024, 1, 1), tuesday(2024, 1, 2);
  DateTimeProvider::SetUtcNow(monday);
  handler.Set(VolumeConfig{1});
  DateTimeProvider::SetUtcNow(tuesday);
  handler.Set(VolumeConfig{2});
  EXPECT_EQ(handler.Get<VolumeConfig>().Music, 2);
  EXPECT_EQ(repository.Get("Volume")->CreatedAt, monday);
  EXPECT_EQ(repository.Get("Volume")->ModifiedAt, tuesday);

  handler.Set("Volume", R"({"Music":3})");
  EXPECT_EQ(handler.Get<VolumeConfig>().Music, 3);
  // Storing an empty value makes the caller's default count again, so 9 comes back and not 3.
  handler.Set("Volume", std::optional<VolumeConfig>());
  EXPECT_EQ(handler.Get("Volume", VolumeConfig{9}).Music, 9);
}

}  // namespace
}  // namespace Zendra::Commons::System
