/*
 * Plays scripted taps, typing and key presses into one input field and then checks its text,
 * focus, end-of-edit callback and two child texts. Typing counts only between the tap that focuses
 * the field and the Return or outside tap that ends the edit.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "tests/ui/support/ui_fixture.h"

using namespace engine;

class InputFieldTest : public UiFixture {
protected:
    InputField& field =
        UiBuild::MakeInputField(*canvasObject, "Name", {.size = {600, 90}}, {.placeholder = "Your name"});
    Text* shown() { return field.gameObject().Find("Text")->GetComponent<Text>(); }
    Text* placeholder() { return field.gameObject().Find("Placeholder")->GetComponent<Text>(); }
};

TEST_F(InputFieldTest, AClickFocusesAndTypedTextGoesIn) {
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    EXPECT_TRUE(placeholder()->enabled());
    RunScript(
        "0 type ignored while not focused\n0.1 tap 640 360\n0.3 type Bob\n0.4 type бы\n0.5 key "
        "Backspace\n0.6 key Return\n",
        0.8);
    EXPECT_EQ(field.text(), "Bobб");  // the backspace took one whole Cyrillic letter
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Bobб"}));
    EXPECT_EQ(shown()->text(), "Bobб");
    EXPECT_FALSE(placeholder()->enabled());
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndTheLimitHolds) {
    // The limit cuts "abcdef" to "abc" as it is typed. The later "more" must be dropped for lack
    // of focus.
    field.characterLimit = 3;
    RunScript("0 tap 640 360\n0.2 type abcdef\n0.4 tap 40 40\n0.6 type more\n", 0.8);
    EXPECT_EQ(field.text(), "abc");
    EXPECT_FALSE(field.isFocused());
    // The same tap that focused the field before must now do nothing.
    field.SetInteractable(false);
    RunScript("0 tap 640 360\n", 0.2);
    EXPECT_FALSE(field.isFocused());
}
