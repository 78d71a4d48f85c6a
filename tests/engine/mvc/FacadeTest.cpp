#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/mvc/Facade.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Records what it receives as "<name>:<notification>"; an optional action runs after.
class RecordingMediator : public Mediator {
 public:
  using Action = std::function<void(const Notification&)>;
  RecordingMediator(std::string name, std::vector<std::string> interests, Journal& journal,
                    Action action = {}, bool* destroyed = nullptr)
      : Mediator(std::move(name)),
        interests_(std::move(interests)),
        journal_(journal),
        action_(std::move(action)),
        destroyed_(destroyed) {}
  ~RecordingMediator() override {
    if (destroyed_) *destroyed_ = true;
  }

  std::vector<std::string> ListNotificationInterests() const override { return interests_; }
  void HandleNotification(const Notification& note) override {
    journal_.push_back(Name() + ":" + note.Name());
    if (action_) action_(note);
  }
  void OnRegister() override { journal_.push_back(Name() + ":registered"); }
  void OnRemove() override { journal_.push_back(Name() + ":removed"); }

 private:
  std::vector<std::string> interests_;
  Journal& journal_;
  Action action_;
  bool* destroyed_;
};

class ThrowingMediator : public Mediator {
 public:
  ThrowingMediator() : Mediator("Throwing") {}
  std::vector<std::string> ListNotificationInterests() const override { return {"X"}; }
  void HandleNotification(const Notification&) override { throw std::runtime_error("boom"); }
};

// Counts its instances so a test can see one command per notification.
class CountingCommand : public Command {
 public:
  static inline int made = 0;
  static inline int alive = 0;
  static inline Journal* journal = nullptr;
  CountingCommand() {
    ++made;
    ++alive;
  }
  ~CountingCommand() override { --alive; }
  void Execute(const Notification& note) override {
    journal->push_back("command#" + std::to_string(made) + ":" + note.Name() +
                       " alive=" + std::to_string(alive));
  }
};

class ThrowingCommand : public Command {
 public:
  void Execute(const Notification&) override { throw std::logic_error("no gold"); }
};

// A command that sends on, as the speed-up command sends "TIMER_SPEED_UP_INT".
class ForwardingCommand : public Command {
 public:
  static inline Journal* journal = nullptr;
  void Execute(const Notification& note) override {
    journal->push_back("forward:" + note.Name());
    if (note.Name() == "OUTER") SendNotification("INNER", note.Body());
  }
};

class FacadeTest : public testing::Test {
 protected:
  void SetUp() override {
    Facade::ResetForTests();
    CountingCommand::made = 0;
    CountingCommand::journal = &journal;
    ForwardingCommand::journal = &journal;
  }
  void TearDown() override { Facade::ResetForTests(); }

  Facade& Hub() { return Facade::Instance(); }
  void Add(std::string name, std::vector<std::string> interests,
           RecordingMediator::Action action = {}, bool* destroyed = nullptr) {
    Hub().RegisterMediator(std::make_unique<RecordingMediator>(
        std::move(name), std::move(interests), journal, std::move(action), destroyed));
  }

  Journal journal;
};

TEST_F(FacadeTest, CommandRunsFirstThenInterestedMediatorsInRegistrationOrder) {
  Add("B", {"GOLD_UPDATE"});
  Add("A", {"SET_DIAMOND", "GOLD_UPDATE"});
  Add("C", {"SET_DIAMOND"});
  Hub().RegisterCommand<CountingCommand>("GOLD_UPDATE");
  journal.clear();

  Hub().SendNotification("GOLD_UPDATE", 100.0);
  EXPECT_EQ(journal, (Journal{"command#1:GOLD_UPDATE alive=1", "B:GOLD_UPDATE", "A:GOLD_UPDATE"}));

  journal.clear();
  Hub().SendNotification("SET_DIAMOND");
  EXPECT_EQ(journal, (Journal{"A:SET_DIAMOND", "C:SET_DIAMOND"}));
}

TEST_F(FacadeTest, EachNotificationGetsANewCommandDestroyedAfterIt) {
  Hub().RegisterCommand<CountingCommand>("GAME_START");
  Hub().RegisterCommand<CountingCommand>("GAME_MAIN");
  Hub().SendNotification("GAME_START");
  Hub().SendNotification("GAME_MAIN");
  Hub().SendNotification("GAME_START");
  EXPECT_EQ(CountingCommand::made, 3);
  EXPECT_EQ(CountingCommand::alive, 0);
  EXPECT_EQ(journal, (Journal{"command#1:GAME_START alive=1", "command#2:GAME_MAIN alive=1",
                              "command#3:GAME_START alive=1"}));
}

