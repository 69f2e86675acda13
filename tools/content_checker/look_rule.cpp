/*
 * Runs two kinds of look check under one content rule: that the five element colours listed here
 * each have an icon in the colour settings, then the look floors on the packed templates. Both
 * append to one list, which is thrown as a single exception at the end, so the first fault does
 * not hide the later ones.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "commons/enums.h"
#include "foundation/presentation/color_settings.h"
#include "platform/assets/assets.h"
#include "platform/assets/data.h"
#include "tools/content_checker/content_rule.h"
#include "tools/content_checker/look/look_checks.h"

namespace Zendra::Vantorra::Tools {
namespace {

using namespace Game;

// Every element has a symbol for the views that show it by colour.
void CheckElementSymbols(std::vector<std::string>& faults) {
  const auto settings = ColorSettingsLoader::Load();
  for (const auto element : {CharacterColor::Red, CharacterColor::Blue, CharacterColor::Green, CharacterColor::Purple,
                             CharacterColor::Yellow}) {
    const ColorSettingsItem* look = (*settings)[element];
    if (!look || !look->Icon) {
      faults.push_back(fmt::format("{}: {} has no symbol", ColorSettingsLoader::ResourceName, EnumName(element)));
    }
  }
}

void CheckLook() {
  std::vector<std::string> faults;
  CheckElementSymbols(faults);
  for (const auto& file : ContentPaths()) {
    if (!file.ends_with(".json") || IsOnlyInherited(file)) continue;
    // Templates are loaded by path without extension, so "hero3d:Card1.json" is checked as
    // "hero3d:Card1".
    const auto path = file.substr(0, file.size() - std::string_view(".json").size());
    if (path == PalettePath) continue;
    try {
      std::ranges::move(FindLookFaults(path), std::back_inserter(faults));
    } catch (const std::exception& error) {
      // A template that throws while it is laid out becomes one more fault, and the loop goes on
      // to the next.
      faults.push_back(fmt::format("{}: {}", path, error.what()));
    }
  }
  if (!faults.empty()) throw ContentException(fmt::to_string(fmt::join(faults, "\n       ")));
}

[[maybe_unused]] const bool IsRegistered = RegisterContentRule(CheckLook);

}  // namespace
}  // namespace Zendra::Vantorra::Tools
