#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

class CopyMap;
class Data;
struct Origin;

/// Makes trees of scene objects: templates from their files, and copies.
class ObjectBuilder {
 public:
  /// `publish` receives the root before any field is read, so that templates can refer to each other in a circle.
  static void BuildTemplate(const Data& data, const std::string& name,
                            const std::function<void(std::shared_ptr<SceneObject>)>& publish);
  /// In no scene yet.
  static std::shared_ptr<SceneObject> Copy(const SceneObject& original, CopyMap& copies);
  static Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<SceneObject>& parent, Injection injection,
                                      CopyMap& copies);

 private:
  static std::shared_ptr<SceneObject> Outline(const Data& data, const std::string& name, SceneObject* parent);
  static void Fill(const Data& data, SceneObject& object, Origin& origin);
  static std::shared_ptr<SceneObject> CopyOutline(const SceneObject& original, CopyMap& copies);
  static void CopyFields(const SceneObject& original, const CopyMap& copies);
};

}  // namespace Zendra::Vantorra::Platform
