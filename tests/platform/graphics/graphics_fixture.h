/*
 * Lets a test write a scene object as JSON and get it back through the engine's own asset and
 * template loading.
 */
#pragma once

#include <fmt/format.h>

#include <ostream>
#include <string>

#include "platform/assets/assets.h"
#include "platform/graphics/bitmap.h"
#include "platform/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Platform {

inline void PrintTo(Pixel pixel, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.R, pixel.G, pixel.B, pixel.A);
}

class GraphicsFixture : public EngineTest {
 protected:
  /// Instantiates a template given as JSON.
  Ref<SceneObject> Make(const std::string& json, Ref<SceneObject> parent = nullptr) {
    // Counting up first gives the names Made1, Made2 and so on, so that several templates in one
    // test never share a name; the key takes .json, the load does not.
    const std::string name = fmt::format("Made{}", ++_made);
    SystemOf<Assets>().AddBuiltIn({{name + ".json", json}});
    return Instantiate(LoadTemplate(name), parent);
  }

  static bool IsNear(Vec3 a, Vec3 b, float tolerance = 0.01f) { return glm::distance(a, b) <= tolerance; }

 private:
  int _made = 0;
};

}  // namespace Zendra::Vantorra::Platform
