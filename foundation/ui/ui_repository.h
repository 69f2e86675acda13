#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/ui/ui_state.h"
#include "platform/assets/asset.h"
#include "platform/container/injected.h"

namespace Zendra::Vantorra::Game {

class IInjectionContainerAdapter;

/// How a view is built and how it behaves on the stack.
class UiBlueprint : public Asset {
 public:
  void OnLoaded() override;

  std::string Name;
  UiId Id = UiId::DefaultUi;
  std::string TemplatePath;
  UiType Kind = UiType::Screen;
  /// `Pop` never removes it, and `CloseUntilRoot` stops at it.
  bool IsRoot = false;
  /// While it is on top, everything below it is dimmed.
  bool ShouldHaveBackground = false;
  /// It hides the view directly below it.
  bool ShouldHidePreviousSiblings = false;
  /// While it is on top, views that get hidden below it vanish at once.
  bool ShouldSkipHideAnimation = false;
  /// When it comes to the top again, it appears at once.
  bool ShouldSkipShowAnimation = false;
  /// Without one the view gets a plain `UiState`.
  std::shared_ptr<UiStateFactory> StateFactory;

  BOOST_DESCRIBE_CLASS(UiBlueprint, (Asset),
                       (Name, Id, TemplatePath, Kind, IsRoot, ShouldHaveBackground, ShouldHidePreviousSiblings,
                        ShouldSkipHideAnimation, ShouldSkipShowAnimation, StateFactory),
                       (), ())
};

/// "UI/UISettings": the blueprints that it lists, followed by those in its folder.
class UiRepository final : public Asset {
 public:
  /// The first of that id; null when there is none.
  std::shared_ptr<const UiBlueprint> Get(UiId id) const;

  void OnLoaded() override;
  void OnInjected() override;

 private:
  Injected<IInjectionContainerAdapter> _container;
  std::vector<std::shared_ptr<UiBlueprint>> _uis;
  std::string _folder;

  BOOST_DESCRIBE_CLASS(UiRepository, (Asset), (), (), (_uis, _folder))
};

}  // namespace Zendra::Vantorra::Game
