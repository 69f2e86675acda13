/*
 * Runs the merchant's dialog: stock, prices, restock timer, purchases and paid refreshes. New
 * stock goes through SetStock, which stores it and redraws from it; opening, buying, refreshing
 * and a timer that runs out all end there. Item views come from a shared pool and go back in
 * Terminate. A click on an item only opens a confirmation, whose callback then starts the
 * purchase.
 */
#include "screens/merchant/merchant_dialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "combat_scene/characters/character_view.h"
#include "commons/guards.h"
#include "foundation/core/log.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/pools/pool_service.h"
#include "foundation/ui/controls/text_message.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "screens/photo_studio/photo_studio_view.h"
#include "screens/shop/purchase_confirmation_dialog.h"
#include "services/analytics/analytics_adapter.h"
#include "services/resources/resource_service.h"
#include "services/shops/merchant_service.h"
#include "services/time/date_time_service.h"
#include "shell/analytics/screen_events.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

/// Nothing confirms a paid refresh, so the second half of a double click must not pay again.
constexpr double SecondsBetweenRefreshes = 0.8;

}  // namespace

REGISTER_TYPE(MerchantStateFactory);
REGISTER_TYPE(MerchantDialog);

std::string FormatRestockTime(TimeSpan span) {
  // A time already past counts as zero and reads "0 min"; 45 minutes give "45 min", and 2 hours
  // and 5 minutes give "2 h 5 min".
  span = std::max(span, TimeSpan());
  if (span.Hours() < 1) return fmt::format("{} min", span.Minutes());
  return fmt::format("{} h {} min", span.Hours(), span.Minutes());
}

void MerchantDialog::InitializeInternal(MerchantState& state) {
  _refreshClick = _refreshButton->OnClick.Subscribe([this] { OnRefresh(); });
  RegisterCloseButton(_exitButton);
  SetShop(state.ResourceId);
  _analyticsAdapter->LogEvent(MerchantShopVisitedEventFactory::Create());
}

void MerchantDialog::SetShop(const std::string& resourceId) {
  PlayerMerchant stock = _merchantService->GetByResourceId(resourceId);
  // The merchant has to be known before SetStock, which reads its name, currency and refresh cost.
  _currentMerchant = _merchantService->GetMerchant(stock.MerchantId);
  VerifyNotNull(_currentMerchant, "Merchant");
  SetStock(std::move(stock));
  RefreshTimer();
  _scrollView->SetNormalizedPosition(0);
  // Last, since a dialog that fails to open is never terminated, and would keep the studio.
  InitializePhotoStudioAsync();
}

void MerchantDialog::SetShopInfo() {
  _name->SetText(_currentMerchant->Name);
  _description->SetText(_currentMerchant->Description);
  _level->SetText(fmt::format("Lv.{}", _currentPlayerMerchant.Level));
}

Task<> MerchantDialog::InitializePhotoStudioAsync() {
  // The studio is set up at once, and only the character's task is returned. SetShop does not wait
  // for it, so CharacterView can still be empty when an item is bought.
  _characterViewPresenter->Initialize(PhotoStudioType::Merchant);
  return _characterViewPresenter->SetAsync(_currentMerchant->AssetsId, CharacterColor::Red);
}

void MerchantDialog::Show(Transition transitionMode, Callback onDone) {
  _characterViewPresenter->Show(true);
  // The player may come back from a refill with other balances.
  SetItems();
  SetRefreshButton();
  UiBase::Show(transitionMode, std::move(onDone));
}

void MerchantDialog::Terminate() {
  _characterViewPresenter->Terminate();
  // Empties the list while handing the views back, so no returned view stays referenced here.
  ReturnAllPoolables(std::exchange(_listShopItems, {}));
  UiBase::Terminate();
}

