// State machines and their manager.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/core/FsmManager.h"

namespace {

using namespace Vorskel::Framework::Fsm;

// Drives state machines through their manager and checks the exact order in which states are
// initialised, entered, updated, left and destroyed. The logging states append their tag and the
// hook's name to the log of the owner, so comparing one vector of strings proves an order across
// several states. The fixture holds the manager and one owner; a machine is built stopped, Start
// enters its first state, and the manager's Update then ticks it. Several tests clear the log
// after the set-up, so that only the step under test is left in it.
struct Boss {
  std::vector<std::string> log;
};
struct Other {};

// The tag makes Logged<'A'> and Logged<'B'> distinct types with one shared body, which matters
// because a machine looks its states up by type.
template <char Tag>
class Logged : public FsmState<Boss> {
 public:
  void OnInit(IFsm<Boss>& fsm) override {
    Log(fsm, "init");
    seenAtInit = fsm.fsmStateCount();
  }
  void OnEnter(IFsm<Boss>& fsm) override { Log(fsm, "enter"); }
  void OnUpdate(IFsm<Boss>& fsm, float, float) override {
    Log(fsm, "update");
    // An empty std::function throws when called, so states without a hook skip it. The log entry
    // is written first because a hook may destroy this very machine.
    if (onUpdate) onUpdate(fsm);
  }
  void OnLeave(IFsm<Boss>& fsm, bool isShutdown) override {
    Log(fsm, isShutdown ? "leave(shutdown)" : "leave");
  }
  void OnDestroy(IFsm<Boss>& fsm) override {
    Log(fsm, "destroy");
    // This override replaces the base hook, so the base part of the teardown runs only through
    // this call.
    FsmState<Boss>::OnDestroy(fsm);
  }
  std::function<void(IFsm<Boss>&)> onUpdate;
  // Stays -1 until OnInit has run, so a missed init cannot pass for a count.
  int seenAtInit = -1;

