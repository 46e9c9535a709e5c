/*
 * Checks that a text which keeps its layout never hands out a stale one. A layout is asked for,
 * one input is changed, and the next layout is compared with that of a brand-new text given the
 * same settings and box size. The new text has nothing kept, so it serves as the reference. The
 * changes run in order on one text and add up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/text.h"
#include "tests/ui/support/ui_fixture.h"

using namespace engine;

namespace {

// Floats are compared exactly, since both layouts should come from the same calculation on the
// same inputs. The counts are asserted rather than expected, so a mismatch returns before the
// loops index past the shorter list.
void SameLayout(const Text::Layout& got, const Text::Layout& want, const char* what) {
    EXPECT_EQ(got.fontSize, want.fontSize) << what;
    EXPECT_EQ(got.lineHeight, want.lineHeight) << what;
    EXPECT_EQ(got.size, want.size) << what;
    ASSERT_EQ(got.lines.size(), want.lines.size()) << what;
    for (size_t i = 0; i < got.lines.size(); ++i) {
        EXPECT_EQ(got.lines[i].width, want.lines[i].width) << what << ", line " << i;
        EXPECT_EQ(got.lines[i].baselineBottom, want.lines[i].baselineBottom) << what << ", line " << i;
        ASSERT_EQ(got.lines[i].runs.size(), want.lines[i].runs.size()) << what << ", line " << i;
        for (size_t j = 0; j < got.lines[i].runs.size(); ++j) {
            const Text::Run &a = got.lines[i].runs[j], &b = want.lines[i].runs[j];
            EXPECT_EQ(a.text, b.text) << what;
            EXPECT_EQ(a.color, b.color) << what;
            EXPECT_EQ(a.x, b.x) << what;
            EXPECT_EQ(a.width, b.width) << what;
        }
    }
}

}  // namespace

class TextKeptLayoutTest : public UiFixture {
protected:
    // The box is declared before the text because the text's initializer adds itself to the box's
    // object.
    RectTransform& box = Rect(*canvasObject, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 120});
    Text& text = box.gameObject().AddComponent<Text>();
    int made = 0;

    // The layout a new text with the same settings makes in a box of the same size.
    Text::Layout Fresh() {
        // Anchors, pivot and parent match those of the kept text's box, so only the settings
        // copied below can tell the two apart. The counter gives each new object its own name.
        RectTransform& other = Rect(*canvasObject, "Fresh" + std::to_string(made++), {0.5f, 0.5f},
                                    {0.5f, 0.5f}, {0, 0}, box.sizeDelta());
        Text& t = other.gameObject().AddComponent<Text>();
        // Each setting altered in the table of changes must be copied here; one left out would
        // make the reference differ even when the kept layout was rightly remade.
        t.font = text.font;
        t.fontSize = text.fontSize;
        t.alignment = text.alignment;
        t.bestFit = text.bestFit;
        t.bestFitMinSize = text.bestFitMinSize;
        t.bestFitMaxSize = text.bestFitMaxSize;
        t.bestFitKeepsLines = text.bestFitKeepsLines;
        t.richText = text.richText;
        t.lineSpacing = text.lineSpacing;
        t.horizontalOverflow = text.horizontalOverflow;
        t.verticalOverflow = text.verticalOverflow;
        t.color = text.color;
        t.SetText(text.text());
        return t.ComputeLayout();
    }
};

TEST_F(TextKeptLayoutTest, TheKeptLayoutIsMadeAgainWhenAnythingItComesFromChanges) {
    text.fontSize = 24;
    // The coloured word splits the text into several runs, which gives the run by run comparison
    // something to check.
    text.SetText("one two <color=#ff0000>three</color> four five six");
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The order matters because each change stays in force: the best fit limits come after best
    // fit is switched on, and "nothing" comes first to compare the kept layout itself.
    const Change changes[] = {
        {"nothing", [] {}},
        {"another text", [&] { text.SetText("one two <b>three</b> four five six seven eight"); }},
        {"bold", [&] { text.font = FontStyle::Bold; }},
        {"a larger size", [&] { text.fontSize = 30; }},
        {"centred", [&] { text.alignment = TextAnchor::MiddleCenter; }},
        {"narrower",
         [&] {
             box.SetSizeDelta({180, 120});
         }},
        {"lower",
         [&] {
             // The width stays at 180, so the height is the only thing that differs from the step
             // before.
             box.SetSizeDelta({180, 60});
         }},
        {"not cut", [&] { text.verticalOverflow = Text::VerticalOverflow::Overflow; }},
        {"no wrapping", [&] { text.horizontalOverflow = Text::HorizontalOverflow::Overflow; }},
        {"wrapping", [&] { text.horizontalOverflow = Text::HorizontalOverflow::Wrap; }},
        {"best fit", [&] { text.bestFit = true; }},
        {"a smaller largest size", [&] { text.bestFitMaxSize = 20; }},
        {"a larger smallest size", [&] { text.bestFitMinSize = 16; }},
        {"lines kept", [&] { text.bestFitKeepsLines = true; }},
        {"wider spacing", [&] { text.lineSpacing = 1.4f; }},
        {"plain text", [&] { text.richText = false; }},
        {"another colour",
         [&] {
             // Runs carry their colour, so a new colour must remake the layout although nothing
             // moves.
             text.color = {0.2f, 0.4f, 0.6f, 1};
         }},
    };
    for (const Change& change : changes) {
        (void)text.ComputeLayout();  // kept from before the change
        change.apply();
        SameLayout(text.ComputeLayout(), Fresh(), change.what);
    }
}
