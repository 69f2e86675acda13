#include "platform/graphics/shader_values.h"

#include <map>
#include <mutex>

#include "platform/assets/data.h"
#include "platform/graphics/texture.h"

namespace Zendra::Vantorra::Platform {
namespace {

template <class T>
T ValueOr(const ShaderValue* value, T fallback) {
  const T* held = std::get_if<T>(value);
  return held ? *held : fallback;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, int, std::less<>> numbers;
  const std::scoped_lock lock(mutex);
  auto found = numbers.find(name);
  if (found == numbers.end()) found = numbers.emplace(name, static_cast<int>(numbers.size())).first;
  _number = found->second;
}

ShaderValues& ShaderValues::Global() {
  static ShaderValues values;
  return values;
}

void ShaderValues::SetColor(PropertyId property, Color value) { Set(property, value.ToVec4()); }

void ShaderValues::Set(PropertyId property, ShaderValue value) {
  for (auto& [id, held] : _values) {
    if (id == property) {
      held = std::move(value);
      return;
    }
  }
  _values.emplace_back(property, std::move(value));
}

void ShaderValues::SetAll(const ShaderValues& values) {
  for (const auto& [property, value] : values._values) Set(property, value);
}

float ShaderValues::GetFloat(PropertyId property) const { return ValueOr(Find(property), 0.0f); }

Color ShaderValues::GetColor(PropertyId property) const { return Color::FromVec4(GetVector(property)); }

Vec4 ShaderValues::GetVector(PropertyId property) const { return ValueOr(Find(property), Vec4(0)); }

std::shared_ptr<Texture> ShaderValues::GetTexture(PropertyId property) const {
  return ValueOr(Find(property), std::shared_ptr<Texture>());
}

const ShaderValue* ShaderValues::Find(PropertyId property) const {
  for (const auto& [id, value] : _values) {
    if (id == property) return &value;
  }
  return nullptr;
}

const ShaderValue* FindIn(std::span<const ShaderValues* const> sources, PropertyId property) {
  for (const ShaderValues* source : sources) {
    if (const ShaderValue* value = source ? source->Find(property) : nullptr) return value;
  }
  return nullptr;
}

ShaderValue ReadShaderValue(const Data& data) {
  if (data.IsNumber()) return data.As<float>();
  if (data.IsList()) return data.As<Vec4>();
  if (data.IsText()) return data.As<Color>().ToVec4();
  return (data.Has("Texture") ? data["Texture"] : data).As<std::shared_ptr<Texture>>();
}

void Read(const Data& data, ShaderValues& values) {
  data.ForEachMember([&](const std::string& name, const Data& value) { values.Set(name, ReadShaderValue(value)); });
}

}  // namespace Zendra::Vantorra::Platform
