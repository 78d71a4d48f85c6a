// Every screen in its main states, in English, simplified and traditional Chinese: each
// visible text fits, shows no placeholder, reads in its language with its separators,
// and stands out from what is drawn behind it. The looks carousel draws its pages only
// inside its panel.
//
// The contact sheets under docs/ come from the disabled test at the bottom (see
// tools/contact_sheets.sh).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/base/Clock.h"
#include "engine/render/PalettePng.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SdlGraphics.h"
#include "engine/render/TextMesh.h"
#include "engine/render/UiPass.h"
#include "engine/render/WindowLoop.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameTypes.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/popups/SelectView.h"
#include "game/economy/popups/SelectViewComonent.h"
#include "tests/game/screens/ScreenCheck.h"
#include "tests/game/screens/ScreenTour.h"

namespace screen_check {
namespace {

TEST(TextRules, PlaceholdersAreFound) {
  const std::pair<const char*, bool> cases[] = {{"Earnings +{0}%", true},
                                                {"{1:d2}", true},
                                                {"%d coins", true},
                                                {"Level 3", false},
                                                {"100%", false},
                                                {"50% off", false},
                                                {"需要修改对应配置表的飞机名字", true},
                                                {"<color=#zz>5</color>", true},
                                                {"Line one\\nline two", true}};
  for (const auto& [text, found] : cases) EXPECT_EQ(!FindPlaceholder(text).empty(), found) << text;
}

TEST(TextRules, SeparatorsOfEachLanguage) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"While you were away you earned1h6min", "en", false},
      {"Away for 1h6min，", "en", false},
      {"Watch a video for more speed-up time150Speed-up time", "en", false},
      {"Earnings +10%+10%", "en", false},
      {"Free spins0/3", "en", false},
      {"Offline earnings up to", "en", false},
      {"Free spins: 0/3", "en", true},
      {"Away for 01:06:00", "en", true},
      {"x2 earnings", "en", true},
      {"免费次数：0/3", "cn", true},
      {"免费次数:0/3", "cn", false},
      {"免费次数：0/3", "tc", false},
      {"免費次數：0/3", "tc", true},
      {"免費次數：0/3", "cn", false},
      {"Free spins", "cn", false},
      {"VIP3", "cn", true},
      {"VIP MAX", "cn", false},
      {"OFF", "tc", false},
      {"ON", "cn", false},
      {"Lv.12", "tc", true},
      {"离线收益上限：", "cn", false},
      {"加速 100%", "cn", false},
      {"00:59:59后 免费次数+1", "cn", false},
      {"收益x5，持续60秒", "cn", true}};
  for (const auto& [text, language, good] : cases) {
    EXPECT_EQ(FindLanguageProblem(text, language).empty(), good) << language << ": " << text;
  }
}

TEST(TextRules, ContrastRatios) {
  using engine::Color;
  EXPECT_NEAR(ContrastRatio(Color::White(), Color::Black()), 21.0f, 0.01f);
  EXPECT_NEAR(ContrastRatio(Color::White(), Color::White()), 1.0f, 0.01f);
  // White on a near-white bar, grey on a grey dimming: both unreadable.
  EXPECT_LT(ContrastRatio(Color::White(), Color::FromHex(0xe8e8e8)), 1.3f);
  const Color dim = Color(0, 0, 0, 0.6f);
  EXPECT_LT(ContrastRatio(Over(dim, Color::White()), Over(dim, Color::FromHex(0xe8e8e8))), 1.3f);
  EXPECT_TRUE(IsLargeText(80, false));
  EXPECT_FALSE(IsLargeText(40, true));
}

// A block's hit points wider than the block are reported; drawn to fit, they are not.
TEST(WorldTexts, NumbersWiderThanTheirBlockAreReported) {
  engine::testing::TestApp app;
  // A numbered block as the block layouts build it: its sprite, and the number beside it.
  const nlohmann::json tree = nlohmann::json::parse(R"({"name": "block", "children": [
      {"name": "sprite", "components": [{"type": "SpriteRenderer",
        "sprite": "Sprite/sprite_game/cube_common_1", "size": [2.13, 2.13]}]},
      {"name": "text", "components": [{"type": "TextMesh", "fontSize": 0.8, "maxWidth": 1.8}]}]})");
  engine::GameObject* cube = engine::LayoutLoader::Instantiate(
      app.GetScene(), tree, nullptr, "block", engine::LayoutRegistry::Shared());
  ASSERT_NE(cube, nullptr);
  auto* text = engine::FindChild(*cube, "text")->GetComponent<engine::TextMesh>();
  text->SetText("582.5K");
  EXPECT_TRUE(CheckWorldTexts(app.GetScene(), "block", "en").empty());
  text->SetMaxWidth(0);
  const std::vector<TextProblem> found = CheckWorldTexts(app.GetScene(), "block", "en");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text, "582.5K");
  EXPECT_NE(found[0].problem.find("wider than its"), std::string::npos) << found[0].problem;
}

