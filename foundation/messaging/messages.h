/*
 * Defines the concrete messages that travel on the bus as plain carriers of values. They all
 * derive from `SimpleBusMessageBase`, so their sender is null. Subscribers are chosen by run-time
 * type, which is why some structs are empty: the type itself is the news.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/messaging/bus_message.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra {
// Declared without a body, since the messages hold these types only through pointers.
struct Dungeon;
namespace Combat {
class CombatantState;
}
}  // namespace Zendra::Vantorra

namespace Zendra::Vantorra::Game {

/// A button with a `ButtonEventHandler` was clicked. Every listener hears every button.
struct ButtonEventMessage : SimpleBusMessageBase {
  explicit ButtonEventMessage(std::string id) : Id(std::move(id)) {}

  std::string Id;
};

enum class LevelSelectItemState { Locked, Active, ActiveWithAutoComplete };

// `State` and `IsAutoComplete` are stored as given. Neither is derived from the other, so the
// publisher must set both.
struct LevelSelectEventMessage : SimpleBusMessageBase {
  LevelSelectEventMessage(std::shared_ptr<const Vantorra::Dungeon> dungeon, LevelSelectItemState state,
                          bool isAutoComplete)
      : Dungeon(std::move(dungeon)), State(state), IsAutoComplete(isAutoComplete) {}

  // The type is written with its namespace because the member of the same name hides it inside the
  // struct.
  std::shared_ptr<const Vantorra::Dungeon> Dungeon;
  LevelSelectItemState State;
  bool IsAutoComplete;
};

/// The line that the loading screens show.
struct LoadingEventMessage : SimpleBusMessageBase {
  explicit LoadingEventMessage(std::string loadingText) : LoadingText(std::move(loadingText)) {}

  std::string LoadingText;
};

struct BootCompletedEvent : SimpleBusMessageBase {};
struct KeepLoadingScreenEvent : SimpleBusMessageBase {};
struct TriggerActiveGachaCloseButtonMessage : SimpleBusMessageBase {};
struct TriggerShowGachaResultMessage : SimpleBusMessageBase {};

/// A card's ability has been played out.
struct TriggerCombatantStateResultMessage : SimpleBusMessageBase {
  TriggerCombatantStateResultMessage(Combat::CombatantState* attacker, std::vector<Combat::CombatantState*> targets)
      : AbilityResultAttacker(attacker), AbilityResultTargets(std::move(targets)) {}

  // These pointers own nothing. The combatants must outlive every use of the message; with
  // `PublishAsync` the bus keeps the message alive, but not them.
  Combat::CombatantState* AbilityResultAttacker;
  std::vector<Combat::CombatantState*> AbilityResultTargets;
};

/// An ability's animation reached its hit.
struct TriggerDamageOnTargetMessage : SimpleBusMessageBase {
  explicit TriggerDamageOnTargetMessage(int targetIndex) : TargetIndex(targetIndex) {}

  /// -1 for every target.
  int TargetIndex;
};

/// An ability's animation reached one hit of a series.
struct TriggerMultipleDamageOnTargetMessage : SimpleBusMessageBase {
  TriggerMultipleDamageOnTargetMessage(int targetIndex, int numberOfTimes, int currentNumber)
      : TargetIndex(targetIndex), NumberOfTimes(numberOfTimes), CurrentNumber(currentNumber) {}

  int TargetIndex;
  int NumberOfTimes;
  int CurrentNumber;
};

struct AbilityButtonClickedEvent : SimpleBusMessageBase {
  explicit AbilityButtonClickedEvent(int abilityId) : AbilityId(abilityId) {}

  int AbilityId;
};

struct PlayerResourceModifiedMessage : SimpleBusMessageBase {
  explicit PlayerResourceModifiedMessage(std::string resourceId) : ResourceIdModified(std::move(resourceId)) {}

  std::string ResourceIdModified;
};

struct TextMessageEvent : SimpleBusMessageBase {
  explicit TextMessageEvent(std::string message) : Message(std::move(message)) {}

  std::string Message;
};

}  // namespace Zendra::Vantorra::Game
