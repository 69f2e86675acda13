#pragma once

#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "commons/errors.h"
#include "commons/repositories/repository_item.h"
#include "foundation/core/value_changed_callback.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

/// Stores a property's value, then announces it, also when it equals the old one.
template <class T>
void Assign(T& property, const std::type_identity_t<T> value, const ValueChangedCallback<T>& changed) {
  const T previous = std::exchange(property, value);
  changed(previous, value);
}

template <class T>
void AssignIfDifferent(T& property, const std::type_identity_t<T>& value, const ValueChangedCallback<T>& changed) {
  if (property != value) Assign(property, value, changed);
}

/// The base of the models that stand for one blueprint. Models belong to the main thread.
template <class TBlueprint>
class BlueprintModel {
 public:
  using IdType = decltype(TBlueprint::Id);

  /// The blueprint is null for an id that the server does not know.
  BlueprintModel(IdType id, Shared<TBlueprint> blueprint) : _id(std::move(id)), _blueprint(std::move(blueprint)) {}

  const IdType& Id() const { return _id; }
  bool HasBlueprint() const { return _blueprint != nullptr; }

  const TBlueprint& Blueprint() const {
    if (!_blueprint) throw ItemNotFoundException(fmt::format("There is no blueprint with id '{}'.", _id), "id");
    return *_blueprint;
  }

 private:
  IdType _id;
  Shared<TBlueprint> _blueprint;
};

}  // namespace Zendra::Vantorra::Game
