/*
 * Resolves inheritance and parameters in JSON trees. ApplyExtends copies the first base, merges
 * the further ones and then the object's own members over it, and recurses through Merge so that
 * nested objects inherit too. ApplyParameters then walks the result with a chain of scopes. It has
 * to run second: "With" objects merge like other members, so a file can override a parameter of
 * its base, and nulls and waiting "+" lists must survive until the merging is done.
 */
#include "platform/assets/inheritance.h"

#include <cctype>
#include <deque>
#include <nlohmann/json.hpp>

#include "platform/assets/data.h"

namespace Zendra::Vantorra::Platform {
namespace {

using Tree = nlohmann::ordered_json;

const Tree::object_t& MembersOf(const Tree& object) { return object.get_ref<const Tree::object_t&>(); }

/// Like SceneObject::Find, over a "Children" object.
Tree* FindDescendant(Tree& children, std::string_view path) {
  // Searches level by level, so a shallower "Icon" wins over a deeper one. For "Panel/Icon", a
  // "Panel" that is met is searched at any depth before the walk goes on.
  const auto slash = path.find('/');
  for (std::deque open{&children}; !open.empty(); open.pop_front()) {
    if (!open.front()->is_object()) continue;
    for (auto& [name, child] : open.front()->get_ref<Tree::object_t&>()) {
      const bool isNamed = name == path.substr(0, slash);
      if (isNamed && slash == path.npos) return &child;
      if (!child.contains("Children")) continue;
      if (auto* found = isNamed ? FindDescendant(child["Children"], path.substr(slash + 1)) : nullptr) return found;
      open.push_back(&child["Children"]);
    }
  }
  return nullptr;
}

void Merge(Tree& base, const Tree& over, const BaseSource& bases, bool isChildren = false) {
  for (const auto& [key, value] : MembersOf(over)) {
    if (key == "Extends") continue;
    if (key.ends_with('+') && value.is_array()) {
      const auto name = key.substr(0, key.size() - 1);
      // With no list to extend yet, it waits under its own key for a base that has one.
      Tree& list = base[base.contains(name) && base[name].is_array() ? name : key];
      for (const auto& item : value) list.push_back(ApplyExtends(item, bases));
      continue;
    }
    // Among children, "Panel/Icon" patches that descendant of the base in place. If there is none,
    // it becomes a child under the full key.
    Tree* target = isChildren && key.find('/') != key.npos ? FindDescendant(base, key) : nullptr;
    if (!target) target = &base[key];
    // A value with an "Extends" of its own replaces the target instead of merging into it.
    if (target->is_object() && value.is_object() && !value.contains("Extends")) {
      Merge(*target, value, bases, key == "Children");
    } else if (key == "Children" && value.is_object() && !value.contains("Extends")) {
      // Merge is called directly to keep isChildren set, so that "Panel/Icon" can reach a "Panel"
      // listed before it in the same object.
      Merge(*target = Tree::object(), value, bases, true);
    } else {
      *target = ApplyExtends(value, bases);
    }
  }
}

/// The parameters in force at some place in a file.
struct Scope {
  const Tree* Values;
  const Scope* Outer;
  /// Being worked out; so {"Text": "$Text"} passes on the outer value instead of going round in a circle.
  mutable std::vector<std::string> Busy;
};

Tree Substitute(const Tree& json, const Scope* scope);

Tree ValueOf(const std::string& name, const Scope* scope) {
  for (; scope; scope = scope->Outer) {
    if (!scope->Values->contains(name) || std::ranges::count(scope->Busy, name) > 0) continue;
    scope->Busy.push_back(name);
    // Worked out in the scope that holds the value, not the one that asked. With "$Text" inside
    // and "Hi" outside, the nested call finds the inner scope busy and returns "Hi".
    auto value = Substitute(scope->Values->at(name), scope);
    scope->Busy.pop_back();
    return value;
  }
  throw ContentException("no \"With\" gives the parameter \"" + name + '"');
}

std::string Interpolate(std::string text, const Scope* scope) {
  for (auto start = text.find("${"); start != text.npos; start = text.find("${", start)) {
    const auto end = text.find('}', start);
    if (end == text.npos) break;
    const auto value = ValueOf(text.substr(start + 2, end - start - 2), scope);
    const auto written = value.is_string() ? value.get<std::string>() : value.dump();
    text.replace(start, end + 1 - start, written);
    // Resumes behind the inserted text, so a "${" in it is not expanded again: "Level ${n}" with n
    // = 3 becomes "Level 3", and start moves from 6 to 7.
    start += written.size();
  }
  return text;
}

// A string that is wholly "$Name" keeps the JSON type of its value, while "${Name}" yields text.
// "$5" is ordinary text.
bool IsParameter(std::string_view text) {
  return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) &&
         std::ranges::all_of(text.substr(1), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

Tree Substitute(const Tree& json, const Scope* scope) {
  if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    return IsParameter(text) ? ValueOf(text.substr(1), scope) : Tree(Interpolate(text, scope));
  }
  if (json.is_array()) {
    Tree items = Tree::array();
    for (const auto& item : json) items.push_back(Substitute(item, scope));
    return items;
  }
  if (!json.is_object()) return json;

  const auto with = json.find("With");
  const Scope own{with == json.end() ? nullptr : &*with, scope};
  if (own.Values) scope = &own;
  Tree members = Tree::object();
  for (const auto& [key, member] : MembersOf(json)) {
    auto value = key == "With" ? Tree() : Substitute(member, scope);
    // Drops "With" itself, and lets an extending file remove an inherited member by setting it to
    // null.
    if (value.is_null()) continue;
    if (key.ends_with('+') && value.is_array()) {
      Tree& list = members[key.substr(0, key.size() - 1)];
      if (!list.is_array()) list = Tree::array();
      list.insert(list.end(), value.begin(), value.end());
    } else {
      members[Interpolate(key, scope)] = std::move(value);
    }
  }
  return members;
}

}  // namespace

Tree ApplyExtends(const Tree& json, const BaseSource& bases) {
  if (json.is_array()) {
    Tree items = Tree::array();
    for (const auto& item : json) items.push_back(ApplyExtends(item, bases));
    return items;
  }
  if (!json.is_object()) return json;

  Tree result = Tree::object();
  if (const auto extends = json.find("Extends"); extends != json.end()) {
    for (const auto& path : extends->is_array() ? *extends : Tree::array({*extends})) {
      if (!path.is_string()) throw ContentException("\"Extends\" takes paths");
      const Tree& base = bases(path.get<std::string>());
      if (!base.is_object()) throw ContentException(path.get<std::string>() + " is not an object");
      if (result.empty()) {
        result = base;
      } else {
        Merge(result, base, bases);
      }
    }
  }
  // Needed even without an "Extends": merging into the empty object is what reaches the nested
  // ones.
  Merge(result, json, bases);
  return result;
}

Tree ApplyParameters(const Tree& json) { return Substitute(json, nullptr); }

}  // namespace Zendra::Vantorra::Platform
