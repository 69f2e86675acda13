#pragma once

#include <memory>
#include <string>

#include "rules/world/dungeon.h"
#include "services/dungeons/entry_requirements_model.h"

namespace Zendra::Vantorra::Game {

/// A dungeon, with the player's result in it and its entry conditions.
class DungeonModel : public BlueprintModel<Dungeon> {
 public:
  DungeonModel(std::string id, Shared<Dungeon> blueprint, Shared<Vantorra::DungeonFinished> finished = nullptr,
               std::shared_ptr<EntryRequirementsModel> requirements = nullptr)
      : BlueprintModel(std::move(id), std::move(blueprint)),
        _finished(std::move(finished)),
        _requirements(std::move(requirements)) {}

  /// Null only for a dungeon that the cache fill did not know, which cannot be entered.
  const std::shared_ptr<EntryRequirementsModel>& Requirements() const { return _requirements; }

  /// Null until the player has won it.
  const Shared<Vantorra::DungeonFinished>& DungeonFinished() const { return _finished; }
  void SetDungeonFinished(Shared<Vantorra::DungeonFinished> finished) {
    Assign(_finished, std::move(finished), DungeonFinishedChanged);
  }

  bool CanEnter() const { return _requirements && _requirements->IsFulfilled(); }
  bool HasBeenPlayed() const { return _finished != nullptr; }

  ValueChangedCallback<Shared<Vantorra::DungeonFinished>> DungeonFinishedChanged;

 private:
  Shared<Vantorra::DungeonFinished> _finished;
  std::shared_ptr<EntryRequirementsModel> _requirements;
};

}  // namespace Zendra::Vantorra::Game
