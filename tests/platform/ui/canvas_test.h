#pragma once

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/graphics/graphics.h"
#include "platform/ui/canvas.h"
#include "tests/support/driver/driver.h"

namespace Zendra::Vantorra::Platform {

/// An engine with a driver, in a window of the reference size, so that a unit is a pixel.
class CanvasTest : public testing::Test {
 protected:
  CanvasTest() { player.Resize({1920, 1080}); }

  Ref<SceneObject> Make(const std::string& json) {
    const std::string name = "Sample" + std::to_string(++_made);
    SystemOf<Assets>().AddBuiltIn({{name + ".json", json}});
    root = Instantiate(LoadTemplate(name));
    player.Step();
    return root;
  }
  /// An overlay with these children.
  void Show(const std::string& children) { Make(R"({"Canvas": {}, "Children": {)" + children + "}}"); }

  template <class T>
  T& Get(const std::string& name) {
    return *root->Find(name)->GetComponent<T>();
  }
  /// Left, bottom, width and height on the screen, in whole pixels.
  std::array<int, 4> Where(const std::string& name) {
    const UiRect& rect = Get<UiRect>(name);
    const Rect area = Canvas::Of(rect.Owner())->ScreenRectOf(rect);
    const glm::ivec4 whole = glm::round(Vec4(area.Min, area.Size));
    return {whole.x, whole.y, whole.z, whole.w};
  }
  /// Draws the screen and reads a pixel as 0xRRGGBB; y counts from the bottom.
  static auto Draw() {
    return [picture = SystemOf<Graphics>().Screenshot()](int x, int y) {
      const Pixel pixel = picture.At(x, picture.Height - 1 - y);
      return pixel.R << 16 | pixel.G << 8 | pixel.B;
    };
  }

  Engine engine;
  Driver player;
  Ref<SceneObject> root;

 private:
  int _made = 0;
};

}  // namespace Zendra::Vantorra::Platform
