/*
 * Checks how text is measured, wrapped, shrunk and turned into triangles. A test makes a label,
 * then either asks it for its sizes or builds its mesh and counts vertices by colour or by
 * texture. Options and rectangles are changed between questions without a Step, so the text has to
 * answer from its present state each time. Glyph counts rest on one rule: a visible character
 * gives one quad of six vertices and a space gives none.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Engine/Scene/Log.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiMesh.h"
#include "UiWorld.h"

namespace {

class Texts : public UiWorld {
protected:
    Text& Label(Vec2 size, const Text::Options& options) {
        return Element(*canvas, "Label", Vec2(100), Vec2(100) + size).Add<Text>(options);
    }

    // The triangles of the text, at the pixels of a 540 by 960 screen.
    static UiMesh Mesh(Text& text) {
        UiMesh mesh;
        // The scale of the fixture's default screen, 540 pixels for 1080 units. It has to be set
        // before Build, which reads the mesh it fills.
        mesh.pixelsPerUnit = 0.5f;
        text.Build(mesh);
        return mesh;
    }

    // Counts the quads drawn from one texture. Each is two triangles of three vertices, hence the
    // division by six; the vertex stores its texture as a float, so the enum is cast for the
    // comparison.
    static int Quads(const UiMesh& mesh, UiTexture texture) {
        return static_cast<int>(std::count_if(
                   mesh.vertices.begin(), mesh.vertices.end(),
                   [&](const UiVertex& v) { return v.texture == static_cast<float>(texture); })) /
               6;
    }
};

TEST_F(Texts, WrapsToItsWidthAndReportsWhatDoesNotFit) {
    const std::string words = "Every number has an icon and every choice a picture";
    Text& text = Label({400, 600}, {.text = words, .fontSize = 48, .alignment = Alignment::UpperLeft});
    const UiMesh mesh = Mesh(text);
    // The start values lie far outside any position, so the first vertex replaces both.
    float left = 1e9f, right = -1e9f;
    for (const UiVertex& vertex : mesh.vertices) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
    }
    // Within the rectangle, give or take the overhang of a glyph's picture.
    EXPECT_GE(left, -200 - 4);
    // Vertex positions are relative to the pivot at the rectangle's middle, so a width of 400 runs
    // from -200 to 200.
    EXPECT_LE(right, 200 + 4);
    EXPECT_FALSE(text.Overflows());
    EXPECT_GT(text.PreferredHeight(400), 3 * 48);
    // PreferredSize ignores wrapping: it is the width of the whole sentence on one line, more than
    // twice the label, and the height of that one line.
    EXPECT_GT(text.PreferredSize().x, 800);
    EXPECT_NEAR(text.PreferredSize().y, 48 * Glyphs::Current().Metrics(FontWeight::Bold).lineHeight, 1);

    text.Owner().Rectangle()->SetSizeDelta({400, 100});  // room for two lines only
    EXPECT_TRUE(text.Overflows());
    text.wrap = false;
    // Unwrapped, the sentence needs one line only, which fits a height of 100 once the label is
    // wide enough.
    text.Owner().Rectangle()->SetSizeDelta({2000, 100});
    EXPECT_FALSE(text.Overflows());
}

TEST_F(Texts, ShrinksToFitDownToItsSmallestSize) {
    Text& text =
        Label({300, 80}, {.text = "Collect everything", .fontSize = 100, .wrap = false, .shrinkToFit = true});
    // No size is set by hand; ShownSize gives the size after shrinking, while fontSize stays the
    // upper limit of 100.
    EXPECT_LT(text.ShownSize(), 100);
    EXPECT_GE(text.ShownSize(), 32);
    EXPECT_FALSE(text.Overflows());
    const float shrunk = text.ShownSize();
    text.Owner().Rectangle()->SetSizeDelta({600, 200});  // more room: larger again
    EXPECT_GT(text.ShownSize(), shrunk);
    text.minSize = 90;
    text.Owner().Rectangle()->SetSizeDelta({300, 80});
    // The smallest size wins over fitting: the text stops at 90, although the same rectangle
    // needed less before, and reports the overflow.
    EXPECT_FLOAT_EQ(text.ShownSize(), 90);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(Texts, TagsColourAndBolden) {
    Text& text = Label({1000, 200}, {.text = "<color=#FF0000>red</color> white", .weight = FontWeight::Bold});
    const UiMesh mesh = Mesh(text);
    int red = 0;
    int white = 0;
    for (const UiVertex& vertex : mesh.vertices) {
        // Each comparison adds 0 or 1, so the sums count vertices. White also shows that the
        // closing tag restores the label's own colour.
        red += vertex.color[0] == 255 && vertex.color[1] == 0 && vertex.color[2] == 0;
        white += vertex.color[0] == 255 && vertex.color[1] == 255 && vertex.color[2] == 255;
    }
    EXPECT_EQ(red, 3 * 6);
    EXPECT_EQ(white, 5 * 6);

    text.text = "Heavy";
    const float plain = text.PreferredSize().x;
    // The label is Bold already, so the tag has to choose a still heavier weight to make the word
    // wider.
    text.text = "<b>Heavy</b>";
    EXPECT_GT(text.PreferredSize().x, plain);
    text.text = "<size=96>Heavy</size>";
    EXPECT_NEAR(text.PreferredSize().x, plain * 2, 1);
}

TEST_F(Texts, LiteralModeAndUnknownTagsShowAsTyped) {
    struct Case {
        std::string text;
        bool richText;
        int glyphs;
    };
    // A tag that isn't understood is drawn letter by letter, and so is a closing tag with nothing
    // to close: <color=red>x</color> gives 11 + 1 + 8 = 20 glyphs. An opening tag without an end
    // still works and stays hidden. In the last case the space inside the tag draws nothing, which
    // leaves 26.
    const Case cases[] = {
        {"<b>Bo</b>", true, 2},
        {"<b>Bo</b>", false, 9},
        {"<color=#FF0000>x", true, 1},
        {"<color=red>x</color>", true, 20},
        {"a</b>", true, 5},
        {"<i>x</i>", true, 8},
        {"<sprite name=\"Icons/Coin\">5", false, 26},
    };
    for (const Case& item : cases) {
        Text& text = Label({3000, 200}, {.text = item.text, .richText = item.richText});
        EXPECT_EQ(Quads(Mesh(text), UiTexture::Glyphs), item.glyphs) << item.text;
        // Removes the label before the next case; the reference must not be used after this.
        text.Owner().DestroyNow();
    }
}

TEST_F(Texts, AnInlineSpriteTakesTheHeightOfItsLine) {
    Text& text = Label({1000, 200}, {.text = "<sprite name=\"Icons/Coin\"> 250", .fontSize = 60});
    const UiMesh mesh = Mesh(text);
    EXPECT_EQ(Quads(mesh, UiTexture::Sprites), 1);
    EXPECT_EQ(Quads(mesh, UiTexture::Glyphs), 3);
    float low = 1e9f, high = -1e9f;
    for (const UiVertex& vertex : mesh.vertices) {
        // Digits are skipped, so the height measured is the sprite's alone: 60 * 1.1 = 66.
        if (vertex.texture != static_cast<float>(UiTexture::Sprites)) continue;
        low = std::min(low, vertex.position.y);
        high = std::max(high, vertex.position.y);
    }
    EXPECT_NEAR(high - low, 60 * 1.1f, 1);
}

TEST_F(Texts, SetsCyrillicAndOtherUtf8) {
    Text& text = Label({1000, 200}, {.text = "Привет, мир"});
    // Six letters, a comma and three letters. Each Cyrillic letter is two bytes in UTF-8, so
    // counting bytes would give 19 instead of 10.
    EXPECT_EQ(Quads(Mesh(text), UiTexture::Glyphs), 10);
    const float cyrillic = text.PreferredSize().x;
    text.text = "Hello, you";
    EXPECT_NEAR(text.PreferredSize().x, cyrillic, cyrillic * 0.3f);
}

TEST_F(Texts, ALetterThatTheFontLacksIsReportedOnce) {
    std::vector<std::string> errors;
    // The sink writes into a local vector, so the previous one has to be put back before the test
    // returns.
    const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    Text& text = Label({1000, 200}, {.text = "Snow \u2603 and \u2603 again"});
    Mesh(text);
    // Another weight means another lookup of the same letter. Two uses in the text and two weights
    // must still give a single error.
    text.weight = FontWeight::Black;
    Mesh(text);
    Log::SetSink(previous);
    EXPECT_EQ(errors, std::vector<std::string>{"No glyph in the font for U+2603 \"\u2603\""});
}

}  // namespace
