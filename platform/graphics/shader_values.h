#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace Zendra::Vantorra::Platform {

class Data;
class Texture;

/// The name of a shader property, turned into a number. Code that sets a value every frame keeps one as a constant.
class PropertyId {
 public:
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  bool operator==(const PropertyId&) const = default;

 private:
  int _number;
};

/// Colours are kept as vectors.
using ShaderValue = std::variant<float, int, Vec4, Mat4, std::shared_ptr<Texture>>;

/// The kinds of `ShaderValue`, in its order.
enum class ShaderValueKind { Float, Int, Vector, Matrix, Texture };

inline ShaderValueKind KindOf(const ShaderValue& value) { return static_cast<ShaderValueKind>(value.index()); }
/// A number spread over the four.
Vec4 AsVector(const ShaderValue& value);
/// The first of a vector.
float AsNumber(const ShaderValue& value);

/// Named values for shaders: a material's, one renderer's overrides, or the global ones. A value that the shader
/// does not declare is ignored; one that is not set reads as zero or none.
///
/// A name keeps a value of each kind side by side: a timeline sets both the integer and the vector of one global
/// name, and each shader reads the one that it declares. A reader that finds none of its kind under the name takes
/// another number of that name, so a material may give a float to a shader's integer.
class ShaderValues {
 public:
  /// What a shader gets when neither the renderer nor the material sets the property.
  static ShaderValues& Global();

  void SetFloat(PropertyId property, float value) { Set(property, value); }
  void SetInt(PropertyId property, int value) { Set(property, value); }
  void SetColor(PropertyId property, Color value);
  void SetVector(PropertyId property, Vec4 value) { Set(property, value); }
  void SetMatrix(PropertyId property, const Mat4& value) { Set(property, value); }
  void SetTexture(PropertyId property, std::shared_ptr<Texture> value) { Set(property, std::move(value)); }
  /// Replaces the name's value of the same kind only.
  void Set(PropertyId property, ShaderValue value);
  void SetAll(const ShaderValues& values);
  void Clear() { _values.clear(); }

  float GetFloat(PropertyId property) const;
  int GetInt(PropertyId property) const;
  Color GetColor(PropertyId property) const;
  Vec4 GetVector(PropertyId property) const;
  std::shared_ptr<Texture> GetTexture(PropertyId property) const;
  /// The name's value of that kind, or else another number of that name; null when there is neither.
  const ShaderValue* Find(PropertyId property, ShaderValueKind kind) const;

  bool operator==(const ShaderValues&) const = default;

 private:
  std::vector<std::pair<PropertyId, ShaderValue>> _values;
};

/// The value of the first of `sources` that sets the property in a kind that serves. They may be null.
const ShaderValue* FindIn(std::span<const ShaderValues* const> sources, PropertyId property, ShaderValueKind kind);

/// A number, a list of four, a colour, a texture in place, or {"Texture": "Path"}.
ShaderValue ReadShaderValue(const Data& data);
void Read(const Data& data, ShaderValues& values);

}  // namespace Zendra::Vantorra::Platform
