// The notification hub: its proxies and its 25 command names.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/testing/NotificationRecorder.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/IGoldLevelProxy.h"
#include "game/core/Mediators.h"
#include "game/core/SceneProxy.h"
#include "tests/game/core/FakeCommand.h"

namespace {

using G = GameGlobalData;

class FakeGoldLevelProxy : public engine::Proxy, public IGoldLevelProxy {
 public:
  // The name given to the base is the one the hub looks for. The log is held by reference and must
  // outlive the proxy, which is why TearDown resets the hub while the fixture's log still exists.
  explicit FakeGoldLevelProxy(std::vector<std::string>& log) : Proxy("GoldLevelProxy"), log_(log) {}
  void ResetTimer() override { log_.push_back("ResetTimer"); }
  void TimerPlay() override { log_.push_back("TimerPlay"); }
  bool EnterGoldLevel(bool) override { return false; }

 private:
  std::vector<std::string>& log_;
};

class Hub : public testing::Test {
 protected:
  void SetUp() override {
    G::ResetFields();
    ApplicationFacade::ResetForTests();
  }
  void TearDown() override { ApplicationFacade::ResetForTests(); }

  // The rewards folder's gold-level proxy, stood in for.
  void InstallFakes() {
    ApplicationFacade& hub = ApplicationFacade::Instance();
    hub.RegisterProxy(std::make_unique<FakeGoldLevelProxy>(log));
  }

