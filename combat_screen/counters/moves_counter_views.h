#pragma once

#include <memory>
#include <vector>

#include "combat_screen/counters/moves_counter_presenter.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
class Button;
}

namespace Zendra::Vantorra::Game::Core::Combats {

enum class CardInteractionType { None, SelectedCard, SwitchedCard };

/// Shows what a move was used for.
class EmptyMoveCounterView final : public Component {
 public:
  void Initialize(CardInteractionType type);

 private:
  Ref<SceneObject> _selectedCardIcon;
  Ref<SceneObject> _switchedCardsIcon;

  BOOST_DESCRIBE_CLASS(EmptyMoveCounterView, (Component), (), (), (_selectedCardIcon, _switchedCardsIcon))
};

/// The marker of one move: free, lit, used, or grey for a dead hero's.
class MoveCounterView final : public Component {
 public:
  void Initialize() { ShowUse(CardInteractionType::None); }
  void SetCurrentMoveCounter() { SetMoveCounterState(false); }
  void SetDisabledMoveCounter() { SetMoveCounterState(true); }
  void SelectedCard() { ShowUse(CardInteractionType::SelectedCard); }
  void SwitchedCard() { ShowUse(CardInteractionType::SwitchedCard); }
  /// Moves it right by so many of its widths.
  void SetPosition(int pos);

 private:
  void SetMoveCounterState(bool disabledCounter);
  void ShowUse(CardInteractionType type);

  Ref<SceneObject> _currentMoveCounter;
  Ref<SceneObject> _disabledMoveCounter;
  Ref<EmptyMoveCounterView> _emptyMoveCounter;

  BOOST_DESCRIBE_CLASS(MoveCounterView, (Component), (), (),
                       (_currentMoveCounter, _disabledMoveCounter, _emptyMoveCounter))
};

/// The row of move markers, the enemies' banner and the skip button. Once disabled, it follows the battle no more.
class MovesCounterContainerView final : public Component, public IMovesCounterContainerView {
 public:
  static constexpr const char* PlayerTeamMoveTag = "PlayerTeamMove{0}";
  static constexpr float SkipButtonRotation = -180;

  void Hide() override;
  void SetMovesCounter(int maxMoves) override;
  void SetEnemyTurn() override { ShowTurn(false); }
  void SetPlayerTurn() override;
  void SelectedCard(int movesUsed) override;
  void SwitchedCard(int movesUsed) override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowTurn(bool isPlayers);
  void AddMarker();
  void ResetMarkers();
  /// None beyond the last.
  Ref<MoveCounterView> MarkerOfMove(int move) const;

  Ref<Button> _skipTurnButton;
  /// What turns upside down on the enemies' turn: the button itself when unset.
  Ref<SceneObject> _skipTurnIcon;
  /// Optional; says what the button does, and is shown on the player's turn only.
  Ref<SceneObject> _skipTurnCaption;
  Ref<SceneObject> _skipTurnSceneObject;
  Ref<SceneObject> _enemyBanner;
  Ref<SceneObject> _playerCounters;
  Ref<MoveCounterView> _moveCounterTemplate;

  std::shared_ptr<IMovesCounterPresenter> _movesCounterPresenter;
  /// From left to right. The first ones are those of dead heroes.
  std::vector<Ref<MoveCounterView>> _playerMoves;
  std::size_t _lostMoves = 0;
  Subscription _skipClick;

  BOOST_DESCRIBE_CLASS(MovesCounterContainerView, (Component), (), (),
                       (_skipTurnButton, _skipTurnIcon, _skipTurnCaption, _skipTurnSceneObject, _enemyBanner,
                        _playerCounters, _moveCounterTemplate))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
