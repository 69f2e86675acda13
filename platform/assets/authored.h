#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Zendra::Vantorra::Platform {

class Authored;
class CopyMap;
class Data;

/// One described member of a component or asset.
struct FieldInfo {
  std::string Key;
  std::type_index Type;
  void* (*Address)(Authored& owner);
  void (*Load)(void* value, const Data& data);
  void (*Copy)(void* to, const void* from, const CopyMap& copies);
};

/// A registered component or asset class; see register_type.h.
struct TypeInfo {
  std::string Name;
  std::type_index Type;
  std::shared_ptr<Authored> (*Create)();
  std::vector<FieldInfo> Fields;

  /// Null when there is none.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index type);
  const FieldInfo* FindField(std::string_view key) const;
};

/// Something whose described fields come from content: a component or an asset.
class Authored {
 public:
  virtual ~Authored() = default;

  /// Reads the fields; a key that names none is an error. Override it to accept a short form.
  virtual void Load(const Data& data);
  /// Once, after the whole file was read; not in copies. A ContentException thrown here fails the content check.
  virtual void OnLoaded() {}
  /// The container was asked to inject this object, before it wakes.
  virtual void OnInjected() {}
  /// An animation wrote to described fields, behind the back of any setter.
  virtual void OnFieldsAnimated() {}

  /// Throws for a class that is not registered.
  const TypeInfo& Type() const;
};

}  // namespace Zendra::Vantorra::Platform
