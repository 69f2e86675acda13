/*
 * Fills a team's slots at the start, passes on their clicks, and answers which of its characters
 * can be aimed at. A team needs its `Setup` before `CreateCharacters`, which aims the slots it
 * uses at the other team's first one.
 */
#include "devtools/testing_room/team_controller.h"

#include "devtools/testing_room/test_room_controller.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::DevTools {

REGISTER_TYPE(TestRoomLandingSkillPosition);
REGISTER_TYPE(TestRoomTeamController);

TestRoomTeamTargeting::TestRoomTeamTargeting(const TestRoomTeamController& team)
    : _team(team), _primaryTargetSlot(team.FirstSlot()) {}

std::vector<Ref<TestRoomCharacterSlot>> TestRoomTeamTargeting::GetAllFilledSlots() const {
  // Works on a copy, so the team's own list keeps its empty slots.
  auto slots = _team.Slots();
  std::erase_if(slots, [](const auto& slot) { return !slot->CharacterView(); });
  return slots;
}

std::vector<Ref<TargetView>> TestRoomTeamTargeting::GetAllAvailableTargets() const {
  std::vector<Ref<TargetView>> views;
  for (const auto& slot : GetAllFilledSlots()) views.emplace_back(slot->CharacterView());
  return views;
}

Ref<TargetView> TestRoomTeamTargeting::GetPrimaryTarget() const {
  if (const auto& primary = _primaryTargetSlot->CharacterView()) return primary;
  // Goes by team order: if the primary slot is empty and the second and fourth are filled, the
  // second one's character is returned.
  const auto views = GetAllAvailableTargets();
  return views.empty() ? nullptr : views.front();
}

void TestRoomTeamController::Setup(Ref<TestRoomTeamController> otherTeam) {
  _otherTeam = std::move(otherTeam);
  _targeting.emplace(*this);
}

void TestRoomTeamController::CreateCharacters(TestRoomController& room, const TestRoomData::TeamContext& context) {
  const auto& startList = IsActiveTeam() ? context.StartPlayerCharacters : context.StartEnemyCharacters;
  // With five slots and three starting characters, the last two slots get no team, target or click
  // handler.
  for (std::size_t i = 0; i < std::min(_characters.size(), startList.size()); ++i) {
    const auto& slot = _characters[i];
    _clicks += slot->OnClicked.Subscribe([this](auto clicked) { CharacterClicked(clicked); });
    slot->Setup(this);
    slot->SetTarget(_otherTeam->FirstSlot(), _otherTeam);
    room.LoadCharacter(slot, startList[i]);
  }
}

void TestRoomTeamController::CharacterClicked(Ref<TestRoomCharacterSlot> slot) {
  OnSlotClicked(slot, this);
  // The enemy team remembers the slot clicked last, and a switch back to the player's team aims
  // there. Clicks on the player's team leave its primary slot as it is.
  if (!IsActiveTeam()) Targeting().SetPrimaryTargetSlot(std::move(slot));
}

}  // namespace Zendra::Vantorra::Game::DevTools
