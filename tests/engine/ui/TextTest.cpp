// Text: scripts and fallback fonts, missing fonts, wrapping, alignment, UTF-8.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/internal/FontFace.h"
#include "engine/ui/internal/GlyphAtlas.h"
#include "engine/ui/internal/TextLayout.h"
#include "engine/ui/internal/Utf8.h"

namespace uitest {
namespace {

using eng::detail::TextStyle;

// Size and baked pixels are both 40, so one canvas unit is one glyph pixel. Tests that need the
// two to differ overwrite them afterwards.
TextStyle style(glm::vec2 rect, bool wrap = false, eng::TextAnchor a = eng::TextAnchor::UpperLeft) {
  TextStyle s;
  s.fontSize = 40;
  s.pixels = 40;
  s.rectSize = rect;
  s.wrap = wrap;
  s.alignment = a;
  return s;
}

struct ScriptCase {
  const char* name;
  const char* text;
  // Spaces do not count: the last case has four letters, one symbol and two digits, which makes 7.
  int glyphs;  // characters that leave ink
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class Scripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(Scripts, EveryCharacterFindsAFace) {
  const auto l = eng::detail::layoutText(GetParam().text, eng::Font::fallback(), style({1000, 100}));
  ASSERT_EQ(static_cast<int>(l.quads.size()), GetParam().glyphs);
  for (const auto& q : l.quads) {
    // A box stands in for a character that no face could supply, so it would mean the fallback
    // chain has a gap.
    EXPECT_FALSE(q.box);
    EXPECT_GT(q.max.x - q.min.x, 0);
    EXPECT_GT(q.max.y - q.min.y, 0);
  }
  EXPECT_EQ(l.lines, 1);
}

INSTANTIATE_TEST_SUITE_P(Text, Scripts,
                         ::testing::Values(ScriptCase{"Korean", "무료!", 3}, ScriptCase{"Japanese", "ステージ", 4},
                                           ScriptCase{"Kanji", "漢字", 2},
                                           ScriptCase{"LatinAndInfinity", "Best \xE2\x88\x9E 12", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextFonts, MissingFontFilesLogOnceAndDrawBoxes) {
  // Must exist before the faces are first used, or the messages about the missing files would be
  // lost.
  eng::log::LogCapture capture;
  const eng::Font font({&eng::detail::FontFace::get("/nonexistent/glintrun-latin.ttf"),
                        &eng::detail::FontFace::get("/nonexistent/glintrun-cjk.ttc")});
  // The second pass repeats the failing lookup, which is what would produce a second message.
  for (int i = 0; i < 2; ++i) {
    // The space stays blank.
    const auto l = eng::detail::layoutText("Hi 무", font, style({1000, 100}));
    ASSERT_EQ(l.quads.size(), 3u);
    for (const auto& q : l.quads) EXPECT_TRUE(q.box);
  }
  // Counts the log lines that name the Latin file, since finding it once would not show that it
  // was logged only once.
  int mentions = 0;
  for (const auto& line : capture.lines()) mentions += line.find("glintrun-latin.ttf") != std::string::npos;
  EXPECT_EQ(mentions, 1);
  EXPECT_TRUE(capture.contains("glintrun-cjk.ttc"));
}

// The variables are set only around the load and removed right after it, so later tests in the
// process do not pick them up. The checks run on the font that was built meanwhile.
TEST(TextFonts, EnvironmentReplacesTheSystemFonts) {
  setenv("GLINTRUN_FONT_LATIN", "/nonexistent/env-latin.ttf", 1);
  setenv("GLINTRUN_FONT_CJK", "/nonexistent/env-cjk.ttc", 1);
  auto asset = eng::Font::load("default");
  unsetenv("GLINTRUN_FONT_LATIN");
  unsetenv("GLINTRUN_FONT_CJK");
  auto* font = dynamic_cast<eng::Font*>(asset.get());
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->faces().front()->path(), "/nonexistent/env-latin.ttf");
  // Neither path exists, so the font lists its faces but has no usable one.
  EXPECT_EQ(font->primary(), nullptr);
  EXPECT_EQ(eng::Font::load("no-such-font"), nullptr);
}

// New glyphs go into the picture a frame already holds, each marked where it
// was written so the renderer sends just that; the rest stays as it was.
TEST(GlyphAtlas, BakingWritesIntoTheHeldPictureAndMarksWhere) {
  auto& atlas = eng::detail::GlyphAtlas::instance();
  // Makes sure the atlas has a picture to hold before the glyph under test is baked.
  eng::detail::layoutText("Q", eng::Font::fallback(), style({1000, 100}));
  const auto held = atlas.texture();
  // A copy, because the held picture itself is about to be written to and could not be compared
  // with its earlier state.
  const std::vector<std::uint8_t> bytes = held->rgba;
  const std::uint64_t revision = held->edits.revision();
  TextStyle s = style({1000, 100});
  // Glyphs are baked per pixel size, and no other test here lays out a Q at 77, so this one must
  // be new.
  s.pixels = 77;
  const glm::ivec4 r = eng::detail::layoutText("Q", eng::Font::fallback(), s).quads.at(0).atlas;
  // The byte comparison below needs both states to have the same dimensions, which holds only if
  // the atlas did not grow.
  ASSERT_EQ(atlas.texture(), held);
  EXPECT_GT(held->edits.revision(), revision);
  const std::vector<eng::PixelRect> parts = held->edits.since(revision);
  // One new glyph must give exactly one edit, equal to its atlas rect; z and w are width and
  // height, not far edges.
  ASSERT_EQ(parts, std::vector<eng::PixelRect>{(eng::PixelRect{r.x, r.y, r.z, r.w})});
  const eng::PixelRect changed = parts[0];
  int differing = 0;
  for (int y = 0; y < held->height; ++y)
    for (int x = 0; x < held->width; ++x) {
      // Index of the alpha byte of a pixel. In a picture 256 wide, pixel (2, 1) is at (256 + 2) x
      // 4 + 3 = 1035.
      const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(held->width) + static_cast<size_t>(x)) * 4 + 3;
      if (held->rgba[at] == bytes[at]) continue;
      ++differing;
      EXPECT_TRUE(x >= changed.x && x < changed.x + changed.width && y >= changed.y && y < changed.y + changed.height)
          << x << "," << y << " changed outside the marked rect";
    }
  // Without this, a bake that wrote nothing would pass the loop above.
  EXPECT_GT(differing, 0) << "the glyph left no ink";
}

TEST(GlyphAtlas, GrowsWithoutMovingWhatItHoldsAndStartsOverWhenFull) {
  auto& atlas = eng::detail::GlyphAtlas::instance();
  // The test needs to start from the initial size, whatever earlier tests have baked.
  atlas.wipe();
  TextStyle s = style({100000, 100});
  s.pixels = 30;
  const auto first = eng::detail::layoutText("A", eng::Font::fallback(), s);
  const glm::ivec4 r = first.quads.at(0).atlas;
  // Reads the alpha values inside the rect of the "A" from whichever picture is given, so the same
  // place can be compared before and after growth.
  const auto pixelsOf = [&](const std::shared_ptr<const eng::ImageData>& img) {
    std::vector<std::uint8_t> out;
    for (int y = r.y; y < r.y + r.w; ++y)
      for (int x = r.x; x < r.x + r.z; ++x) out.push_back(img->rgba[(static_cast<size_t>(y) * static_cast<size_t>(img->width) + static_cast<size_t>(x)) * 4 + 3]);
    return out;
  };
  // Keeps the first picture alive after the atlas has moved on to a larger one.
  const auto small = atlas.texture();
  const auto before = pixelsOf(small);
  // Thirteen new glyphs at 150 pixels are too many for the initial picture.
  s.pixels = 150;
  eng::detail::layoutText("漢字仮名交じり文章ステージ", eng::Font::fallback(), s);
  ASSERT_GT(atlas.size().x, eng::detail::GlyphAtlas::kInitialSize);
  // The "A" keeps its rect in the grown picture, so glyph positions handed out earlier stay valid
  // there.
  EXPECT_EQ(pixelsOf(atlas.texture()), before);
  // Rects batched against the smaller picture still match it: the grown atlas is another picture.
  EXPECT_NE(atlas.texture(), small);
  EXPECT_EQ(small->width, eng::detail::GlyphAtlas::kInitialSize);
  EXPECT_EQ(pixelsOf(small), before);
  // A text's kept glyphs point into the old atlas after a wipe; it lays out again.
  eng::Text label;
  label.text = "A";
  // The label stores this layout. The identical call after the wipe must notice the new generation
  // and not return the stored one.
  EXPECT_EQ(label.layout(1, {100, 100}).atlasGeneration, atlas.generation());
  atlas.wipe();
  EXPECT_EQ(atlas.size().x, eng::detail::GlyphAtlas::kInitialSize);
  EXPECT_EQ(label.layout(1, {100, 100}).atlasGeneration, atlas.generation());
}

// Data may ask for any size; the bake stays bounded and the quads still span the size asked.
TEST(TextFonts, HugeSizesAreScaledUpFromABoundedBake) {
  TextStyle s = style({1e6f, 1e6f});
  s.fontSize = 20000;
  // A size of 20000 asks for far more than the limit, so the bake size comes back as exactly the
  // limit.
  s.pixels = eng::detail::bakePixels(s.fontSize, 1.0f);
  EXPECT_EQ(s.pixels, eng::detail::kMaxBakePixels);
  const auto l = eng::detail::layoutText("H", eng::Font::fallback(), s);
  ASSERT_EQ(l.quads.size(), 1u);
  EXPECT_LE(l.quads[0].atlas.w, eng::detail::kMaxBakePixels);
  // The quad is measured in text units: a capital must be taller than 0.6 x 20000 = 12000 however
  // small its bake was.
  EXPECT_GT(l.quads[0].max.y - l.quads[0].min.y, 0.6f * s.fontSize);
  // An infinite size falls back to 1 and not to the upper limit.
  EXPECT_EQ(eng::detail::bakePixels(std::numeric_limits<float>::infinity(), 1), 1);
}

// One text in a rect of the given width, with the number of lines it should take at size 40.
struct WrapCase {
  const char* name;
  const char* text;
  float width;
  bool wrap;
  int lines;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksIntoLines) {
  const WrapCase& c = GetParam();
  const auto l = eng::detail::layoutText(c.text, eng::Font::fallback(), style({c.width, 400}, c.wrap));
  EXPECT_EQ(l.lines, c.lines);
  // Wrapped lines stay inside the rect unless a single glyph is wider.
  if (c.wrap) {
    // Quads are placed around the rect's centre, so the right edge is at half the width: 65 for a
    // width of 130, plus 1 for rounding and glyph overhang.
    for (const auto& q : l.quads) EXPECT_LE(q.max.x, c.width / 2 + 1) << c.text;
  }
}

// Newlines break even without wrapping, and the empty line in NewlinesAlways counts, giving 4.
// Latin and Hangul break between words, kana between any two characters. A word too long for the
// rect is cut, here to one W per line.
INSTANTIATE_TEST_SUITE_P(Text, Wrapping,
                         ::testing::Values(WrapCase{"WordsFit", "one two three", 1000, true, 1},
                                           WrapCase{"BetweenWords", "one two three", 130, true, 3},
                                           WrapCase{"LongWordIsCut", "WWWW", 60, true, 4},
                                           WrapCase{"NoWrapOverflows", "one two three", 130, false, 1},
                                           WrapCase{"NewlinesAlways", "a\nb\n\nc", 1000, false, 4},
                                           WrapCase{"KanaBreakAnywhere", "ステージステージ", 130, true, 3},
                                           WrapCase{"HangulBreaksAtSpaces", "무료 선물 받기", 100, true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

class Alignment : public ::testing::TestWithParam<eng::TextAnchor> {};

// "Hi" in a 600 x 300 rect: the ink lands against the anchor's edges.
TEST_P(Alignment, PutsTheBlockAgainstTheAnchor) {
  const auto a = GetParam();
  const auto l = eng::detail::layoutText("Hi", eng::Font::fallback(), style({600, 300}, false, a));
  ASSERT_FALSE(l.quads.empty());
  // Grown from the first quad into the bounds of all the ink, which is why an empty result has to
  // stop the test first.
  glm::vec2 lo = l.quads.front().min, hi = l.quads.front().max;
  for (const auto& q : l.quads) {
    lo = glm::min(lo, q.min);
    hi = glm::max(hi, q.max);
  }
  const float slack = 12;  // side bearings and the space above capitals
  // -1 is left, 1 is right and anything else is centred. Positions are relative to the rect's
  // centre, so the edges are at -300 and 300.
  switch (eng::horizontalOf(a)) {
    case -1: EXPECT_NEAR(lo.x, -300, slack); break;
    case 1: EXPECT_NEAR(hi.x, 300, slack); break;
    // For a centred block the two edges cancel out. The sum is twice the offset of the middle, so
    // a slack of 12 allows 6 units either way.
    default: EXPECT_NEAR(lo.x + hi.x, 0, slack);
  }
  // y grows upwards, so 1 is the top edge at 150 and -1 the bottom at -150.
  switch (eng::verticalOf(a)) {
    case 1: EXPECT_NEAR(hi.y, 150, slack); break;
    case -1: EXPECT_NEAR(lo.y, -150, slack); break;
    default: EXPECT_NEAR(lo.y + hi.y, 0, slack);
  }
  // The slack above allows ink on either side of an edge; these two checks allow none beyond the
  // top or bottom.
  EXPECT_LE(hi.y, 150);
  EXPECT_GE(lo.y, -150);
}

// All nine combinations of three columns and three rows.
INSTANTIATE_TEST_SUITE_P(Text, Alignment,
                         ::testing::Values(eng::TextAnchor::UpperLeft, eng::TextAnchor::UpperCenter,
                                           eng::TextAnchor::UpperRight, eng::TextAnchor::MiddleLeft,
                                           eng::TextAnchor::MiddleCenter, eng::TextAnchor::MiddleRight,
                                           eng::TextAnchor::LowerLeft, eng::TextAnchor::LowerCenter,
                                           eng::TextAnchor::LowerRight));

// Input bytes and the code points they must decode to, with the replacement character standing for
// malformed input.
struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u32string want;
};
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, DecodesOrReplaces) { EXPECT_EQ(eng::detail::decodeUtf8(GetParam().bytes), GetParam().want); }

constexpr char32_t kBad = eng::detail::kReplacementChar;

// A malformed sequence gives a single replacement, not one per byte: three bytes encoding a
// surrogate become one kBad. Decoding resumes at the next valid byte, so the Z after a cut-off
// sequence survives. "a\x80" and "b" are separate literals because b is a hex digit and would
// otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Text, Utf8,
    ::testing::Values(Utf8Case{"Ascii", "ab", U"ab"}, Utf8Case{"Hangul", "\xEB\xAC\xB4", U"\uBB34"},
                      Utf8Case{"FourBytes", "\xF0\x9F\x8E\xB2", U"\U0001F3B2"},
                      Utf8Case{"StrayContinuation", "a\x80" "b", std::u32string{U'a', kBad, U'b'}},
                      Utf8Case{"CutOff", "a\xE3\x82", std::u32string{U'a', kBad}},
                      Utf8Case{"CutOffBeforeAscii", "\xE3\x82Z", std::u32string{kBad, U'Z'}},
                      Utf8Case{"Overlong", "\xC0\xAF", std::u32string{kBad}},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", std::u32string{kBad}},
                      Utf8Case{"PastUnicode", "\xF4\x90\x80\x80", std::u32string{kBad}},
                      Utf8Case{"BadLead", "\xFF" "a", std::u32string{kBad, U'a'}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uitest
