#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat_scene/characters/character_view.h"
#include "combat_scene/presentation/character_presentation.h"
#include "commons/event.h"
#include "devtools/testing_room/test_room_data.h"
#include "foundation/presentation/timeline_durations.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Game::DevTools {

class TestRoomDisc;
class TestRoomTeamController;

/// One timeline that a character can play.
struct AbilityEntry {
  /// An ability's index for the timeline chooser; of a landing, 0 for the full version and 1 for the short one.
  int Index = 0;
  std::string Label;
  TimelineData Data;
};

/// One place of a team, and the character on it. Without a character it plays nothing.
class TestRoomCharacterSlot final : public Component {
 public:
  /// Until then it belongs to no team and ignores clicks.
  void Setup(Ref<TestRoomTeamController> team);

  bool IsPlayer() const { return _isPlayer; }
  const Ref<TestRoomTeamController>& BelongsToTeam() const { return _team; }
  CharacterEntry CurrentCharacter() const { return _currentCharacter; }
  /// None until `CharacterLoaded`.
  const Ref<Game::CharacterView>& CharacterView() const { return _view; }

  void LoadCharacter(CharacterEntry entry);
  /// Makes the character that `LoadCharacter` put here ready for use.
  void CharacterLoaded();
  void ClearCharacter();

  void SetTarget(Ref<TestRoomCharacterSlot> target, Ref<TestRoomTeamController> otherTeam);
  /// Aims the character's timelines. False without a character or a target.
  bool SetAbilityResult();

  std::vector<AbilityEntry> GetAbilityData() const;
  std::vector<AbilityEntry> GetLandingSkillNames() const;
  void PlayAbility(int index);
  void PlayLandingSkill(bool shortVersion);
  void PlayAnimation(const std::string& trigger);
  void PlayDamage();
  void SetIdleMode(int mode);
  void SetColor(CharacterColor color);
  void SetSlotSelected(bool selected);

  Event<Ref<TestRoomCharacterSlot>> OnClicked;

 private:
  void OnDestroy() override { ClearCharacter(); }
  void CharacterClicked() { OnClicked(this); }
  Routine LandingSkillFlow(bool shortVersion);

  bool _isPlayer = false;
  Ref<TestRoomDisc> _discMesh;

  Ref<TestRoomTeamController> _team;
  CharacterEntry _currentCharacter = nullptr;
  std::unique_ptr<Core::Combats::CharacterPresentation> _presentation;
  Ref<Game::CharacterView> _view;
  Ref<TimelineChooser> _timelineChooser;
  Ref<TestRoomCharacterSlot> _target;
  Ref<TestRoomTeamController> _targetTeam;
  Subscription _discClicks;
  Subscription _characterClicks;

  BOOST_DESCRIBE_CLASS(TestRoomCharacterSlot, (Component), (), (), (_isPlayer, _discMesh))
};

}  // namespace Zendra::Vantorra::Game::DevTools
