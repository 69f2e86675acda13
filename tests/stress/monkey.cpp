/*
 * Feeds random input to the running game, one act at a time. Act draws a kind of input, takes a
 * place from Aim, posts the events and runs the frames in between. The seed fixes the draws, so
 * changing the order or number of calls to Below changes every run that follows from it.
 */
#include "tests/stress/monkey.h"

#include "commons/collections/lists.h"
#include "platform/graphics/window.h"
#include "platform/input/input.h"

namespace Zendra::Vantorra::Game::Stress {

namespace {

constexpr std::array<std::string_view, 5> WaysOut{"Back", "BackButton", "Home", "HomeButton", "Yes"};

}  // namespace

void Monkey::Act() {
  using enum Input::Action::Kind;
  auto& input = SystemOf<Input>();
  const int kind = Below(100);
  if (kind < 2) {
    input.Post({Back});
    return RunFrame();
  }

  // Of the 100 kinds, 2 to 12 drag, 13 to 16 hold, 17 and 18 turn the wheel, 19 to 84 tap, and
  // from 85 on the last place is tapped again.
  const bool isSecondClick = kind >= 85;
  Vec2 point = _lastAim = isSecondClick ? _lastAim : Aim();
  input.Post({Press, point});
  if (kind < 13) {
    // One to three such steps follow, so a drag ends a third, two thirds or all of the way.
    const Vec2 step = (Anywhere() - point) / 3.0f;
    for (int moves = 1 + Below(3); moves > 0; --moves) {
      input.Post({Move, point += step});
      RunFrame();
    }
  } else if (kind < 17) {
    for (int frames = 2 + Below(3); frames > 0; --frames) _driver.RunFrame(0.4);
  } else if (kind < 19) {
    input.Post({Wheel, {0, Below(11) - 5}});
  }
  if (kind < 17 && Below(10) == 0) {
    input.Post({Below(2) == 0 ? Back : Cancel});
    RunFrame();
  }
  input.Post({Release, point});
  RunFrame();
}

Vec2 Monkey::Anywhere() {
  const glm::ivec2 size = Window::ScreenSize();
  return {Below(size.x), Below(size.y)};
}

Vec2 Monkey::Aim() {
  if (Below(3) == 0) return Anywhere();
  const auto targets = ScreenReader().PointerTargets();
  for (int tries = 0; tries < 6 && !targets.empty(); ++tries) {
    const auto& target = targets[Below(targets.size())];
    // Or screens would be left before anything else could happen there.
    if (Contains(WaysOut, target.Object->Name()) && Below(5) != 0) continue;
    // Another widget can cover a target, so a hit there has to land within it.
    if (const auto hit = Input::HitUi(target.Point); hit && hit->IsWithin(*target.Object)) return target.Point;
  }
  return Anywhere();
}

void Monkey::RunFrame() {
  constexpr double Lengths[] = {0.016, 0.016, 0.033, 0.033, 0.1, 0.1, 0.25, 0.5};
  _driver.RunFrame(Lengths[Below(std::size(Lengths))]);
}

}  // namespace Zendra::Vantorra::Game::Stress
