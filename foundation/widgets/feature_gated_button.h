/*
 * Declares a button bound to one feature gate, with the gate id, controls and locked text authored
 * as fields. Initialize must run before clicks have an effect, since it makes the click
 * subscription and binds the gate.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/container/injected.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Platform {
class Button;
class Label;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

class FeatureGateModel;
class FeatureGateService;
class UiActiveHandler;

/// A button that looks locked, and acts differently, until its feature gate opens.
class FeatureGatedButton final : public Component {
 public:
  /// Placeholders of the locked text.
  static constexpr const char* KeyUntilUnlock = "<UNTIL_UNLOCK>";
  static constexpr const char* KeyRequiredLevel = "<REQUIRED_LEVEL>";

  /// Either action may be empty.
  void Initialize(std::function<void()> unlockedClickedHandle,
                  std::function<void(const FeatureGateModel&)> lockedClickedHandle = {});
  // An id set before Initialize is kept, because Initialize binds whatever id is stored.
  void SetFeatureGateId(std::string id);
  /// Changes only the look.
  void SetActive(bool value);

 private:
  void OnDestroy() override { _stateChanges.Dispose(); }
  void OnClick() const;

  Injected<FeatureGateService> _featureGateService;
  std::string _featureGateId;
  Ref<Button> _button;
  Ref<UiActiveHandler> _uiActiveHandler;
  // May be unset, and then no locked text is written.
  Ref<Label> _optionalLockedText;
  std::string _lockedTextFormatting;
  std::function<void()> _onUnlockedClicked;
  std::function<void(const FeatureGateModel&)> _onLockedClicked;
  // Null until the first SetFeatureGateId. OnClick uses it without a check.
  std::shared_ptr<FeatureGateModel> _featureGate;
  Subscription _click;
  // Disposed in OnDestroy, since the shared gate can outlive this button and its handler captures
  // this.
  Subscription _stateChanges;

  BOOST_DESCRIBE_CLASS(FeatureGatedButton, (Component), (), (),
                       (_featureGateId, _button, _uiActiveHandler, _optionalLockedText, _lockedTextFormatting))
};

}  // namespace Zendra::Vantorra::Game