std::string Report(const std::vector<TextProblem>& problems) {
  std::ostringstream out;
  for (const TextProblem& p : problems) {
    out << "  [" << p.screen << "] " << p.path << ": \"" << p.text << "\": " << p.problem << "\n";
  }
  return out.str();
}

class EveryScreen : public ::testing::TestWithParam<std::string> {};

// "en", or "en_novideo": no rewarded video loads, the reward buttons wait.
TEST_P(EveryScreen, EveryTextReadsRight) {
  const std::string language = GetParam().substr(0, 2);
  const bool videos = GetParam().find("novideo") == std::string::npos;
  ScreenTour tour(language, videos);
  std::vector<TextProblem> problems;
  std::set<std::tuple<std::string, std::string, std::string>> seen;
  int stops = 0;
  tour.Run([&](const TourStop& stop) {
    ++stops;
    std::vector<TextProblem> found =
        CheckTexts(tour.App().GetScene(), tour.Roots(stop.views), stop.label, language);
    for (TextProblem& p : CheckWorldTexts(tour.App().GetScene(), stop.label, language)) {
      found.push_back(std::move(p));
    }
    for (TextProblem& p : found) {
      // The top banner shows over many screens: report each fault once.
      if (seen.insert({p.path, p.text, p.problem}).second) problems.push_back(std::move(p));
    }
  });
  EXPECT_GE(stops, 40);
  // Every screen of the program's list (skymerge::RegisterScreens) was on the tour, and
  // the tour saw no other.
  std::vector<std::string> visited = tour.VisitedViews();
  EXPECT_EQ(visited.size(), UIViewManager::Instance().ViewCount());
  for (const std::string& name : visited)
    EXPECT_NE(UIViewManager::Instance().GetView(name), nullptr) << name;
  EXPECT_EQ(UIViewManager::Instance().ViewCount(), 29u);
  for (const engine::LogEntry& entry : tour.App().Log().Entries()) {
    EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
  }
  EXPECT_TRUE(problems.empty()) << problems.size() << " texts do not read right (" << language
                                << "):\n"
                                << Report(problems);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen,
                         ::testing::Values("en", "cn", "tc", "en_novideo", "cn_novideo",
                                           "tc_novideo"),
                         [](const auto& info) { return info.param; });

// --- Texts built from parts, word for word ----------------------------------------------

struct Composed {
  std::string offline, speedUp, freeSpins, vipEarnings, vipVideos, vipOffline;
};

const engine::Text* TextNamed(const engine::GameObject& root, const std::string& name) {
  if (root.Name() == name) return root.GetComponent<engine::Text>();
  for (int i = 0; i < root.ChildObjectCount(); ++i) {
    if (const engine::Text* found = TextNamed(root.ChildObject(i), name)) return found;
  }
  return nullptr;
}

class ComposedTexts : public ::testing::TestWithParam<std::string> {
 protected:
  std::string Shown(const std::string& view, const std::string& text) {
    const UIView* v = UIViewManager::Instance().GetView(view);
    const engine::Text* t = v && v->Root() ? TextNamed(*v->Root(), text) : nullptr;
    return t ? engine::StripRichText(t->GetText()) : "<no " + view + "/" + text + ">";
  }
};

