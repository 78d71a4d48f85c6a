#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/mvc/Notification.h"

namespace engine {
namespace {

enum class NoticeType { SignIn, LuckDraw, Scene };

struct CoinAnim {
  double value = 0;
  int count = 0;
};

TEST(Notification, TypedReadersReturnTheBodyOfItsExactType) {
  int called = 0;
  std::function<void()> callback = [&] { ++called; };
  Notification withCallback("CB", callback);
  withCallback.BodyAs<std::function<void()>>()();
  EXPECT_EQ(called, 1);

  Notification record("COIN_ADD_ANIM", CoinAnim{12.5, 5});
  EXPECT_TRUE(record.BodyIs<CoinAnim>());
  EXPECT_EQ(record.BodyAs<CoinAnim>().count, 5);
  ASSERT_NE(record.BodyIf<CoinAnim>(), nullptr);
  EXPECT_EQ(record.BodyIf<CoinAnim>()->value, 12.5);
  EXPECT_EQ(record.BodyIf<int>(), nullptr);

  Notification array("TIMER_SPEED_UP", std::vector<int>{150, 2});
  EXPECT_EQ(array.BodyAs<std::vector<int>>(), (std::vector<int>{150, 2}));

  Notification notice("NOTICE_SHOW", NoticeType::Scene, "kind");
  EXPECT_EQ(notice.BodyAs<NoticeType>(), NoticeType::Scene);
  EXPECT_EQ(notice.Type(), "kind");

  Notification text("TIP_VIEW_SHOW", "common_noVedio");
  EXPECT_EQ(text.BodyAs<std::string>(), "common_noVedio");

  Notification none("MAIN_LOGIN");
  EXPECT_FALSE(none.HasBody());
  EXPECT_EQ(none.BodyIf<int>(), nullptr);
  EXPECT_EQ(none.Type(), "");
}

TEST(Notification, MisreadBodiesSayWhatTheyHold) {
  Notification diamonds("DIAMOND_UPDATE", -10.0f);
  try {
    (void)diamonds.BodyAs<double>();
    FAIL() << "no throw";
  } catch (const BodyTypeError& error) {
    std::string what = error.what();
    EXPECT_NE(what.find("\"DIAMOND_UPDATE\" carries float, not double"), std::string::npos) << what;
  }
  Notification empty("GAME_SUCCESS");
  EXPECT_THROW((void)empty.BodyAs<bool>(), NullReference);
}

TEST(Notification, BodyOrFallsBackWhenMissingAndWarnsWhenMistyped) {
  LogCapture log;
  EXPECT_TRUE(Notification("GAME_SUCCESS").BodyOr(true));
  EXPECT_FALSE(Notification("GAME_SUCCESS", false).BodyOr(true));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  EXPECT_TRUE(Notification("GAME_SUCCESS", 0).BodyOr(true));
  EXPECT_TRUE(log.Contains("\"GAME_SUCCESS\" carries int, not bool", LogLevel::Warning));
}

struct NumberCase {
  const char* label;
  std::any body;
  std::optional<double> expected;
};

class BodyNumberOf : public testing::TestWithParam<NumberCase> {};

TEST_P(BodyNumberOf, ConvertsAnyArithmeticBody) {
  const NumberCase& c = GetParam();
  Notification note("N", c.body);
  std::optional<double> got = note.BodyNumber<double>();
  ASSERT_EQ(got.has_value(), c.expected.has_value());
  if (got) {
    EXPECT_DOUBLE_EQ(*got, *c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Bodies, BodyNumberOf,
                         testing::Values(NumberCase{"int", 7, 7.0},
                                         NumberCase{"float", -10.0f, -10.0},
                                         NumberCase{"double", 2.5, 2.5},
                                         NumberCase{"long long", 1LL << 40, 1099511627776.0},
                                         NumberCase{"unsigned", 3u, 3.0},
                                         NumberCase{"bool", true, 1.0},
                                         NumberCase{"string", std::string("5"), std::nullopt},
                                         NumberCase{"none", std::any(), std::nullopt}),
                         [](const testing::TestParamInfo<NumberCase>& info) {
                           std::string name = info.param.label;
                           for (char& ch : name) {
                             if (ch == ' ') ch = '_';
                           }
                           return name;
                         });

TEST(Notification, BodyNumberConvertsToTheAskedType) {
  EXPECT_EQ(Notification("N", 2.9f).BodyNumber<int>(), 2);
  EXPECT_EQ(Notification("N", 150).BodyNumber<float>(), 150.0f);
}

}  // namespace
}  // namespace engine