 private:
  void Log(IFsm<Boss>& fsm, const char* what) {
    // Entries read like "A:enter": the one-character tag, a colon and the hook's name.
    fsm.owner().log.push_back(std::string(1, Tag) + ":" + what);
  }
};
using A = Logged<'A'>;
using B = Logged<'B'>;
using C = Logged<'C'>;

// A state for a second owner type, so that two machines can live in one manager at the same time.
class OtherState : public FsmState<Other> {
 public:
  void OnUpdate(IFsm<Other>&, float, float) override { ++ticks; }
  int ticks = 0;
};

class Machines : public testing::Test {
 protected:
  // The returned reference is good only until the manager destroys or replaces the machine.
  IFsm<Boss>& Make() {
    return manager.CreateFsm(boss, std::make_unique<A>(), std::make_unique<B>(),
                             std::make_unique<C>());
  }
  FsmManager manager;
  Boss boss;
};

TEST_F(Machines, StatesInitInOrderAndTheMachineWaits) {
  IFsm<Boss>& fsm = Make();
  EXPECT_EQ(boss.log, (std::vector<std::string>{"A:init", "B:init", "C:init"}));
  EXPECT_EQ(fsm.GetState<C>()->seenAtInit, 3);  // it sees itself and the states before it
  EXPECT_FALSE(fsm.isRunning());
  EXPECT_EQ(fsm.fsmStateCount(), 3);
  EXPECT_TRUE(manager.HasFsm<Boss>());
  EXPECT_EQ(manager.count(), 1);
}

TEST_F(Machines, UpdatesCountStateTime) {
  IFsm<Boss>& fsm = Make();
  fsm.Start<A>();
  manager.Update(0.1f, 0.1f);
  // The two arguments differ here to show which one counts: the first adds up to 0.1 + 0.1 = 0.2,
  // the second would give 0.6.
  manager.Update(0.1f, 0.5f);
  EXPECT_EQ(std::count(boss.log.begin(), boss.log.end(), "A:enter"), 1);
  EXPECT_EQ(std::count(boss.log.begin(), boss.log.end(), "A:update"), 2);
  EXPECT_FLOAT_EQ(fsm.currentStateTime(), 0.2f);
  // Only a part of the name is compared, since the full spelling of a type name differs between
  // compilers.
  EXPECT_NE(fsm.currentStateName().find("Logged"), std::string::npos);
}

TEST_F(Machines, ChangeStateLeavesAndEnters) {
  IFsm<Boss>& fsm = Make();
  fsm.Start<A>();
  manager.Update(0.3f, 0.3f);
  boss.log.clear();
  fsm.GetState<A>()->ChangeState<B>(fsm);
  EXPECT_EQ(boss.log, (std::vector<std::string>{"A:leave", "B:enter"}));
  EXPECT_EQ(fsm.currentStateTime(), 0);
  // Changing to the current state is not skipped: it is left and entered again.
  fsm.GetState<B>()->ChangeState<B>(fsm);
  EXPECT_EQ(boss.log, (std::vector<std::string>{"A:leave", "B:enter", "B:leave", "B:enter"}));
}

TEST_F(Machines, PausedManagerTicksNothing) {
  IFsm<Boss>& fsm = Make();
  fsm.Start<A>();
  manager.Pause();
  manager.Update(1, 1);
  EXPECT_EQ(fsm.currentStateTime(), 0);
  manager.OnResume();
  manager.Update(1, 1);
  // The second that passed during the pause is not caught up, or this would be 2.
  EXPECT_EQ(fsm.currentStateTime(), 1);
}

TEST_F(Machines, DestroyShutsDownOnce) {
  IFsm<Boss>& fsm = Make();
  fsm.Start<B>();
  boss.log.clear();
  EXPECT_TRUE(manager.DestroyFsm<Boss>());
  // Only the current state is left, with the shutdown flag set; then all three are destroyed in
  // the order they were added, entered or not.
  EXPECT_EQ(boss.log,
            (std::vector<std::string>{"B:leave(shutdown)", "A:destroy", "B:destroy", "C:destroy"}));
  EXPECT_FALSE(manager.DestroyFsm<Boss>());
  EXPECT_EQ(manager.count(), 0);
}

TEST_F(Machines, SecondMachineForTheSameOwnerReplacesTheFirst) {
  IFsm<Boss>& first = Make();
  first.Start<A>();
  boss.log.clear();
  IFsm<Boss>& second = manager.CreateFsm(boss, std::make_unique<B>());
  EXPECT_EQ(manager.count(), 1);
  EXPECT_EQ(manager.GetFsm<Boss>(), &second);
  // The new machine's state is initialised before the old machine is torn down, so the two overlap
  // for a moment.
  EXPECT_EQ(boss.log, (std::vector<std::string>{"B:init", "A:leave(shutdown)", "A:destroy",
                                                "B:destroy", "C:destroy"}));
  second.Start<B>();
  manager.Update(0.1f, 0.1f);
  EXPECT_EQ(boss.log.back(), "B:update");
}

TEST_F(Machines, MachineDestroyedDuringATickIsSkipped) {
  IFsm<Boss>& fsm = Make();
  Other other;
  IFsm<Other>& otherFsm = manager.CreateFsm(other, std::make_unique<OtherState>());
  otherFsm.Start<OtherState>();
  // The hook removes the other machine while the manager's update is still under way.
  fsm.GetState<A>()->onUpdate = [this](IFsm<Boss>&) { manager.DestroyFsm<Other>(); };
  fsm.Start<A>();
  manager.Update(0.1f, 0.1f);
  EXPECT_FALSE(manager.HasFsm<Other>());
  EXPECT_EQ(manager.count(), 1);
}

TEST_F(Machines, StateMayDestroyItsOwnMachine) {
  IFsm<Boss>& fsm = Make();
  fsm.GetState<A>()->onUpdate = [this](IFsm<Boss>&) { manager.DestroyFsm<Boss>(); };
  fsm.Start<A>();
  manager.Update(0.1f, 0.1f);
  // The last state's destroy closes the teardown, so finding it at the back shows that nothing was
  // logged after it.
  EXPECT_EQ(boss.log.back(), "C:destroy");
  EXPECT_EQ(manager.count(), 0);
}

TEST_F(Machines, StateMayShutTheManagerDownOrDestroyFromAnEvent) {
  IFsm<Boss>& fsm = Make();
  Other other;
  manager.CreateFsm(other, std::make_unique<OtherState>()).Start<OtherState>();
  fsm.GetState<A>()->onUpdate = [this](IFsm<Boss>&) { manager.Shutdown(); };
  fsm.Start<A>();
  manager.Update(0.1f, 0.1f);
  EXPECT_EQ(manager.count(), 0);

  // A manager that was shut down still takes new machines.
  IFsm<Boss>& again = Make();
  again.Start<A>();
  again.GetState<A>()->SubscribeEvent(
      1, [this](IFsm<Boss>&, const std::any&, const std::any&) { manager.DestroyFsm<Boss>(); });
  again.FireEvent(std::any(), 1);  // the machine goes while its handler runs
  EXPECT_FALSE(manager.HasFsm<Boss>());
  manager.Update(0.1f, 0.1f);
}

TEST_F(Machines, EventsRunInSubscriptionOrder) {
  IFsm<Boss>& fsm = Make();
  fsm.Start<A>();
  std::vector<int> ran;
  A* a = fsm.GetState<A>();
  int first = a->SubscribeEvent(
      5, [&](IFsm<Boss>&, const std::any&, const std::any&) { ran.push_back(1); });
  int second = a->SubscribeEvent(5, [&](IFsm<Boss>&, const std::any&, const std::any& data) {
    // The data argument is optional: the first FireEvent passes none and records 2, the second
    // passes 9, which gives 1, 2, 1, 9.
    ran.push_back(data.has_value() ? std::any_cast<int>(data) : 2);
  });
  fsm.FireEvent(std::any(), 5);
  fsm.FireEvent(std::any(), 5, 9);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 1, 9}));
  a->UnsubscribeEvent(5, first);
  a->UnsubscribeEvent(5, second);
  a->UnsubscribeEvent(6, first);  // unknown id: ignored
  fsm.FireEvent(std::any(), 5);
  EXPECT_EQ(ran.size(), 4u);
}

