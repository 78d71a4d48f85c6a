// The singleton registry: instances go newest class first, joined holders before them, and
// one call resets them all.
#include "game/core/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Older : public Singleton<Older> {
 public:
  ~Older() { Journal().push_back("~Older"); }
  int value = 0;
};

class Newer : public Singleton<Newer> {
 public:
  ~Newer() { Journal().push_back("~Newer"); }
};

// Made only after Toucher, so dropped before it; Toucher's destructor makes it again.
class Touched : public Singleton<Touched> {
 public:
  ~Touched() { Journal().push_back("~Touched"); }
};

class Toucher : public Singleton<Toucher> {
 public:
  ~Toucher() {
    Journal().push_back("~Toucher");
    Touched::Instance();
  }
};

// Process-wide state that is not an instance: it joins on first use.
struct Hooks {
  static int& Count() {
    [[maybe_unused]] static const bool joined = Singletons::Join(&ResetForTests);
    static int count = 0;
    return count;
  }
  static void ResetForTests() {
    Journal().push_back("Hooks reset with Older " +
                        std::string(Older::HasInstance() ? "alive" : "gone"));
    Count() = 0;
  }
};

class Registry : public testing::Test {
 protected:
  Registry() {
    Singletons::ResetAll();
    Journal().clear();
  }
  ~Registry() override { Singletons::ResetAll(); }
};

TEST_F(Registry, ShutdownDropsInstancesNewestFirst) {
  Older::Instance();
  Newer::Instance();
  Singletons::ShutdownAll();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"~Newer", "~Older"}));
  EXPECT_FALSE(Older::HasInstance());
  EXPECT_FALSE(Newer::HasInstance());
}

TEST_F(Registry, AnInstanceRemadeDuringShutdownIsDroppedToo) {
  Toucher::Instance();
  Touched::Instance();
  Singletons::ShutdownAll();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"~Touched", "~Toucher", "~Touched"}));
  EXPECT_FALSE(Touched::HasInstance());
}

TEST_F(Registry, ResetAllResetsJoinedHoldersBeforeTheInstances) {
  Older::Instance().value = 5;
  Hooks::Count() = 3;
  Hooks::Count() = 4;  // joins once, however often it is used
  Singletons::ResetAll();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Hooks reset with Older alive", "~Older"}));
  EXPECT_EQ(Hooks::Count(), 0);
  EXPECT_EQ(Older::Instance().value, 0) << "a fresh instance after the reset";
}

}  // namespace
