/*
 * Finds files in open bundles and turns them into shared assets and object templates. A path such
 * as "shop:icons/coin" names a bundle, and one without a colon belongs to the unnamed built-in
 * bundle. JSON files are parsed, merged with what they extend and given their parameters, then
 * handed to a reader that builds a template or an asset; other files go to a registered decoder.
 * Assets and templates stay in the store until they are forgotten, while parsed trees are dropped
 * when the outermost load ends. Loads nest, because the fields of an asset may load further assets
 * through the same store.
 */
#include "platform/assets/assets.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "commons/type_name.h"
#include "platform/assets/inheritance.h"
#include "platform/assets/register_type.h"
#include "platform/scene/object_builder.h"
#include "platform/tasks/workers.h"

namespace Zendra::Vantorra::Platform {
namespace {

using Tree = nlohmann::ordered_json;

constexpr int DeepestNesting = 100;

struct FileType {
  std::type_index Type;
  std::string Extension;
  FileDecoder Decode;
};

std::vector<FileType>& FileTypes() {
  // Made on the first call, so registrations may run while other static variables are still being
  // initialised.
  static std::vector<FileType> types;
  return types;
}

Origin Locate(const std::string& path) {
  const auto colon = path.find(':');
  return colon == path.npos ? Origin{"", path} : Origin{path.substr(0, colon), path.substr(colon + 1)};
}

std::string InBundle(const std::string& bundle, const std::string& path) {
  return bundle.empty() ? path : bundle + ':' + path;
}

// Without a separator find_last_of gives npos, and adding 1 wraps it to 0, which keeps the whole
// path.
std::string LastPartOf(const std::string& path) { return path.substr(path.find_last_of("/:") + 1); }

std::string WithoutExtension(const std::string& path) {
  return std::filesystem::path(path).replace_extension().string();
}

Tree Parse(const std::string& text) {
  const auto limitDepth = [](int depth, Tree::parse_event_t, Tree&) {
    if (depth > DeepestNesting) throw ContentException("nested too deeply");
    return true;
  };
  // The last two arguments make bad input throw and let the files contain comments.
  return Tree::parse(text, limitDepth, true, true);
}

std::shared_ptr<Asset> MakeAsset(const Data& data, const TypeInfo* type) {
  if (data.Has("Type") && data["Type"].IsText()) {
    // A class may have a field of that name, whose value then names no class.
    const auto* named = TypeInfo::Find(data["Type"].As<std::string>());
    // An unknown name is an error unless the expected class has a field called "Type"; then the
    // text is left for that field and the expected class is used.
    if (named || !type || !type->FindField("Type")) type = named;
  }
  auto asset = type ? std::dynamic_pointer_cast<Asset>(type->Create()) : nullptr;
  if (!asset) data.Fail("\"Type\" must name a class of asset");
  return asset;
}

void FillAsset(Asset& asset, const Data& data) {
  asset.Load(data);
  try {
    asset.OnLoaded();
  } catch (const std::exception& error) {
    data.Fail(error.what());
  }
}

}  // namespace

bool IsOnlyInherited(std::string_view path) {
  return path.starts_with('_') || path.find("/_") != path.npos || path.find(":_") != path.npos;
}

bool RegisterFileType(std::type_index type, std::string extension, FileDecoder decode) {
  FileTypes().push_back({type, std::move(extension), std::move(decode)});
  return true;
}

/// What is open and what was loaded. Everything loaded is kept under its path with the bundle's name.
struct Assets::Store {
  using Layers = std::vector<std::shared_ptr<BundleFiles>>;

  const BundleFiles* Holder(const Origin& file) const {
    const auto bundle = Bundles.find(file.Bundle);
    if (bundle == Bundles.end()) return nullptr;
    // The layer added last wins, so it can cover files of earlier ones.
    for (auto layer = bundle->second.rbegin(); layer != bundle->second.rend(); ++layer) {
      if ((*layer)->Has(file.Path)) return layer->get();
    }
    return nullptr;
  }

  /// Null when there is no such file. What it inherits is looked for in `home` first.
  const Tree* Extended(Assets& assets, const std::string& path, const std::string& home) {
    // The home bundle is part of the key because it steers where bases are found: the same file
    // may come out differently for another home.
    const auto key = InBundle(home, "|" + path);
    if (const auto known = Bases.find(key); known != Bases.end()) return &known->second;
    const auto text = assets.ReadFile(path + ".json");
    if (!text) return nullptr;
    // If a extends b and b extends a, the second visit to a finds its key here, which ends the
    // recursion.
    if (!BeingExtended.insert(key).second) throw ContentException("extends itself");

    const auto findBase = [&](const std::string& basePath) -> const Tree& {
      auto qualified = assets.Qualify(basePath, home);
      // A file may extend its namesake: when "shop:button" extends "button", the name leads back
      // to itself, so the path is taken as written and the built-in file is used.
      if (qualified == path) qualified = basePath;
      const auto* base = Extended(assets, qualified, home);
      if (!base) throw ContentException("there is no \"" + basePath + "\" to extend");
      return *base;
    };
    try {
      auto tree = ApplyExtends(Parse(*text), findBase);
      BeingExtended.erase(key);
      // Pointers to other trees stay valid while bases are added, since inserting into a std::map
      // moves no entry.
      return &(Bases[key] = std::move(tree));
    } catch (const std::exception& error) {
      BeingExtended.erase(key);
      throw ContentException(path + ".json: " + error.what());
    }
  }

