#pragma once

#include <functional>
#include <memory>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/toggle.h"

namespace Zendra::Vantorra::Game {

/// One of a row of tabs, which reports its index when it is switched on.
class LevelTab final : public Component {
 public:
  void Set(int index, std::function<void(int)> callback);
  /// Switches it on.
  void SetDefault();
  void Terminate();

  Ref<Toggle> GetToggle() const { return _toggle; }
  Ref<Label> Text() const { return _text; }

 private:
  void OnStart() override;
  void UpdateGraphic();

  Ref<Label> _text;
  std::shared_ptr<Sprite> _selected;
  Color _selectedColor;
  std::shared_ptr<Sprite> _regular;
  Color _regularColor;
  Ref<Image> _target;
  Ref<Toggle> _toggle;

  std::function<void(int)> _callback;
  int _index = 0;
  Subscription _changes;

  BOOST_DESCRIBE_CLASS(LevelTab, (Component), (), (),
                       (_text, _selected, _selectedColor, _regular, _regularColor, _target, _toggle))
};

}  // namespace Zendra::Vantorra::Game
