/*
 * Checks that subscribing, disposing and even destroying the event from inside a handler leave the
 * running call in order.
 */
#include "commons/event.h"

#include <gtest/gtest.h>

namespace Zendra::Commons::System {
namespace {

TEST(Event, HandlersMayComeAndGoWhileItFires) {
  Event<char> event;
  std::string heard;
  Subscription first, second, late;
  // The first call hears f and t1, as `second` is disposed before its turn and `late` joins too
  // late; the next call hears t2, then l2.
  first = event.Subscribe([&](char) {
    first.Dispose();
    second.Dispose();
    late = event.Subscribe([&](char c) { heard += {'l', c}; });
    heard += 'f';
  });
  second = event.Subscribe([&](char) { heard += 's'; });
  const auto third = event.Subscribe([&](char c) { heard += {'t', c}; });

  event('1');
  event('2');

  EXPECT_EQ(heard, "ft1t2l2");
}

TEST(Event, MayBeDestroyedByItsOwnHandlerAndBeforeItsSubscriptions) {
  auto event = std::make_unique<Event<>>();
  int calls = 0;
  // The event dies in mid-call, yet `second` still runs, and both subscriptions outlive the event.
  const auto first = event->Subscribe([&] { event.reset(); });
  const auto second = event->Subscribe([&] { ++calls; });

  (*event)();

  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Zendra::Commons::System
