#pragma once

#include <string>
#include <vector>

#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Platform {

/// A choice among texts. A click opens their list above everything else on the canvas.
class DropDown final : public Pressable {
 public:
  const std::vector<std::string>& Options() const { return _options; }
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& options);
  /// The index of the chosen option.
  int Value() const { return _value; }
  void SetValue(int index);

  /// After every change, also one made by code.
  Event<int> OnChanged;

 private:
  void OnWake() override { ShowValue(); }
  void OnDisable() override;
  void Act() override;
  void Close();
  void ShowValue();

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Label> _caption;
  /// A button that covers the canvas and holds a scroll view.
  Ref<Button> _list;
  /// A button with a label.
  Ref<Button> _option;

  Ref<Button> _openList;
  Subscriptions _clicks;

  BOOST_DESCRIBE_CLASS(DropDown, (Pressable), (), (), (_options, _value, _caption, _list, _option))
};

}  // namespace Zendra::Vantorra::Platform
