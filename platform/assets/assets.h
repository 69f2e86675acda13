#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/bundle.h"
#include "platform/assets/data.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Platform {

/// A file or folder whose name begins with an underscore is a base for others, and need not be whole by itself.
bool IsOnlyInherited(std::string_view path);

/// Opens bundles and loads what is in them, each thing once. A path has no extension; "hero3d:Card1" names something
/// in an open bundle, and a plain path something built in. Absent things are null, broken ones throw
/// ContentException. Main thread only.
class Assets final : public System {
 public:
  Assets();
  ~Assets() override;

  template <std::derived_from<Asset> T>
  std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(Load(path, Detail::AssetKind::Of<T>()));
  }
  /// The assets in the folder of that path, in the order of their names.
  template <std::derived_from<Asset> T>
  std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> all;
    for (const auto& path : List(folder)) {
      if (auto asset = Load<T>(path)) all.push_back(std::move(asset));
    }
    return all;
  }
  /// A template is an object that belongs to no scene and never wakes; pass it to Instantiate.
  Ref<SceneObject> LoadTemplate(const std::string& path);
  /// The component on a template's root.
  template <class T>
  Ref<T> LoadTemplate(const std::string& path) {
    const auto root = LoadTemplate(path);
    return root ? root->GetComponent<T>() : nullptr;
  }
  std::shared_ptr<Asset> Load(const std::string& path, const Detail::AssetKind& kind);

  /// Hands a JSON file, with its inheritance worked out, to `read`; false when there is no such file.
  bool ReadDocument(const std::string& path, const std::function<void(const Data&)>& read);
  /// Here the path includes the extension.
  std::optional<std::string> ReadFile(const std::string& path);
  /// The paths, without extension, of what lies directly in the folder.
  std::vector<std::string> List(const std::string& folder) const;
  /// What a path means in a file of that bundle: the bundle's own if it has one, else the built-in one.
  std::string Qualify(const std::string& path, const std::string& fromBundle) const;

  /// Throws ContentException when the file is missing or corrupt, or not the one of that SHA-256 when one is given.
  void OpenBundle(const std::string& name, const std::filesystem::path& file, std::string_view sha256 = {});
  Task<> OpenBundleAsync(std::string name, std::filesystem::path file, std::string sha256 = {});
  /// The empty name replaces the built-in bundle.
  void OpenBundle(const std::string& name, std::shared_ptr<BundleFiles> files);
  /// Without `unloadObjects`, the templates and assets already loaded from it stay usable.
  void CloseBundle(const std::string& name, bool unloadObjects);
  bool IsOpen(const std::string& name) const;
  std::vector<std::string> OpenBundles() const;

  /// Lays further files over the built-in ones: {{"Foo.json", "{...}"}}.
  void AddBuiltIn(std::map<std::string, std::string> files);
  /// Loads a file, given with its extension, as whatever it is. For the content checker.
  void Check(const std::string& path);
  /// Drops everything that was loaded, so that it is read again.
  void Forget();

  void Run(Phase phase) override;

  /// With the path and the bytes of every file that is read.
  Event<const std::string&, const std::string&> OnFileRead;

 private:
  struct Store;
  std::unique_ptr<Store> _store;
};

template <std::derived_from<Asset> T>
std::shared_ptr<T> LoadAsset(const std::string& path) {
  return SystemOf<Assets>().Load<T>(path);
}

inline Ref<SceneObject> LoadTemplate(const std::string& path) { return SystemOf<Assets>().LoadTemplate(path); }

template <class T>
Ref<T> LoadTemplate(const std::string& path) {
  return SystemOf<Assets>().LoadTemplate<T>(path);
}

}  // namespace Zendra::Vantorra::Platform
