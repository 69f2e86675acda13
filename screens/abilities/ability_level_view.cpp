/*
 * Draws an ability's level as a row of segments. The row view turns a level, counted from 1, into
 * a segment and picks one of three looks for it by comparing it with the ability's level and the
 * cap. The highlight is a material laid over the look, and a change of look takes it off, so
 * SetNextActive has to come after Set.
 */
#include "screens/abilities/ability_level_view.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/material.h"
#include "platform/timeline/timeline_director.h"
#include "platform/ui/image.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(AbilityLevelSegment);
REGISTER_TYPE(HeroScreenActiveAbilityLevelView);

void AbilityLevelSegment::SetNextActive() { _icon->SetMaterial(_nextAbilityMaterial); }

void AbilityLevelSegment::ResetMaterial() { _icon->SetMaterial(nullptr); }

void AbilityLevelSegment::PlayUpgrade() {
  if (_timelinePlayer) _timelinePlayer->Play();
}

void AbilityLevelSegment::SetLook(std::shared_ptr<Sprite> sprite) {
  // Without this, a segment that was highlighted as the next level would stay so after it is
  // reached.
  ResetMaterial();
  _icon->SetSprite(std::move(sprite));
}

void HeroScreenActiveAbilityLevelView::Set(int abilityLevel, int abilityCap) {
  for (int level = 1; const auto& segment : _levelSegments) {
    // The cap is tested first, so it wins over the level. With level 2, cap 3 and five segments, 1
    // and 2 are unlocked, 3 is available, 4 and 5 are disabled; with level 4 and cap 3, segment 4
    // is still disabled.
    if (level > abilityCap) {
      segment->SetDisabled();
    } else if (level > abilityLevel) {
      segment->SetAvailable();
    } else {
      segment->SetUnlocked();
    }
    ++level;
  }
}

void HeroScreenActiveAbilityLevelView::SetNextActive(int level) {
  if (const auto segment = SegmentOf(level)) segment->SetNextActive();
}

void HeroScreenActiveAbilityLevelView::ResetMaterial() {
  for (const auto& segment : _levelSegments) segment->ResetMaterial();
}

void HeroScreenActiveAbilityLevelView::PlayUpgrade(int level) {
  if (const auto segment = SegmentOf(level)) segment->PlayUpgrade();
}

Ref<AbilityLevelSegment> HeroScreenActiveAbilityLevelView::SegmentOf(int level) const {
  // Level 1 is index 0. Level 0 or one past the row gives null, which the callers skip.
  return level >= 1 && level <= std::ssize(_levelSegments) ? _levelSegments[level - 1] : nullptr;
}

}  // namespace Zendra::Vantorra::Game::Screens
