/*
 * Groups the slots of one side, links it to the opposing team, and tells whom on it others can
 * target. The order of the slots matters: the first decides which side the team is on, and start
 * characters, formation places and damage indices are matched by position. `Setup` comes before
 * anything that needs `OtherTeam` or `Targeting`.
 */
#pragma once

#include <optional>
#include <vector>

#include "commons/event.h"
#include "devtools/testing_room/character_slot.h"
#include "devtools/testing_room/test_room_data.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Game::DevTools {

class TestRoomController;

/// Marks where a team's landing skills come down.
class TestRoomLandingSkillPosition final : public Component {
  BOOST_DESCRIBE_CLASS(TestRoomLandingSkillPosition, (Component), (), (), ())
};

/// A team as its opponents see it.
class TestRoomTeamTargeting {
 public:
  explicit TestRoomTeamTargeting(const TestRoomTeamController& team);

  // Filled means that `CharacterView` is set, so a character still loading into an empty slot does
  // not count.
  std::vector<Ref<TestRoomCharacterSlot>> GetAllFilledSlots() const;
  std::vector<Ref<TargetView>> GetAllAvailableTargets() const;
  /// The primary slot's character, else the first one, else none.
  Ref<TargetView> GetPrimaryTarget() const;
  // The slot itself, even while it is empty; `GetPrimaryTarget` falls back to another character
  // then.
  const Ref<TestRoomCharacterSlot>& PrimaryTargetSlot() const { return _primaryTargetSlot; }
  void SetPrimaryTargetSlot(Ref<TestRoomCharacterSlot> slot) { _primaryTargetSlot = std::move(slot); }

 private:
  // The team holds this object as a member, so the reference lasts as long as the object does.
  const TestRoomTeamController& _team;
  Ref<TestRoomCharacterSlot> _primaryTargetSlot;
};

class TestRoomTeamController final : public Component {
 public:
  void Setup(Ref<TestRoomTeamController> otherTeam);
  /// Slots beyond the team's start list stay unusable.
  void CreateCharacters(TestRoomController& room, const TestRoomData::TeamContext& context);

  const std::vector<Ref<TestRoomCharacterSlot>>& Slots() const { return _characters; }
  // Throws on a team without slots, so `IsActiveTeam` and `Setup` need at least one.
  const Ref<TestRoomCharacterSlot>& FirstSlot() const { return _characters.at(0); }
  SceneObject& LandingSkillPosition() const { return _landingSkillPosition->Owner(); }
  /// True of the player's team, whichever team is acting.
  bool IsActiveTeam() const { return FirstSlot()->IsPlayer(); }
  const Ref<TestRoomTeamController>& OtherTeam() const { return _otherTeam; }
  // Throws before `Setup`.
  TestRoomTeamTargeting& Targeting() { return _targeting.value(); }

  Event<Ref<TestRoomCharacterSlot>, Ref<TestRoomTeamController>> OnSlotClicked;

 private:
  void CharacterClicked(Ref<TestRoomCharacterSlot> slot);

  std::vector<Ref<TestRoomCharacterSlot>> _characters;
  Ref<TestRoomLandingSkillPosition> _landingSkillPosition;

  Ref<TestRoomTeamController> _otherTeam;
  // Created in `Setup`, because its constructor reads the first slot.
  std::optional<TestRoomTeamTargeting> _targeting;
  Subscriptions _clicks;

  BOOST_DESCRIBE_CLASS(TestRoomTeamController, (Component), (), (), (_characters, _landingSkillPosition))
};

}  // namespace Zendra::Vantorra::Game::DevTools