void MerchantDialog::OnUpdate() {
  if (SystemOf<Input>().WasBackspacePressed()) return OnCloseButtonClicked();
  _time += Time().Delta;
  // Frame times add up to the threshold, so the label and the restock check do not run on each
  // frame.
  if (_time <= RefreshTimeThreshold) return;
  _time = 0;
  RefreshTimer();
}

void MerchantDialog::RefreshTimer() {
  // Loads the stock again once its restock time has passed, and the label below then shows the new
  // time. Should that be past as well, it reads "0 min" and the next tick tries again.
  if (_currentPlayerMerchant.RestockAfter < _dateTimeService->CurrentUtcTime()) RefreshAll();
  _refreshTimer->SetText(FormatRestockTime(_currentPlayerMerchant.RestockAfter - _dateTimeService->CurrentUtcTime()));
}

void MerchantDialog::RefreshAll() { SetStock(_merchantService->GetByResourceId(_currentMerchant->CurrencyResourceId)); }

void MerchantDialog::SetStock(PlayerMerchant stock) {
  _currentPlayerMerchant = std::move(stock);
  SetShopInfo();
  SetItems();
  SetRefreshButton();
  // An open confirmation goes away when its item is missing from the new stock; if the item is
  // still there, it stays open.
  if (std::ranges::count(_currentPlayerMerchant.Items, _confirmedItemId, &PlayerMerchantItem::Id) == 0) {
    CloseConfirmation();
  }
}

void MerchantDialog::SetItems() {
  // Brings the number of views to the number of items, which the shared index below relies on.
  GetOrReturnShopItemViews();
  for (std::size_t i = 0; i < _listShopItems.size(); ++i) {
    _listShopItems[i]->SetItem(OfferOf(_currentPlayerMerchant.Items[i]));
  }
  UpdateItemsContainer();
}

void MerchantDialog::GetOrReturnShopItemViews() {
  const std::size_t wanted = _currentPlayerMerchant.Items.size();
  // With 4 views, 6 items take 2 more from the pool; if 3 items follow, 3 views go back.
  // MainSceneListItemPoolInitializer registers this pool, so the dialog depends on it.
  while (_listShopItems.size() < wanted) {
    const auto cell = _poolService->GetObject<ShopItemView>({}, &_itemAnchor->Owner());
    cell->OnClick = [this](const PlayerMerchantItem& item) { OnClickShopItem(item); };
    _listShopItems.push_back(cell);
  }
  for (; _listShopItems.size() > wanted; _listShopItems.pop_back()) _listShopItems.back()->ReturnToPool();
}

void MerchantDialog::UpdateItemsContainer() {
  // Rounds up for two rows: 5 items need 3 columns, and cells 200 wide with a spacing of 20 make
  // the width 660.
  const std::size_t columns = (_listShopItems.size() + 1) / 2;
  _itemAnchor->SetWidth((_gridLayout->CellSize().x + _gridLayout->Spacing().x) * static_cast<float>(columns));
}

void MerchantDialog::SetRefreshButton() {
  // Only colours the cost; the button is not disabled, and OnRefresh checks the balance again.
  const bool isAffordable = _resourceService->CanWithdraw(RefreshResourceId(), _currentMerchant->RefreshCost);
  _refreshIcon->SetSprite(GetResourceIcon(RefreshResourceId()));
  _refreshCost->SetText(std::to_string(_currentMerchant->RefreshCost));
  _refreshCost->SetColor(isAffordable ? _refreshTextColor : _notEnoughResourceColor);
}

void MerchantDialog::OnClickShopItem(const PlayerMerchantItem& item) {
  // The second half of a double click on Buy falls through the confirmation that is leaving.
  if (_confirmation) return;
  _confirmedItemId = item.Id;
  _confirmation = _uiService->Create<PurchaseConfirmationDialog>(UiId::PurchaseConfirmationDialog, this);
  // The dialog may be gone when the answer comes, hence the checked reference. The item is copied,
  // because new stock replaces the one it came from.
  _confirmation->SetInfo(OfferOf(item), GetListOfResourcesThatRequiresResourceId(), [self = Ref(this), item] {
    if (self) self->PurchaseItem(item);
  });
  _confirmation->Show();
}

