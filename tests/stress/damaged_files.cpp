/*
 * Starts the real game on a data folder that is damaged, was left in mid start-up or has little
 * room, and checks that it copes. One play fills a folder, and a case then works on a copy, so
 * that cases do not affect one another. Inflict harms the copy, VisitTheGame runs the game there,
 * and Judge turns what happened into expectations and a verdict to print. The progress of the
 * first play is the mark that later play must reach.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include <csignal>
#include <map>
#include <random>
#include <set>

#include "commons/errors.h"
#include "commons/system/files.h"
#include "services/cloud/sdk/local_cloud.h"
#include "tests/stress/process.h"
#include "tests/stress/sitting.h"
#include "tests/stress/trials.h"
#include "tests/stress/victim.h"

namespace Zendra::Vantorra::Game::Stress {
namespace {

namespace fs = std::filesystem;

enum class Damage {
  Missing,
  Empty,
  CutShort,
  Rubbish,
  RubbishInside,
  Pipe,
  LinkToAPipe,
  LinkToADevice,
  LinkOut,
};

const std::pair<const char*, Damage> Damages[] = {{"missing", Damage::Missing},
                                                  {"empty", Damage::Empty},
                                                  {"cut short", Damage::CutShort},
                                                  {"rubbish", Damage::Rubbish},
                                                  {"rubbish inside", Damage::RubbishInside},
                                                  {"a pipe", Damage::Pipe},
                                                  {"a link to a pipe", Damage::LinkToAPipe},
                                                  {"a link to /dev/zero", Damage::LinkToADevice},
                                                  {"a link out of the folder", Damage::LinkOut}};

/// Of a folder, every file suffers. What links lead to is put in `outside`.
void Inflict(Damage damage, const fs::path& path, std::mt19937& random, const fs::path& outside) {
  // Comes before the look for a folder, so that a folder goes as a whole instead of staying behind
  // empty.
  if (damage == Damage::Missing) return static_cast<void>(fs::remove_all(path));
  if (fs::is_directory(path)) {
    // The entries are listed in full first, since the calls below remove, rename and create
    // entries in this very folder.
    for (const auto& file : std::vector(fs::directory_iterator(path), {})) Inflict(damage, file, random, outside);
    return;
  }
  const fs::path target = outside / fmt::format("{}", random());
  switch (damage) {
    case Damage::Pipe:
      fs::remove(path);
      if (mkfifo(path.c_str(), 0600) != 0) throw IOException("Cannot make a pipe at " + path.string());
      return;
    case Damage::LinkToAPipe:
      if (mkfifo(target.c_str(), 0600) != 0) throw IOException("Cannot make a pipe at " + target.string());
      fs::remove(path);
      return fs::create_symlink(target, path);
    case Damage::LinkToADevice: fs::remove(path); return fs::create_symlink("/dev/zero", path);
    // The file itself moves out and keeps its bytes, so the link still leads to sound content. A
    // rename cannot cross file systems, so both folders must be on the same one.
    case Damage::LinkOut: fs::rename(path, target); return fs::create_symlink(target, path);
    default: break;
  }
  std::string bytes = ReadFile(path);
  const auto scramble = [&](std::size_t from, std::size_t to) {
    for (; from < to; ++from) bytes[from] = static_cast<char>(random());
  };
  if (damage == Damage::Empty) bytes.clear();
  if (damage == Damage::CutShort) bytes.resize(bytes.size() / 2);
  if (damage == Damage::Rubbish) scramble(0, bytes.size());
  // Of 900 bytes, 450 to 599 are replaced, so the start, the end and the length stay as they were.
  // Below 3 bytes the range is empty.
  if (damage == Damage::RubbishInside) scramble(bytes.size() / 2, bytes.size() * 2 / 3);
  WriteFileAtomically(path, bytes);
}

/// Either the game plays on with all that was saved, or it says why not and keeps what is left of the save. Either
/// way it ends within a second of being asked to.
std::string Judge(const fs::path& root, const Progress& saved, std::optional<std::uint64_t> room = {}) {
  const auto saveFile = root / "server" / "server.db";
  // symlink_status looks at the link itself, so a link counts as a save wherever it leads.
  const auto hasSave = [&] { return fs::exists(fs::symlink_status(saveFile)); };
  const bool hadSave = hasSave();
  const Visit visit = VisitTheGame(root, room);
  EXPECT_LT(visit.SecondsToEnd, 1) << "It takes long to end.";
  const auto firstComplaint = visit.Complaints.substr(0, visit.Complaints.find('\n'));
  // A game that has not ended in order soon after the signal is ended by it, which is no failure.
  const int exitCode = visit.ExitCode == -SIGTERM ? 0 : visit.ExitCode;
  EXPECT_EQ(exitCode, visit.ReachedAScene || !firstComplaint.starts_with("Vantorra") ? 0 : 1) << visit.Complaints;
  if (!visit.ReachedAScene) {
    EXPECT_NE(visit.Complaints, "") << "It neither starts nor says why.";
    // A damaged save may be beyond reading, and there it is enough that the game exits with 1 and
    // the file has not vanished. With a full disk the save was sound, so that case goes on to the
    // check of progress below, which is given no limit. What counts is that a limit is set, so a
    // room of 0 is one too.
    if (!room) {
      EXPECT_EQ(visit.ExitCode, 1) << visit.Complaints;
      EXPECT_EQ(hasSave(), hadSave);
      return firstComplaint;
    }
  }
  // The first report is compared, before further play could make up for a loss.
  EXPECT_THAT(SpendAWhile(root, 1).front(), testing::Pointwise(testing::Ge(), saved)) << "Progress is lost.";
  return (visit.ReachedAScene ? "plays on. " : "stops. ") + firstComplaint;
}

/// Every file below the folder, with its bytes; a pipe's are not read.
std::map<fs::path, std::string> Contents(const fs::path& folder) {
  std::map<fs::path, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Reading a pipe that has no writer would block, so it is entered by its path alone.
    contents[entry.path()] = entry.is_regular_file() ? ReadFile(entry.path()) : "";
  }
  return contents;
}

}  // namespace

void TryDamagedFiles(const Options& options) {
  // As a killed game leaves it, which has more files than one that was quit.
  const TemporaryFolder played;
  const Progress saved = SpendAWhile(played.Path(), 20).back();

  const auto tryOnACopy = [&](const std::string& name, const std::function<std::string(const fs::path&)>& body) {
    if (name.find(options.Only) == name.npos) return;
    const TemporaryFolder copy;
    fs::copy(played.Path(), copy.Path(), fs::copy_options::recursive);
    RunCase(name, [&] { fmt::print("{}: {}\n", name, body(copy.Path())); });
  };

  // One generator serves all cases in turn. Cases that are filtered out draw nothing, so with the
  // same seed a case run alone can get other random bytes than in a full run.
  std::mt19937 random(options.Seed);
  for (const char* folder : {"server", "client"}) {
    // The set sorts the entries, whose order in a folder is unspecified, so that a seed meets the
    // same cases in the same order.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(played.Path() / folder), {})) {
      const auto path = fs::relative(file, played.Path());
      for (const auto& [name, damage] : Damages) {
        tryOnACopy(fmt::format("{} {}", path.string(), name), [&](const fs::path& root) {
          const TemporaryFolder outside;
          Inflict(damage, root / path, random, outside.Path());
          const auto before = Contents(outside.Path());
          const auto verdict = Judge(root, saved);
          EXPECT_EQ(Contents(outside.Path()), before) << "It wrote out of its folder.";
          return verdict;
        });
      }
    }
    tryOnACopy(fmt::format("{} missing", folder), [&](const fs::path& root) {
      fs::remove_all(root / folder);
      return Judge(root, saved);
    });
  }

  // Start-up holds the main thread at moments, such as while the local server opens the save.
  for (const int milliseconds : {0, 30, 100, 200, 400, 700, 1'000, 1'500, 2'500, 4'000}) {
    tryOnACopy(fmt::format("asked to quit {} ms into start-up", milliseconds), [&](const fs::path& root) {
      // A short patience sends SIGTERM before a scene is shown. Judge then starts the game again
      // on the same folder, to see that the interrupted start has lost nothing.
      const Visit visit = VisitTheGame(root, {}, std::chrono::milliseconds(milliseconds));
      EXPECT_LT(visit.SecondsToEnd, 1) << visit.Complaints;
      const auto verdict = fmt::format("ends in {:.2f} s. ", visit.SecondsToEnd);
      return verdict + Judge(root, saved);
    });
  }

  for (const std::uint64_t room : {0, 50, 5'000, 40'000, 300'000}) {
    tryOnACopy(fmt::format("disk full at {} bytes a file", room),
               [&](const fs::path& root) { return Judge(root, saved, room); });
    tryOnACopy(fmt::format("disk full at {} bytes a file, first start", room), [&](const fs::path& root) {
      fs::remove_all(root);
      // Nobody is there to accept the terms.
      WriteFileAtomically(root / "client" / LocalCloud::ConsentFile, "");
      return Judge(root, {}, room);
    });
  }
}

}  // namespace Zendra::Vantorra::Game::Stress
