/*
 * Builds one row for each entry requirement it is given, after which the row follows its own model
 * until Terminate drops the subscription.
 */
#include "screens/preparation/entry_requirements.h"

#include "platform/assets/register_type.h"
#include "services/dungeons/entry_requirements_model.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(DungeonRequirementPresenter);
REGISTER_TYPE(DungeonEntryRequirementsPresenter);

void DungeonRequirementPresenter::Initialize(EntryRequirementModel& model) {
  _changes = model.IsFulfilledChanged.Subscribe([this](bool, bool isFulfilled) { RefreshActiveHandler(isFulfilled); });
  SetText(model.Name());
  // The event reports later changes only, so the present state has to be applied once here.
  RefreshActiveHandler(model.IsFulfilled());
}

void DungeonEntryRequirementsPresenter::Initialize(const EntryRequirementsModel& requirements) {
  const auto entries = requirements.GetEntries(
      {ValidatorIds::Color, ValidatorIds::HeroLevel, ValidatorIds::HeroPower, ValidatorIds::Race, ValidatorIds::Role,
       ValidatorIds::Stars, ValidatorIds::TagsAnyHero, ValidatorIds::TagsAllHeroes, ValidatorIds::TeamPower});
  _dungeonRequirementPresenters.Initialize(entries,
                                           [](const auto& row, const auto& entry) { row->Initialize(*entry); });
  Owner().SetActive(!entries.empty());
}

void DungeonEntryRequirementsPresenter::Terminate() {
  // Each row's handler captures the row itself, so the subscriptions are dropped here before the
  // rows go away.
  for (const auto& row : _dungeonRequirementPresenters.Items()) row->Terminate();
}

}  // namespace Zendra::Vantorra::Game::Screens
