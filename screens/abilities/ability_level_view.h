#pragma once

#include <memory>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
class Image;
class Material;
class Sprite;
class TimelineDirector;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game::Screens {

/// One level of an ability: reached, within reach, or beyond the hero's tier.
class AbilityLevelSegment final : public Component {
 public:
  void SetAvailable() { SetLook(_availableSprite); }
  void SetDisabled() { SetLook(_disabledSprite); }
  void SetUnlocked() { SetLook(_unlockedSprite); }
  /// Highlights it, until the next look or `ResetMaterial`.
  void SetNextActive();
  void ResetMaterial();
  void PlayUpgrade();

 private:
  void SetLook(std::shared_ptr<Sprite> sprite);

  std::shared_ptr<Sprite> _availableSprite;
  std::shared_ptr<Sprite> _disabledSprite;
  std::shared_ptr<Sprite> _unlockedSprite;
  Ref<Image> _icon;
  std::shared_ptr<Material> _nextAbilityMaterial;
  /// May be none.
  Ref<TimelineDirector> _timelinePlayer;

  BOOST_DESCRIBE_CLASS(AbilityLevelSegment, (Component), (), (),
                       (_availableSprite, _disabledSprite, _unlockedSprite, _icon, _nextAbilityMaterial,
                        _timelinePlayer))
};

/// The row of level segments under an ability's icon. Levels count from 1; one without a segment is ignored.
class HeroScreenActiveAbilityLevelView final : public Component {
 public:
  void Set(int abilityLevel, int abilityCap);
  void SetNextActive(int level);
  void ResetMaterial();
  void PlayUpgrade(int level);
  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }

 private:
  Ref<AbilityLevelSegment> SegmentOf(int level) const;

  std::vector<Ref<AbilityLevelSegment>> _levelSegments;

  BOOST_DESCRIBE_CLASS(HeroScreenActiveAbilityLevelView, (Component), (), (), (_levelSegments))
};

}  // namespace Zendra::Vantorra::Game::Screens
