/*
 * Answers a press on a hero's color sign or ability with a popup, and switches the ability cards
 * between bronze, silver and gold. The hold area asks its subclass for the text at the moment of
 * the press, so the text follows the latest color or level. The container pairs cards with views
 * in Init, which must come before a frame is chosen. A frame button then gives card and view the
 * same level, which keeps picture and explanation in step.
 */
#include "screens/heroes/hero_screen_cards.h"

#include <algorithm>

#include "combat_screen/cards/card_view.h"
#include "commons/enums.h"
#include "platform/assets/register_type.h"
#include "platform/ui/widgets/button.h"
#include "services/gateway/api_gateway_client.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(HeroScreenInfoPopup);
REGISTER_TYPE(CharacterColorCardView);
REGISTER_TYPE(HeroScreenAbilityView);
REGISTER_TYPE(HeroScreenAbilitiesViewContainer);

bool HeroScreenHoldArea::OnPointerDown(const PointerEvent&) {
  _infoPopup->Set(Explanation());
  _infoPopup->Owner().SetActive(true);
  return true;
}

// Also runs when the area is disabled, since a press that is cut short that way might otherwise
// leave the popup open.
void HeroScreenHoldArea::HidePopup() {
  if (_infoPopup) _infoPopup->Owner().SetActive(false);
}

void CharacterColorCardView::Initialize(CharacterColor color) {
  _currentCharacterColor = color;
  if (const auto card = CardOf(color)) card->SetActive(true);
}

std::string CharacterColorCardView::Explanation() const {
  return fmt::format("The color of the character: {}", EnumName(_currentCharacterColor));
}

Ref<SceneObject> CharacterColorCardView::CardOf(CharacterColor color) const {
  switch (color) {
    case CharacterColor::Red: return _redCard;
    case CharacterColor::Blue: return _blueCard;
    case CharacterColor::Green: return _greenCard;
    case CharacterColor::Purple: return _purpleCard;
    case CharacterColor::Yellow: return _yellowCard;
    default: return nullptr;
  }
}

void HeroScreenAbilityView::Init(const Guid& cardId) {
  _cardId = cardId;
  _currentCardLevel = 1;
}

std::string HeroScreenAbilityView::Explanation() const {
  const auto ability = _gateway->Blueprints().AbilityRepository().Get(_cardId);
  // Besides giving an unknown card an empty text, this keeps an empty list from the clamp, whose
  // upper bound would then be -1, below its lower one.
  if (!ability || ability->LevelDescriptions.empty()) return {};
  // Levels count from 1 and the list from 0. With three descriptions level 3 reads index 2; with
  // two, index 2 is clamped to 1, so the last text serves the higher levels too.
  return ability->LevelDescriptions[CheckLevelDescriptionIndex(ability->LevelDescriptions, CurrentCardLevel() - 1)];
}

int HeroScreenAbilityView::CheckLevelDescriptionIndex(const std::vector<std::string>& descriptions, int level) {
  return std::clamp(level, 0, static_cast<int>(descriptions.size()) - 1);
}

void HeroScreenAbilitiesViewContainer::Init(std::vector<Ref<Core::Combats::CardView>> cards) {
  _cards = std::move(cards);
  for (const auto& view : _heroScreenAbilityViews) view->Owner().SetActive(false);
  for (std::size_t i = 0; const auto& card : _cards) {
    // Only ordinary cards advance i. With five views and three cards, the third being the
    // ultimate, the views used are 0, 1 and 4, and views 2 and 3 stay hidden. More ordinary cards
    // than views make at() throw.
    const auto& view = _heroScreenAbilityViews.at(card->IsUltimate() ? _heroScreenAbilityViews.size() - 1 : i++);
    view->Init(card->CardId());
    view->Owner().SetActive(true);
  }
}

void HeroScreenAbilitiesViewContainer::OnEnable() {
  // OnDisable clears these subscriptions, so enabling the container again does not make a click
  // count twice.
  _clicks += _bronzeFrameButton->OnClick.Subscribe([this] { ShowBronzeFrames(); });
  _clicks += _silverFrameButton->OnClick.Subscribe([this] { ShowSilverFrames(); });
  _clicks += _goldFrameButton->OnClick.Subscribe([this] { ShowGoldFrames(); });
}

void HeroScreenAbilitiesViewContainer::ShowFrames(FrameType frameType, const Button& button) {
  UpdateCardsLevel(frameType);
  _marker->SetPosition(button.Owner().Position());
}

void HeroScreenAbilitiesViewContainer::UpdateCardsLevel(FrameType frameType) {
  const int level = static_cast<int>(frameType);
  // Leaves out the last card, and card i belongs to view i only while the ultimate stands last.
  // Written as i + 1 because size() - 1 would wrap round for an empty list.
  for (std::size_t i = 0; i + 1 < _cards.size(); ++i) {
    _cards[i]->InitFrames(level, frameType == FrameType::Ultimate);
    _heroScreenAbilityViews.at(i)->SetCurrentCardLevel(level);
  }
}

}  // namespace Zendra::Vantorra::Game::Screens
