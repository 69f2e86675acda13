#pragma once

#include <string>

#include "commons/event.h"
#include "foundation/ui/controls/ui_active_handler.h"
#include "foundation/utilities/cloning.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game {
class EntryRequirementModel;
class EntryRequirementsModel;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// One entry requirement, lit while it is fulfilled.
class DungeonRequirementPresenter final : public Component {
 public:
  void Initialize(EntryRequirementModel& model);
  void Terminate() { _changes.Dispose(); }
  void SetText(const std::string& text) { _text->SetText(text); }
  void RefreshActiveHandler(bool isFulfilled) { _activeHandler->SetActive(isFulfilled); }

 private:
  Ref<Label> _text;
  Ref<UiActiveHandler> _activeHandler;
  Subscription _changes;

  BOOST_DESCRIBE_CLASS(DungeonRequirementPresenter, (Component), (), (), (_text, _activeHandler))
};

/// Lists the entry requirements that concern heroes, and hides itself when there are none.
class DungeonEntryRequirementsPresenter final : public Component {
 public:
  void Initialize(const EntryRequirementsModel& requirements);
  void Terminate();

 private:
  ComponentMultiplyingList<DungeonRequirementPresenter> _dungeonRequirementPresenters;

  BOOST_DESCRIBE_CLASS(DungeonEntryRequirementsPresenter, (Component), (), (), (_dungeonRequirementPresenters))
};

}  // namespace Zendra::Vantorra::Game::Screens