TEST_F(Machines, MisuseIsLoud) {
  IFsm<Boss>& fsm = Make();
  // Firing an event or changing state needs a current state, and this machine has not been
  // started.
  EXPECT_THROW(fsm.FireEvent(std::any(), 1), std::logic_error);
  EXPECT_THROW(dynamic_cast<Fsm<Boss>&>(fsm).ChangeState<B>(), std::logic_error);
  EXPECT_THROW(fsm.Start<Logged<'Z'>>(), std::logic_error);
  engine::LogCapture log;
  // Unlike the template form above, starting by type id does not throw for an absent state: it
  // logs a message and leaves the machine stopped.
  fsm.Start(typeid(Logged<'Z'>));
  EXPECT_TRUE(log.Contains("FSM State Start is null: ", engine::LogLevel::Message));
  EXPECT_FALSE(fsm.isRunning());
  Boss other;
  // Two states of the same type in one machine are refused.
  EXPECT_THROW(manager.CreateFsm(other, std::make_unique<A>(), std::make_unique<A>()),
               std::logic_error);
}

TEST_F(Machines, ManagerShutdownEmptiesIt) {
  Make().Start<A>();
  manager.Shutdown();
  EXPECT_EQ(manager.count(), 0);
  EXPECT_TRUE(manager.GetAllFsms().empty());
}

}  // namespace
