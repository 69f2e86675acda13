#include <fmt/format.h>

#include <random>
#include <set>

#include "commons/system/files.h"
#include "services/cloud/sdk/local_cloud.h"
#include "tests/stress/process.h"
#include "tests/stress/sitting.h"
#include "tests/stress/trials.h"
#include "tests/stress/victim.h"

namespace Zendra::Vantorra::Game::Stress {
namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Empty, CutShort, Rubbish, RubbishInside };

const std::pair<const char*, Damage> Damages[] = {{"missing", Damage::Missing},
                                                  {"empty", Damage::Empty},
                                                  {"cut short", Damage::CutShort},
                                                  {"rubbish", Damage::Rubbish},
                                                  {"rubbish inside", Damage::RubbishInside}};

/// Of a folder, every file suffers.
void Inflict(Damage damage, const fs::path& path, std::mt19937& random) {
  if (damage == Damage::Missing) return static_cast<void>(fs::remove_all(path));
  if (fs::is_directory(path)) {
    for (const auto& file : std::vector(fs::directory_iterator(path), {})) Inflict(damage, file, random);
    return;
  }
  std::string bytes = ReadFile(path);
  const auto scramble = [&](std::size_t from, std::size_t to) {
    for (; from < to; ++from) bytes[from] = static_cast<char>(random());
  };
  if (damage == Damage::Empty) bytes.clear();
  if (damage == Damage::CutShort) bytes.resize(bytes.size() / 2);
  if (damage == Damage::Rubbish) scramble(0, bytes.size());
  if (damage == Damage::RubbishInside) scramble(bytes.size() / 2, bytes.size() * 2 / 3);
  WriteFileAtomically(path, bytes);
}

/// Either the game plays on with all that was saved, or it says why not and keeps what is left of the save.
std::string Judge(const fs::path& root, const Progress& saved, std::optional<std::uint64_t> room = {}) {
  const auto saveFile = root / "server" / "server.db";
  const auto saveBefore = TryReadFile(saveFile);
  const Visit visit = VisitTheGame(root, room);
  const auto firstComplaint = visit.Complaints.substr(0, visit.Complaints.find('\n'));
  EXPECT_EQ(visit.ExitCode, visit.ReachedAScene || !firstComplaint.starts_with("Vantorra") ? 0 : 1) << visit.Complaints;
  if (!visit.ReachedAScene) {
    EXPECT_NE(visit.Complaints, "") << "It neither starts nor says why.";
    if (!room) {
      EXPECT_EQ(visit.ExitCode, 1) << visit.Complaints;
      EXPECT_EQ(TryReadFile(saveFile).has_value(), saveBefore.has_value());
      return firstComplaint;
    }
  }
  EXPECT_THAT(SpendAWhile(root, 1).front(), testing::Pointwise(testing::Ge(), saved)) << "Progress is lost.";
  return (visit.ReachedAScene ? "plays on. " : "stops. ") + firstComplaint;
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

  std::mt19937 random(options.Seed);
  for (const char* folder : {"server", "client"}) {
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(played.Path() / folder), {})) {
      const auto path = fs::relative(file, played.Path());
      for (const auto& [name, damage] : Damages) {
        tryOnACopy(fmt::format("{} {}", path.string(), name), [&](const fs::path& root) {
          Inflict(damage, root / path, random);
          return Judge(root, saved);
        });
      }
    }
    tryOnACopy(fmt::format("{} missing", folder), [&](const fs::path& root) {
      fs::remove_all(root / folder);
      return Judge(root, saved);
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
