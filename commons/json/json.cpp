#include "commons/json/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "commons/collections/lists.h"
#include "commons/text.h"

namespace Zendra::Commons::System {
namespace {

// Copying, writing and converting all recurse, so the depth of what we accept is the depth of our stack.
constexpr std::size_t MaxDepth = 128;

/// The object must not have a member of that name yet.
Json& AddMember(Json& object, std::string name) {
  auto& members = object.get_ref<Json::object_t&>();
  // Left to grow by itself, the object would copy each value in depth, because its keys are constant.
  if (members.size() == members.capacity()) {
    Json::object_t larger;
    larger.reserve(std::max<std::size_t>(4, 2 * members.size()));
    for (auto& [key, value] : members) larger.emplace_back(key, std::move(value));
    members.swap(larger);
  }
  return members.emplace_back(std::move(name), nullptr).second;
}

/// Builds a value from the parser's events, up to `MaxDepth`.
class Builder final : public Json::json_sax_t {
 public:
  explicit Builder(Json& root) : _next(&root) {}

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(value); }
  bool number_unsigned(number_unsigned_t value) override { return Put(value); }
  bool number_float(number_float_t value, const string_t&) override { return Put(value); }
  bool string(string_t& value) override { return Put(std::move(value)); }
  bool binary(binary_t& value) override { return Put(std::move(value)); }
  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    Container& object = _open.back();
    _next = FindMember(object, name);
    if (!_next) _next = &AddMember(*object.Value, std::move(name));
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    const std::string_view message = error.what();
    throw JsonException(std::string(Trim(message.substr(message.find(']') + 1))));
  }

 private:
  struct Container {
    Json* Value;
    std::unordered_map<std::string, std::size_t> Positions;
  };

  /// A large object is indexed, or a text made of nothing but keys would take minutes to read.
  static Json* FindMember(Container& object, const std::string& name) {
    auto& members = object.Value->get_ref<Json::object_t&>();
    if (members.size() < 32) {
      const auto found = members.find(name);
      return found != members.end() ? &found->second : nullptr;
    }
    for (std::size_t i = object.Positions.size(); i < members.size(); ++i)
      object.Positions[members.data()[i].first] = i;
    const auto found = object.Positions.find(name);
    return found != object.Positions.end() ? &members.data()[found->second].second : nullptr;
  }

  bool Put(Json value) {
    if (!_open.empty() && _open.back().Value->is_array()) _next = &_open.back().Value->emplace_back();
    *_next = std::move(value);
    return true;
  }
  bool Open(Json container) {
    if (_open.size() == MaxDepth) throw JsonException("The JSON is nested too deeply.");
    Put(std::move(container));
    _open.push_back({_next});
    return true;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }

  Json* _next;
  std::vector<Container> _open;
};

[[noreturn]] void ThrowMismatch(std::string_view expected, const Json& found) {
  throw JsonException(
      fmt::format("Expected {}, found {:.60}.", expected, found.is_structured() ? found.type_name() : DumpJson(found)));
}

template <class T>
T Expect(const std::optional<T>& value, std::string_view expected, const Json& found) {
  if (!value) ThrowMismatch(expected, found);
  return *value;
}

/// Empty for anything but a text.
std::string_view TextOf(const Json& json) {
  return json.is_string() ? json.get_ref<const std::string&>() : std::string_view();
}

/// Runs a step of reading, and names its place in any error.
template <class Place, class Step>
void ReadAt(const Place& place, Step step) {
  try {
    step();
  } catch (const JsonException& error) {
    throw JsonException(fmt::format("{}: {}", place, error.what()));
  }
}

template <class T>
T ReadInteger(const Json& json, T min, T max) {
  std::optional<T> number;
  const auto take = [&](auto value) {
    if (std::in_range<T>(value)) number = static_cast<T>(value);
  };
  if (json.is_number_unsigned()) {
    take(json.get<std::uint64_t>());
  } else if (json.is_number_integer()) {
    take(json.get<std::int64_t>());
  } else if (json.is_number_float()) {
    const auto real = json.get<double>();
    if (std::abs(real) <= 0x1p53 && real == std::trunc(real)) take(static_cast<std::int64_t>(real));
  } else {
    number = TryParseNumber<T>(TextOf(json));
  }
  if (!number || *number < min || *number > max) {
    ThrowMismatch(fmt::format("a whole number from {} to {}", min, max), json);
  }
  return *number;
}

void ReadScalar(const Json& json, Json& value) { value = json; }

void ReadScalar(const Json& json, bool& value) {
  if (json.is_boolean()) {
    value = json.get<bool>();
  } else if (json.is_number()) {
    value = json.get<double>() != 0;
  } else {
    const std::string text = ToLower(Trim(TextOf(json)));
    if (text != "true" && text != "false") ThrowMismatch("true or false", json);
    value = text == "true";
  }
}

void ReadScalar(const Json& json, double& value) {
  value = json.is_number() ? json.get<double>() : Expect(TryParseNumber<double>(TextOf(json)), "a number", json);
}

void ReadScalar(const Json& json, float& value) { value = static_cast<float>(FromJson<double>(json)); }