// Takes the item by value, since closing the confirmation can destroy the callback that holds the
// original.
void MerchantDialog::PurchaseItem(PlayerMerchantItem item) {
  CloseConfirmation();
  const auto result = _merchantService->Purchase(item, *_currentMerchant);
  if (!result) return ShowNotEnoughResources(*this);
  if (const auto merchant = _characterViewPresenter->CharacterView()) merchant->TriggerAnimation(AnimationPayTrigger);
  SetStock(*result->Merchant);
  RefreshAll();
}

void MerchantDialog::OnRefresh() {
  if (Time().Game < _nextRefreshTime) return;
  // Checked before the wait starts, so a refused refresh does not block the next click.
  if (!_resourceService->CanWithdraw(RefreshResourceId(), _currentMerchant->RefreshCost)) {
    return ShowNotEnoughResources(*this);
  }
  // Set before the call, so a failed one holds back clicks too: after a refresh at 10.0 s they are
  // ignored until 10.8 s.
  _nextRefreshTime = Time().Game + SecondsBetweenRefreshes;
  PlayerMerchantResult result;
  try {
    result = _merchantService->Refresh(_currentPlayerMerchant.MerchantId);
  } catch (const std::exception& error) {
    return Log::Instance().Error("Error while try", error);
  }
  SetStock(*result.Merchant);
  RefreshAll();
}

void MerchantDialog::CloseConfirmation() { _uiService->Remove(_confirmation); }

ShopOffer MerchantDialog::OfferOf(const PlayerMerchantItem& item) const {
  const std::string& currencyId = _currentMerchant->CurrencyResourceId;
  const auto resource = _resourceService->CreateOrGet(item.ResourceQuantity.ResourceId);
  const Resource& blueprint = resource->Blueprint();
  // Widened to 64 bits before the multiplication, so that a large quantity does not overflow an
  // int; 30 pieces at 250 cost 7500.
  const std::int64_t price = std::int64_t{item.ResourceQuantity.Quantity} * blueprint.GetCostInCurrency(currencyId);
  return {.Item = item,
          .Icon = _iconLoader->Load(blueprint.IconAssetPath),
          .Name = blueprint.Name,
          .Description = blueprint.Description,
          .CostIcon = GetResourceIcon(currencyId),
          .Cost = price,
          .IsAffordable = _resourceService->CanWithdraw(currencyId, price),
          .Owned = resource->Amount()};
}

std::string MerchantDialog::RefreshResourceId() const {
  // A merchant without a refresh resource of its own is paid for the refresh in its usual
  // currency.
  return _currentMerchant->RefreshResourceId.value_or(_currentMerchant->CurrencyResourceId);
}

std::shared_ptr<Sprite> MerchantDialog::GetResourceIcon(const std::string& id) const {
  return _iconLoader->Load(_resourceService->CreateOrGet(id)->Blueprint().IconAssetPath);
}

std::vector<Resource> MerchantDialog::GetListOfResourcesThatRequiresResourceId() const {
  IResourceService& resources = *_resourceService;
  std::vector<Resource> blueprints;
  // The same eight resources for every merchant, in this order; the confirmation gets copies of
  // their blueprints.
  for (const auto& model : {resources.SoftCurrencyResource(), resources.PlayerExperienceResource(),
                            resources.CreateOrGet(ResourceType::CampaignEnergy), resources.XpPotionResource(),
                            resources.CreateOrGet(ResourceType::HardCurrency), resources.CreateOrGet("token_quilby"),
                            resources.CreateOrGet("token_morvash"), resources.CreateOrGet("token_pellarin")}) {
    blueprints.push_back(model->Blueprint());
  }
  return blueprints;
}

}  // namespace Zendra::Vantorra::Game::Screens
