#include <fmt/format.h>
#include <fmt/ranges.h>

#include "combat_scene/characters/character_view.h"
#include "combat_scene/timelines/clips/trigger_clips.h"
#include "combat_scene/timelines/timeline_chooser.h"
#include "commons/enums.h"
#include "commons/json/json.h"
#include "commons/system/files.h"
#include "foundation/loaders/ability_icons_loader.h"
#include "foundation/loaders/bundle_names.h"
#include "platform/assets/assets.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/ui/sprite.h"
#include "rules/characters/character.h"
#include "tools/content_checker/content_rule.h"

namespace Zendra::Vantorra::Tools {
namespace {

using namespace Game;

/// Only a hit on all targets is sure to show every number, whatever the ability did.
bool SettlesAllHits(const TimelineAsset& timeline) {
  for (const auto& track : timeline.Tracks()) {
    for (const auto& hit : track->ClipsOf<TriggerDamageOnTarget>()) {
      if (hit->Template.TargetType == HitTargetType::All && hit->Start <= timeline.Duration()) return true;
    }
  }
  return false;
}

/// Lists the art that one character of the game's data lacks.
class CharacterCheck {
 public:
  CharacterCheck(const Character& character, std::vector<std::string>& faults)
      : _character(character), _faults(faults) {}

  void Run() {
    if (const auto bundle = BundleNames::Hero2D(_character.AssetId); Has(bundle)) CheckPictures(bundle + ':');
    if (const auto bundle = BundleNames::Hero3D(_character.AssetId); Has(bundle)) CheckModels(bundle + ':');
  }

 private:
  bool Need(bool isThere, const std::string& what) {
    if (!isThere) _faults.push_back(fmt::format("{} lacks {}", _character.AssetId, what));
    return isThere;
  }
  bool Has(const std::string& bundle) { return Need(SystemOf<Assets>().IsOpen(bundle), "the bundle " + bundle); }
  bool HasLanding() const { return !GetAbilityIds(_character, AbilityType::Landing).empty(); }

  void CheckPictures(const std::string& bundle) {
    std::vector<std::string> pictures = {"Icon", "IconAvatar"};
    if (HasLanding()) pictures.emplace_back("UI_CombatHUD_Texture_LandingSkill");
    for (const auto& picture : pictures) Need(LoadAsset<Sprite>(bundle + picture) != nullptr, bundle + picture);

    const auto icons = LoadAsset<AbilityIconsCollection>(bundle + "AbilityIcons");
    if (!Need(icons != nullptr, bundle + "AbilityIcons")) return;
    for (const auto type : {AbilityType::Active, AbilityType::Passive, AbilityType::Landing}) {
      Need((*icons)[type].size() == GetAbilityIds(_character, type).size(),
           fmt::format("one icon for each {} ability in {}AbilityIcons", EnumName(type), bundle));
    }
  }

  /// A battle paints the figure in the fighter's colour, but its pictures are rendered in the figure's own.
  void CheckElement(const std::string& bundle) {
    static const PropertyId Element("_Element");
    const auto figure = LoadTemplate(bundle + "Figure");
    if (!Need(static_cast<bool>(figure), bundle + "Figure")) return;
    for (const auto& skin : figure->GetComponentsInChildren<SkinnedMeshRenderer>()) {
      const auto material = skin->SharedMaterial();
      const int element = material ? material->GetInt(Element) : 0;
      if (element == static_cast<int>(_character.BaseColor)) continue;
      _faults.push_back(fmt::format("{}Figure has the Element {}, where {}'s BaseColor {} is {}", bundle, element,
                                    _character.AssetId, EnumName(_character.BaseColor),
                                    static_cast<int>(_character.BaseColor)));
      return;
    }
  }

  void CheckModels(const std::string& bundle) {
    CheckElement(bundle);
    const int actives = static_cast<int>(_character.ActiveAbilityIds.size());
    for (int card = 1; card <= actives && _character.HeroAttributes; ++card) {
      const auto path = fmt::format("{}Card{}", bundle, card);
      Need(static_cast<bool>(LoadTemplate(path)), path);
    }

    const auto view = LoadTemplate<CharacterView>(bundle + "ID_Character_Visual");
    const auto chooser = view ? view->Components().TimelineChooser : nullptr;
    if (!Need(static_cast<bool>(chooser), "a view with a timeline chooser in " + bundle + "ID_Character_Visual"))
      return;
    for (int index = 0; index < actives; ++index)
      CheckTimeline(chooser->TimelineOf(index), fmt::format("ability {}", index));
    if (HasLanding()) CheckTimeline(chooser->LandingTimeline(), "its landing");
    if (chooser->ShortLandingTimeline()) CheckTimeline(chooser->ShortLandingTimeline(), "its short landing");
  }

  void CheckTimeline(const std::shared_ptr<TimelineAsset>& timeline, const std::string& ability) {
    Need(timeline && SettlesAllHits(*timeline), "a timeline with a hit on all targets for " + ability);
  }

  const Character& _character;
  std::vector<std::string>& _faults;
};

void CheckCharacters() {
  const auto records = Engine::Current().Options().ContentFolder / "server" / "records" / "characters.json";
  std::vector<std::string> faults;
  for (const auto& character : FromJsonText<std::vector<Character>>(ReadFile(records))) {
    CharacterCheck(character, faults).Run();
  }
  if (!faults.empty()) throw ContentException(fmt::to_string(fmt::join(faults, "\n       ")));
}

[[maybe_unused]] const bool IsRegistered = RegisterContentRule(CheckCharacters);

}  // namespace
}  // namespace Zendra::Vantorra::Tools
