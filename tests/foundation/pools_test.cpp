/*
 * Follows pooled objects through creation, use, return and removal, both through the pool service
 * and with a pool used alone. Pooled writes its lifecycle hooks into a history string, so one
 * comparison checks which hooks ran and in what order. Destruction is checked after a Step, when a
 * reference to a destroyed object tests false.
 */
#include <string>

#include "foundation/pools/pool_service.h"
#include "foundation/pools/scene_object_pool.h"
#include "foundation/ui/ui_id.h"
#include "foundation/utilities/cloning.h"
#include "platform/assets/register_type.h"
#include "platform/scene/world.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Game {
namespace {

struct Pooled final : Component, IPoolable {
  void OnPulledFromPool() override { History += "out "; }
  void OnReturnedToPool() override { History += "in "; }
  void OnInjected() override { History += "injected "; }

  std::string History;

  BOOST_DESCRIBE_CLASS(Pooled, (Component), (), (), ())
};
REGISTER_TYPE(Pooled);

class Pools : public EngineTest {
 protected:
  static Ref<Pooled> Make(std::string name, Ref<SceneObject> under = nullptr) {
    return SceneObject::Create(std::move(name), under)->AddComponent<Pooled>();
  }

  Ref<SceneObject> parent = SceneObject::Create("Parent");
  SceneObjectPoolService service;
};

TEST_F(Pools, TheServiceKeepsOnePoolForEachTypeAndIdentifier) {
  service.AddPool(Make("Default"));
  // The type and the empty identifier are already taken, so this second pool is ignored and
  // objects still come from Default.
  service.AddPool(Make("Ignored"));
  service.AddPool(Make("Text"), "Buff");
  service.AddPool(Make("Enum"), UiId::DefaultUi);

  EXPECT_EQ(service.GetObject<Pooled>({}, parent)->Owner().Name(), "Default");
  EXPECT_EQ(service.GetObject<Pooled>("Buff", parent)->Owner().Name(), "Text");
  EXPECT_EQ(service.GetObject<Pooled>(UiId::DefaultUi, parent)->Owner().Name(), "Enum");
  // An identifier or a type without a pool gives an empty reference, not an exception.
  EXPECT_FALSE(service.GetObject<Pooled>(UiType::Overlay, parent));
  EXPECT_FALSE(service.GetObject<DefaultPoolable>({}, parent));
}

TEST_F(Pools, AnInstanceIsIdleOnceAndSurvivesSceneLoads) {
  SystemOf<Assets>().AddBuiltIn({{"Scenes/Next.json", "{}"}, {"Item.json", R"({"Pooled": {}})"}});
  // One instance is made in advance. The callback assigns the history, so anything recorded
  // earlier is dropped; the first "in" is that instance being stored, before it is ever handed
  // out.
  service.AddPool(LoadTemplate<Pooled>("Item"), {}, 1, [](Pooled& item) { item.History = "made "; });
  const auto item = service.GetObject<Pooled>({}, parent);
  EXPECT_TRUE(item->IsLive());

  item->ReturnToPool();
  // The item is already idle, so this second return adds no further "in".
  service.ReturnObject(item);
  SystemOf<World>().LoadScene("Next");
  Step();

  EXPECT_EQ(item->History, "made in out in ");
  EXPECT_FALSE(item->IsLive());
  EXPECT_EQ(service.GetObject<Pooled>({}, nullptr), item);
  // The single idle instance was taken just before, so the pool has to make another.
  EXPECT_NE(service.GetObject<Pooled>({}, nullptr), item);
}

TEST_F(Pools, RemovingAPoolLeavesNoIdleOrLateInstanceBehind) {
  service.AddPool(Make("Item"));
  const auto idle = service.GetObject<Pooled>({}, parent);
  const auto late = service.GetObject<Pooled>({}, parent);
  idle->ReturnToPool();

  service.RemovePool<Pooled>();
  // With the pool gone, the service leaves the late item under its parent. Returning through the
  // item itself destroys it instead.
  service.ReturnObject(late);
  Step();
  EXPECT_FALSE(idle);
  EXPECT_EQ(late->Owner().Parent(), parent);

  late->ReturnToPool();
  Step();
  EXPECT_FALSE(late);
}

TEST_F(Pools, AStandAlonePoolInjectsAndCallsTheReturnHookEveryTime) {
  InjectionContainerAdapter injector;
  SceneObjectDestroyer destroyer;
  const auto container = SceneObject::Create("Idle")->AddComponent<SceneObjectPoolContainer>();
  const auto pool = PoolableSceneObjectPoolFactory<Pooled>(injector, *container, destroyer).Create(Make("Item"));

  const auto item = pool->GetItem(parent);
  pool->ReturnItem(item);
  // Unlike the service, this pool runs the hook again for an item that is already idle. It still
  // must not store it twice, or second below would be the same object as item and item would not
  // outlive Clear.
  pool->ReturnItem(item);
  EXPECT_EQ(item->History, "injected out in in ");
  EXPECT_FALSE(item->IsLive());
  EXPECT_EQ(pool->GetItem(parent), item);

  const auto second = pool->GetItem(parent);
  pool->ReturnItem(second);
  pool->Clear();
  Step();
  EXPECT_TRUE(item);
  EXPECT_FALSE(second);
  // The destroyed instance counts as null, hence this exception type.
  EXPECT_THROW(pool->ReturnItem(second), ArgumentNullException);
}

TEST_F(Pools, AMultiplyingListIsRebuiltForNewModels) {
  const auto origin = Make("Row", parent);
  ComponentMultiplyingList<Pooled> list(origin);
  const auto show = [&](std::vector<std::string> models) {
    list.Initialize(models, [](const Ref<Pooled>& row, const std::string& model) { row->History = model; });
    std::string shown;
    // The rows still carry texts from earlier rounds, so the empty result for no models shows that
    // unused rows, the origin among them, are outside the search.
    for (const auto& row : parent->GetComponentsInChildren<Pooled>()) shown += row->History;
    return shown;
  };

  EXPECT_EQ(show({"a", "b", "c"}), "abc");
  // The origin itself serves as the first row, so three models need just two more.
  EXPECT_EQ(list.Items().front(), origin);
  EXPECT_EQ(show({}), "");
  EXPECT_EQ(show({"d", "e"}), "de");
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