  void Forget(const std::function<bool(const std::string&)>& isDropped) {
    std::erase_if(Bases, [&](const auto& entry) { return isDropped(entry.first); });
    std::erase_if(Templates, [&](const auto& entry) { return isDropped(entry.first); });
    // Only the store's share is given up; an asset that others still point to lives on.
    std::erase_if(Loaded, [&](const auto& entry) { return isDropped(entry.first); });
  }

  std::map<std::string, Layers> Bundles;
  std::map<std::string, Tree> Bases;
  std::set<std::string> BeingExtended;
  std::map<std::string, std::shared_ptr<SceneObject>> Templates;
  /// One picture file can be loaded as several classes.
  std::multimap<std::string, std::shared_ptr<Asset>> Loaded;
  int Depth = 0;
};

Assets::Assets() : _store(std::make_unique<Store>()) {
  const auto file = Engine::Current().Options().ContentFolder / "builtin.zip";
  if (std::filesystem::exists(file)) OpenBundle("", file);
}

Assets::~Assets() = default;

std::optional<std::string> Assets::ReadFile(const std::string& path) {
  const auto file = Locate(path);
  const auto* holder = _store->Holder(file);
  if (!holder) return std::nullopt;
  auto bytes = holder->Read(file.Path);
  OnFileRead(path, bytes);
  return bytes;
}

bool Assets::ReadDocument(const std::string& path, const std::function<void(const Data&)>& read) {
  const auto origin = Locate(path);
  const auto* extended = _store->Extended(*this, path, origin.Bundle);
  if (!extended) return false;
  Tree tree;
  try {
    // The result goes into a separate tree, so the stored one stays as it was for files that
    // extend it.
    tree = ApplyParameters(*extended);
  } catch (const std::exception& error) {
    throw ContentException(path + ".json: " + error.what());
  }

  // Parsed files are bulky, so they are kept only while one load is under way.
  ++_store->Depth;
  const Subscription leave([this] {
    if (--_store->Depth == 0) _store->Bases.clear();
  });
  read(Data(tree, origin));
  return true;
}

Ref<SceneObject> Assets::LoadTemplate(const std::string& path) {
  auto& templates = _store->Templates;
  if (!templates.contains(path)) {
    try {
      ReadDocument(path, [&](const Data& data) {
        // A document with a "Type" describes an asset, so the result is null, as for a missing
        // file.
        if (data.Has("Type")) return;
        ObjectBuilder::BuildTemplate(data, LastPartOf(path), [&](auto root) { templates[path] = std::move(root); });
      });
    } catch (...) {
      // The root may already be filed when a later step of the build fails; left there, the next
      // call would return it half built.
      templates.erase(path);
      throw;
    }
  }
  const auto found = templates.find(path);
  return found == templates.end() ? nullptr : found->second.get();
}

std::shared_ptr<Asset> Assets::Load(const std::string& path, const Detail::AssetKind& kind) {
  auto& loaded = _store->Loaded;
  for (auto [known, end] = loaded.equal_range(path); known != end; ++known) {
    if (kind.Accepts(*known->second)) return known->second;
  }

  std::shared_ptr<Asset> asset;
  ReadDocument(path, [&](const Data& data) {
    if (!data.Has("Type")) return;
    const auto made = MakeAsset(data, nullptr);
    if (!kind.Accepts(*made)) return;
    // An asset enters the store only once it is filled, so two that refer to each other would load
    // without end. Each round nests another document, and this stops it when the depth passes 100.
    if (_store->Depth > DeepestNesting) data.Fail("refers to itself");
    // Set before filling, so that OnLoaded can already use the name in its messages.
    made->SetAssetName(LastPartOf(path));
    FillAsset(*made, data);
    asset = made;
  });
  for (const auto& type : FileTypes()) {
    // A decoder is tried only for exactly its own class, and the first that yields an asset ends
    // the search.
    if (asset || type.Type != kind.Type) continue;
    auto bytes = ReadFile(path + type.Extension);
    if (!bytes) continue;
    try {
      asset = type.Decode(std::move(*bytes), Locate(path));
    } catch (const std::exception& error) {
      throw ContentException(path + type.Extension + ": " + error.what());
    }
    if (asset) asset->SetAssetName(LastPartOf(path));
  }
  if (asset) loaded.emplace(path, asset);
  return asset;
}

std::shared_ptr<Asset> Detail::ReadAsset(const Data& data, const AssetKind& kind) {
  if (data.IsNull()) return nullptr;
  if (data.IsText()) {
    const auto path = data.As<std::string>();
    if (path.empty()) return nullptr;
    auto& assets = SystemOf<Assets>();
    auto asset = assets.Load(assets.Qualify(path, data.From().Bundle), kind);
    if (!asset) data.Fail(fmt::format("there is no {} at \"{}\"", GetShortName(kind.Type), path));
    return asset;
  }
  // An asset written in place is built anew on each read and does not enter the store.
  const auto asset = MakeAsset(data, TypeInfo::Find(kind.Type));
  if (!kind.Accepts(*asset)) data.Fail("expected a " + GetShortName(kind.Type));
  FillAsset(*asset, data);
  return asset;
}

std::vector<std::string> Assets::List(const std::string& folder) const {
  const auto [bundle, path, owner] = Locate(folder);
  const auto prefix = path.empty() ? path : path + '/';
  std::set<std::string> found;
  if (const auto layers = _store->Bundles.find(bundle); layers != _store->Bundles.end()) {
    for (const auto& layer : layers->second) {
      for (const auto& file : layer->Paths()) {
        if (file.starts_with(prefix) && file.find('/', prefix.size()) == file.npos &&
            !IsOnlyInherited(file.substr(prefix.size()))) {
          // The set sorts the names and merges repeats: "coin.json" and "coin.png" are listed as
          // one "coin".
          found.insert(InBundle(bundle, WithoutExtension(file)));
        }
      }
    }
  }
  return {found.begin(), found.end()};
}

std::string Assets::Qualify(const std::string& path, const std::string& fromBundle) const {
  if (fromBundle.empty() || path.find(':') != path.npos) return path;
  const auto has = [&](const std::string& extension) {
    return _store->Holder({fromBundle, path + extension}) != nullptr;
  };
  // The bundle's own file goes first; a path that it lacks stays bare and is thus looked for among
  // the built-in files.
  const bool isOwn = has(".json") || has("") || std::ranges::any_of(FileTypes(), has, &FileType::Extension);
  return isOwn ? InBundle(fromBundle, path) : path;
}

void Assets::OpenBundle(const std::string& name, const std::filesystem::path& file, std::string_view sha256) {
  OpenBundle(name, BundleFiles::FromArchive(file, sha256));
}

Task<> Assets::OpenBundleAsync(std::string name, std::filesystem::path file, std::string sha256) {
  // The bundle is registered only after the worker has finished, so a failed read leaves the open
  // ones as they were.
  OpenBundle(name, co_await RunOnWorker([file, sha256] { return BundleFiles::FromArchive(file, sha256); }));
}

void Assets::OpenBundle(const std::string& name, std::shared_ptr<BundleFiles> files) {
  // Replaces every layer under that name; objects already loaded from them stay in the store.
  _store->Bundles[name] = {std::move(files)};
}

void Assets::CloseBundle(const std::string& name, bool unloadObjects) {
  _store->Bundles.erase(name);
  // Without this, Load and LoadTemplate still return what was loaded, since they look in the store
  // before the files.
  if (unloadObjects) _store->Forget([&](const std::string& path) { return Locate(path).Bundle == name; });
}

bool Assets::IsOpen(const std::string& name) const { return _store->Bundles.contains(name); }

std::vector<std::string> Assets::OpenBundles() const {
  std::vector<std::string> names;
  for (const auto& [name, layers] : _store->Bundles) {
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

void Assets::AddBuiltIn(std::map<std::string, std::string> files) {
  _store->Bundles[""].push_back(BundleFiles::FromMemory(std::move(files)));
  // The new layer may cover a file that a kept tree was built from.
  _store->Bases.clear();
}

void Assets::Check(const std::string& path) {
  const auto name = WithoutExtension(path);
  if (path.ends_with(".json")) {
    // A null template means that the file may hold an asset instead, so it is then loaded as one
    // of any class.
    if (name != PalettePath && !LoadTemplate(name)) Load<Asset>(name);
    return;
  }
  const auto type = std::ranges::find_if(FileTypes(), [&](const FileType& t) { return path.ends_with(t.Extension); });
  if (type == FileTypes().end()) return;
  try {
    type->Decode(ReadFile(path).value(), Locate(name));
  } catch (const std::exception& error) {
    throw ContentException(path + ": " + error.what());
  }
}

void Assets::Forget() {
  _store->Forget([](const std::string&) { return true; });
}

void Assets::Run(Phase phase) {
  // The bundles stay open, so assets can be loaded again afterwards.
  if (phase == Phase::DropAssets) Forget();
}

}  // namespace Zendra::Vantorra::Platform