TEST_P(ComposedTexts, ReadAsSentencesOfTheirLanguage) {
  const std::map<std::string, Composed> expected = {
      {"en",
       {"You were away for 1h 6min, and your aircraft kept earning",
        "Each purchase adds 150 seconds of speed-up, kept while you are away", "Free spins: 3/3",
        "Earnings +0%", "Videos to the next level: 1", "Offline earnings up to 180min"}},
      {"cn",
       {"你离开了1小时6分钟，飞机一直在为你赚钱", "每次购买增加150秒加速时间，离线时也会保留",
        "免费次数：3/3", "收益加成+0%", "再观看1个视频即可升级", "离线收益上限180分钟"}},
      {"tc",
       {"你離開了1小時6分鐘，飛機一直在為你賺錢", "每次購買增加150秒加速時間，離線時也會保留",
        "免費次數：3/3", "收益加成+0%", "再觀看1部影片即可升級", "離線收益上限180分鐘"}}};
  const Composed& want = expected.at(GetParam());
  ScreenTour tour(GetParam());
  engine::testing::TestApp& app = tour.App();
  UIViewManager& views = UIViewManager::Instance();
  // 1 h 6 min away: the return opens the offline popup.
  app.App().Pause();
  engine::Clock::Advance(3960);
  app.App().Resume();
  app.StepSeconds(1.0f);
  EXPECT_EQ(Shown("OfflineView", "txtOffline"), want.offline);
  views.HideViewNamed("OfflineView");
  for (const auto& [view, note] :
       {std::pair<std::string, std::string>{"SpeedUpView", "SPEEDUP_VIEW_INIT"},
        {"LuckDrawView", "LUCK_DRAW_VIEW_INIT"},
        {"VipView", "VIP_VIEW_INIT"}}) {
    views.ShowViewNamed(view, nullptr);
    ApplicationFacade::Instance().SendNotification(note);
    app.StepSeconds(0.6f);
  }
  EXPECT_EQ(Shown("SpeedUpView", "txtContent2"), want.speedUp);
  EXPECT_EQ(Shown("LuckDrawView", "txtFreeTip"), want.freeSpins);
  EXPECT_EQ(Shown("VipView", "txtEarningGold"), want.vipEarnings);
  EXPECT_EQ(Shown("VipView", "txtVedioDetail"), want.vipVideos);
  // Level 0 has no VIP cap of its own: the offline check's base cap of 3 h applies.
  EXPECT_EQ(Shown("VipView", "txtEarningOffline"), want.vipOffline);
}

INSTANTIATE_TEST_SUITE_P(Languages, ComposedTexts, ::testing::Values("en", "cn", "tc"),
                         [](const auto& info) { return info.param; });

// The pause screen's switches: each knob sits inside its track, no taller than it.
TEST(PauseScreen, SwitchKnobsFitTheirTrack) {
  ScreenTour tour("en");
  ApplicationFacade::Instance().SendNotification("GAME_START", LevelType::Level);
  tour.App().StepSeconds(1.0f);
  ApplicationFacade::Instance().SendNotification("GAME_PAUSE");
  tour.App().Step(2);
  const UIView* pause = UIViewManager::Instance().GetView("PauseView");
  ASSERT_TRUE(pause && pause->Root());
  for (const char* button : {"panel/btnSound", "panel/btnShake"}) {
    const engine::GameObject* track =
        engine::FindChild(*pause->Root(), std::string(button) + "/slider");
    const engine::GameObject* knob =
        engine::FindChild(*pause->Root(), std::string(button) + "/slider/handle");
    ASSERT_TRUE(track && knob) << button;
    const engine::Rect t = engine::RectTransform::Of(*track)->ScreenRect();
    const engine::Rect k = engine::RectTransform::Of(*knob)->ScreenRect();
    EXPECT_LE(k.height, t.height) << button;
    EXPECT_GE(k.y, t.y - 0.5f) << button;
    EXPECT_LE(k.YMax(), t.YMax() + 0.5f) << button;
    EXPECT_LT(k.width, t.width / 2) << button;
  }
}

// --- The looks carousel inside its panel -----------------------------------------------

// The orange edge of Sprite/sprite_ui/panel (tools/sprites), in design pixels.
constexpr float kPanelEdge = 8;

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
}

bool Inside(const engine::Rect& part, const engine::Rect& whole) {
  constexpr float e = 0.01f;
  return part.x >= whole.x - e && part.y >= whole.y - e && part.XMax() <= whole.XMax() + e &&
         part.YMax() <= whole.YMax() + e;
}

std::string Describe(const engine::Rect& r) {
  std::ostringstream out;
  out << "x " << r.x << ".." << r.XMax() << ", y " << r.y << ".." << r.YMax();
  return out.str();
}

