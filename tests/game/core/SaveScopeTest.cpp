// SaveScope: one durable save at the end of the outermost scope, however deep the scopes
// of the parts nest; none when the step is left by an exception.
#include "game/core/SaveScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

namespace {

class SaveScopes : public testing::Test {
 protected:
  SaveScopes() {
    auto store = std::make_unique<engine::MemoryStore>();
    store_ = store.get();
    engine::KeyValueStore::SetShared(std::move(store));
  }
  ~SaveScopes() override {
    engine::KeyValueStore::SetShared(std::make_unique<engine::MemoryStore>());
  }
  int Saves() const { return store_->SaveCount(); }

  // A part that saves on its own when called alone.
  static void Part(engine::KeyValueStore& store, const char* key) {
    SaveScope scope;
    store.SetInt(key, 1);
  }

  engine::MemoryStore* store_ = nullptr;
  engine::LogCapture log;
};

TEST_F(SaveScopes, APartAloneSavesAtItsEnd) {
  Part(*store_, "a");
  EXPECT_EQ(Saves(), 1);
  EXPECT_FALSE(SaveScope::IsOpen());
}

TEST_F(SaveScopes, NestedPartsSaveOnceWhenTheOutermostEnds) {
  {
    SaveScope step;
    Part(*store_, "a");
    {
      SaveScope inner;
      Part(*store_, "b");
      Part(*store_, "c");
    }
    EXPECT_EQ(Saves(), 0) << "nothing durable before the step ends";
    EXPECT_TRUE(SaveScope::IsOpen());
  }
  EXPECT_EQ(Saves(), 1);
  EXPECT_FALSE(SaveScope::IsOpen());
  Part(*store_, "d");
  EXPECT_EQ(Saves(), 2) << "the next step saves again";
}

TEST_F(SaveScopes, AStepLeftByAnExceptionIsNotSavedAndTheNextStepStillIs) {
  EXPECT_THROW(
      {
        SaveScope step;
        Part(*store_, "paid");
        throw std::runtime_error("place lost");
      },
      std::runtime_error);
  EXPECT_EQ(Saves(), 0);
  EXPECT_FALSE(SaveScope::IsOpen());
  EXPECT_TRUE(log.Contains("exception", engine::LogLevel::Error));
  EXPECT_EQ(store_->GetInt("paid", 0), 1) << "the write stays in memory for a later save";
  Part(*store_, "next");
  EXPECT_EQ(Saves(), 1);
}

TEST_F(SaveScopes, AnExceptionCaughtInsideTheStepLeavesItsSaveToTheOutermost) {
  {
    SaveScope step;
    try {
      SaveScope inner;
      throw std::runtime_error("inner");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Saves(), 0);
  }
  EXPECT_EQ(Saves(), 1);
}

TEST_F(SaveScopes, AScopeOpenedWhileUnwindingStillSaves) {
  // A destructor that runs during unwinding and saves on its own.
  struct SavesOnUnwind {
    ~SavesOnUnwind() { SaveScope scope; }
  };
  EXPECT_THROW(
      {
        SavesOnUnwind guard;
        throw std::runtime_error("x");
      },
      std::runtime_error);
  EXPECT_EQ(Saves(), 1);
}

}  // namespace
