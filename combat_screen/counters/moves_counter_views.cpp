/*
 * Keeps a row of move markers in step with the battle and shows whose turn it is. The container
 * creates its presenter on waking and hands itself over; the presenter then drives it through the
 * view interface, while clicks on the skip button go back to the presenter. Markers are added as
 * the number of moves grows and stay afterwards, so a drop in moves turns the leftmost ones grey.
 * That grey count is the offset by which moves are matched to markers.
 */
#include "combat_screen/counters/moves_counter_views.h"

#include "platform/assets/register_type.h"
#include "platform/container/container.h"
#include "platform/tween/pose_tweens.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

constexpr float SkipButtonTurnSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(EmptyMoveCounterView);
REGISTER_TYPE(MoveCounterView);
REGISTER_TYPE(MovesCounterContainerView);

void EmptyMoveCounterView::Initialize(CardInteractionType type) {
  _selectedCardIcon->SetActive(type == CardInteractionType::SelectedCard);
  _switchedCardsIcon->SetActive(type == CardInteractionType::SwitchedCard);
}

// The offset is added to the present position, so call this once per marker: at a width of 40,
// position 2 moves it right by 80, and a second call would add another 80.
void MoveCounterView::SetPosition(int pos) {
  UiRect& rect = UiRect::Of(Owner());
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(rect.Width() * pos, 0));
}

void MoveCounterView::SetMoveCounterState(bool disabledCounter) {
  _currentMoveCounter->SetActive(!disabledCounter);
  _disabledMoveCounter->SetActive(disabledCounter);
  _emptyMoveCounter->Owner().SetActive(false);
}

void MoveCounterView::ShowUse(CardInteractionType type) {
  _currentMoveCounter->SetActive(false);
  _disabledMoveCounter->SetActive(false);
  _emptyMoveCounter->Initialize(type);
  _emptyMoveCounter->Owner().SetActive(true);
}

void MovesCounterContainerView::OnWake() {
  // Hiding has to precede the presenter, or it would undo whatever the presenter shows during its
  // initialization.
  Hide();
  _movesCounterPresenter = SystemOf<InjectionContainer>().Create<IMovesCounterPresenter>();
  _movesCounterPresenter->Initialize(*this);
}

void MovesCounterContainerView::OnEnable() {
  _skipClick = _skipTurnButton->OnClick.Subscribe([this] { _movesCounterPresenter->SkipTurn(); });
}

void MovesCounterContainerView::OnDisable() {
  _skipClick.Dispose();
  if (_movesCounterPresenter) _movesCounterPresenter->OnDestroy();
}

void MovesCounterContainerView::Hide() {
  _skipTurnSceneObject->SetActive(false);
  _playerCounters->SetActive(false);
  _enemyBanner->SetActive(false);
}

void MovesCounterContainerView::SetMovesCounter(int maxMoves) {
  while (std::ssize(_playerMoves) < maxMoves) AddMarker();
  // The loop above leaves at least maxMoves markers, so the subtraction can't wrap. With 4 markers
  // and 3 moves, marker 0 is lost; a negative maxMoves counts as 0 and makes them all lost.
  _lostMoves = _playerMoves.size() - std::max(maxMoves, 0);
  ResetMarkers();
}

void MovesCounterContainerView::SetPlayerTurn() {
  ShowTurn(true);
  ResetMarkers();
}

void MovesCounterContainerView::SelectedCard(int movesUsed) {
  if (const auto marker = MarkerOfMove(movesUsed)) marker->SelectedCard();
}

void MovesCounterContainerView::SwitchedCard(int movesUsed) {
  if (const auto marker = MarkerOfMove(movesUsed)) marker->SwitchedCard();
}

void MovesCounterContainerView::ShowTurn(bool isPlayers) {
  _skipTurnSceneObject->SetActive(true);
  _playerCounters->SetActive(isPlayers);
  _enemyBanner->SetActive(!isPlayers);
  if (_skipTurnCaption) _skipTurnCaption->SetActive(isPlayers);
  const Ref<SceneObject> turning = _skipTurnIcon ? _skipTurnIcon : Ref<SceneObject>(&_skipTurnButton->Owner());
  // A turn still under way is stopped first, so that two rotations don't pull at the same object.
  KillTweens(turning);
  TweenLocalRotation(turning, {0, 0, isPlayers ? 0 : SkipButtonRotation}, SkipButtonTurnSeconds);
}

void MovesCounterContainerView::AddMarker() {
  const int pos = static_cast<int>(_playerMoves.size());
  const auto marker = _playerMoves.emplace_back(Instantiate(_moveCounterTemplate, _playerCounters));
  marker->SetPosition(pos);
  marker->Owner().SetTag(fmt::format(PlayerTeamMoveTag, pos));
  UiRect& row = UiRect::Of(*_playerCounters);
  row.SetWidth(row.Width() + UiRect::Of(marker->Owner()).Width());
}

void MovesCounterContainerView::ResetMarkers() {
  for (std::size_t i = 0; i < _playerMoves.size(); ++i) {
    if (i < _lostMoves) {
      _playerMoves[i]->SetDisabledMoveCounter();
    } else if (i == _lostMoves) {
      _playerMoves[i]->SetCurrentMoveCounter();
    } else {
      _playerMoves[i]->Initialize();
    }
  }
}

Ref<MoveCounterView> MovesCounterContainerView::MarkerOfMove(int move) const {
  // Grey markers are skipped: with one lost, move 0 is marker 1.
  const std::size_t index = _lostMoves + move;
  return index < _playerMoves.size() ? _playerMoves[index] : nullptr;
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
