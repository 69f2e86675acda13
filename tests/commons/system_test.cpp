/*
 * Tests file reading and writing, the search for a workspace, the replaceable console and the task
 * helpers against the real system: temporary folders, pipes, links and a child process that is
 * stopped in mid-write. Some tests change state that outlives them, namely the working directory,
 * the current console and the current synchronization context, and put it back at their end.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <sstream>

#include "commons/system/adapters.h"
#include "commons/system/files.h"
#include "commons/system/tasks.h"

namespace Zendra::Commons::System {
namespace {

/// Writes a file under a size limit, which by default kills the process in mid-write.
[[noreturn]] void WriteTooMuch(const std::filesystem::path& path, void (*onLimit)(int)) {
  // When the signal is ignored, the write that passes 4096 bytes fails with an error instead,
  // which arrives as the IOException below; with the default action the process dies on the spot.
  std::signal(SIGXFSZ, onLimit);
  const rlimit size{4096, 4096}, noCore{};
  setrlimit(RLIMIT_FSIZE, &size);
  setrlimit(RLIMIT_CORE, &noCore);
  try {
    WriteFileAtomically(path, std::string(100'000, 'x'));
  } catch (const IOException&) {
    _exit(1);
  }
  _exit(0);
}

// The suffix DeathTest makes googletest run this suite before the others, thus before one of them
// starts a thread, which would make forking a child unreliable.
TEST(FilesDeathTest, AnInterruptedWriteLeavesTheOldFile) {
  const TemporaryFolder folder;
  const auto path = folder.Path() / "saves" / "file";
  EXPECT_FALSE(TryReadFile(path));
  WriteFileAtomically(path, "old");

  EXPECT_EXIT(WriteTooMuch(path, SIG_IGN), testing::ExitedWithCode(1), "");
  // A write that fails clears up its partial file. After the kill below the process no longer can,
  // so there only the old content is checked.
  EXPECT_EQ(DirectoryAdapter().GetFiles(path.parent_path()), std::vector{path});
  EXPECT_EXIT(WriteTooMuch(path, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_THROW(TryReadFile(folder.Path()), IOException);
}

TEST(Files, AReplacementTakesThePlaceOfTheOldFileOnlyWhenCommitted) {
  const TemporaryFolder folder;
  const auto path = folder.Path() / "saves" / "file";
  WriteFileAtomically(path, "old");
  {
    FileReplacement abandoned(path);
    abandoned.Write("new");
    EXPECT_EQ(ReadFile(path), "old");
  }
  EXPECT_EQ(DirectoryAdapter().GetFiles(path.parent_path()), std::vector{path});

  FileReplacement file(path);
  file.Write("new ");
  file.Write("bytes");
  EXPECT_EQ(ReadFile(path), "old");
  file.Commit();
  EXPECT_EQ(ReadFile(path), "new bytes");
  EXPECT_EQ(DirectoryAdapter().GetFiles(path.parent_path()), std::vector{path});
  EXPECT_THROW(file.Write("more"), InvalidOperationException);
}

TEST(Files, OnlyAPlainFileOfItsOwnFolderIsReadOrAddedTo) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder, elsewhere;
  const auto at = [&](const char* name) { return folder.Path() / name; };
  WriteFileAtomically(at("plain"), "kept");
  WriteFileAtomically(elsewhere.Path() / "outside", "theirs");
  ASSERT_EQ(mkfifo(at("pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", at("zeros"));
  fs::create_symlink(at("pipe"), at("to the pipe"));
  fs::create_symlink(elsewhere.Path() / "outside", at("out"));
  // This path leaves the folder and comes back, so it must be judged by where it ends and not by
  // its text.
  fs::create_symlink(folder.Path() / ".." / folder.Path().filename() / "plain", at("round"));
  fs::create_symlink(at("missing"), at("dangling"));

  // Neither a pipe without a writer nor an endless device holds the reader.
  for (const char* strange : {"pipe", "zeros", "to the pipe", "out"}) {
    EXPECT_THROW(TryReadFile(at(strange)), IOException) << strange;
    EXPECT_TRUE(IsStrangeFile(at(strange))) << strange;
  }
  EXPECT_EQ(ReadFile(at("round")), "kept");
  EXPECT_FALSE(TryReadFile(at("dangling")));
  for (const char* plain : {"plain", "round", "none"}) EXPECT_FALSE(IsStrangeFile(at(plain))) << plain;
  // Reading finds nothing at a dangling link, yet the link is strange, since adding through it
  // would create a file wherever it points.
  EXPECT_TRUE(IsStrangeFile(at("dangling")));
  EXPECT_THAT([&] { TryReadFile(at("plain"), 3); }, testing::ThrowsMessage<IOException>(testing::HasSubstr("larger")));
  EXPECT_EQ(TryReadFile(at("plain"), 4), "kept");

  // What is added goes into a file of the folder, in place of whatever else was there, and never through a link.
  for (const char* strange : {"pipe", "zeros", "out", "dangling"}) {
    AppendToFile(at(strange), "one\n");
    // The second call proves that the first left an ordinary file, which is then added to and not
    // replaced again.
    AppendToFile(at(strange), "two\n");
    EXPECT_EQ(ReadFile(at(strange)), "one\ntwo\n") << strange;
  }
  EXPECT_EQ(ReadFile(elsewhere.Path() / "outside"), "theirs");
  // A hard link cannot be told from the file's own name, only by the number of its names.
  WriteFileAtomically(elsewhere.Path() / "linked", "theirs");
  fs::create_hard_link(elsewhere.Path() / "linked", at("hard"));
  EXPECT_TRUE(HasOtherNames(at("hard")));
  AppendToFile(at("hard"), "one\n");
  AppendToFile(at("hard"), "two\n");
  EXPECT_EQ(ReadFile(at("hard")), "one\ntwo\n");
  EXPECT_EQ(ReadFile(elsewhere.Path() / "linked"), "theirs");
  EXPECT_FALSE(HasOtherNames(at("hard")));
  EXPECT_FALSE(fs::exists(at("missing")));
  AppendToFile(at("round"), "!");
  EXPECT_EQ(ReadFile(at("plain")), "kept!");
  AppendToFile(folder.Path() / "new" / "log", "first");
  EXPECT_EQ(ReadFile(folder.Path() / "new" / "log"), "first");
}

TEST(DirectoryAdapter, FindsTheWorkspaceAbove) {
  const TemporaryFolder folder;
  // Resolved, because current_path gives a path without links, while the temporary folder may be
  // reached through one.
  const auto before = std::filesystem::current_path(), root = std::filesystem::canonical(folder.Path());
  WriteFileAtomically(root / "a" / "b" / "file", "");
  std::filesystem::current_path(root / "a" / "b");
  EXPECT_EQ(DirectoryAdapter::Current().GetBasePath(), root / "a" / "b");
  EXPECT_THROW(FindInParents("*.workspace", "."), FileNotFoundException);
  WriteFileAtomically(root / "game.workspace", "");
  EXPECT_EQ(DirectoryAdapter::Current().GetBasePath(), root);
  // The nearest match wins over the one in the root, and a name with nothing before its extension
  // counts too.
  WriteFileAtomically(root / "a" / ".workspace", "");
  EXPECT_EQ(DirectoryAdapter::Current().GetBasePath(), root / "a");
  std::filesystem::current_path(before);
}

TEST(ConsoleAdapter, IsReplacedForOneThread) {
  std::stringstream in("Ada\n"), out;
  ConsoleAdapter::SetCurrent(std::make_shared<ConsoleAdapter>(in, out));
  ConsoleAdapter::WriteLine("Hello, {}", ConsoleAdapter::ReadLine().value_or(""));
  EXPECT_EQ(out.str(), "Hello, Ada\n");
  EXPECT_NE(std::async(std::launch::async, [] { return &ConsoleAdapter::Current().Out(); }).get(), &out);
  // The console was built on in and out, so it must be replaced before they go out of scope.
  ConsoleAdapter::ResetToStandardOutput();
}

TEST(Tasks, RunFromCurrentNeedsAContextAndSyncLeavesIt) {
  struct Queue : SynchronizationContext {
    void Post(std::function<void()> work) override { Work = std::move(work); }
    std::function<void()> Work;
  } queue;
  const auto start = [] { return RunFromCurrent([] { return 5; }); };
  SynchronizationContext::SetCurrent(&queue);
  auto result = start();
  EXPECT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  queue.Work();
  EXPECT_EQ(result.get(), 5);
  // Sync runs start without the queue as its context, so RunFromCurrent throws at once instead of
  // waiting for work that only this blocked thread would run.
  EXPECT_THROW(Sync(start), InvalidOperationException);
  // The queue is a local object, so it must not stay the current context after the test.
  SynchronizationContext::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Zendra::Commons::System
