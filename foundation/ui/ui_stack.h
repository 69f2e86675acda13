#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_repository.h"

namespace Zendra::Vantorra::Game {

struct UiStackItem {
  Ref<UiBase> View;
  std::shared_ptr<const UiBlueprint> Blueprint;
};

/// The open views from the bottom to the top. After every change it decides their drawing order, which are hidden and
/// where the dimming background lies. `IUiService` says what each operation does.
class UiStack {
 public:
  explicit UiStack(Ref<SceneObject> background) : _background(std::move(background)) {}

  void Add(Ref<UiBase> view, std::shared_ptr<const UiBlueprint> blueprint, Ref<UiBase> parent);
  bool Close(Ref<UiBase> view);
  bool Remove(Ref<UiBase> view);
  bool Pop();
  void CloseUntilRoot();
  void CloseAllExceptCurrent();
  Ref<UiBase> GetById(std::string_view text) const;
  std::vector<Ref<UiBase>> Views() const;

 private:
  int Count() const { return static_cast<int>(_stack.size()); }
  int IndexOf(const Ref<UiBase>& view) const;
  bool IsDialogAt(int index) const;
  int IndexAfter(const Ref<UiBase>& parent) const;
  void DropDestroyed();
  /// Takes out the items from `first` up to `last`, and terminates them from the top down.
  void Cut(int first, int last);
  void UpdateStack(bool isRemoval, bool isDialog);
  void UpdateDrawingOrder() const;

  std::vector<UiStackItem> _stack;
  Ref<SceneObject> _background;
};

}  // namespace Zendra::Vantorra::Game
