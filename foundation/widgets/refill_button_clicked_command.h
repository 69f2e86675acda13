#pragma once

#include <string>
#include <utility>

#include "foundation/ui/ui_id.h"

namespace Zendra::Vantorra::Game {

/// Leads to the view in which a resource is refilled.
class RefillButtonClickedCommand {
 public:
  RefillButtonClickedCommand(std::string resourceId, UiId targetUi)
      : _resourceId(std::move(resourceId)), _targetUi(targetUi) {}

  /// Opens the target, unless it is the refill dialog and there is no offer.
  void Execute() const;
  /// For the refill dialog, puts the offer into the global state; false when there is none.
  bool PrepareTransition() const;

 private:
  std::string _resourceId;
  UiId _targetUi;
};

}  // namespace Zendra::Vantorra::Game