// What the UI pass lets through of each image it draws: its quad cut by the clip it set.
class ShownImages : public engine::RecordingGraphics {
 public:
  std::vector<engine::Rect> shown;

  void SetClip(const engine::Rect* clip) override {
    clip_ = clip ? std::optional<engine::Rect>(*clip) : std::nullopt;
  }
  void DrawImage(const engine::ImageDraw& image) override {
    RecordingGraphics::DrawImage(image);
    engine::Rect area{image.center.x - image.size.x / 2, image.center.y - image.size.y / 2,
                      image.size.x, image.size.y};
    shown.push_back(clip_ ? Intersect(area, *clip_) : area);
  }

 private:
  std::optional<engine::Rect> clip_;
};

const engine::GameObject* ObjectNamed(const engine::GameObject& root, const std::string& name) {
  if (root.Name() == name) return &root;
  for (int i = 0; i < root.ChildObjectCount(); ++i) {
    if (const engine::GameObject* found = ObjectNamed(root.ChildObject(i), name)) return found;
  }
  return nullptr;
}

engine::Rect ScreenRectOf(const engine::GameObject& object) {
  return engine::RectTransform::Of(object)->ScreenRect();
}

// The carousel's page `centred` (aircraft level; 0: the last) in the middle, then the
// finger held `heldPages` of a page further on (negative: back) in the middle of a swipe.
struct LooksCase {
  const char* name;
  int centred;
  float heldPages;
};

void PrintTo(const LooksCase& c, std::ostream* out) {
  *out << c.name;
}

class LooksCarousel : public ::testing::TestWithParam<LooksCase> {};

