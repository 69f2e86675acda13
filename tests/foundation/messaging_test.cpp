/*
 * Checks how the message bus chooses subscribers, survives their errors and changes, and delivers
 * on other threads. Handlers made by Note append their name to one shared string, and Publish
 * returns that string and empties it, so an expectation covers a single delivery. The asynchronous
 * test reads the string directly, after the workers have finished.
 */
#include <gmock/gmock.h>
#include <string>
#include <thread>

#include "foundation/messaging/message_listeners.h"
#include "foundation/messaging/messages.h"
#include "platform/tasks/workers.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using testing::ElementsAre;

class MessageBus : public EngineTest {
 protected:
  // The handler keeps its own copy of the name, since it runs long after this call has returned.
  Subscription Note(std::string name, BusSubscriptionOptions<ButtonEventMessage> options = {}) {
    return bus.Subscribe<ButtonEventMessage>([this, name](const auto&) { heard += name; }, std::move(options));
  }
  std::string Publish(std::string id = "") {
    bus.Publish(ButtonEventMessage(std::move(id)));
    return std::exchange(heard, {});
  }

  MessengerService bus;
  std::string heard;
};

TEST_F(MessageBus, SelectsByRunTimeTypeAndFilter) {
  // A subscription to the base type also hears a ButtonEventMessage, while one to the unrelated
  // LoadingEventMessage stays silent.
  const auto base = bus.Subscribe<SimpleBusMessageBase>([&](const auto&) { heard += "base "; });
  const auto other = bus.Subscribe<LoadingEventMessage>([&](const auto&) { heard += "other "; });
  const auto filtered = Note("ok", {.Filter = [](const auto& message) { return message.Id == "Ok"; }});

  EXPECT_EQ(Publish("Ok"), "base ok");
  EXPECT_EQ(Publish("No"), "base ");
}

TEST_F(MessageBus, LogsASubscribersErrorAndGoesOn) {
  const auto broken = bus.Subscribe<ButtonEventMessage>([](const auto&) { throw Exception("broken"); });
  const auto next = Note("next");

  EXPECT_EQ(Publish(), "next");
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(MessageBus, ChangesDuringADeliveryMissNobody) {
  Subscription self, removed, added;
  // While the message is being delivered, this handler drops itself, drops one that has not had
  // its turn and adds a new one. The next handler must not be skipped, the removed one must stay
  // silent, and the added one still hears this message. The second round shows that the handler is
  // gone, as it would otherwise subscribe another.
  self = bus.Subscribe<ButtonEventMessage>([&](const auto&) {
    self.Dispose();
    removed.Dispose();
    added = Note("added");
  });
  const auto next = Note("next ");
  removed = Note("removed ");

  EXPECT_EQ(Publish(), "next added");
  EXPECT_EQ(Publish(), "next added");
}

TEST_F(MessageBus, UnsubscribeAllSparesOnlyThoseThatAskedForIt) {
  const auto plain = Note("plain");
  const auto lasting = Note("lasting", {.SurvivesUnsubscribeAll = true});
  bus.UnsubscribeAll();

  EXPECT_EQ(Publish(), "lasting");
}

TEST_F(MessageBus, RefusesAMissingHandlerSenderOrCancelAction) {
  EXPECT_THROW(std::ignore = MessengerService().Subscribe<ValueMessage<int>>(nullptr), ArgumentNullException);
  EXPECT_THROW(ValueMessage<int>(nullptr, 1), ArgumentNullException);
  EXPECT_THROW(CancellableValueMessage<int>(std::make_shared<int>(), 1, nullptr), ArgumentNullException);
}

TEST_F(MessageBus, ASubscriptionMayOutliveTheBus) {
  // The bus is a temporary that is destroyed at the end of this statement, so Dispose runs with no
  // bus left.
  auto subscription = MessengerService().Subscribe<BootCompletedEvent>([](const auto&) {});
  EXPECT_NO_THROW(subscription.Dispose());
}

TEST_F(MessageBus, PublishesAsyncOnAWorkerThroughTheProxy) {
  struct Proxy final : IBusMessageProxy {
    // Notes the delivering thread and passes the message on; without that forwarding the handler
    // would hear nothing.
    void Deliver(const IBusMessage& message, const IBusMessageSubscription& subscription) override {
      Thread = std::this_thread::get_id();
      subscription.Deliver(message);
    }
    std::thread::id Thread;
  };
  const auto proxy = std::make_shared<Proxy>();
  const auto subscription = Note("heard ", {.Proxy = proxy});

  bus.PublishAsync(std::make_shared<ButtonEventMessage>("Ok"), [&] { heard += "done"; });
  // The handler writes heard on a worker, so the test waits before reading it here. The expected
  // order puts the completion callback after the delivery.
  WaitForWorkers();
  Step();

  EXPECT_EQ(heard, "heard done");
  EXPECT_NE(proxy->Thread, std::this_thread::get_id());
}

TEST_F(MessageBus, AnAsyncListenerTakesTheFirstMessage) {
  EXPECT_THROW(ServiceLocator<IMessengerService>::Service(), Exception);
  // The service has to be set before the listener is created, as asking for it throws until then.
  ServiceLocator<IMessengerService>::SetService(&bus);
  AsyncTemporaryMessageListener<ButtonEventMessage> listener;

  Publish("first");
  Publish("second");
  listener.Dispose();
  Publish("third");

  EXPECT_EQ(listener.GetTask().Result().Id, "first");
  // The first message stays the result. The later ones leave a single error in all, with the
  // listener disposed before the third.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
