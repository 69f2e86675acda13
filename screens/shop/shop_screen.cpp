/*
 * Selects the shop tab whose number a button message carries. Initialize subscribes with a filter
 * on the common prefix, which is why the handler can cut that prefix off without looking for it
 * first.
 */
#include "screens/shop/shop_screen.h"

#include <fmt/format.h>

#include <string_view>

#include "commons/errors.h"
#include "commons/text.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

constexpr std::string_view TabPrefix = "ShopTab";

}  // namespace

REGISTER_TYPE(ShopTab);
REGISTER_TYPE(ShopScreen);

void ShopTab::SetTabActive(bool active) {
  _selected->SetActive(active);
  _deselected->SetActive(!active);
}

void ShopScreen::Initialize(std::string id) {
  _id = std::move(id);
  _subscriptionToken = _messengerService->Subscribe<ButtonEventMessage>(
      [this](const ButtonEventMessage& message) { OnButtonEventMessage(message); },
      {.Filter = [](const ButtonEventMessage& message) { return message.Id.starts_with(TabPrefix); }});
}

void ShopScreen::OnButtonEventMessage(const ButtonEventMessage& message) {
  // Comes before the id is checked, so a refused id leaves no tab selected.
  ResetAllShopTabs();
  const auto number = TryParseNumber<int>(std::string_view(message.Id).substr(TabPrefix.size()));
  if (!number) throw FormatException("The shop tab id " + message.Id + " does not end in a number.");
  // Ids count from one and the list from zero, so "ShopTab3" gives index 2, and "ShopTab0" gives
  // -1 and is refused below. Subtracting in 64 bits keeps the smallest int from overflowing.
  const std::int64_t index = std::int64_t{*number} - 1;
  if (index < 0 || index >= std::ssize(_shopTabs)) {
    throw ArgumentException(fmt::format("Unhandled shop tab index: {0}, Tab id: {1}", index, message.Id));
  }
  _shopTabs[index]->SetTabActive(true);
}

void ShopScreen::ResetAllShopTabs() {
  for (const auto& tab : _shopTabs) tab->SetTabActive(false);
}

}  // namespace Zendra::Vantorra::Game::Screens
