#pragma once

#include <concepts>

#include "foundation/namespaces.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Game {

/// A part of a screen that its owner prepares before use.
class ViewBase : public Component {
 public:
  virtual void Initialize() {}

 private:
  BOOST_DESCRIBE_CLASS(ViewBase, (Component), (), (), ())
};

/// Prepares its view when it starts.
template <std::derived_from<ViewBase> TView>
class ViewControllerBase : public Component {
 protected:
  void OnStart() override { _view->Initialize(); }

  Ref<TView> _view;

 private:
  BOOST_DESCRIBE_CLASS(ViewControllerBase, (Component), (), (_view), ())
};

class WidgetBase : public Component {
  BOOST_DESCRIBE_CLASS(WidgetBase, (Component), (), (), ())
};

/// A widget that is filled from one object.
template <class TContext>
class WidgetBaseOf : public WidgetBase {
 public:
  virtual void SetContext(const TContext& context) = 0;

 private:
  BOOST_DESCRIBE_CLASS(WidgetBaseOf, (WidgetBase), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
