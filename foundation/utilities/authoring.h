#pragma once

#include "foundation/namespaces.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Game {

/// Marks an object that only helps authors, and takes it out of the running game.
class EditorOnly final : public Component {
  void OnLoaded() override;
  void OnWake() override;

  bool _destroyOnLoad = true;

  BOOST_DESCRIBE_CLASS(EditorOnly, (Component), (), (), (_destroyOnLoad))
};

/// A hook for tools that write templates. The running game never calls it.
class TemplatePostProcessingComponent : public Component {
 public:
  virtual void OnTemplateSaved() {}

 private:
  BOOST_DESCRIBE_CLASS(TemplatePostProcessingComponent, (Component), (), (), ())
};

class SetEnableStateOnTemplateSaved final : public TemplatePostProcessingComponent {
 public:
  void OnTemplateSaved() override;

 private:
  bool _enabledOnSave = false;

  BOOST_DESCRIBE_CLASS(SetEnableStateOnTemplateSaved, (TemplatePostProcessingComponent), (), (), (_enabledOnSave))
};

}  // namespace Zendra::Vantorra::Game
