#pragma once

#include <concepts>
#include <memory>

#include "foundation/ui/ui_id.h"
#include "platform/assets/asset.h"

namespace Zendra::Vantorra::Game {

/// What a view is given when it is created. Views derive their own.
struct UiState {
  virtual ~UiState() = default;

  UiTransitionMode InTransition = UiTransitionMode::Animate;
  UiTransitionMode OutTransition = UiTransitionMode::Animate;
};
BOOST_DESCRIBE_STRUCT(UiState, (), (InTransition, OutTransition))

/// Makes the state of each new instance of a view.
class UiStateFactory : public Asset {
 public:
  virtual std::shared_ptr<UiState> Create() { return std::make_shared<UiState>(); }

 private:
  BOOST_DESCRIBE_CLASS(UiStateFactory, (Asset), (), (), ())
};

template <std::derived_from<UiState> TState>
class UiStateFactoryOf : public UiStateFactory {
 public:
  std::shared_ptr<UiState> Create() final { return std::make_shared<TState>(CreateState()); }

 protected:
  virtual TState CreateState() = 0;

 private:
  BOOST_DESCRIBE_CLASS(UiStateFactoryOf, (UiStateFactory), (), (), ())
};

class DefaultUiStateFactory final : public UiStateFactory {
  BOOST_DESCRIBE_CLASS(DefaultUiStateFactory, (UiStateFactory), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
