// The home board at every size a player reaches: each place, with what stands on it, is
// drawn between the top banner and the main screen's buttons, clear of all of them, and a
// tap on the Start button starts a battle whatever the board holds. The 6-, 8- and
// 12-place boards are written as pictures when SKYMERGE_SHOTS names a folder (docs/ holds
// them).
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/FrameDraws.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergePlace.h"
#include "game/economy/MergeSystem.h"
#include "tests/app/BattlePlay.h"

namespace {

struct BoardCase {
  int places;
  int locked;
  const char* picture;  // written as docs/<picture>.png, or none
  int unlockID = 8;     // a level that opens `places` places
};

void PrintTo(const BoardCase& c, std::ostream* os) {
  *os << c.places << " places, " << c.locked << " locked";
}

// Aircraft on every open place, of levels 1 to `top` (8 at most) in turn.
std::string AircraftOn(int open, int top) {
  top = std::min(top, 8);
  std::string rows = "[";
  for (int k = 0; k < open; ++k) {
    if (k > 0) rows += ",";
    rows +=
        R"({"placeIndex":)" + std::to_string(k) + R"(,"id":)" + std::to_string(1 + k % top) + "}";
  }
  return rows + "]";
}

std::string Describe(const engine::Rect& r) {
  return "x " + std::to_string(static_cast<int>(r.x)) + "-" +
         std::to_string(static_cast<int>(r.XMax())) + ", y " +
         std::to_string(static_cast<int>(r.y)) + "-" + std::to_string(static_cast<int>(r.YMax()));
}

class HomeBoard : public battle_play::BattlePlay, public ::testing::WithParamInterface<BoardCase> {
 protected:
  // The box around everything drawn of `object` and its children, in design pixels.
  static engine::Rect DrawnBox(const engine::FrameDraws& frame, const engine::GameObject& object) {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const engine::FrameDraw& draw : frame.Draws()) {
      const engine::GameObject& drawn = draw.Object();
      if (&drawn != &object && !drawn.GetTransform().IsChildOf(object.GetTransform())) continue;
      if (draw.screen.width <= 0 || draw.screen.height <= 0) continue;
      x0 = any ? std::min(x0, draw.screen.x) : draw.screen.x;
      y0 = any ? std::min(y0, draw.screen.y) : draw.screen.y;
      x1 = any ? std::max(x1, draw.screen.XMax()) : draw.screen.XMax();
      y1 = any ? std::max(y1, draw.screen.YMax()) : draw.screen.YMax();
      any = true;
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

TEST_P(HomeBoard, FitsBetweenTheBannerAndTheButtonsAndStartTakesItsTap) {
  const BoardCase& c = GetParam();
  Boot({.unlockID = c.unlockID,
        .places = c.places,
        .lockedPlaces = c.locked,
        .aircraft = AircraftOn(c.places - c.locked, c.unlockID)});
  ASSERT_EQ(MergeSystem::Instance().GetAllPlaces().size(), static_cast<std::size_t>(c.places));
  if (const char* dir = std::getenv("SKYMERGE_SHOTS"); dir && c.picture) {
    Screenshot(std::string(dir) + "/" + c.picture + ".png");
  }

  // What the board must keep clear of: the banner and every button of the main screen.
  struct Control {
    const char* path;
    engine::Rect box;
  };
  std::vector<Control> controls;
  UIView* banner = UIViewManager::Instance().GetView("TopBannerView");
  ASSERT_TRUE(banner && banner->Root());
  for (const char* path : {"bar", "eventHandlerStart", "eventHandlerStartGoldLevel",
                           "eventHandlerScene", "btnBuy", "btnShop", "btnSpeed", "btnVip",
                           "btnLuckyDraw", "btnSelect", "btnChange", "btnStorage", "levels"}) {
    engine::GameObject* object = std::string(path) == "bar"
                                     ? engine::FindChild(*banner->Root(), path)
                                     : engine::FindObject(path);
    ASSERT_NE(object, nullptr) << path;
    auto* rect = dynamic_cast<engine::RectTransform*>(&object->GetTransform());
    ASSERT_NE(rect, nullptr) << path;
    controls.push_back({path, rect->ScreenRect()});
  }

  const engine::FrameDraws frame = engine::FrameDraws::Build();
  for (MergePlace* place : MergeSystem::Instance().GetAllPlaces()) {
    const engine::Rect box = DrawnBox(frame, place->GetGameObject());
    ASSERT_GT(box.width, 0) << "place " << place->index << " is drawn";
    EXPECT_TRUE(box.x >= 0 && box.XMax() <= 1080 && box.y >= 0 && box.YMax() <= 1920)
        << "place " << place->index << " (" << Describe(box) << ") is on screen";
    for (const Control& control : controls) {
      EXPECT_FALSE(box.Overlaps(control.box))
          << "place " << place->index << " (" << Describe(box) << ") covers " << control.path
          << " (" << Describe(control.box) << ")";
    }
  }

  TapObject("eventHandlerStart");
  EXPECT_TRUE(StepUntil({"intro", "running"}, 1)) << "the tap on Start started no battle";
}

// Each size at a level that opens it: levels 4, 6, ..., 14 each open a place.
INSTANTIATE_TEST_SUITE_P(
    Sizes, HomeBoard,
    ::testing::Values(BoardCase{6, 2, nullptr, 3}, BoardCase{6, 0, "home_board_6", 3},
                      BoardCase{7, 2, nullptr, 4}, BoardCase{8, 2, nullptr, 6},
                      BoardCase{8, 0, "home_board_8", 6}, BoardCase{9, 2, nullptr, 8},
                      BoardCase{10, 2, nullptr, 10}, BoardCase{11, 2, nullptr, 12},
                      BoardCase{12, 2, nullptr, 14}, BoardCase{12, 0, "home_board_12", 14}));

}  // namespace
