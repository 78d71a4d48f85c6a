// The screens' one way outside the game: handed over once, loud when missing, forgotten
// by the reset between tests; web addresses other than http and https never leave.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/core/Singleton.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/core/ui/ScreenOutside.h"

namespace {

// Stands in for the platform side and keeps what it was asked, so tests can see which calls got
// through.
class FakeOutside : public ScreenOutside {
 public:
  bool IsVideoLoaded(const std::string& tag) const override { return tag == "loaded"; }
  // Answers at once with a reward, so the caller's callback has already run when ShowVideo
  // returns.
  void ShowVideo(const std::string& tag, std::function<void(bool)> onComplete) override {
    shown.push_back(tag);
    onComplete(true);
  }
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> shown;
  std::vector<std::string> opened;
};

class Outside : public testing::Test {
 protected:
  Outside() { Singletons::ResetAll(); }
  // Runs before the members are destroyed, so the port lets go of fake while it still exists.
  ~Outside() override { Singletons::ResetAll(); }
  FakeOutside fake;
  engine::LogCapture log;
};

TEST_F(Outside, ScreensReachOnlyTheOneHandedOverAndAResetForgetsIt) {
  // Nothing has been handed over yet, so even a query throws instead of answering false.
  EXPECT_THROW(screenkit::IsVideoLoaded("loaded"), std::logic_error);
  EXPECT_THROW(screenkit::ShowVideo("loaded", [](bool) {}), std::logic_error);

  Port<ScreenOutside>::Use(fake);
  EXPECT_TRUE(screenkit::IsVideoLoaded("loaded"));
  // A false here comes from the fake itself, which shows the tag is passed through and the answer
  // is not fixed.
  EXPECT_FALSE(screenkit::IsVideoLoaded("other"));
  bool paid = false;
  screenkit::ShowVideo("speedup", [&](bool rewarded) { paid = rewarded; });
  EXPECT_TRUE(paid);
  EXPECT_EQ(fake.shown, std::vector<std::string>{"speedup"});

  Singletons::ResetAll();
  // Asks the port directly: after the reset it must be empty again, although fake is still alive.
  EXPECT_THROW(Port<ScreenOutside>::Get(), std::logic_error) << "a fake of an ended test is gone";
}

struct UrlCase {
  const char* url;
  bool opens;
};
// GoogleTest picks this up by name and prints the address in a failing case instead of the
// struct's raw bytes.
void PrintTo(const UrlCase& c, std::ostream* os) {
  *os << '"' << c.url << '"';
}

class OpenUrl : public Outside, public testing::WithParamInterface<UrlCase> {};

TEST_P(OpenUrl, OnlyWebAddressesLeaveTheGame) {
  Port<ScreenOutside>::Use(fake);
  screenkit::OpenUrl(GetParam().url);
  EXPECT_EQ(fake.opened.size(), GetParam().opens ? 1u : 0u);
  // Opening and refusing exclude each other: an address that is not opened must leave an error in
  // the log, and one that is opened must not.
  EXPECT_EQ(log.Contains("refused", engine::LogLevel::Error), !GetParam().opens);
}

// The space before https is refused, so the address is not trimmed first, and an empty one is
// refused with an error as well, not quietly skipped.
INSTANTIATE_TEST_SUITE_P(Addresses, OpenUrl,
                         testing::Values(UrlCase{"https://store.example/app", true},
                                         UrlCase{"http://store.example", true},
                                         UrlCase{"market://details?id=skymerge", false},
                                         UrlCase{"javascript:alert(1)", false},
                                         UrlCase{" https://store.example", false},
                                         UrlCase{"", false}));

}  // namespace
