/*
 * Runs the visit to one gacha: it presents the chest, its price and its chances, takes the payment
 * and leads through the opening to the result. SetUp fills the screen, while the buttons are
 * connected only after the show timeline's length. A purchase plays a timeline and then the
 * chest's opening animation, whose end reveals the result and the close button; messages can
 * trigger these last steps too. The result panel is borrowed from a pool at the purchase and goes
 * back when the screen terminates.
 */
#include "screens/gacha/gacha_banner_screen.h"

#include <fmt/format.h>

#include <utility>

#include "combat_scene/characters/gacha_view.h"
#include "commons/guards.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/pools/pool_service.h"
#include "foundation/ui/controls/text_message.h"
#include "foundation/widgets/resource_view.h"
#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"
#include "platform/timeline/timeline_director.h"
#include "screens/gacha/gacha_result_loot_presenter.h"
#include "screens/photo_studio/photo_studio_view.h"
#include "services/analytics/analytics_adapter.h"
#include "services/resources/resource_service.h"
#include "services/shops/gacha_service.h"
#include "services/shops/loot_table_service.h"
#include "shell/analytics/screen_events.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

std::string AmountText(const LootTableItem& item) {
  // Equal bounds give one number, others a range: 5 and 5 become "5", 5 and 10 become "5-10".
  if (item.MinAmount == item.MaxAmount) return std::to_string(item.MinAmount);
  return fmt::format("{}-{}", item.MinAmount, item.MaxAmount);
}

}  // namespace

REGISTER_TYPE(GachaBannerScreen);

void GachaBannerScreen::SetUp(const std::string& gachaName, const GachaConfiguration& gachaConfiguration) {
  StartRoutine(ConnectButtonsWhenShown());
  // The task is not awaited, so the rest of the screen is filled while the chest is still loading.
  SetUpChest(gachaConfiguration.GachaAssetId);
  _subscriptions +=
      _messengerService->Subscribe<TriggerShowGachaResultMessage>([this](const auto&) { ShowGachaLootTable(); });
  _subscriptions += _messengerService->Subscribe<TriggerActiveGachaCloseButtonMessage>(
      [this](const auto&) { DoActiveCloseButton(); });
  ApplyConfiguration(gachaConfiguration);

  // Stored before the price is read below, because Cost() goes through this model.
  _gachaModel = _gachaService->GetGachaByName(gachaName);
  const auto lootTable = _lootTableService->Get(Deref(_gachaModel, "The gacha").Blueprint().LootTableId);
  _title->SetText(gachaName);
  _openLootCost->Set(_resourceService->CreateOrGet(Cost().ResourceId), Cost().Amount);
  ShowPossibleLoot(Deref(lootTable, "The gacha's loot table"), gachaConfiguration.EnableHeroTokens);
}

void GachaBannerScreen::Terminate() {
  _subscriptions.Clear();
  _photoStudioGachaViewPresenter->Terminate();
  // The field is emptied before the panel is returned, so a repeated call finds nothing to give
  // back twice.
  if (const auto result = std::exchange(_gachaResultLootPresenter, nullptr)) result->ReturnToPool();
  UiBase::Terminate();
}

Routine GachaBannerScreen::ConnectButtonsWhenShown() {
  // Until this wait is over no button of the screen is connected, the back and home buttons
  // included, so a tap during the show timeline has no effect.
  co_await WaitSeconds(static_cast<float>(_showTimeline->Duration()));
  _subscriptions += _purchaseGacha->OnClick.Subscribe([this] { PurchaseGacha(); });
  _subscriptions += _buttonInfo->OnClick.Subscribe([this] { ShowExtraInfo(true); });
  _subscriptions += _buttonBackInfo->OnClick.Subscribe([this] { ShowExtraInfo(false); });
  _subscriptions += _closeGachaBannerScreenButton->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
  _subscriptions += _skipOpenGachaResultAnimationButton->OnClick.Subscribe([this] { SkipResultAnimation(); });
  RegisterCloseButton(_backButton);
  RegisterHomeButton(_homeButton);
}

// The id is taken by value, because a coroutine can run on after the caller's string is gone.
Task<> GachaBannerScreen::SetUpChest(std::string assetId) {
  _photoStudioGachaViewPresenter->Initialize(PhotoStudioType::Gacha);
  co_await _photoStudioGachaViewPresenter->SetAsync(assetId);
  if (const auto chest = _photoStudioGachaViewPresenter->GachaView()) chest->PlayIdleGachaAnimation();
}

void GachaBannerScreen::ApplyConfiguration(const GachaConfiguration& configuration) {
  _softCurrencyInfoResource->SetActive(configuration.ShowSoftCurrencyInfoResource);
  _hardCurrencyInfoResource->SetActive(configuration.ShowHardCurrencyInfoResource);
  _heroTokensSceneObject->SetActive(configuration.EnableHeroTokens);
  _softCurrencyCost->SetActive(configuration.ShowSoftCurrencyImageCost);
  _hardCurrencyCost->SetActive(configuration.ShowHardCurrencyImageCost);
  _possibleLootDescription->SetText(configuration.InfoText);
}

