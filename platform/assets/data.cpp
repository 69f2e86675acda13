/*
 * Turns JSON values into C++ ones and reports faults with the place they were found. A Data wraps
 * one JSON value and points to the Data it came from; As picks the Read overload for the wanted
 * type, and the larger overloads are built from the smaller. Each step down makes a new Data with
 * its key or index, and Fail follows the parents back up to name the place. The wrappers own
 * neither the JSON nor the origin, so both must outlive them.
 */
#include "platform/assets/data.h"

#include <fmt/format.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "commons/text.h"
#include "platform/assets/assets.h"

namespace Zendra::Vantorra::Platform {
namespace {

template <class T>
void ReadInteger(const Data& data, T& value) {
  // The kind is tested before get, which would throw the JSON library's own exception for a text.
  // 3.0 is refused because it is stored as a floating-point number, and -1 is refused for an
  // unsigned field.
  if (!data.Raw().is_number_integer() || !std::in_range<T>(data.Raw().get<std::int64_t>())) {
    data.Fail("expected a whole number");
  }
  value = data.Raw().get<T>();
}

template <int Length>
void ReadVector(const Data& data, glm::vec<Length, float>& value) {
  if (data.IsNumber()) {
    // 2 becomes (2, 2, 2) for a Vec3. A list, by contrast, must have exactly one number for each
    // axis.
    value = glm::vec<Length, float>(data.As<float>());
    return;
  }
  const auto numbers = data.As<std::array<float, Length>>();
  for (int axis = 0; axis < Length; ++axis) value[axis] = numbers[axis];
}

std::optional<Color> FromPalette(const std::string& name) {
  std::optional<Color> color;
  // The colour stays empty when the palette file or the name is absent, and the caller reports it.
  // A palette entry is read as hexadecimal only, so it cannot refer to another name.
  SystemOf<Assets>().ReadDocument(PalettePath, [&](const Data& palette) {
    if (palette.Has(name)) color = Color::FromHex(palette[name].As<std::string>());
  });
  return color;
}

std::vector<Curve::Key> ReadKeys(const Data& data) {
  std::vector<Curve::Key> keys;
  data.ForEachItem([&](const Data& item) {
    // Four numbers give time, value and both slopes; otherwise there must be two, and the slopes
    // are 0, so [1, 5] becomes (1, 5, 0, 0).
    const Vec4 key = item.Size() == 4 ? item.As<Vec4>() : Vec4(item.As<Vec2>(), 0, 0);
    // Equal times pass; only a step back in time is refused.
    if (!keys.empty() && key.x < keys.back().Time) item.Fail("keys must be in order of time");
    keys.push_back({key.x, key.y, key.z, key.w});
  });
  return keys;
}

}  // namespace

// Keeps references and a pointer to the parent, copying only the key. A chain such as
// data["A"]["B"] is valid within one expression, but storing its result leaves the parent pointer
// dangling.
Data::Data(const nlohmann::ordered_json& json, const Origin& origin, const Data* parent, std::string key)
    : _json(json), _origin(origin), _parent(parent), _key(std::move(key)) {}

bool Data::IsNull() const { return _json.is_null(); }
bool Data::IsBool() const { return _json.is_boolean(); }
bool Data::IsNumber() const { return _json.is_number(); }
bool Data::IsText() const { return _json.is_string(); }
bool Data::IsList() const { return _json.is_array(); }
bool Data::IsRecord() const { return _json.is_object(); }

std::size_t Data::Size() const {
  if (!IsList()) Fail("expected a list");
  return _json.size();
}

// False for anything but an object, so it can be asked of a list or a number too. A member that is
// null still counts as present.
bool Data::Has(std::string_view key) const { return _json.contains(std::string(key)); }

Data Data::operator[](std::string_view key) const {
  std::string name(key);
  // On a value that is no object, find returns end as well, so this also ends in the "is missing"
  // error.
  const auto member = _json.find(name);
  if (member == _json.end()) Fail(fmt::format("\"{}\" is missing", key));
  return {*member, _origin, this, std::move(name)};
}

Data Data::operator[](std::size_t index) const {
  if (index >= Size()) Fail("the list is too short");
  return {_json[index], _origin, this, std::to_string(index)};
}

void Data::ForEachItem(const std::function<void(const Data&)>& visit) const {
  for (std::size_t i = 0, count = Size(); i < count; ++i) visit((*this)[i]);
}

void Data::ForEachMember(const std::function<void(const std::string&, const Data&)>& visit) const {
  if (!IsRecord()) Fail("expected an object");
  // The ordered JSON type keeps members as the file has them, so they are visited in that order.
  for (const auto& [key, member] : _json.get_ref<const nlohmann::ordered_json::object_t&>()) {
    visit(key, Data(member, _origin, this, key));
  }
}

void Data::Fail(std::string_view problem) const {
  std::string place;
  for (const auto* data = this; data; data = data->_parent) {
    // Built from the inside out by putting each outer key in front. A fault in item 2 of "Stops"
    // in hero3d:Card1 reads "hero3d:Card1.json: Stops.2: " and then the problem. "Children" itself
    // is left out, but the indexes below it stay.
    if (!data->_key.empty() && data->_key != "Children") place = data->_key + (place.empty() ? "" : ".") + place;
  }
  throw ContentException(fmt::format("{}{}{}.json: {}{}{}", _origin.Bundle, _origin.Bundle.empty() ? "" : ":",
                                     _origin.Path, place, place.empty() ? "" : ": ", problem));
}

void Read(const Data& data, bool& value) {
  if (!data.IsBool()) data.Fail("expected true or false");
  value = data.Raw().get<bool>();
}

void Read(const Data& data, int& value) { ReadInteger(data, value); }
void Read(const Data& data, unsigned& value) { ReadInteger(data, value); }
void Read(const Data& data, std::int64_t& value) { ReadInteger(data, value); }
void Read(const Data& data, float& value) { value = static_cast<float>(data.As<double>()); }

void Read(const Data& data, double& value) {
  if (!data.IsNumber()) data.Fail("expected a number");
  value = data.Raw().get<double>();
}

void Read(const Data& data, std::string& value) {
  if (!data.IsText()) data.Fail("expected a text");
  value = data.Raw().get<std::string>();
}

void Read(const Data& data, Vec2& value) { ReadVector(data, value); }
void Read(const Data& data, Vec3& value) { ReadVector(data, value); }
void Read(const Data& data, Vec4& value) { ReadVector(data, value); }
// Goes through Vec3, so a single number sets all three angles.
void Read(const Data& data, Quat& value) { value = FromEuler(data.As<Vec3>()); }

void Read(const Data& data, Rect& value) {
  const auto numbers = data.As<Vec4>();
  value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

void Read(const Data& data, Color& value) {
  if (data.IsList()) {
    // Three numbers get alpha 1; any other length must be four, or the Vec4 read fails.
    value = Color::FromVec4(data.Size() == 3 ? Vec4(data.As<Vec3>(), 1) : data.As<Vec4>());
    return;
  }
  const auto text = data.As<std::string>();
  const auto pieces = Split(text, '@');
  const auto color = text.starts_with('#') ? Color::FromHex(pieces[0]) : FromPalette(pieces[0]);
  const auto alpha = pieces.size() > 1 ? TryParseNumber<float>(pieces[1]) : 1.0f;
  if (!color || !alpha) data.Fail("unknown colour \"" + text + '"');
  // The suffix scales the alpha the colour already has: a colour with alpha 0.8 followed by "@0.5"
  // ends at 0.4.
  value = color->WithAlpha(color->A * *alpha);
}

void Read(const Data& data, Gradient& value) {
  value.Stops.clear();
  if (!data.IsList()) return value.Stops.push_back({0, data.As<Color>()});
  // Three colours have two gaps and land at 0, 0.5 and 1. Counting at least two items keeps the
  // divisor at 1 for a single colour, which lands at 0.
  const auto gaps = static_cast<float>(std::max<std::size_t>(data.Size(), 2) - 1);
  data.ForEachItem([&](const Data& stop) {
    // Length tells the forms apart: two items are a time and a colour, while a colour written as a
    // list has three or four. IsList comes first because Size fails for a text.
    if (stop.IsList() && stop.Size() == 2) {
      value.Stops.push_back({stop[0].As<float>(), stop[1].As<Color>()});
    } else {
      value.Stops.push_back({static_cast<float>(value.Stops.size()) / gaps, stop.As<Color>()});
    }
  });
  if (!std::ranges::is_sorted(value.Stops, {}, &Gradient::Stop::Time)) data.Fail("stops must be in order of time");
}

void Read(const Data& data, Curve& value) {
  if (data.IsNumber()) {
    value = Curve::Constant(data.As<float>());
  } else if (data.Has("Linear")) {
    value = Curve::Linear(ReadKeys(data["Linear"]));
  } else if (data.Has("Stepped")) {
    value = Curve::Stepped(ReadKeys(data["Stepped"]));
  } else {
    // The first key decides for the whole list. The size is tested first because data[0] fails on
    // an empty list. A record with neither "Linear" nor "Stepped" also ends here, where Size
    // reports that a list was expected.
    const bool hasSlopes = data.Size() > 0 && data[0].Size() == 4;
    value = hasSlopes ? Curve{ReadKeys(data)} : Curve::Smooth(ReadKeys(data));
  }
}

std::string FieldKey(std::string_view memberName) {
  std::string key(memberName.substr(memberName.starts_with('_') ? 1 : 0));
  key[0] = static_cast<char>(std::toupper(key[0]));
  return key;
}

bool IsFieldKey(std::string_view key, std::string_view memberName) {
  if (memberName.starts_with('_')) memberName.remove_prefix(1);
  // Gives the same answer as comparing with FieldKey(memberName), but builds no string, as
  // ReadMembers tries it on field after field. Change the two together. "riseSeconds" does not
  // match `_riseSeconds`, since the first letter must be a capital.
  return key.size() == memberName.size() && key[0] == std::toupper(memberName[0]) &&
         key.substr(1) == memberName.substr(1);
}

}  // namespace Zendra::Vantorra::Platform