TEST_F(FacadeTest, NestedSendsAreDeliveredDepthFirst) {
  Hub().RegisterCommand<ForwardingCommand>("OUTER");
  Hub().RegisterCommand<ForwardingCommand>("INNER");
  Add("A", {"OUTER"}, [&](const Notification&) { Hub().SendNotification("DEEP"); });
  Add("B", {"INNER", "DEEP", "OUTER"});
  journal.clear();

  Hub().SendNotification("OUTER", 7);
  EXPECT_EQ(journal,
            (Journal{"forward:OUTER", "forward:INNER", "B:INNER", "A:OUTER", "B:DEEP", "B:OUTER"}));
}

TEST_F(FacadeTest, CommandForwardsTheBodyToTheNextNotification) {
  Hub().RegisterCommand<ForwardingCommand>("OUTER");
  std::vector<int> seen;
  Add("A", {"INNER"}, [&](const Notification& note) { seen = note.BodyAs<std::vector<int>>(); });
  Hub().SendNotification("OUTER", std::vector<int>{150, 2});
  EXPECT_EQ(seen, (std::vector<int>{150, 2}));
}

// A screen shown from inside a handler registers its mediator and sends its "..._INIT"
// right after; the new mediator must get that, but not the notification in flight.
TEST_F(FacadeTest, MediatorRegisteredDuringASendGetsLaterSendsButNotTheCurrentOne) {
  Add("Flow", {"GAME_RESULT"}, [&](const Notification&) {
    Add("Result", {"GAME_RESULT", "RESULT_VIEW_INIT"});
    EXPECT_TRUE(Hub().HasMediator("Result"));
    Hub().SendNotification("RESULT_VIEW_INIT", true);
  });
  journal.clear();

  Hub().SendNotification("GAME_RESULT");
  EXPECT_EQ(journal, (Journal{"Flow:GAME_RESULT", "Result:registered", "Result:RESULT_VIEW_INIT"}));

  journal.clear();
  Hub().SendNotification("GAME_RESULT");  // the second Result is refused (name taken)
  EXPECT_EQ(journal[0], "Flow:GAME_RESULT");
  EXPECT_EQ(journal.back(), "Result:GAME_RESULT");
}

TEST_F(FacadeTest, MediatorRemovedDuringASendStillGetsItAndGoesAfterTheOutermostSend) {
  bool bDestroyed = false;
  bool bDestroyedInsideSend = true;
  Add("A", {"X"}, [&](const Notification&) {
    if (!Hub().HasMediator("B")) return;
    EXPECT_TRUE(Hub().RemoveMediator("B"));
    EXPECT_FALSE(Hub().HasMediator("B"));
    Hub().SendNotification("Y");  // B no longer listens, even in a nested send
    bDestroyedInsideSend = bDestroyed;
  });
  Add("B", {"X", "Y"}, {}, &bDestroyed);
  Add("C", {"X"});
  journal.clear();

  Hub().SendNotification("X");
  EXPECT_EQ(journal, (Journal{"A:X", "B:removed", "B:X", "C:X"}));
  EXPECT_FALSE(bDestroyedInsideSend);
  EXPECT_TRUE(bDestroyed);

  journal.clear();
  Hub().SendNotification("X");
  Hub().SendNotification("Y");
  EXPECT_EQ(journal, (Journal{"A:X", "C:X"}));
}

TEST_F(FacadeTest, MediatorMayRemoveItselfWhileHandling) {
  bool destroyed = false;
  Add(
      "Once", {"X"}, [&](const Notification&) { Hub().RemoveMediator("Once"); }, &destroyed);
  Add("After", {"X"});
  journal.clear();
  Hub().SendNotification("X");
  Hub().SendNotification("X");
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(journal, (Journal{"Once:X", "Once:removed", "After:X", "After:X"}));
}

