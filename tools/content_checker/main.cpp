/*
 * Opens the packed content under one folder, checks each file and then the rules that span files,
 * and prints what they threw. Rules arrive through RegisterContentRule during static
 * initialization, before main runs, and wait in a shared list. The path list is filled once the
 * bundles are open and before any rule runs, because rules read it through ContentPaths. A failed
 * check is caught and recorded by its message, so the rest still run.
 */
#include <fmt/format.h>

#include <set>

#include "platform/assets/assets.h"
#include "tools/content_checker/content_rule.h"

namespace Zendra::Vantorra::Tools {
namespace {

namespace fs = std::filesystem;
using namespace Platform;

// A static inside a function is built on first use, so a rule registered by another file's
// initializer finds the list ready, whichever file is initialized first.
std::vector<std::function<void()>>& Rules() {
  static std::vector<std::function<void()>> rules;
  return rules;
}

std::vector<std::string>& Paths() {
  static std::vector<std::string> paths;
  return paths;
}

/// Opens every bundle, and lists its files with the bundle's name before each.
std::vector<std::string> OpenEverything(const fs::path& folder) {
  // The built-in files keep their bare paths, while those of a bundle get its file name and a
  // colon.
  auto paths = BundleFiles::FromArchive(folder / "builtin.zip")->Paths();
  for (const auto& file : fs::directory_iterator(folder / "server" / "assets")) {
    const auto name = file.path().filename().string();
    const auto files = BundleFiles::FromArchive(file);
    SystemOf<Assets>().OpenBundle(name, files);
    for (const auto& path : files->Paths()) paths.push_back(name + ':' + path);
  }
  return paths;
}

std::set<std::string> FindFaults(const fs::path& folder) {
  // The engine has to exist before OpenEverything and the checks, which reach Assets through
  // SystemOf.
  const Engine engine({.ContentFolder = folder});
  // A set, so that a message thrown by several checks is printed once, and the output is in sorted
  // order.
  std::set<std::string> faults;
  const auto attempt = [&](const std::function<void()>& check) {
    try {
      check();
    } catch (const std::exception& error) {
      faults.insert(error.what());
    }
  };
  Paths() = OpenEverything(folder);
  for (const auto& path : Paths()) {
    if (!IsOnlyInherited(path)) attempt([&] { SystemOf<Assets>().Check(path); });
  }
  for (const auto& rule : Rules()) attempt(rule);
  return faults;
}

}  // namespace

bool RegisterContentRule(std::function<void()> rule) {
  Rules().push_back(std::move(rule));
  return true;
}

const std::vector<std::string>& ContentPaths() { return Paths(); }

}  // namespace Zendra::Vantorra::Tools

int main(int count, char** arguments) {
  // The program's own name counts as one, so exactly one folder is asked for. The exit code is 2
  // for wrong usage, 1 for faults and 0 for none.
  if (count != 2) {
    fmt::print(stderr, "Loads every packed file and reports the faults.\nUsage: vantorra-check-content FOLDER\n");
    return 2;
  }
  const auto faults = Zendra::Vantorra::Tools::FindFaults(arguments[1]);
  for (const auto& fault : faults) fmt::print(stderr, "error: {}\n", fault);
  return faults.empty() ? 0 : 1;
}
