/*
 * Binds small services in an InjectionContainer and checks the order in which they start, tick and
 * end, and the errors for those that cannot be made. The services write to the global Trace, which
 * can still be read once they are gone.
 */
#include "platform/container/container.h"

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Platform {
namespace {

using Services = EngineTest;
std::string Trace;

struct Padding {
  virtual ~Padding() = default;
};

struct IWell {
  virtual ~IWell() = default;
  int Depth = 7;
};

// Padding comes first, so the IWell part has another address than the Well itself, and handing it
// out as IWell takes a real pointer conversion.
struct Well final : Padding, IWell, IInitializable, IFixedTickable {
  ~Well() override { Trace += "~well "; }
  void Initialize() override { Trace += "well "; }
  void FixedTick() override { ++Depth; }
};

struct Farm final : IInitializable {
  explicit Farm(IWell& well) : Water(well) {}
  ~Farm() override { Trace += "~farm "; }
  void Initialize() override { Trace += "farm "; }
  IWell& Water;
};

struct Knot {
  // A Knot can be made only from another Knot, so resolving one would never come to an end by
  // itself.
  explicit Knot(Knot&) {}
};

TEST_F(Services, StartInTheirOrderGetEveryOwedStepAndEndInReverse) {
  Trace.clear();
  auto& container = SystemOf<InjectionContainer>();
  container.Single<Well>().As<IWell>();
  container.Single<Farm, IWell>().InitializeOrder(-1);

  container.Start();
  Step(1, 2.01);

  // The single frame of 2.01 s owes 100 fixed ticks, about 0.02 s apart: 7 + 100 = 107.
  EXPECT_EQ(Injected<Farm>()->Water.Depth, 107);
  EXPECT_EQ(&container.Resolve<IWell>(), &container.Resolve<Well>());
  engine.reset();
  // The order of -1 initialises Farm first, but it was made after the well it refers to and
  // therefore ends before it.
  EXPECT_EQ(Trace, "farm well ~farm ~well ");
}

TEST_F(Services, ThatCannotBeMadeAreResolutionErrors) {
  auto& container = SystemOf<InjectionContainer>();
  container.Single<Knot, Knot>();
  container.Single<Farm, IWell>();
  container.PerRequest<Padding>();

  EXPECT_THAT([&] { container.Resolve<Farm>(); },
              testing::ThrowsMessage<ResolutionException>("Cannot make Farm: IWell is not bound."));
  EXPECT_THROW(container.Resolve<Knot>(), ResolutionException);
  // A type bound per request is refused by Resolve; Create makes a new one on each call.
  EXPECT_THROW(container.Resolve<Padding>(), ResolutionException);
  EXPECT_NE(container.Create<Padding>(), container.Create<Padding>());
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
