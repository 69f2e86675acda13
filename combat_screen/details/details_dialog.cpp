/*
 * Fills the dialog from one combatant's state and redraws it whenever a state update message
 * arrives. SetCombatant does the setup on its first call, keeps the state and draws the header,
 * effects and abilities from it. Status rows are borrowed from a pool and reused between redraws,
 * then handed back in Terminate. Rows and ability views share one tooltip, which they reach
 * through RequestTooltip.
 */
#include "combat_screen/details/details_dialog.h"

#include <fmt/format.h>
#include <utility>

#include "combat_scene/model/combat_messages.h"
#include "foundation/core/service_locator.h"
#include "foundation/loaders/ability_icons_loader.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/assets/register_type.h"
#include "screens/abilities/ability_containers.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

// Empty for a type not handled here and for a combatant without a landing ability; DrawAbilities
// then hides the container.
Screens::AbilityStates AbilitiesOf(const CombatantState& combatant, AbilityType type) {
  if (type == AbilityType::Active) return {combatant.ActiveAbilities().begin(), combatant.ActiveAbilities().end()};
  if (type == AbilityType::Passive) return {combatant.PassiveAbilities().begin(), combatant.PassiveAbilities().end()};
  if (type == AbilityType::Landing && combatant.LandingAbility()) return {*combatant.LandingAbility()};
  return {};
}

}  // namespace

REGISTER_TYPE(DetailsDialog);

void DetailsDialog::SetCombatant(const CombatantState& combatantState) {
  // The flag is set in the same step, so redraws do not subscribe or register pools again.
  if (!std::exchange(_isInitialized, true)) SetUp();
  // Shares ownership, so the state outlives the caller's reference. The combatant must already be
  // held by a shared_ptr, or this throws.
  _combatantState = combatantState.shared_from_this();
  DrawHeader();
  DrawStatusEffects();
  DrawAbilities();
}

void DetailsDialog::Terminate() {
  // Goes first, so that no update can redraw and borrow rows after they have been returned.
  _subscriptions.Clear();
  // The back key closes the dialog without its buttons.
  ReturnToPools();
  UiBase::Terminate();
}

void DetailsDialog::SetUp() {
  for (const auto& button : {_closeButton, _inputBlockerButton}) {
    _subscriptions += button->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
  }
  _statusEffectsSettings = StatusEffectsSettingsLoader().Load();
  _subscriptions += ServiceLocator<IMessengerService>::Service().Subscribe<CombatantStateUpdateMessage>([this](auto&) {
    // Redraws whichever combatant the message concerns. The state is null after the close button,
    // and then nothing is drawn.
    if (_combatantState) SetCombatant(*_combatantState);
  });
  _pools->AddPool(_statusEffectTemplate, _statusEffectTemplate->Owner().Name());
  Screens::AddAbilityViewPools(*_pools);
  _characterBar->Initialize(nullptr);
  _tooltipPresenter->Initialize();
  for (int i = 0; i < std::ssize(_tabs); ++i) _tabs[i]->Set(i, [this](int index) { SelectTab(index); });
  SelectTab(0);
}

void DetailsDialog::SelectTab(int index) {
  for (int i = 0; i < std::ssize(_contentContainers); ++i) _contentContainers[i]->SetActive(i == index);
  _tabs.at(index)->SetDefault();
  // The tooltip may belong to something on the tab that was just hidden.
  _tooltipPresenter->Show(false);
}

void DetailsDialog::DrawHeader() {
  const StatsState& stats = _combatantState->CurrentStats();
  const auto current = stats.Get(Stat::Health).ToLong();
  const auto shield = stats.Get(Stat::Shield).ToLong();
  const auto max = stats.InitialStats().Health.ToLong();
  _characterName->SetText(_combatantState->Character().Name);
  _characterHealth->SetText(fmt::format("{} / {}", current, max + shield));
  _characterBar->SetColor(_combatantState->Combatant().Color);
  // Health 60 of 100 with a shield of 20 reads "60 / 120", and the bar gets 60, 120, 40 missing
  // and 20 shield, whose parts add up to the whole.
  _characterBar->SetHealthbarRawValues(static_cast<float>(current), static_cast<float>(max + shield),
                                       static_cast<float>(max - current), static_cast<float>(shield));
}

