#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Platform {

/// Lets clips animate a shader property: whenever they change its value, every renderer below the object gets it.
class AnimatedShaderValue final : public Component {
 public:
  void OnFieldsAnimated() override;

 private:
  std::string _property;
  Vec4 _value{0};

  BOOST_DESCRIBE_CLASS(AnimatedShaderValue, (Component), (), (), (_property, _value))
};

}  // namespace Zendra::Vantorra::Platform