TEST_F(FacadeTest, ThrowingHandlersAreLoggedAndTheOthersStillGetTheNotification) {
  LogCapture log;
  Hub().RegisterCommand<ThrowingCommand>("X");
  Hub().RegisterMediator(std::make_unique<ThrowingMediator>());
  Add("After", {"X"});
  journal.clear();

  Hub().SendNotification("X");
  EXPECT_EQ(journal, (Journal{"After:X"}));
  EXPECT_TRUE(log.Contains("ThrowingCommand threw on \"X\": no gold", LogLevel::Error));
  EXPECT_TRUE(log.Contains("ThrowingMediator threw on \"X\": boom", LogLevel::Error));
}

TEST_F(FacadeTest, MissingNamesAreOrdinaryResults) {
  LogCapture log;
  Hub().SendNotification("SET_SCORE");  // nobody listens: no effect, no noise
  Hub().SendNotification("");
  EXPECT_EQ(log.Entries().size(), 0u);

  EXPECT_EQ(Hub().RetrieveProxy("GoldLevelProxy"), nullptr);
  EXPECT_TRUE(log.Contains("no proxy named \"GoldLevelProxy\"", LogLevel::Warning));
  EXPECT_EQ(Hub().RetrieveMediator("MainViewMediator"), nullptr);
  EXPECT_TRUE(log.Contains("no mediator named \"MainViewMediator\"", LogLevel::Warning));
  EXPECT_FALSE(Hub().RemoveMediator("MainViewMediator"));
  EXPECT_EQ(Hub().RemoveProxy("GoldLevelProxy"), nullptr);
  Hub().RemoveCommand("GAME_START");
  EXPECT_FALSE(Hub().HasCommand("GAME_START"));
  EXPECT_FALSE(Hub().HasProxy("GoldLevelProxy"));
  EXPECT_FALSE(Hub().HasMediator("MainViewMediator"));
}

class CounterProxy : public Proxy {
 public:
  CounterProxy(std::string name, Journal& journal) : Proxy(std::move(name)), journal_(journal) {}
  void OnRegister() override {
    journal_.push_back(
        Name() + ":registered retrievable=" + std::to_string(Facade::Instance().HasProxy(Name())));
  }
  void OnRemove() override { journal_.push_back(Name() + ":removed"); }
  int count = 0;

 private:
  Journal& journal_;
};

TEST_F(FacadeTest, ProxiesByName) {
  LogCapture log;
  CounterProxy* registered =
      Hub().RegisterProxy(std::make_unique<CounterProxy>("SceneProxy", journal));
  Hub().RegisterProxy(std::make_unique<Proxy>("Plain", 42));

  CounterProxy* scene = Hub().RetrieveProxy<CounterProxy>("SceneProxy");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene, registered);
  scene->count = 3;
  EXPECT_EQ(Hub().RetrieveProxy<CounterProxy>("SceneProxy")->count, 3);
  EXPECT_EQ(std::any_cast<int>(Hub().RetrieveProxy("Plain")->Data()), 42);
  EXPECT_EQ(Hub().RetrieveProxy<CounterProxy>("Plain"), nullptr);
  EXPECT_TRUE(log.Contains("proxy \"Plain\" is not a engine::(anonymous namespace)::CounterProxy",
                           LogLevel::Error));

  // Registering the name again replaces the proxy; the old one hears of it.
  Hub().RegisterProxy(std::make_unique<CounterProxy>("SceneProxy", journal));
  EXPECT_EQ(Hub().RetrieveProxy<CounterProxy>("SceneProxy")->count, 0);
  std::unique_ptr<Proxy> removed = Hub().RemoveProxy("SceneProxy");
  ASSERT_NE(removed, nullptr);
  EXPECT_FALSE(Hub().HasProxy("SceneProxy"));
  EXPECT_EQ(journal, (Journal{"SceneProxy:registered retrievable=1", "SceneProxy:removed",
                              "SceneProxy:registered retrievable=1", "SceneProxy:removed"}));
}

TEST_F(FacadeTest, MediatorRegistrationRules) {
  LogCapture log;
  Add("Top", {"SET_GOLD", "SET_GOLD", "SET_DIAMOND"});
  EXPECT_EQ(Hub().RegisterMediator(
                std::make_unique<RecordingMediator>("Top", std::vector<std::string>{"X"}, journal)),
            nullptr);
  EXPECT_TRUE(log.Contains("mediator \"Top\" is already registered", LogLevel::Warning));
  ASSERT_NE(Hub().RetrieveMediator<RecordingMediator>("Top"), nullptr);
  journal.clear();

  Hub().SendNotification("SET_GOLD");  // listed twice, delivered once
  Hub().SendNotification("X");         // the refused mediator's interest
  EXPECT_EQ(journal, (Journal{"Top:SET_GOLD"}));
  EXPECT_THROW(Hub().RegisterMediator(std::unique_ptr<Mediator>()), NullReference);
  EXPECT_THROW(Hub().RegisterProxy(std::unique_ptr<Proxy>()), NullReference);
  EXPECT_THROW(Hub().RegisterCommand("X", nullptr), NullReference);
}

