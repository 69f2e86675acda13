/*
 * Keeps shader values in a flat list of name and value pairs, and finds for a reader the value
 * under a name whose kind suits it best. Names become integers once, so the linear searches
 * compare only numbers. The getters and `FindIn` go through `ShaderValues::Find`, which ranks
 * candidates by `Distance`; a number of another kind is then converted. `Read` fills the same list
 * from data through `Set`.
 */
#include "platform/graphics/shader_values.h"

#include <map>
#include <mutex>
#include <optional>

#include "platform/assets/data.h"
#include "platform/graphics/texture.h"

namespace Zendra::Vantorra::Platform {
namespace {

// `std::get_if` gives null for a null pointer as well as for another kind, so the result of a
// failed `Find` can be passed straight in.
template <class T>
T ValueOr(const ShaderValue* value, T fallback) {
  const T* held = std::get_if<T>(value);
  return held ? *held : fallback;
}

bool IsNumber(ShaderValueKind kind) {
  return kind == ShaderValueKind::Float || kind == ShaderValueKind::Int || kind == ShaderValueKind::Vector;
}

/// How well a value of one kind serves a reader of another: 0 best, and none when it cannot. A single number is
/// closer to a single number than a vector is.
std::optional<int> Distance(ShaderValueKind wanted, ShaderValueKind held) {
  if (wanted == held) return 0;
  if (!IsNumber(wanted) || !IsNumber(held)) return std::nullopt;
  // With both a float and an integer under the name, a vector reader gets the float (1 against 2).
  if (wanted == ShaderValueKind::Vector) return held == ShaderValueKind::Float ? 1 : 2;
  return held == ShaderValueKind::Vector ? 2 : 1;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, int, std::less<>> numbers;
  const std::scoped_lock lock(mutex);
  auto found = numbers.find(name);
  // The size is taken before the insertion, so the first name gets 0 and the next 1. Numbers
  // follow the order of first use in this run and mean nothing outside it.
  if (found == numbers.end()) found = numbers.emplace(name, static_cast<int>(numbers.size())).first;
  _number = found->second;
}

Vec4 AsVector(const ShaderValue& value) {
  if (const float* number = std::get_if<float>(&value)) return Vec4(*number);
  if (const int* number = std::get_if<int>(&value)) return Vec4(static_cast<float>(*number));
  return ValueOr(&value, Vec4(0));
}

float AsNumber(const ShaderValue& value) { return AsVector(value).x; }

ShaderValues& ShaderValues::Global() {
  static ShaderValues values;
  return values;
}

void ShaderValues::SetColor(PropertyId property, Color value) { Set(property, value.ToVec4()); }

void ShaderValues::Set(PropertyId property, ShaderValue value) {
  for (auto& [id, held] : _values) {
    // The kind is part of the key: setting the integer 3 over a float 1.5 leaves both.
    if (id == property && held.index() == value.index()) {
      held = std::move(value);
      return;
    }
  }
  _values.emplace_back(property, std::move(value));
}

void ShaderValues::SetAll(const ShaderValues& values) {
  for (const auto& [property, value] : values._values) Set(property, value);
}

float ShaderValues::GetFloat(PropertyId property) const {
  const ShaderValue* value = Find(property, ShaderValueKind::Float);
  return value ? AsNumber(*value) : 0;
}

int ShaderValues::GetInt(PropertyId property) const {
  const ShaderValue* value = Find(property, ShaderValueKind::Int);
  // Returned directly, since a trip through float would turn 16777217 into 16777216. A float is
  // cut towards zero: 2.9 gives 2.
  if (const int* number = std::get_if<int>(value)) return *number;
  return value ? static_cast<int>(AsNumber(*value)) : 0;
}

Color ShaderValues::GetColor(PropertyId property) const { return Color::FromVec4(GetVector(property)); }

Vec4 ShaderValues::GetVector(PropertyId property) const {
  const ShaderValue* value = Find(property, ShaderValueKind::Vector);
  return value ? AsVector(*value) : Vec4(0);
}

std::shared_ptr<Texture> ShaderValues::GetTexture(PropertyId property) const {
  return ValueOr(Find(property, ShaderValueKind::Texture), std::shared_ptr<Texture>());
}

const ShaderValue* ShaderValues::Find(PropertyId property, ShaderValueKind kind) const {
  const ShaderValue* nearest = nullptr;
  int nearestDistance = 0;
  for (const auto& [id, value] : _values) {
    if (id != property) continue;
    const auto distance = Distance(kind, KindOf(value));
    if (distance == 0) return &value;
    if (distance && (!nearest || *distance < nearestDistance)) {
      nearest = &value;
      nearestDistance = *distance;
    }
  }
  return nearest;
}

// The order of sources outranks the kind: a vector in the first source hides an exact float in the
// second.
const ShaderValue* FindIn(std::span<const ShaderValues* const> sources, PropertyId property, ShaderValueKind kind) {
  for (const ShaderValues* source : sources) {
    if (const ShaderValue* value = source ? source->Find(property, kind) : nullptr) return value;
  }
  return nullptr;
}

ShaderValue ReadShaderValue(const Data& data) {
  // Whole numbers become floats too; `GetInt` still finds them by way of `Distance`.
  if (data.IsNumber()) return data.As<float>();
  if (data.IsList()) return data.As<Vec4>();
  if (data.IsText()) return data.As<Color>().ToVec4();
  return (data.Has("Texture") ? data["Texture"] : data).As<std::shared_ptr<Texture>>();
}

void Read(const Data& data, ShaderValues& values) {
  // Adds to what `values` holds, replacing only values of the same name and kind.
  data.ForEachMember([&](const std::string& name, const Data& value) { values.Set(name, ReadShaderValue(value)); });
}

}  // namespace Zendra::Vantorra::Platform
