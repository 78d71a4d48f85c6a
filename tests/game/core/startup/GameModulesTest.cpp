// Running the folders' modules: hub installs and start-up steps by their order numbers
// across folders, saves in list order, screens by their places (two in one place throw
// before any is built), and the snapshot sections.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/StateSnapshot.h"
#include "game/core/GameModule.h"
#include "game/core/startup/GameModules.h"
#include "game/core/ui/UIView.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

// One list shared by the step functions and the views below. It lives as long as the program, so
// each check clears it before the part it measures.
std::vector<std::string>& Ran() {
  static std::vector<std::string> ran;
  return ran;
}

// Gives every name its own plain function, so a module can hold its address as a step and running
// it leaves the name in Ran().
template <const char* Name>
void Record() {
  Ran().push_back(Name);
}

// Named arrays are needed because a string literal cannot be a template argument.
constexpr char kA0[] = "a0", kA1[] = "a1", kB0[] = "b0", kB1[] = "b1", kSaveA[] = "save a",
               kSaveB[] = "save b";

// A and B interleave their numbers, each listing them out of order.
const GameModule kA{.folder = "a",
                    .install = {{20, &Record<kA1>}, {5, &Record<kA0>}},
                    .start = {{30, &Record<kA1>}},
                    .save = &Record<kSaveA>};
// Merged with A, the installs sort to 5, 10, 20, giving a0, b0, a1, and the starts to 10, 30, 40,
// giving b0, a1, b1.
const GameModule kB{.folder = "b",
                    .install = {{10, &Record<kB0>}},
                    .start = {{40, &Record<kB1>}, {10, &Record<kB0>}},
                    .save = &Record<kSaveB>};

TEST(GameModules, StepsRunByTheirNumbersAcrossFoldersAndSavesInListOrder) {
  struct Case {
    GameModules list;
    std::vector<std::string> installs, starts, saves;
  };
  // Swapping the list changes only the saves: installs and starts follow their numbers, whichever
  // folder comes first.
  const Case cases[] = {
      {{&kA, &kB}, {"a0", "b0", "a1"}, {"b0", "a1", "b1"}, {"save a", "save b"}},
      {{&kB, &kA}, {"a0", "b0", "a1"}, {"b0", "a1", "b1"}, {"save b", "save a"}},
  };
  for (const Case& c : cases) {
    Ran().clear();
    InstallModules(c.list);
    EXPECT_EQ(Ran(), c.installs);
    Ran().clear();
    StartModules(c.list);
    EXPECT_EQ(Ran(), c.starts);
    Ran().clear();
    SaveModules(c.list);
    EXPECT_EQ(Ran(), c.saves);
  }
}

template <const char* Label>
class NamedView : public UIView {
 public:
  // Recording in the constructor shows when a screen is built, not just that it was registered.
  NamedView() { Ran().push_back(Label); }
  void OnLoad(ViewCallback) override {}
};

constexpr char kFirst[] = "first", kSecond[] = "second", kThird[] = "third";

class GameModuleScreens : public screens_test::ScreensFixture {};

TEST_F(GameModuleScreens, BuiltAndRegisteredByPlaceAndTwoInOnePlaceThrowBeforeAny) {
  // The places are split over two modules and listed out of order, so first, second, third can
  // only come from sorting all of them together.
  const GameModule low{
      .screens = {{2, &MakeScreen<NamedView<kThird>>}, {0, &MakeScreen<NamedView<kFirst>>}}};
  const GameModule high{.screens = {{1, &MakeScreen<NamedView<kSecond>>}}};
  Ran().clear();
  RegisterScreens({&low, &high}, Manager());
  EXPECT_EQ(Ran(), (std::vector<std::string>{"first", "second", "third"}));

  // Drops the views registered above, so the second half starts with an empty manager.
  Singletons::ResetAll();
  const GameModule clash{.screens = {{1, &MakeScreen<NamedView<kFirst>>}}};
  Ran().clear();
  EXPECT_THROW(RegisterScreens({&high, &clash}, Manager()), std::logic_error);
  // The clash is found before the first constructor runs; not even the screen from high, listed
  // first, is built.
  EXPECT_TRUE(Ran().empty());
}

TEST(GameModules, SectionsJoinTheSnapshot) {
  // The sections are kept statically, so they are cleared before the test and again after it to
  // keep "one" and "two" out of other snapshots.
  engine::StateSnapshot::ResetForTests();
  const GameModule module{.state = {{"one", [](nlohmann::json& state) { state["one"] = 1; }},
                                    {"two", [](nlohmann::json& state) {
                                       // The nested braces make an object with the key x, not an
                                       // array.
                                       state["two"] = {{"x", 2}};
                                     }}}};
  RegisterModuleState({&module});
  const nlohmann::json state = engine::StateSnapshot::Build();
  EXPECT_EQ(state.at("one"), 1);
  EXPECT_EQ(state.at("two").at("x"), 2);
  engine::StateSnapshot::ResetForTests();
}

}  // namespace
