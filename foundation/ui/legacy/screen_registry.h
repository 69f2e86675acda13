/*
 * Holds the registries of the legacy interface and the service that groups them. Views are stored
 * as entries, which pair a component reference with an interface pointer, so a view destroyed
 * elsewhere is noticed instead of being called. Dialogs and widgets can also be created here from
 * templates under a container, which has to be set by Initialize first. Creating one does not
 * register it: it must still be pushed or added.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "commons/errors.h"
#include "foundation/ui/legacy/legacy_views.h"
#include "platform/assets/assets.h"

namespace Zendra::Vantorra::Game {

namespace Legacy {

/// A component by one of its interfaces; it reads false once the component is destroyed.
template <class Interface>
class Entry {
 public:
  Entry() = default;
  // Implicit on purpose of use: a component reference can be passed straight to Add or Push. T
  // must convert to both Component and the interface.
  template <class T>
  Entry(Ref<T> component) : _component(component), _view(component.Get()) {}

  explicit operator bool() const { return static_cast<bool>(_component); }
  // Gives null for an empty entry and for a destroyed component, where the arrow operator throws.
  Interface* Get() const { return _component ? _view : nullptr; }
  Interface* operator->() const {
    if (!_component) throw NullReferenceException("The view is gone.");
    return _view;
  }
  SceneObject& Owner() const { return _component->Owner(); }
  template <class T>
  Ref<T> As() const {
    return _component.As<T>();
  }
  // Compares the components, so two entries for one component are equal.
  bool operator==(const Entry& other) const { return _component == other._component; }

 private:
  Ref<Component> _component;
  // Kept beside the reference because Component does not know the interface. It does not notice
  // destruction itself, so the reference is tested before it is used.
  Interface* _view = nullptr;
};

/// One screen is shown at a time.
class Screens {
 public:
  void Add(Entry<IScreen> screen) { _screens.push_back(std::move(screen)); }
  template <class T>
  Ref<T> Get(const std::string& id) const {
    for (const auto& screen : _screens) {
      // The first match decides. The result is null for an unknown id, and also when that screen
      // is not a T.
      if (screen->Id() == id) return screen.As<T>();
    }
    return nullptr;
  }
  /// Hides all others, also when none has the id.
  void Show(const std::string& id);
  void Remove(const std::string& id);
  void RemoveAll();
  Entry<IScreen> CurrentScreen() const { return _currentScreen; }

 private:
  std::vector<Entry<IScreen>> _screens;
  Entry<IScreen> _currentScreen;
};

struct DialogFactory {
  template <class T>
  Ref<T> Create(const std::string& resourcePath) const {
    return Instantiate(LoadTemplate<T>(resourcePath), Container);
  }

  // Parent of the dialogs that Create makes; Dialogs::Initialize sets it.
  Ref<SceneObject> Container;
};

/// A stack of dialogs, with a background behind the top one.
class Dialogs {
 public:
  void Initialize(Ref<SceneObject> dialogContainer) { _factory.Container = std::move(dialogContainer); }
  void SetDialogBackgroundElement(Ref<SceneObject> background) { _background = std::move(background); }
  const DialogFactory& Factory() const { return _factory; }
  // An empty stack gives an empty entry, which reads false.
  Entry<IDialog> CurrentDialog() const { return _dialogs.empty() ? Entry<IDialog>() : _dialogs.back(); }
  void Push(Entry<IDialog> dialog);
  /// Destroys the dialog.
  void Pop();
  void PopAll();

 private:
  // Called after the stack changes, to put the background behind the new top dialog or to hide it
  // when none is left.
  void UpdateBackground() const;

  std::vector<Entry<IDialog>> _dialogs;
  // Optional: without it the stack works with no background.
  Ref<SceneObject> _background;
  DialogFactory _factory;
};

/// One overlay is locked over the screen at a time.
class Overlays {
 public:
  void Add(Entry<IOverlay> overlay) { _overlays.push_back(std::move(overlay)); }
  void RemoveAll();
  // Hides the overlay locked before, if it has another id, and shows the one asked for.
  void Lock(const std::string& id);
  void Unlock();
  /// The last of that id; none is an error.
  Entry<IOverlay> GetById(const std::string& id) const;
  template <class T>
  Ref<T> GetById(const std::string& id) const {
    // The call without a template argument picks the overload above. An unknown id already throws
    // there, so the error below means a wrong class.
    if (const auto overlay = GetById(id).As<T>()) return overlay;
    throw InvalidCastException("The overlay " + id + " is of another class.");
  }
  // Empty before the first Lock and after Unlock or RemoveAll.
  Entry<IOverlay> CurrentOverlay() const { return _currentOverlay; }

 private:
  std::vector<Entry<IOverlay>> _overlays;
  Entry<IOverlay> _currentOverlay;
};

class Widgets {
 public:
  void Initialize(Ref<SceneObject> widgetContainer) { _container = std::move(widgetContainer); }
  template <class T>
  Ref<T> Create(const std::string& resourcePath) const {
    return Instantiate(LoadTemplate<T>(resourcePath), _container);
  }
  /// Shows it.
  void Add(Entry<IWidget> widget);
  /// Closes and destroys it.
  void Remove(Entry<IWidget> widget);
  // Removes from the back, closing and destroying the widgets in the reverse of the order they
  // were added.
  void RemoveAll();
  template <class T>
  Ref<T> Get() const {
    for (const auto& widget : _widgets) {
      // The cast yields null for other classes, so the earliest added widget that is a T is
      // returned.
      if (const auto typed = widget.As<T>()) return typed;
    }
    return nullptr;
  }

 private:
  std::vector<Entry<IWidget>> _widgets;
  Ref<SceneObject> _container;
};

/// The container does not bind it.
class IUiService {
 public:
  virtual ~IUiService() = default;
  // The return type is qualified because the method of the same name hides the class inside this
  // scope.
  virtual Legacy::Screens& Screens() = 0;
  virtual Legacy::Widgets& Widgets() = 0;
  virtual Legacy::Dialogs& Dialogs() = 0;
  virtual Legacy::Overlays& Overlays() = 0;
};

// Owns the registries by value, so the references it hands out are valid as long as the service
// itself.
class UiService final : public IUiService {
 public:
  Legacy::Screens& Screens() override { return _screens; }
  Legacy::Widgets& Widgets() override { return _widgets; }
  Legacy::Dialogs& Dialogs() override { return _dialogs; }
  Legacy::Overlays& Overlays() override { return _overlays; }

 private:
  Legacy::Screens _screens;
  Legacy::Widgets _widgets;
  Legacy::Dialogs _dialogs;
  Legacy::Overlays _overlays;
};

}  // namespace Legacy

}  // namespace Zendra::Vantorra::Game
