/*
 * Lists the gachas with their names and prices and opens the screen of the chosen one. The
 * position in the service's list ties it all together: the same index picks the title, the price,
 * the configuration and the button.
 */
#include "screens/gacha/gachas_main_screen.h"

#include <string>

#include "commons/guards.h"
#include "foundation/ui/ui_service.h"
#include "foundation/widgets/resource_view.h"
#include "platform/assets/register_type.h"
#include "screens/gacha/gacha_banner_screen.h"
#include "services/resources/resource_service.h"
#include "services/shops/gacha_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(GachaConfiguration);
REGISTER_TYPE(GachasMainScreen);

void GachasMainScreen::InitializeInternal(UiState&) {
  _gachas = _gachaService->GetGachas();
  for (std::size_t i = 0; i < _gachas.size(); ++i) {
    const Gacha& gacha = _gachas[i]->Blueprint();
    // The scene may have fewer labels than there are gachas; those beyond the last label go
    // without one.
    if (i < _gachaTitles.size()) _gachaTitles[i]->SetText(gacha.Name);
    const RollCost& cost = Deref(gacha.Cost, "The chest's cost");
    if (i < _gachaCosts.size()) _gachaCosts[i]->Set(_resourceService->CreateOrGet(cost.ResourceId), cost.Amount);
  }
  RegisterCloseButton(_backButton);
  RegisterHomeButton(_homeButton);
  ConnectGachaButton(*_normalGachaButton, 0);
  ConnectGachaButton(*_fancyGachaButton, 1);
}

void GachasMainScreen::ConnectGachaButton(Button& button, std::size_t index) {
  // A button needs both a gacha and a configuration at its index. With a single gacha, index 1
  // fails the first test and the fancy button is disabled.
  button.SetInteractable(index < _gachas.size() && index < _gachaConfigurations.size());
  _clicks += button.OnClick.Subscribe([this, index] { OpenGachaScreen(index); });
}

void GachasMainScreen::OpenGachaScreen(std::size_t indexConfiguration) {
  const auto screen = _uiService->CreateAndShow<GachaBannerScreen>(UiId::GachaScreen);
  try {
    screen->SetUp(_gachas.at(indexConfiguration)->Blueprint().Name, *_gachaConfigurations.at(indexConfiguration));
  } catch (...) {
    // A screen that was set up only in part must not stay open, so it is closed before the error
    // is passed on.
    _uiService->Close(screen);
    throw;
  }
}

}  // namespace Zendra::Vantorra::Game::Screens