void DetailsDialog::DrawStatusEffects() {
  std::vector<const StatusEffectState*> active;
  for (const auto& effect : _combatantState->StatusEffects()) {
    if (effect->IsActive()) active.push_back(effect.get());
  }
  auto& rows = _listStatusEffectsDetails;
  // Which rows leave does not matter, since the loop below refills the remaining ones by index.
  // Five rows for three active effects give back the first two.
  while (rows.size() > active.size()) {
    rows.front()->ReturnToPool();
    rows.erase(rows.begin());
    // A row that leaves while it is held reports no release.
    _tooltipPresenter->Show(false);
  }
  while (rows.size() < active.size()) rows.push_back(TakeRow());
  for (std::size_t i = 0; i < active.size(); ++i) {
    // Shows what is left: a duration of 5 with a current duration of 2 reads 3.
    rows[i]->SetStatusEffect(InfoOf(active[i]->AssetsId()), active[i]->Duration() - active[i]->CurrentDuration());
  }
  _noBuffDebuffText->SetActive(active.empty());
}

void DetailsDialog::DrawAbilities() {
  const Screens::HeroScreenAbilityViewBase::Delegates delegates{
      .HoverStart =
          [this](Screens::HeroScreenAbilityViewBase& view, const AbilityState& state) {
            RequestTooltip(UiRect::Of(view.Owner()).WorldPoint({0.5f, 1}), state.Ability().Name,
                           state.Ability().Description, Color::White());
          },
      .HoverEnd = [this] { _tooltipPresenter->Show(false); }};
  for (const auto& container : _abilityContainers) {
    const AbilityType type = container->AbilityType();
    const auto states = AbilitiesOf(*_combatantState, type);
    container->Show(!states.empty());
    // Icons are loaded only if there are abilities to show.
    container->Set(
        states, states.empty() ? Sprites{} : _abilityIconsLoader->LoadAbilityIcons(_combatantState->Character(), type),
        delegates);
    // The cast is null for containers of the other types.
    if (const auto actives = container.As<Screens::HeroScreenActiveAbilitiesContainer>()) actives->HideAbilityLevels();
  }
}

// The handlers are set each time, because a row drops them when it goes back to the pool.
Ref<StatusEffectDetail> DetailsDialog::TakeRow() {
  const auto row = _pools->GetObject<StatusEffectDetail>(_statusEffectTemplate->Owner().Name(), _statusEffectsAnchor);
  row->HoverStarted = std::bind_front(&DetailsDialog::RequestTooltip, this);
  row->HoverEnded = [this] { _tooltipPresenter->Show(false); };
  return row;
}

// An effect without settings is still listed, under its asset id and with the icon for unknown
// effects.
StatusEffectInfo DetailsDialog::InfoOf(const std::string& assetId) const {
  if (const auto* info = _statusEffectsSettings->Find(assetId)) return *info;
  return {.AssetId = assetId, .Name = assetId, .Description = {}, .Icon = _unknownEffectIcon};
}

void DetailsDialog::RequestTooltip(Vec3 position, const std::string& title, const std::string& description,
                                   Color titleColor) {
  if (_tooltipPresenter->HasChanged(position, title, description)) {
    _tooltipPresenter->Show(true);
    _tooltipPresenter->Set(position, title, description, titleColor);
  } else {
    // The same request again toggles the tooltip: hidden by the end of a hover, it returns with
    // its old content, and a repeat while it is visible hides it.
    _tooltipPresenter->Show(!_tooltipPresenter->Owner().IsActiveSelf());
  }
}

void DetailsDialog::ReturnToPools() {
  // The member is emptied before the rows go back, so it never refers to rows that the pool may
  // lend out again.
  ReturnAllPoolables(std::exchange(_listStatusEffectsDetails, {}));
  for (const auto& container : _abilityContainers) container->Clear();
}

void DetailsDialog::OnCloseButtonClicked() {
  // Cleared so that an update arriving after the close does not redraw the dialog.
  _combatantState = nullptr;
  UiBase::OnCloseButtonClicked();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