void ReadScalar(const Json& json, std::string& value) {
  if (json.is_structured()) ThrowMismatch("a text", json);
  if (json.is_number_float()) {
    // 2.0 gives "2", which also reads as a whole number.
    value = fmt::format("{}", json.get<double>());
  } else {
    value = json.is_string() || json.is_null() ? std::string(TextOf(json)) : DumpJson(json);
  }
}

void ReadScalar(const Json& json, Guid& value) { value = Expect(Guid::TryParse(TextOf(json)), "a GUID", json); }

void ReadScalar(const Json& json, DateTime& value) { value = Expect(DateTime::TryParse(TextOf(json)), "a date", json); }

void ReadScalar(const Json& json, TimeSpan& value) {
  try {
    value = TimeSpan::Parse(TextOf(json));
  } catch (const FormatException&) {
    ThrowMismatch("a time span", json);
  }
}

void ReadScalar(const Json& json, FixedPoint& value) {
  const auto text = FromJson<std::string>(json);
  try {
    value = json.is_null()           ? FixedPoint::Zero
            : json.is_number_float() ? FixedPoint::FromDecimal(json.get<double>())
                                     : FixedPoint::Parse(text);
  } catch (const Exception&) {
    throw ArgumentException(fmt::format("{0} is not a valid value for {1}.", text, "FixedPoint"), "value",
                            std::current_exception());
  }
}

}  // namespace

Json ParseJson(std::string_view text) {
  Json root;
  Builder builder(root);
  Json::sax_parse(text, &builder);
  return root;
}

std::string DumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

namespace JsonDetail {

Json NewObject() { return Json::object(); }
Json NewArray() { return Json::array(); }

void WriteField(Json& object, const char* name, const void* value, Writer write) {
  if (Json json = write(value); !json.is_null()) AddMember(object, name) = std::move(json);
}

void WriteMember(Json& object, const Json& key, const void* value, Writer write) {
  AddMember(object, FromJson<std::string>(key)) = write(value);
}

void WriteItem(Json& array, const void* value, Writer write) { array.push_back(write(value)); }

Json WriteSigned(std::int64_t value) { return value; }
Json WriteUnsigned(std::uint64_t value) { return value; }

Json WriteEnum(std::span<const EnumDetail::Member> members, std::int64_t number) {
  const auto* member = FindFirst(members, [&](const auto& candidate) { return candidate.Number == number; });
  return member ? Json(member->Name) : Json(number);
}

Json WriteShared(const void* value, Writer write) {
  thread_local std::vector<const void*> inProgress;
  if (!value || Contains(inProgress, value)) return nullptr;
  struct Entry {
    explicit Entry(const void* value) { inProgress.push_back(value); }
    ~Entry() { inProgress.pop_back(); }
  } const entry(value);
  return write(value);
}

void ExpectObject(const Json& json) {
  if (!json.is_object()) ThrowMismatch("an object", json);
}

void ReadField(const Json& object, const char* name, void* value, Reader read) {
  const std::string_view wanted = name;
  for (const auto& member : object.get_ref<const Json::object_t&>()) {
    if (member.first == wanted && !member.second.is_null()) return ReadAt(wanted, [&] { read(member.second, value); });
  }
}

void ReadMembers(const Json& object, void* map, MemberReader read) {
  ExpectObject(object);
  for (const auto& member : object.get_ref<const Json::object_t&>()) {
    ReadAt(member.first, [&] { read(member.first, member.second, map); });
  }
}

void ReadKey(const std::string& key, void* value, Reader read) { read(key, value); }

void ReadItems(const Json& array, void* list, Reader append) {
  if (!array.is_array()) ThrowMismatch("an array", array);
  for (std::size_t i = 0; i < array.size(); ++i) ReadAt(i, [&] { append(array[i], list); });
}

std::int64_t ReadSigned(const Json& json, std::int64_t min, std::int64_t max) { return ReadInteger(json, min, max); }

std::uint64_t ReadUnsigned(const Json& json, std::uint64_t max) { return ReadInteger<std::uint64_t>(json, 0, max); }

std::int64_t ReadEnum(const Json& json, std::span<const EnumDetail::Member> members) {
  if (json.is_number()) return FromJson<int>(json);
  if (const auto number = EnumDetail::NumberOf(members, TextOf(json))) return *number;
  ThrowMismatch("one of " + JoinToString(Select(members, &EnumDetail::Member::Name), ", "), json);
}

template <class T>
Json Scalar<T>::Write(const T& value) {
  if constexpr (std::same_as<T, FixedPoint>) {
    return value.ToFullString();
  } else if constexpr (std::same_as<T, float>) {
    // Through its shortest text, so that 0.1f is written as 0.1.
    return *TryParseNumber<double>(fmt::format("{}", value));
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else {
    return value;
  }
}

template <class T>
void Scalar<T>::Read(const Json& json, T& value) {
  ReadScalar(json, value);
}

template struct Scalar<bool>;
template struct Scalar<float>;
template struct Scalar<double>;
template struct Scalar<std::string>;
template struct Scalar<Guid>;
template struct Scalar<FixedPoint>;
template struct Scalar<DateTime>;
template struct Scalar<TimeSpan>;
template struct Scalar<Json>;

}  // namespace JsonDetail
}  // namespace Zendra::Commons::System
