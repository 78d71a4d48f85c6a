// Every screen in its main states, in English, simplified and traditional Chinese: each
// visible text fits, shows no placeholder, reads in its language with its separators,
// and stands out from what is drawn behind it.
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
#include <set>
#include <sstream>
#include <tuple>

#include "engine/base/Clock.h"
#include "engine/render/PalettePng.h"
#include "engine/render/TextMesh.h"
#include "engine/render/WindowLoop.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameTypes.h"
#include "game/core/ui/UIViewManager.h"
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
