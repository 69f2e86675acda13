#pragma once

#include <memory>
#include <vector>

#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "screens/gacha/gacha_configuration.h"

namespace Zendra::Vantorra::Game {
class GachaModel;
class GachaService;
class IResourceService;
class IUiService;
class ResourceCostView;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// Lists the gachas with their prices. The server's first gacha is the normal one, its second the fancy one.
class GachasMainScreen final : public UiBaseOf<UiState> {
  void InitializeInternal(UiState& state) override;
  void ConnectGachaButton(Button& button, std::size_t index);
  void OpenGachaScreen(std::size_t indexConfiguration);

  Injected<GachaService> _gachaService;
  Injected<IUiService> _uiService;
  Injected<IResourceService> _resourceService;
  Ref<Button> _backButton;
  Ref<Button> _homeButton;
  Ref<Button> _normalGachaButton;
  Ref<Button> _fancyGachaButton;
  std::vector<Ref<Label>> _gachaTitles;
  /// Marked as every price is while the player cannot pay it.
  std::vector<Ref<ResourceCostView>> _gachaCosts;
  std::vector<std::shared_ptr<GachaConfiguration>> _gachaConfigurations;
  std::vector<std::shared_ptr<GachaModel>> _gachas;
  Subscriptions _clicks;

  BOOST_DESCRIBE_CLASS(GachasMainScreen, (UiBase), (), (),
                       (_backButton, _homeButton, _normalGachaButton, _fancyGachaButton, _gachaTitles, _gachaCosts,
                        _gachaConfigurations))
};

}  // namespace Zendra::Vantorra::Game::Screens
