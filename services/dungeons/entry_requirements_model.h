/*
 * Holds entry conditions as models that can be observed: one for each condition, and one for the
 * whole list of a dungeon. The factory fills them from the authored requirements, and the
 * validators later set the verdicts, first on the entries and then on the list. The validator id
 * links the two sides, as the key under which a rule is registered. The list's verdict is a stored
 * flag and is not worked out from the entries, so it can lag behind them until the next
 * validation.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "rules/requirements/requirements.h"
#include "services/model.h"

namespace Zendra::Vantorra::Game {

/// The rules that judge the entries.
namespace ValidatorIds {
// These are the keys of the validators' maps and are compared as text, so two rules must not share
// an id.
inline constexpr const char* Color = "Color";
inline constexpr const char* DungeonPlayed = "DungeonPlayed";
inline constexpr const char* HeroLevel = "HeroLevel";
inline constexpr const char* HeroPower = "HeroPower";
inline constexpr const char* PlayerLevel = "PlayerLevel";
inline constexpr const char* Race = "Race";
inline constexpr const char* Role = "Role";
inline constexpr const char* Stars = "Stars";
inline constexpr const char* TagsAllHeroes = "TagsAllHeroes";
inline constexpr const char* TagsAnyHero = "TagsAnyHero";
inline constexpr const char* TeamPower = "TeamPower";
}  // namespace ValidatorIds

/// One condition for entering a dungeon, as the screens list it.
class EntryRequirementModel {
 public:
  using Value = std::variant<std::monostate, CharacterColor, CharacterRace, HeroRole, std::string>;

  EntryRequirementModel(std::string validatorId, std::string name, Value value = {})
      : _validatorId(std::move(validatorId)), _name(std::move(name)), _value(std::move(value)) {}

  const std::string& ValidatorId() const { return _validatorId; }
  const std::string& Name() const { return _name; }

  /// The colour, race, role or tag that the entry names.
  template <class T>
  const T& GetValue() const {
    // T must be exactly the type that was stored. Asking a colour entry for a string throws, and
    // so does asking an entry made without a value, such as a minimum level.
    if (const T* value = std::get_if<T>(&_value)) return *value;
    throw InvalidCastException("The requirement " + _name + " holds no such value.");
  }

  bool IsFulfilled() const { return _isFulfilled; }
  void SetIsFulfilled(bool isFulfilled) { AssignIfDifferent(_isFulfilled, isFulfilled, IsFulfilledChanged); }

  ValueChangedCallback<bool> IsFulfilledChanged;

 private:
  std::string _validatorId;
  std::string _name;
  // Stays at monostate for conditions that are judged from the requirements alone, such as the
  // minimums and the dungeon to be played first.
  Value _value;
  // An entry counts as unmet until a validator has marked it.
  bool _isFulfilled = false;
};

using EntryRequirementModels = std::vector<std::shared_ptr<EntryRequirementModel>>;

/// All the conditions of one dungeon, as they stood at their last validation.
class EntryRequirementsModel {
 public:
  /// No conditions, and so fulfilled.
  EntryRequirementsModel() : _isFulfilled(true) {}
  /// Unfulfilled until it is validated.
  EntryRequirementsModel(EntryRequirements blueprint, EntryRequirementModels entries)
      : _blueprint(std::move(blueprint)), _entries(std::move(entries)) {}

  // Has no value in a default-built model, so test it before use unless the model is known to have
  // entries.
  const std::optional<EntryRequirements>& Blueprint() const { return _blueprint; }
  const EntryRequirementModels& Entries() const { return _entries; }
  EntryRequirementModels GetEntries(const std::vector<std::string>& validatorIds) const;

  bool IsFulfilled() const { return _isFulfilled; }
  void SetIsFulfilled(bool isFulfilled) { AssignIfDifferent(_isFulfilled, isFulfilled, IsFulfilledChanged); }

  ValueChangedCallback<bool> IsFulfilledChanged;

 private:
  std::optional<EntryRequirements> _blueprint;
  EntryRequirementModels _entries;
  bool _isFulfilled = false;
};

struct EntryRequirementsModelFactory {
  static std::shared_ptr<EntryRequirementsModel> Create(const EntryRequirements& requirements);
};

}  // namespace Zendra::Vantorra::Game
