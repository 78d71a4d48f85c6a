/*
 * Follows text from markup to placed lines: ParseRichText splits a string into styled runs, and
 * LayoutText breaks those runs into lines inside a box using font metrics. UTF-8 decoding and tag
 * stripping are checked on their own. The layout tests use the fallback metric, whose fixed
 * advances let widths be counted by hand; the last test needs the real font and is skipped without
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

const Color kBase = Color::White();
const Color kRed = Color::FromHex(0xff0000);
const Color kGreen = Color::FromHex(0x00ff00);

struct RunCase {
  const char* name;
  const char* text;
  std::vector<RichTextRun> runs;
};

class ParseRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(ParseRuns, SplitsTextIntoStyledRuns) {
  const RunCase& c = GetParam();
  const std::vector<RichTextRun> runs = ParseRichText(c.text, kBase);
  // Must stop the test on a mismatch, because the loop indexes both lists by the same i.
  ASSERT_EQ(runs.size(), c.runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, c.runs[i].text) << "run " << i;
    EXPECT_EQ(runs[i].color, c.runs[i].color) << "run " << i;
    EXPECT_EQ(runs[i].bold, c.runs[i].bold) << "run " << i;
    EXPECT_EQ(runs[i].size, c.runs[i].size) << "run " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tags, ParseRuns,
    ::testing::Values(
        RunCase{"plain", "Gold 100", {{"Gold 100", kBase}}}, RunCase{"empty", "", {}},
        RunCase{"colour",
                "Cost <color=#ff0000>500</color> gold",
                {{"Cost ", kBase}, {"500", kRed}, {" gold", kBase}}},
        RunCase{"alpha", "<color=#00ff0080>x</color>", {{"x", kGreen.WithAlpha(128 / 255.0f)}}},
        RunCase{"nested",
                "<color=#ff0000>a<color=#00ff00>b</color>c</color>d",
                {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kBase}}},
        RunCase{"unclosed", "a<color=#ff0000>b", {{"a", kBase}, {"b", kRed}}},
        RunCase{"badHex", "<color=#ff00>x</color>", {{"<color=#ff00>x</color>", kBase}}},
        RunCase{"strayClose", "a</color>b", {{"a</color>b", kBase}}},
        RunCase{"noEnd", "a<color=#ff0000", {{"a<color=#ff0000", kBase}}},
        RunCase{"lessThan", "1 < 2", {{"1 < 2", kBase}}},
        RunCase{"named", "<color=red>x</color>", {{"x", kRed}}},
        RunCase{"boldAndSize",
                "<b>A</b><size=40>B</size>",
                {{"A", kBase, true}, {"B", kBase, false, false, 40}}},
        RunCase{"mismatchedClose", "<b>a</color>b</b>", {{"a</color>b", kBase, true}}},
        RunCase{"chinese", "<color=#ff0000>金币</color>不足", {{"金币", kRed}, {"不足", kBase}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, StripKeepsWhatThePlayerReads) {
  EXPECT_EQ(StripRichText("Buy <color=#ffcc00>x2</color> now"), "Buy x2 now");
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  const std::string text = "a\xc3\xa9\xe9\x87\x91\xf0\x9f\x98\x80\xff\xe9";
  std::vector<char32_t> decoded;
  // NextCodePoint moves i forward itself, and must do so on bad bytes too or this loop would not
  // end. Here 0xff can never start a character, and the last 0xe9 lacks its two following bytes;
  // each gives one U+FFFD.
  for (std::size_t i = 0; i < text.size();) decoded.push_back(NextCodePoint(text, i));
  EXPECT_EQ(decoded, (std::vector<char32_t>{'a', 0xe9, 0x91d1, 0x1f600, 0xfffd, 0xfffd}));
}

// Fallback metric at size 20: 10 per narrow character, 20 per wide one, lines of 24.
struct WrapCase {
  const char* name;
  const char* text;
  float width;
  std::vector<std::string> lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksLinesAtTheBoxWidth) {
  const WrapCase& c = GetParam();
  TextSettings settings;
  settings.fontSize = 20;
  // The box has no height, so lines must be allowed to run past it or they would be cut.
  settings.vertical = VerticalWrap::Overflow;
  const TextLayout layout = LayoutText(ParseRichText(c.text, kBase), settings, {0, 0, c.width, 0},
                                       FontMetrics::Fallback());
  std::vector<std::string> lines;
  for (const TextLine& line : layout.lines) {
    std::string joined;
    for (const RichTextRun& run : line.runs) joined += run.text;
    lines.push_back(joined);
    // The space at a break belongs to neither line: "abc def" is 70 wide and fits into 75, while
    // with its trailing space it would be 80.
    EXPECT_LE(line.width, c.width + 1e-3f) << joined;
  }
  EXPECT_EQ(lines, c.lines);
  EXPECT_NEAR(layout.size.y, 24.0f * c.lines.size(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Wrapping,
    ::testing::Values(
        WrapCase{"fits", "abc def", 200, {"abc def"}},
        WrapCase{"atSpace", "abc def ghi", 75, {"abc def", "ghi"}},
        WrapCase{"longWordSplits", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        WrapCase{"newline", "ab\ncd", 200, {"ab", "cd"}},
        WrapCase{"cjkBetweenCharacters", "金币不足请充值", 60, {"金币不", "足请充", "值"}},
        WrapCase{"mixed", "Gold 金币", 70, {"Gold 金", "币"}},
        WrapCase{
            "runsSurviveBreaks", "<color=#ff0000>aaa bbb</color> ccc", 40, {"aaa", "bbb", "ccc"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, AlignsLinesAndCutsWhatDoesNotFit) {
  TextSettings settings;
  settings.fontSize = 20;
  settings.alignment = TextAnchor::LowerRight;
  const auto runs = ParseRichText("aa\nbbbb\ncc", kBase);
  const Rect box{-100, -30, 200, 60};  // two lines of 24 fit, the third is cut
  const TextLayout layout = LayoutText(runs, settings, box, FontMetrics::Fallback());
  ASSERT_EQ(layout.lines.size(), 2u);
  // The box ends at x 100, and right alignment sets each line back by its own width, 20 for "aa"
  // and 40 for "bbbb".
  EXPECT_NEAR(layout.lines[0].x, 100 - 20, 1e-3f);
  EXPECT_NEAR(layout.lines[1].x, 100 - 40, 1e-3f);
  EXPECT_NEAR(layout.lines[1].top - layout.lines[1].height, -30, 1e-3f);  // on the bottom

  settings.alignment = TextAnchor::MiddleCenter;
  // With overflow allowed, the third line is kept even though 72 of text exceeds the box height of
  // 60.
  settings.vertical = VerticalWrap::Overflow;
  const TextLayout centred = LayoutText(runs, settings, box, FontMetrics::Fallback());
  ASSERT_EQ(centred.lines.size(), 3u);
  EXPECT_NEAR(centred.lines[0].top, 36, 1e-3f);  // 72 of text centred on 0
  EXPECT_NEAR(centred.lines[1].x, -20, 1e-3f);
}

TEST(TextLayout, ColoursFollowTheRunsOfEachLine) {
  TextSettings settings;
  settings.fontSize = 20;
  const auto runs = ParseRichText("a<color=#ff0000>bc d</color>e", kBase);
  // A width of 30 holds "abc", so the red run "bc d" is split over the break; both parts keep its
  // colour and the space between them is dropped.
  const TextLayout layout = LayoutText(runs, settings, {0, 0, 30, 100}, FontMetrics::Fallback());
  ASSERT_EQ(layout.lines.size(), 2u);
  ASSERT_EQ(layout.lines[0].runs.size(), 2u);
  EXPECT_EQ(layout.lines[0].runs[1].text, "bc");
  EXPECT_EQ(layout.lines[0].runs[1].color, kRed);
  ASSERT_EQ(layout.lines[1].runs.size(), 2u);
  EXPECT_EQ(layout.lines[1].runs[0].text, "d");
  EXPECT_EQ(layout.lines[1].runs[1].color, kBase);
}

TEST(FontMetrics, TheGameFontMeasuresLatinAndChinese) {
  const FontMetrics& font = FontMetrics::Shared();
  if (!font.HasFont()) GTEST_SKIP() << "font not installed";
  EXPECT_GT(font.Width("WWW", 40), font.Width("iii", 40));
  // A string's width is the sum of its advances, and the two Chinese characters share the same
  // advance.
  EXPECT_NEAR(font.Width("金币", 40), 2 * font.Advance(U'金', 40), 1e-3f);
  EXPECT_GT(font.Advance(U'金', 40), font.Advance(U'a', 40));
  // Widths grow in proportion to the font size.
  EXPECT_NEAR(font.Width("ab", 80), 2 * font.Width("ab", 40), 1e-3f);
}

}  // namespace
}  // namespace engine