// The pages beside the middle one reach the panel's sides (aircraft 5 and 7 beside 6):
// every page is drawn only inside the panel's orange edge, which stays whole beside
// them, and nothing of a page shows outside the panel.
TEST_P(LooksCarousel, PagesStayInsideThePanel) {
  const LooksCase& c = GetParam();
  ScreenTour tour("en");
  engine::testing::TestApp& app = tour.App();
  // Opened as the player does, with the home screen's button (on the aircraft in use, 12).
  const UIView* home = UIViewManager::Instance().GetView("MainView");
  ASSERT_TRUE(home && home->Root());
  const engine::GameObject* button = ObjectNamed(*home->Root(), "btnSelect");
  ASSERT_NE(button, nullptr);
  app.Tap(ScreenRectOf(*button).Center());
  app.StepSeconds(0.6f);
  auto* view = UIViewManager::Instance().GetView<SelectView>();
  ASSERT_TRUE(view && view->IsShow() && view->Root());
  UICenterOnChild& carousel = *view->component->CenterOnChild;
  const engine::GameObject* panel = engine::FindChild(*view->Root(), "panel");
  engine::GameObject* grid = engine::FindChild(*view->Root(), "panel/carousel/grid");
  ASSERT_TRUE(panel && grid);
  const engine::Rect band = ScreenRectOf(*engine::FindChild(*view->Root(), "panel/carousel"));
  const engine::Vector2 middle = band.Center();
  const int pages = int(view->itemComponents.size());
  const int centred = c.centred > 0 ? c.centred : pages;

  // Swiped a page (a cell's width) at a time, as a finger does, to the page asked for.
  constexpr float kPage = 500;
  for (int swipes = 0; carousel.GetCurrentPageIndex() != centred - 1 && swipes < 60; ++swipes) {
    const float way = carousel.GetCurrentPageIndex() < centred - 1 ? 1.0f : -1.0f;
    app.Drag(middle + engine::Vector2{way * kPage / 2, 0},
             middle - engine::Vector2{way * kPage / 2, 0}, 0.3f);
    app.StepSeconds(0.5f);
  }
  ASSERT_EQ(carousel.GetCurrentPageIndex(), centred - 1);
  app.StepSeconds(1.5f);
  if (c.heldPages != 0) {
    app.Down(middle);
    app.Step();
    for (int i = 1; i <= 20; ++i) {
      app.Move(middle - engine::Vector2{c.heldPages * kPage * float(i) / 20, 0});
      app.Step();
    }
  }

  const engine::Rect outer = ScreenRectOf(*panel);
  const engine::Rect inner{outer.x + kPanelEdge, outer.y + kPanelEdge, outer.width - 2 * kPanelEdge,
                           outer.height - 2 * kPanelEdge};
  const std::string centredCell = "item_" + std::to_string(centred);

  // The draw list through the UI pass: each picture and lock of a page, cut by its clip.
  std::map<std::string, engine::Rect> shownOfCell;  // the union of what each cell shows
  for (const engine::CanvasDrawList& list : engine::CollectDrawList(app.GetScene())) {
    for (const engine::UiDrawItem& item : list.items) {
      const engine::Transform& at = item.graphic->GetTransform();
      if (!at.IsChildOf(grid->GetTransform())) continue;
      ShownImages pass;
      engine::DrawUiItem(list, item, pass);
      const std::string cell = at.Parent()->GetGameObject().Name();
      for (const engine::Rect& shown : pass.shown) {
        if (shown.width <= 0 || shown.height <= 0) continue;
        EXPECT_TRUE(Inside(shown, inner))
            << cell << "/" << at.GetGameObject().Name() << " shows " << Describe(shown)
            << " outside the panel's inside " << Describe(inner);
        auto [all, first] = shownOfCell.try_emplace(cell, shown);
        if (!first) all->second = Union(all->second, shown);
      }
    }
  }
  // Not a check of nothing: the middle page is drawn, where the finger left it (a page at
  // an end moves no further), with the pages beside it; held, the one it is dragged to.
  ASSERT_TRUE(shownOfCell.count(centredCell)) << centredCell << " is not drawn";
  const bool still = c.heldPages == 0 || (centred == 1 && c.heldPages < 0) ||
                     (centred == pages && c.heldPages > 0);
  const float moved = still ? 0 : -c.heldPages * kPage;
  EXPECT_NEAR(shownOfCell[centredCell].Center().x, inner.Center().x + moved, 1.0f);
  std::vector<int> beside = {centred - 1, centred + 1};
  if (!still) beside = {centred + (c.heldPages > 0 ? 1 : -1)};
  for (int page : beside) {
    if (page < 1 || page > pages) continue;
    EXPECT_TRUE(shownOfCell.count("item_" + std::to_string(page))) << page << " not shown";
  }

  // The pixels, at the window's size and the headless screenshot's: hiding the pages
  // changes none outside the panel's inside, and its edge keeps its colour beside them.
  engine::RenderWorld& world = app.App().GetRenderWorld();
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const float scale = float(w) / 1080;
    auto draw = [&] {
      auto graphics = engine::SdlGraphics::CreateOffscreen(w, h);
      world.Draw(*graphics);
      return graphics->Capture();
    };
    const engine::PixelImage shown = draw();
    grid->SetActive(false);
    const engine::PixelImage bare = draw();
    grid->SetActive(true);
    ASSERT_EQ(shown.rgba.size(), std::size_t(w) * std::size_t(h) * 4);
    ASSERT_EQ(bare.rgba.size(), shown.rgba.size());
    const int x0 = int(std::floor(inner.x * scale)), x1 = int(std::ceil(inner.XMax() * scale));
    const int y0 = int(std::floor(inner.y * scale)), y1 = int(std::ceil(inner.YMax() * scale));
    long changedInside = 0, changedOutside = 0;
    std::optional<std::pair<int, int>> firstOutside;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::size_t at = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
        if (std::equal(&shown.rgba[at], &shown.rgba[at] + 4, &bare.rgba[at])) continue;
        if (x >= x0 && x < x1 && y >= y0 && y < y1) {
          ++changedInside;
        } else if (++changedOutside == 1) {
          firstOutside = {x, y};
        }
      }
    }
    EXPECT_GT(changedInside, 0);
    EXPECT_EQ(changedOutside, 0) << "pages drawn outside the panel, first at x "
                                 << firstOutside->first << ", y " << firstOutside->second;
    // The edge's inner pixel columns through the carousel's rows, against the same
    // columns at the panel's middle, where nothing covers the edge.
    const int edgeRow = int(outer.Center().y * scale);
    for (int x : {int(std::floor(outer.x * scale)) + 1, int(std::ceil(inner.XMax() * scale)) + 1}) {
      const engine::Color edge = shown.At(x, edgeRow);
      int wrong = 0;
      for (int y = int(band.y * scale); y < int(band.YMax() * scale); ++y) {
        if (!(shown.At(x, y) == edge)) ++wrong;
      }
      EXPECT_EQ(wrong, 0) << "rows of the edge's column " << x << " not its colour";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, LooksCarousel,
                         ::testing::Values(LooksCase{"First", 1, 0},
                                           LooksCase{"FirstPulledBack", 1, -0.5f},
                                           LooksCase{"SixBetweenFiveAndSeven", 6, 0},
                                           LooksCase{"SixHalfWayToSeven", 6, 0.5f},
                                           LooksCase{"Last", 0, 0},
                                           LooksCase{"LastPulledOn", 0, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Contact sheets ---------------------------------------------------------------------

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// A quarter-size copy, each pixel the mean of a 4 x 4 block.
Surface Quarter(SDL_Surface* source) {
  Surface rgba(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  const int w = rgba->w / 4, h = rgba->h / 4;
  Surface out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < 4; ++dy) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + (y * 4 + dy) * rgba->pitch;
        for (int dx = 0; dx < 4; ++dx)
          for (int c = 0; c < 4; ++c) sum[c] += row[(x * 4 + dx) * 4 + c];
      }
      auto* to = static_cast<uint8_t*>(out->pixels) + y * out->pitch + x * 4;
      for (int c = 0; c < 4; ++c) to[c] = uint8_t(sum[c] / 16);
    }
  }
  return out;
}

