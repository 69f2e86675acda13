#pragma once

#include <functional>
#include <string>

#include "tests/support/game/game_test.h"

namespace Zendra::Vantorra::Game {

/// A new player who reads nothing, and does whatever the screen asks for: follows the tutorial's hand, taps on when
/// told to, and fights the battles that nobody guides.
class TutorialPlayer {
 public:
  explicit TutorialPlayer(RunningGame& game) : _game(game) {}

  /// Until the tutorial is over, or `isFarEnough` says so.
  void Play(const std::function<bool()>& isFarEnough = {});
  /// Until the screen asks for something; false when the tutorial is over.
  bool AwaitRequest();

  /// Comes whenever the screen asks for something, before the player does it.
  std::function<void()> BeforeActing = [] {};

 private:
  using Action = std::function<void()>;

  /// Empty while there is nothing to do but watch.
  Action FindRequest() const;
  Action FollowHand() const;

  RunningGame& _game;
};

}  // namespace Zendra::Vantorra::Game
