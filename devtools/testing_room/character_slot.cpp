/*
 * Manages one place in a test team: its character, its target and the timelines played between
 * them. Loading has two steps: `LoadCharacter` creates the presentation, and `CharacterLoaded`
 * then takes the view and the timeline chooser from it. Until the second step both are null, and
 * the methods that play or colour do nothing. `SetAbilityResult` tells the view whom it acts on,
 * and is repeated whenever that may have changed.
 */
#include "devtools/testing_room/character_slot.h"

#include <algorithm>

#include "combat_scene/timelines/timeline_chooser.h"
#include "commons/text.h"
#include "devtools/testing_room/ability_result.h"
#include "devtools/testing_room/discs.h"
#include "devtools/testing_room/team_controller.h"
#include "platform/animation/animation_controller.h"
#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::DevTools {

REGISTER_TYPE(TestRoomCharacterSlot);

void TestRoomCharacterSlot::Setup(Ref<TestRoomTeamController> team) {
  _team = std::move(team);
  _discClicks = _discMesh->OnClicked.Subscribe([this] { CharacterClicked(); });
}

void TestRoomCharacterSlot::LoadCharacter(CharacterEntry entry) {
  // The old character goes first, so a null entry simply empties the slot.
  ClearCharacter();
  if (!entry) return;

  auto presentation = std::make_unique<Core::Combats::CharacterPresentation>();
  presentation->Load(entry->AssetName);
  // Stored only after `Load` has returned; if that throws, the slot stays empty.
  _presentation = std::move(presentation);
  _currentCharacter = entry;
  _presentation->SetParent(&Owner());
  _presentation->SetRotation(true, _isPlayer);
  _presentation->Transform()->SetPosition(Owner().Position());
  _presentation->PlayArrival();
  if (_isPlayer) _presentation->SetCameraRigBlender();
}

void TestRoomCharacterSlot::CharacterLoaded() {
  // There is nothing to connect if the slot holds no presentation, as after `ClearCharacter`.
  if (!_presentation) return;
  _view = _presentation->Transform()->GetComponent<Game::CharacterView>();
  _timelineChooser = _view->Components().TimelineChooser;
  // Possible only once `_view` is set. It has no effect while the target lacks a view, but is
  // tried again before each ability.
  SetAbilityResult();
  _discMesh->SetVertices(_view->ViewData().Radius, true);
  _characterClicks = _view->Selected.Subscribe([this](Game::CharacterView&) { CharacterClicked(); });
  SetColor(_currentCharacter->DefaultColor);
}

void TestRoomCharacterSlot::ClearCharacter() {
  // Routines stop before the presentation goes, because `LandingSkillFlow` uses it.
  StopAllRoutines();
  _characterClicks.Dispose();
  _currentCharacter = nullptr;
  _view = nullptr;
  _timelineChooser = nullptr;
  // Moving the pointer out empties the member before `Terminate` runs, so code called from there
  // finds a cleared slot.
  if (const auto presentation = std::move(_presentation)) presentation->Terminate();
}

void TestRoomCharacterSlot::SetTarget(Ref<TestRoomCharacterSlot> target, Ref<TestRoomTeamController> otherTeam) {
  _target = std::move(target);
  _targetTeam = std::move(otherTeam);
  SetAbilityResult();
}

// False means that a view or the target is missing and nothing was set; the play methods then stay
// idle.
bool TestRoomCharacterSlot::SetAbilityResult() {
  if (!_view || !_target || !_target->_view) return false;
  const Ref<TargetView> aim = _target->_view;

  // Projectiles and beams go to the first target.
  auto targets = _targetTeam->Targeting().GetAllAvailableTargets();
  // Brings the aim to the front and keeps the order of the rest: A, B, C with aim C becomes C, A,
  // B.
  std::ranges::stable_partition(targets, [&](const auto& target) { return target == aim; });
  // The result takes its own copy of the list here, before the slot's own team is appended for the
  // timelines.
  _view->SetAbilityResult(TestRoomAbilityResultFactory::Create(_view, aim, targets));

  // Timelines tell friend from foe by themselves, and show heals and buffs only on the friends that they are given.
  std::ranges::copy(_team->Targeting().GetAllAvailableTargets(), std::back_inserter(targets));
  _view->SetTargets(std::move(targets));
  return true;
}

std::vector<AbilityEntry> TestRoomCharacterSlot::GetAbilityData() const {
  std::vector<AbilityEntry> entries;
  if (!_timelineChooser) return entries;
  // `index` is what `PlayAbility` expects, not the position in the list. A null timeline is left
  // out but still uses up its number: if the second of three abilities is missing, the entries are
  // 0, 1 and 3.
  const auto add = [&](int index, const TimelineChooser::Timeline& timeline) {
    if (timeline) entries.push_back({index, timeline->AssetName(), GetVantorraData(timeline.get())});
  };
  add(0, _timelineChooser->AttackTimeline());
  for (int index = 1; const auto& timeline : _timelineChooser->AbilityTimelines()) add(index++, timeline);
  return entries;
}

// Index 0 is the full landing and 1 the short one; either is left out when it has no timeline.
std::vector<AbilityEntry> TestRoomCharacterSlot::GetLandingSkillNames() const {
  std::vector<AbilityEntry> entries;
  if (!_timelineChooser) return entries;
  if (const auto& full = _timelineChooser->LandingTimeline()) {
    entries.push_back({0, "Landing Skill", GetVantorraData(full.get())});
  }
  if (const auto& brief = _timelineChooser->ShortLandingTimeline()) {
    entries.push_back({1, "Short Version", GetVantorraData(brief.get())});
  }
  return entries;
}

void TestRoomCharacterSlot::PlayAbility(int index) {
  // Set anew because either character may have been replaced since the target was chosen. A
  // negative index plays the attack, number 0.
  if (SetAbilityResult() && _timelineChooser) _timelineChooser->PlayAbilityTimeline(std::max(0, index));
}

void TestRoomCharacterSlot::PlayLandingSkill(bool shortVersion) {
  // Runs as a routine, since the result must be set again after the landing has ended.
  if (SetAbilityResult() && _timelineChooser) StartRoutine(LandingSkillFlow(shortVersion));
}

Routine TestRoomCharacterSlot::LandingSkillFlow(bool shortVersion) {
  co_await _presentation->PlayLandingAbility(shortVersion, Owner(), _team->LandingSkillPosition());
  // The landing has moved the target locator.
  SetAbilityResult();
}

void TestRoomCharacterSlot::PlayAnimation(const std::string& trigger) {
  if (!_view) return;
  // A trigger such as "IncapacitatedTrigger" contains the text and sets the flag; any other, such
  // as "HurtTrigger", clears it. This precedes the trigger, so the animator has the new value when
  // it reacts.
  _view->SetBoolOnAnimator("KeepIncapacitatedBool", ToLower(trigger).find("capacitated") != std::string::npos);
  _view->TriggerAnimation(trigger);
}

void TestRoomCharacterSlot::PlayDamage() {
  if (_view) _view->TriggerAnimation("HurtTrigger");
}

void TestRoomCharacterSlot::SetIdleMode(int mode) {
  if (_view) _view->Animator()->SetInteger("IdleIndex", mode);
}

void TestRoomCharacterSlot::SetColor(CharacterColor color) {
  if (_view) _view->SetColor(color);
}

void TestRoomCharacterSlot::SetSlotSelected(bool selected) { _discMesh->SetSelected(selected); }

}  // namespace Zendra::Vantorra::Game::DevTools
