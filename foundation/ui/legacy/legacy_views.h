/*
 * Defines the contracts that the legacy registries work with, and plain components that fulfil
 * them. Screens, overlays and widgets carry an id handed to Initialize, while dialogs answer with
 * the name of their object. The registries find views by these ids and drive them through the
 * interfaces, so an id has to be set before a view is looked up.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"
#include "platform/timeline/timeline_asset.h"

namespace Zendra::Vantorra::Platform {
class Button;
class TimelineDirector;
class UiGroup;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

/// The older interface system, which knows its views by text. The shop and the combat texts still use its bases.
namespace Legacy {

class IScreen {
 public:
  virtual ~IScreen() = default;
  virtual std::string Id() const = 0;
  virtual void Initialize(std::string id) = 0;
  // Screens calls this on a match and Hide on the others, so both must bear being called
  // repeatedly.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Called when all screens are removed at once, but not when a single one is removed by id.
  virtual void Terminate() = 0;
};

class IDialog {
 public:
  virtual ~IDialog() = default;
  virtual std::string Id() const = 0;
  /// `child` is the dialog that was current before, if any.
  virtual void Show(IDialog* child) = 0;
  // Called on the dialog that becomes the top one again after a Pop.
  virtual void Focused() {}
  // Here the parent is the newly pushed dialog, which has already been shown at this point.
  virtual void Unfocused(IDialog& /*parent*/) {}
  virtual void Hide() = 0;
};

class IOverlay {
 public:
  virtual ~IOverlay() = default;
  virtual std::string Id() const = 0;
  virtual void Initialize(std::string id) = 0;
  // Locking the current overlay again calls this without a Hide in between.
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IWidget {
 public:
  virtual ~IWidget() = default;
  virtual std::string Id() const = 0;
  virtual void Initialize(std::string id) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The last call a widget gets from the registry before its object is destroyed.
  virtual void Close() = 0;
};

class DefaultScreen : public Component, public IScreen {
 public:
  std::string Id() const override { return _id; }
  void Initialize(std::string id) override { _id = std::move(id); }
  void Show() override { Owner().SetActive(true); }
  void Hide() override { Owner().SetActive(false); }
  // Does nothing, so the object of a removed screen stays in the scene.
  void Terminate() override {}

 private:
  std::string _id;

  BOOST_DESCRIBE_CLASS(DefaultScreen, (Component), (), (), ())
};

class DefaultDialog : public Component, public IDialog {
 public:
  // Renaming the object changes the id.
  std::string Id() const override { return Owner().Name(); }
  void Show(IDialog*) override { Owner().SetActive(true); }
  void Hide() override { Owner().SetActive(false); }

 private:
  BOOST_DESCRIBE_CLASS(DefaultDialog, (Component), (), (), ())
};

// Has no state or behaviour of its own; Dialogs moves and toggles the background through its scene
// object.
class DefaultDialogBackground final : public Component {
  BOOST_DESCRIBE_CLASS(DefaultDialogBackground, (Component), (), (), ())
};

/// Fades in when it is shown.
class DefaultOverlay : public Component, public IOverlay {
 public:
  std::string Id() const override { return _id; }
  void Initialize(std::string id) override { _id = std::move(id); }
  void Show() override;
  void Hide() override { Owner().SetActive(false); }

 private:
  std::string _id;
  Ref<UiGroup> _fadeGroup;

  BOOST_DESCRIBE_CLASS(DefaultOverlay, (Component), (), (), (_fadeGroup))
};

class DefaultWidget : public Component, public IWidget {
 public:
  std::string Id() const override { return _id; }
  void Initialize(std::string id) override { _id = std::move(id); }
  // Showing and hiding leave the object as it is, so a derived widget must override them to change
  // its visibility.
  void Show() override {}
  void Hide() override {}
  void Close() override {}

 private:
  std::string _id;

  BOOST_DESCRIBE_CLASS(DefaultWidget, (Component), (), (), ())
};

/// Opens and closes by timelines, played by the director on its object.
class DialogBase : public Component, public IDialog {
 public:
  std::string Id() const override { return Owner().Name(); }
  void Show(IDialog* child) override;
  /// With a close timeline the object stays active.
  void Hide() override;

 private:
  void Play(const std::shared_ptr<TimelineAsset>& timeline);

  // Either timeline may be empty. Without the open one the dialog simply appears, and without the
  // close one Hide switches the object off.
  std::shared_ptr<TimelineAsset> _openTimeline;
  std::shared_ptr<TimelineAsset> _closeTimeline;
  // Filled by Play and left out of the described fields.
  Ref<TimelineDirector> _timelinePlayer;

  BOOST_DESCRIBE_CLASS(DialogBase, (Component), (), (), (_openTimeline, _closeTimeline))
};

class ConnectionLostDialog final : public DialogBase {
  void OnWake() override;

  Ref<Button> _retryButton;
  // Held as a member so that the subscription lives as long as the dialog.
  Subscription _click;

  BOOST_DESCRIBE_CLASS(ConnectionLostDialog, (DialogBase), (), (), (_retryButton))
};

}  // namespace Legacy

}  // namespace Zendra::Vantorra::Game
