/*
 * Keeps the table of registered classes and fills objects from content with it. AddType enters a
 * class, Find returns it by name or by C++ type, and Authored::Load hands each member of a record
 * to the field with that key. A class has to be registered before its objects are loaded, as
 * Type() throws otherwise.
 */
#include "platform/assets/authored.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "commons/type_name.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Platform {
namespace {

/// Filled before main, and only read afterwards.
struct Registry {
  std::map<std::string, TypeInfo, std::less<>> ByName;
  // Points into ByName, whose nodes stay in place as more are added. The key is the address of the
  // type's name, not its text.
  std::unordered_map<const char*, const TypeInfo*> ByType;
};

Registry& Types() {
  // Built on first use, so static initialisers in other files can register types whatever order
  // they run in.
  static Registry registry;
  return registry;
}

}  // namespace

bool Detail::AddType(TypeInfo type) {
  const auto [entry, isNew] = Types().ByName.try_emplace(type.Name, type);
  if (!isNew) {
    std::fprintf(stderr, "Two classes are registered as %s.\n", type.Name.c_str());
    std::abort();
  }
  Types().ByType[type.Type.name()] = &entry->second;
  return true;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = Types().ByName.find(name);
  return found == Types().ByName.end() ? nullptr : &found->second;
}

const TypeInfo* TypeInfo::Find(std::type_index type) {
  const auto found = Types().ByType.find(type.name());
  return found == Types().ByType.end() ? nullptr : found->second;
}

const FieldInfo* TypeInfo::FindField(std::string_view key) const {
  const auto found = std::ranges::find(Fields, key, &FieldInfo::Key);
  return found == Fields.end() ? nullptr : &*found;
}

void Authored::Load(const Data& data) {
  const auto& type = Type();
  data.ForEachMember([&](const std::string& key, const Data& value) {
    // Fields come first: a described field called Type is read like the others, and only without
    // one may "Type" repeat the class name. Fields the record leaves out keep their values.
    if (const auto* field = type.FindField(key)) return field->Load(field->Address(*this), value);
    if (key == "Type" && value.IsText() && value.As<std::string>() == type.Name) return;
    std::string known;
    for (const auto& field : type.Fields) known += ' ' + field.Key;
    value.Fail("unknown field; " + type.Name + " has:" + known);
  });
}

const TypeInfo& Authored::Type() const {
  // On a polymorphic object typeid gives the most derived class, so a subclass needs its own
  // registration even if its base has one.
  const auto* type = TypeInfo::Find(typeid(*this));
  if (!type) throw InvalidOperationException(GetShortName(typeid(*this)) + " is not registered.");
  return *type;
}

}  // namespace Zendra::Vantorra::Platform