void GachaBannerScreen::ShowPossibleLoot(const LootTable& lootTable, bool withTokenImages) {
  // The amount shown is that of the table's last item; an empty table leaves the label as it is.
  if (!lootTable.Items.empty()) _possibleLootAmountText->SetText(AmountText(lootTable.Items.back()));
  auto tokenImage = _possibleLootHeroTokenImages.begin();
  for (const DropChance& chance : CalculateDropChances(lootTable)) {
    const auto icon = _iconLoader->Load(_resourceService->CreateOrGet(chance.ResourceId)->Blueprint().IconAssetPath);
    Instantiate(_gachaDropChanceTemplate, _gachaDropChanceParent)->Setup(icon, chance.Text);
    // The token images are a fixed number of slots, filled from the front. With five chances and
    // three images, five entries are listed and the first three also get an image.
    if (!withTokenImages || tokenImage == _possibleLootHeroTokenImages.end()) continue;
    (*tokenImage)->SetSprite(icon);
    (*tokenImage++)->Owner().SetActive(true);
  }
}

void GachaBannerScreen::ShowExtraInfo(bool value) {
  _gachaMainInfoPanel->SetActive(!value);
  _gachaExtraInfoPanel->SetActive(value);
}

void GachaBannerScreen::PurchaseGacha() {
  if (!_resourceService->CanWithdraw(Cost().ResourceId, Cost().Amount)) return ShowNotEnoughResources(*this);
  // Taken before paying, since a paid draw must end in its result.
  const auto panel = _poolService->GetObject<GachaResultLootPresenter>({}, nullptr);
  if (!panel) throw InvalidOperationException("There is no panel to show the result of a draw in.");
  std::optional<GachaReward> reward;
  try {
    reward = _gachaService->PurchaseGacha(*_gachaModel);
  } catch (...) {
    // Nothing has changed on the screen yet. The unused panel goes back to its pool, and the
    // purchase button stays visible for another try.
    panel->ReturnToPool();
    throw;
  }
  // This is what limits a visit to one draw: no method of this class shows the button again.
  _purchaseGacha->Owner().SetActive(false);
  StartRoutine(PlayTimeline(_purchasedGachaAnimation, [this] { DoAnimation(); }));
  _gachaResultLootPresenter = panel;
  panel->Owner().SetParent(&Owner());
  // The panel is filled while it is still hidden; ShowGachaLootTable makes it visible later.
  panel->Initialize(reward);
}

void GachaBannerScreen::DoAnimation() {
  // The active skip button also marks that an opening is under way. DoActiveCloseButton returns at
  // once while it is off, so it must be switched on before the calls below.
  _skipOpenGachaResultAnimationButton->Owner().SetActive(true);
  const auto chest = _photoStudioGachaViewPresenter->GachaView();
  if (!chest) return DoActiveCloseButton();
  StartRoutine(chest->PlayOpenGachaAnimation([this] { DoActiveCloseButton(); }));
}

void GachaBannerScreen::SkipResultAnimation() {
  if (const auto chest = _photoStudioGachaViewPresenter->GachaView()) chest->Owner().SetActive(false);
  ShowGachaLootTable();
}

void GachaBannerScreen::ShowGachaLootTable() {
  // May be reached more than once for a draw, which does no harm, as activating the panel again
  // changes nothing. Before a purchase there is no panel, and a message that arrives then is
  // ignored.
  if (_gachaResultLootPresenter) _gachaResultLootPresenter->Owner().SetActive(true);
}

void GachaBannerScreen::DoActiveCloseButton() {
  SceneObject& skipButton = _skipOpenGachaResultAnimationButton->Owner();
  // The end of the animation and a message can both lead here. The first call switches the skip
  // button off, so a later one stops at this line and the opening is logged once.
  if (!skipButton.IsActiveSelf()) return;
  skipButton.SetActive(false);
  // A paid draw shows its result even when no chest was there to announce it.
  ShowGachaLootTable();
  _closeGachaBannerScreenButton->Owner().SetActive(true);
  _closeGachaBannerScreenButton->Owner().SetAsLastSibling();
  _analyticsAdapter->LogEvent(
      ChestOpenedEventFactory::Create(_gachaModel->Blueprint(), AnalyticsEventSource::GachaShop));
}

const RollCost& GachaBannerScreen::Cost() const {
  // The result refers into the model's blueprint, so it is valid only while the model is held.
  return Deref(Deref(_gachaModel, "The gacha").Blueprint().Cost, "The chest's cost");
}

}  // namespace Zendra::Vantorra::Game::Screens
