/*
 * Keeps the finished-dungeon records in one list, in the order in which they were added, and
 * answers lookups by scanning it. Records enter through Create. Update calls Create only for an id
 * that is not held yet, so repeated updates with one id leave the first record in place. The
 * lookups for a single result take the first match of the list lookups.
 */
#include "services/dungeons/dungeon_finished_repository.h"

#include "commons/collections/lists.h"

namespace Zendra::Vantorra::Game {

Shared<DungeonFinished> DungeonFinishedRepository::Get(const Guid& id) {
  // An unknown id gives null, which Update reads as "not stored yet".
  const auto found = GetRange({id});
  return found.empty() ? nullptr : found.front();
}

std::vector<Shared<DungeonFinished>> DungeonFinishedRepository::GetRange(const std::vector<Guid>& ids) {
  return Where(_records, [&](const auto& record) { return Contains(ids, record->Id); });
}

std::vector<Shared<DungeonFinished>> DungeonFinishedRepository::GetByCriteria(const PlayerDungeonCriteria& criteria) {
  return Where(_records, [&](const auto& record) {
    return record->DungeonId == criteria.DungeonId && record->PlayerId == criteria.PlayerId;
  });
}

std::optional<DateTime> DungeonFinishedRepository::GetFinishedTime(const std::string& dungeonId, const Guid& playerId) {
  const auto found = GetByCriteria({{playerId}, dungeonId});
  // If two wins of one dungeon are stored, the one added first gives the time, whatever its date.
  return found.empty() ? std::nullopt : std::optional(found.front()->CreatedAt);
}

DungeonFinished DungeonFinishedRepository::Create(const DungeonFinished& item) {
  // The list holds its own copy, so later changes to the caller's item do not reach it.
  return *_records.emplace_back(std::make_shared<DungeonFinished>(item));
}

std::vector<DungeonFinished> DungeonFinishedRepository::CreateRange(const std::vector<DungeonFinished>& items) {
  for (const DungeonFinished& item : items) Create(item);
  return items;
}

DungeonFinished DungeonFinishedRepository::Update(const DungeonFinished& item) {
  return Get(item.Id) ? item : Create(item);
}

std::vector<DungeonFinished> DungeonFinishedRepository::UpdateRange(const std::vector<DungeonFinished>& items) {
  for (const DungeonFinished& item : items) Update(item);
  return items;
}

void DungeonFinishedRepository::Delete(const Guid& id) { RemoveFirst(_records, Get(id)); }

void DungeonFinishedRepository::DeleteRange(const std::vector<Guid>& ids) {
  for (const Guid& id : ids) Delete(id);
}

}  // namespace Zendra::Vantorra::Game
