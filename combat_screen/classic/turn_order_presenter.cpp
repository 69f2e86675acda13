/*
 * Plays the turn-order commands as animations of a fixed set of portraits. Refresh() queues
 * commands, and a single routine takes them in order, waiting for each animation to end. A
 * portrait is either in a slot of the active list or in the inactive list: Enter() takes one out,
 * Leave() gives it back, and Move() shifts it between slots. Initialize() has to run first,
 * because Clear() sizes the active list and fills the inactive one.
 */
#include "combat_screen/classic/turn_order_presenter.h"

#include <utility>

#include "commons/enums.h"
#include "foundation/core/log.h"
#include "foundation/loaders/character_picture_loaders.h"
#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"
#include "platform/tween/pose_tweens.h"
#include "platform/tween/ui_tweens.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

constexpr float MoveSeconds = 0.17f;
constexpr float DeathSeconds = 0.42f;

}  // namespace

REGISTER_TYPE(TurnOrderCharacterIcon);
REGISTER_TYPE(TurnOrderPresenter);

void TurnOrderCharacterIcon::Clear(const UiRect& uiRect) {
  KillTweens(&Owner());
  KillTweens(_icon);
  // A death that is cut short leaves tweens on the picture and the cross. They are killed before
  // the scale and colour are reset, or they could write over the reset values.
  KillTweens(_crossIcon);
  _crossIcon->SetLocalScale(Vec3(0));
  _icon->SetColor(Color::White());
  UiRect::Of(Owner()).SetAnchoredPosition(uiRect.AnchoredPosition());
  UiRect::Of(Owner()).SetSizeDelta(uiRect.SizeDelta());
  Owner().SetActive(false);
}

void TurnOrderCharacterIcon::Set(const CombatantState& combatantState, std::shared_ptr<Texture> icon) {
  _allyBackground->SetActive(IsPlayer(combatantState));
  _enemyBackground->SetActive(!IsPlayer(combatantState));
  _icon->SetTexture(std::move(icon));
  Owner().SetActive(true);
}

Routine TurnOrderCharacterIcon::MoveTo(Ref<UiRect> targetPosition) {
  // Not in the world's space, where the canvas travels with the battle's camera.
  TweenAnchoredPosition(&UiRect::Of(Owner()), targetPosition->AnchoredPosition(), MoveSeconds);
  TweenSizeDelta(&UiRect::Of(Owner()), targetPosition->SizeDelta(), MoveSeconds);
  // The tweens run on their own; this wait, of the same length, is what holds up the next command.
  co_await WaitSeconds(MoveSeconds);
}

Routine TurnOrderCharacterIcon::PlayShrinkingAnimation() {
  TweenSizeDelta(&UiRect::Of(Owner()), Vec2(0), MoveSeconds);
  co_await WaitSeconds(MoveSeconds);
}

Routine TurnOrderCharacterIcon::PlayTurnEnded(Ref<UiRect> defaultPosition) {
  co_await PlayShrinkingAnimation();
  // Restores the size that the shrinking took to zero, so the portrait is ready for its next
  // entry.
  Clear(*defaultPosition);
}

Routine TurnOrderCharacterIcon::PlayDeath(Ref<UiRect> defaultPosition) {
  _crossIcon->SetLocalScale(Vec3(1));
  PunchScale(_crossIcon, {.By = Vec3(1.25f), .Seconds = DeathSeconds});
  TweenColor(_icon, {1, 0, 0, 1}, DeathSeconds);
  co_await WaitSeconds(DeathSeconds);
  // A death shrinks like any exit once the cross has played, so it takes 0.42 + 0.17 = 0.59
  // seconds in all.
  co_await PlayTurnEnded(defaultPosition);
}

void TurnOrderPresenter::Refresh(const std::vector<TurnOrderMovementCommand>& movementCommands) {
  Owner().SetActive(true);
  _movementCommands.insert(_movementCommands.end(), movementCommands.begin(), movementCommands.end());
  // A running routine finds the new commands by itself, since it checks the queue again after each
  // one. A second routine would play over the first.
  if (!_playing.IsRunning()) _playing = StartRoutine(PlayCommands());
}

void TurnOrderPresenter::Clear() {
  // Stopped before the lists are rebuilt, so that no half-played command goes on with a portrait
  // that has been put back.
  _playing.Stop();
  _movementCommands.clear();
  for (const auto& icon : _icons) icon->Clear(*_iconPositions.StartPosition);
  _inactiveIcons = _icons;
  _activeIcons.assign(NumSlots(), nullptr);
  Owner().SetActive(false);
}

Routine TurnOrderPresenter::PlayCommands() {
  while (!_movementCommands.empty()) {
    auto command = std::move(_movementCommands.front());
    // Removed before it plays, so the queue holds only waiting commands while Refresh() appends to
    // it.
    _movementCommands.pop_front();
    co_await Play(std::move(command));
  }
}

Routine TurnOrderPresenter::Play(TurnOrderMovementCommand command) {
  using Type = TurnOrderMovementCommandType;
  // Only a script can name someone who is not there.
  if (command.Type == Type::Enter ? !command.CombatantState : !_activeIcons.at(command.CurrentIndex)) {
    // The command is logged and skipped; the rest of the queue still plays.
    Log::Instance().Error(
        fmt::format("The turn order has nobody to {} at slot {}.", EnumName(command.Type), command.CurrentIndex));
  } else if (command.Type == Type::Enter) {
    co_await Enter(std::move(command));
  } else if (command.Type == Type::Move) {
    co_await Move(command.CurrentIndex, command.NextIndex);
  } else {
    co_await Leave(command.CurrentIndex, command.Type == Type::Die);
  }
}

Routine TurnOrderPresenter::Enter(TurnOrderMovementCommand command) {
  // Loaded before the slot changes, so whoever is in it stays visible during the loading.
  const auto avatar = co_await _characterIconLoader->LoadAsync(command.CombatantState->Character().AssetId);
  co_await Leave(command.CurrentIndex, false);
  // Leave() has just freed the slot, so a portrait is available as long as there are at least as
  // many portraits as slots.
  const auto icon = _inactiveIcons.at(_inactiveIcons.size() - 1);
  _inactiveIcons.pop_back();
  icon->Set(*command.CombatantState, avatar);
  _activeIcons.at(command.CurrentIndex) = icon;
  // The portrait starts from the place and size that Clear() gave it, and so slides in from the
  // start position.
  co_await icon->MoveTo(_iconPositions.TargetPositions.at(command.CurrentIndex));
}

Routine TurnOrderPresenter::Move(int from, int to) {
  // When two combatants change their order, the slot is still taken.
  co_await Leave(to, false);
  const auto icon = std::exchange(_activeIcons.at(from), nullptr);
  _activeIcons[to] = icon;
  co_await icon->MoveTo(_iconPositions.TargetPositions.at(to));
}

Routine TurnOrderPresenter::Leave(int slot, bool hasDied) {
  const auto icon = std::exchange(_activeIcons.at(slot), nullptr);
  if (!icon) co_return;
  // Listed as free before its animation ends. Nothing can take it too early, because commands play
  // one at a time and Enter() awaits this routine before it picks a portrait.
  _inactiveIcons.push_back(icon);
  const auto& start = _iconPositions.StartPosition;
  co_await (hasDied ? icon->PlayDeath(start) : icon->PlayTurnEnded(start));
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