TEST_F(FacadeTest, MediatorViewIsAWatchedHandle) {
  auto view = std::make_unique<Object>("MainView");
  Mediator mediator("MainViewMediator", Ref<Object>(view.get()));
  EXPECT_EQ(mediator.ViewAs<Object>(), view.get());
  view.reset();
  EXPECT_EQ(mediator.ViewAs<Object>(), nullptr);
  EXPECT_FALSE(mediator.ViewComponent());
}

TEST_F(FacadeTest, RunawayResendingStopsAtTheDepthLimit) {
  LogCapture log;
  int handled = 0;
  Add("Loop", {"AGAIN"}, [&](const Notification&) {
    ++handled;
    Hub().SendNotification("AGAIN");
  });
  Hub().SendNotification("AGAIN");
  EXPECT_EQ(handled, 64);
  EXPECT_TRUE(log.Contains("\"AGAIN\" sent 64 levels deep", LogLevel::Error));
  // The hub is usable afterwards.
  journal.clear();
  Add("Other", {"Z"});
  Hub().SendNotification("Z");
  EXPECT_EQ(journal, (Journal{"Other:registered", "Other:Z"}));
}

// A game hub in the shape the game gives its own: proxies, then commands, in the
// constructor; a proxy that reaches for the hub while it is being built gets it.
class GameHub : public Facade {
 public:
  static inline int constructed = 0;
  static inline Journal* journal = nullptr;
  static GameHub& Instance() { return Facade::Instance<GameHub>(); }

  GameHub() {
    ++constructed;
    RegisterProxy(std::make_unique<CounterProxy>("LuckDrawProxy", *journal));
    RegisterProxy(std::make_unique<CounterProxy>("GoldLevelProxy", *journal));
    RegisterCommand<CountingCommand>("MAIN_LOGIN");
  }
};

TEST_F(FacadeTest, GameHubIsCreatedOnceOnFirstUse) {
  GameHub::constructed = 0;
  GameHub::journal = &journal;
  EXPECT_FALSE(Facade::Exists());
  GameHub& first = GameHub::Instance();
  GameHub& second = GameHub::Instance();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(&Facade::Instance(), &first);
  EXPECT_EQ(GameHub::constructed, 1);
  EXPECT_EQ(journal, (Journal{"LuckDrawProxy:registered retrievable=1",
                              "GoldLevelProxy:registered retrievable=1"}));
  EXPECT_TRUE(first.HasCommand("MAIN_LOGIN"));

  Facade::ResetForTests();
  EXPECT_FALSE(Facade::Exists());
  GameHub::Instance();
  EXPECT_EQ(GameHub::constructed, 2);
}

TEST_F(FacadeTest, CreationIsGuardedAcrossThreads) {
  GameHub::constructed = 0;
  GameHub::journal = &journal;
  std::vector<std::thread> threads;
  std::vector<Facade*> seen(8, nullptr);
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &GameHub::Instance(); });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(GameHub::constructed, 1);
  for (Facade* hub : seen) EXPECT_EQ(hub, seen[0]);
}

class Standalone : public Facade {};

TEST_F(FacadeTest, HubsAreMadeOnlyThroughInstance) {
  EXPECT_THROW(Standalone standalone, std::logic_error);
  Facade::Instance();  // a plain hub now exists
  EXPECT_THROW(GameHub::Instance(), std::logic_error);
}

TEST_F(FacadeTest, NotifierSendsThroughTheProcessHub) {
  Add("Banner", {"SET_GOLD"}, [&](const Notification& note) {
    journal.push_back("body=" + std::to_string(note.BodyAs<double>()));
  });
  journal.clear();
  class Sender : public Command {
   public:
    void Execute(const Notification&) override { SendNotification("SET_GOLD", 5.0); }
  } sender;
  sender.Execute(Notification("ANY"));
  EXPECT_EQ(journal, (Journal{"Banner:SET_GOLD", "body=5.000000"}));
}

}  // namespace
}  // namespace engine
