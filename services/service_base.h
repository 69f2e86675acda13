#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "commons/collections/lists.h"
#include "commons/repositories/repository.h"
#include "foundation/namespaces.h"
#include "platform/tasks/task.h"
#include "platform/tasks/workers.h"

namespace Zendra::Vantorra::Game {

class ApiGatewayClient;

/// One model for each blueprint of a kind, kept for the whole run.
template <class TId, class TModel>
class IServiceBase {
 public:
  using Models = std::vector<std::shared_ptr<TModel>>;

  virtual ~IServiceBase() = default;

  /// Fills the cache from the server. A failure leaves it as it was.
  virtual Task<> CacheAllAsync() = 0;
  /// Never null: an unknown id gets a model without a blueprint.
  virtual std::shared_ptr<TModel> CreateOrGet(const TId& id) = 0;
  /// Null when the id is not cached.
  virtual std::shared_ptr<TModel> Get(const TId& id) const = 0;
  virtual Models GetRange(const std::vector<TId>& ids) = 0;
  /// The models that have a blueprint, in the order in which they were first cached.
  virtual Models GetAll() const = 0;
};

template <class TBlueprint, class TId, class TModel>
class ServiceBase : public virtual IServiceBase<TId, TModel> {
 public:
  using Models = typename IServiceBase<TId, TModel>::Models;

  Task<> CacheAllAsync() override {
    return FillCacheAsync(RunOnWorker([this] { return _repository.GetAll(); }));
  }

  std::shared_ptr<TModel> CreateOrGet(const TId& id) override {
    if (!_positions.contains(id)) Store(std::make_shared<TModel>(id, _repository.Get(id)));
    return Get(id);
  }

  std::shared_ptr<TModel> Get(const TId& id) const override {
    const auto position = _positions.find(id);
    return position == _positions.end() ? nullptr : _models[position->second];
  }

  Models GetRange(const std::vector<TId>& ids) override {
    return Select(ids, [this](const TId& id) { return CreateOrGet(id); });
  }
  Models GetAll() const override { return Where(_models, &TModel::HasBlueprint); }

 protected:
  using Blueprints = std::vector<Shared<TBlueprint>>;

  explicit ServiceBase(IBlueprintClientRepository<TBlueprint, TId>& repository) : _repository(repository) {}

  /// Joins the blueprints, which are being read on a worker, with the player's records, and stores the models.
  virtual Task<> FillCacheAsync(Task<Blueprints> blueprints) = 0;

  /// The first of the player's records whose `field` holds that id; null when there is none.
  template <class Record, class Field>
  static Shared<Record> FindRecord(const std::vector<Record>& records, Field field, const TId& id) {
    const Record* record = FindFirst(records, [&](const Record& each) { return each.*field == id; });
    return record ? std::make_shared<Record>(*record) : nullptr;
  }

  /// A model takes the place of an earlier one with its id.
  void Store(std::shared_ptr<TModel> model) {
    const auto [position, isNew] = _positions.emplace(model->Id(), _models.size());
    if (isNew) _models.emplace_back();
    _models[position->second] = std::move(model);
  }

 private:
  IBlueprintClientRepository<TBlueprint, TId>& _repository;
  Models _models;
  std::unordered_map<TId, std::size_t> _positions;
};

}  // namespace Zendra::Vantorra::Game