// Writes docs/screens_<lang>.png: every stop of the tour, a quarter size, with its label.
// Run by tools/contact_sheets.sh; SCREEN_SHEET_KEEP keeps the full-size pictures in
// $TMPDIR/skymerge_sheet.
TEST_P(EveryScreen, DISABLED_ContactSheet) {
  const char* dir = std::getenv("SCREEN_SHEET_DIR");
  ASSERT_NE(dir, nullptr) << "set SCREEN_SHEET_DIR to the folder of the sheets";
  const std::string language = GetParam();
  if (language.size() != 2) GTEST_SKIP() << "one sheet per language";
  const std::filesystem::path work = std::filesystem::temp_directory_path() / "skymerge_sheet";
  std::filesystem::create_directories(work);
  ScreenTour tour(language);
  std::vector<std::pair<std::string, std::string>> shots;  // label, file
  tour.Run([&](const TourStop& stop) {
    const std::string file = (work / (language + std::to_string(shots.size()) + ".png")).string();
    ASSERT_TRUE(engine::SaveScreenshot(tour.App().App().GetRenderWorld(), file));
    shots.push_back({stop.label, file});
  });

  constexpr int kColumns = 8, kCellW = 270, kCellH = 480, kLabel = 34, kGap = 8;
  const int rows = int((shots.size() + kColumns - 1) / kColumns);
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, kColumns * (kCellW + kGap) + kGap,
                                               rows * (kCellH + kLabel + kGap) + kGap, 32,
                                               SDL_PIXELFORMAT_RGBA32),
                SDL_FreeSurface);
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 24, 24, 28, 255));
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(engine::FontMetrics::kFontPath, 17);
  ASSERT_NE(font, nullptr);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const int x = kGap + int(i % kColumns) * (kCellW + kGap);
    const int y = kGap + int(i / kColumns) * (kCellH + kLabel + kGap);
    Surface label(TTF_RenderUTF8_Blended(font, shots[i].first.c_str(), {235, 235, 235, 255}),
                  SDL_FreeSurface);
    SDL_Rect at{x, y + 6, 0, 0};
    if (label) SDL_BlitSurface(label.get(), nullptr, sheet.get(), &at);
    Surface shot(IMG_Load(shots[i].second.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(shot) << shots[i].second;
    Surface small = Quarter(shot.get());
    SDL_Rect to{x, y + kLabel, kCellW, kCellH};
    SDL_BlitSurface(small.get(), nullptr, sheet.get(), &to);
    if (!std::getenv("SCREEN_SHEET_KEEP")) std::filesystem::remove(shots[i].second);
  }
  TTF_CloseFont(font);
  TTF_Quit();
  engine::PixelImage pixels{sheet->w, sheet->h, {}};
  for (int y = 0; y < sheet->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(sheet->pixels) + y * sheet->pitch;
    pixels.rgba.insert(pixels.rgba.end(), row, row + sheet->w * 4);
  }
  const std::string out = std::string(dir) + "/screens_" + language + ".png";
  EXPECT_NE(engine::WritePicture(pixels, out), engine::PictureWrite::Failed) << out;
}

}  // namespace
}  // namespace screen_check
