/*
 * Shifts a background's texture as a view scrolls, and separately keeps a parent a fixed margin
 * wider than its child.
 */
#include "screens/scrolling/scroll_components.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/window.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

/// Of the background's texture.
constexpr float HeightOverWidth = 0.55f;
constexpr float SpeedPerUnitOfContent = 0.005f / 100;

}  // namespace

REGISTER_TYPE(MainSceneBackgroundController);
REGISTER_TYPE(ScrollViewElementContainerScaler);

void MainSceneBackgroundController::OnWake() {
  const Vec2 screen = Window::ScreenSize();
  Rect uv = _image->Uv();
  // Shows as much of the texture's width as keeps its proportions: a 1920 by 1080 screen gives
  // about 0.98.
  uv.Size.x = screen.x / screen.y * HeightOverWidth;
  _image->SetUv(uv);

  // Without both references the background is still fitted to the screen but does not scroll.
  if (!_scrollView || !_contentRect) return;
  _speed = _contentRect->SizeDelta().x * SpeedPerUnitOfContent;
  _scrolling = _scrollView->OnScrolled.Subscribe([this](float position) { OnScrolling(position); });
}

void MainSceneBackgroundController::OnScrolling(float scrollPercentage) const {
  Rect uv = _image->Uv();
  // The offset is set outright, not added up. Content 2000 wide gives a speed of 0.1, so position
  // 0.5 yields 0.05.
  uv.Min.x = scrollPercentage * _speed;
  _image->SetUv(uv);
}

void ScrollViewElementContainerScaler::OnWake() {
  // Measured once, so the authored margin survives: 1000 around 900 gives 100, and a child of 1200
  // later makes the parent 1300.
  _rightEdgeSpacing = _parent->Width() - _child->Width();
  _scrolling = _scrollView->OnScrolled.Subscribe([this](float) { OnScrolling(); });
}

void ScrollViewElementContainerScaler::OnScrolling() const {
  _parent->SetWidth(_child->Width() + _rightEdgeSpacing);
  _scrollViewContent->LayOutNow();
}

}  // namespace Zendra::Vantorra::Game::Screens