  std::vector<std::string> log;
};

TEST_F(Hub, IsCreatedOnceWithTheSceneProxyAndNamesTheProxiesLeftToAdd) {
  ApplicationFacade& first = ApplicationFacade::Instance();
  EXPECT_EQ(&ApplicationFacade::Instance(), &first);
  EXPECT_EQ(ApplicationFacade::ProxyNames(),
            (std::vector<std::string>{"LuckDrawProxy", "SceneProxy", "GoldLevelProxy"}));
  EXPECT_FALSE(first.HasProxy("LuckDrawProxy"));
  EXPECT_FALSE(first.HasProxy("GoldLevelProxy"));
  try {
    first.RequireParts();
    ADD_FAILURE() << "the missing proxies were not reported";
  } catch (const std::logic_error& e) {
    // The absent names are joined in the order of ProxyNames; SceneProxy drops out of the three
    // because it is already registered.
    EXPECT_NE(std::string(e.what()).find("no proxy registered as LuckDrawProxy, GoldLevelProxy"),
              std::string::npos)
        << e.what();
  }
  auto* scenes = first.RetrieveProxy<SceneProxy>("SceneProxy");
  // ASSERT ends the test here, since the lines below would follow a null pointer or index an empty
  // list.
  ASSERT_NE(scenes, nullptr);
  ASSERT_FALSE(scenes->dataList.empty());
  for (const auto& row : scenes->dataList) EXPECT_NE(row.Cost, 0);
  EXPECT_EQ(scenes->GetData(scenes->dataList[0].ID).ID, scenes->dataList[0].ID);
  EXPECT_EQ(scenes->GetData(1).ID, 0);  // a free scene is not sold: a row of zeros
}

TEST_F(Hub, ListsTheTwentyFiveCommandNamesAndBindsTheLogin) {
  struct Binding {
    const char* name;
    const char* command;
  };
  // The order of the rows matters: each name is compared with the entry of CommandNames at the
  // same index.
  const std::vector<Binding> table = {{"COIN_OFFLINE_ADD", "Coin"},
                                      {"COIN_OFFLINE_ADD_ANIM", "Coin"},
                                      {"GOLD_UPDATE", "Coin"},
                                      {"GOLD_UPDATE_ANIM", "Coin"},
                                      {"DIAMOND_UPDATE", "Coin"},
                                      {"DIAMOND_UPDATE_ANIM", "Coin"},
                                      {"COIN_ADD_ANIM", "Coin"},
                                      {"PLANE_GIFT_ADD", "Coin"},
                                      {"TEMP_GOLD_ADD", "Coin"},
                                      {"TEMP_DIAMOND_ADD", "Coin"},
                                      {"TEMP_PLANE_GIFT_ADD", "Coin"},
                                      {"TIMER_SPEED_UP", "Timer"},
                                      {"TIMER_SPEED_UP_INT", "Timer"},
                                      {"TIMER_EARNING_RATE_UP", "Timer"},
                                      {"GAME_START", "Game"},
                                      {"GAME_FAIL", "Game"},
                                      {"GAME_CONTINUE", "Game"},
                                      {"GAME_RESULT", "Game"},
                                      {"GAME_MAIN", "Game"},
                                      {"GAME_SUCCESS", "Game"},
                                      {"GAME_PAUSE", "Game"},
                                      {"MAIN_LOGIN", "Login"},
                                      {"MAIN_LOGIN_Background", "Login"},
                                      {"PLANE_GIFT_AIRDROP_INIT", "Login"},
                                      {"Video_Close", "Video"}};
  // Must stop the test on a mismatch, because the loop below indexes CommandNames by the rows of
  // the table.
  ASSERT_EQ(ApplicationFacade::CommandNames().size(), 25u);
  InstallFakes();
  ApplicationFacade& hub = ApplicationFacade::Instance();
  // The hub binds none itself; the folders above bind theirs, here stood in for.
  std::vector<std::string> others;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Adds the command name to the message of a check that fails inside the loop.
    SCOPED_TRACE(table[i].name);
    EXPECT_EQ(ApplicationFacade::CommandNames()[i], table[i].name);
    EXPECT_FALSE(hub.HasCommand(table[i].name));
    others.push_back(table[i].name);
  }
  try {
    hub.RequireParts();
    ADD_FAILURE() << "the missing commands were not reported";
  } catch (const std::logic_error& e) {
    // The comma and space pin the whole name; without them COIN_OFFLINE_ADD_ANIM would match as
    // well.
    EXPECT_NE(std::string(e.what()).find("COIN_OFFLINE_ADD, "), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Video_Close"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("MAIN_LOGIN"), std::string::npos) << e.what();
  }
  std::string ran;
  // One callback serves all the names and notes which one ran. It refers to a local variable, so
  // nothing may be sent through the hub once this test has returned.
  FakeCommand::Bind(hub, others, [&ran](const engine::Notification& n) { ran = n.Name(); });
  // The last gap: SceneProxy came with the hub and GoldLevelProxy from InstallFakes, so a bare
  // proxy with the right name satisfies RequireParts.
  hub.RegisterProxy(std::make_unique<engine::Proxy>("LuckDrawProxy"));
  EXPECT_NO_THROW(hub.RequireParts());
  for (const std::string& name : others) {
    // Cleared before each send, so that a command that does not run cannot pass on an old value.
    ran.clear();
    hub.SendNotification(name);
    EXPECT_EQ(ran, name);
  }
  // The constant's name and its text differ here and in the two below, so the text is pinned:
  // senders and receivers meet on the string.
  EXPECT_STREQ(Commands::TIMER_SPEED_INIT, "TIMER_SPEED_UP_INT");
  EXPECT_STREQ(Mediators::BG_VIEW_INIT, "BG_INIT");
  EXPECT_STREQ(Mediators::BG_VIEW_CHANGE, "BG_CHANGE");
  EXPECT_EQ(Mediators::All.size(), 66u);
}

TEST_F(Hub, NamesWithoutACommandDoNothing) {
  // Created before the hub is first used, so it also catches what building the hub might log.
  engine::LogCapture capture;
  ApplicationFacade::Instance().SendNotification(Commands::GOLD_UPDATE, 10.0);
  ApplicationFacade::Instance().SendNotification(Commands::GAME_START, LevelType::Gold);
  // A name with no command bound is not an error, whatever payload it carries: nothing is thrown
  // and nothing logged.
  EXPECT_TRUE(capture.Entries().empty());
}

}  // namespace
