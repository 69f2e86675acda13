/*
 * Shows the chosen text in a caption and, on a click, builds the list of options from two
 * templates under the canvas. The open list lives from Act to Close, and _openList also tells Act
 * that there is one already. Picking an option closes the list and goes through SetValue, while a
 * click on the covering button only closes it.
 */
#include "platform/ui/widgets/drop_down.h"

#include "platform/assets/register_type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/scroll_view.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(DropDown);

void DropDown::ClearOptions() {
  Close();
  _options.clear();
  _value = 0;
  ShowValue();
}

void DropDown::AddOptions(const std::vector<std::string>& options) {
  _options.insert(_options.end(), options.begin(), options.end());
  ShowValue();
}

void DropDown::SetValue(int index) {
  // With three options 7 becomes 2; with none the upper bound is -1 and the outer max makes it 0.
  index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  if (std::exchange(_value, index) == index) return;
  ShowValue();
  OnChanged(index);
}

void DropDown::OnDisable() {
  Pressable::OnDisable();
  Close();
}

void DropDown::Act() {
  const auto canvas = Canvas::Of(Owner());
  if (!canvas || _openList || _options.empty()) return;
  _openList = Instantiate(_list, &canvas->Owner());
  _clicks += _openList->OnClick.Subscribe([this] { Close(); });
  const auto scroll = _openList->Owner().GetComponentInChildren<ScrollView>();
  Ref<Button> chosen;
  for (int i = 0; i < std::ssize(_options); ++i) {
    const auto option = Instantiate(_option, &scroll->Content()->Owner());
    option->Owner().GetComponentInChildren<Label>()->SetText(_options[i]);
    _clicks += option->OnClick.Subscribe([this, i] {
      Close();
      SetValue(i);
    });
    if (i == _value) chosen = option;
  }

  UiRect& panel = scroll->Area();
  // As wide as the closed widget and no taller than the content: a panel of 400 shrinks to 250 for
  // 250 units of options, but stays at 400 for 900.
  panel.SetSize({Area().Width(), std::min(panel.Height(), scroll->Content()->ContentHeight(Area().Width()))});
  // With the top centre as pivot, the position set next hangs the panel from the middle of the
  // widget's lower edge.
  panel.SetPivot({0.5f, 1});
  panel.Owner().SetPosition(Area().WorldPoint({0.5f, 0}));
  panel.KeepInsideParent();
  // Comes last because it measures against the panel's final size.
  if (chosen) scroll->Reveal(chosen->Area());
}

void DropDown::Close() {
  _clicks.Clear();
  if (const auto list = std::exchange(_openList, nullptr)) list->Owner().Destroy();
}

void DropDown::ShowValue() {
  if (_caption) _caption->SetText(_value >= 0 && _value < std::ssize(_options) ? _options[_value] : "");
}

}  // namespace Zendra::Vantorra::Platform
