#pragma once

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/scroll_view.h"

namespace Zendra::Vantorra::Game::Screens {

/// Crops a wide background to the screen, and moves it more slowly than the content that scrolls before it.
class MainSceneBackgroundController final : public Component {
  void OnWake() override;
  void OnScrolling(float scrollPercentage) const;

  Ref<TextureImage> _image;
  /// Without either of these the background stands still.
  Ref<ScrollView> _scrollView;
  Ref<UiRect> _contentRect;
  /// The part of the texture's width that passes over the whole scroll range.
  float _speed = 0;
  Subscription _scrolling;

  BOOST_DESCRIBE_CLASS(MainSceneBackgroundController, (Component), (), (), (_image, _scrollView, _contentRect))
};

/// While the view scrolls, keeps a container as much wider than its child as it was at first.
class ScrollViewElementContainerScaler final : public Component {
  void OnWake() override;
  void OnScrolling() const;

  Ref<ScrollView> _scrollView;
  Ref<UiRect> _scrollViewContent;
  Ref<UiRect> _parent;
  Ref<UiRect> _child;
  float _rightEdgeSpacing = 0;
  Subscription _scrolling;

  BOOST_DESCRIBE_CLASS(ScrollViewElementContainerScaler, (Component), (), (),
                       (_scrollView, _scrollViewContent, _parent, _child))
};

}  // namespace Zendra::Vantorra::Game::Screens
