/*
 * Tests text in labels, rich labels and text boxes: wrapping, selection, links and markup, then
 * editing, input filters and key repeat. Places in the text are found by measuring the prefix
 * before them, so the tests do not depend on the widths of letters. Clipboard, opened links and
 * clock belong to the driver, where a test can set them or read them back.
 */
#include "gui/toolkit/ToolkitTest.h"

#include "gui/toolkit/Button.h"
#include "gui/toolkit/RichLabel.h"
#include "gui/toolkit/Textbox.h"

using namespace ui;
using namespace std::chrono_literals;

namespace {

/// The screen point just after `prefix` in a left-aligned component of one line.
Point After(const Component& component, std::string_view prefix)
{
    // The 4 is the margin left of the text; the boxes and labels below add 8 to a text width for
    // both sides.
    return component.GetScreenPosition() + Point(4 + Graphics::TextSize(prefix).width, component.size.y / 2);
}

using LabelTest = ToolkitTest;

TEST_F(LabelTest, WrapsByReplacingACharacter)
{
    const int fiveLetters = Graphics::TextSize("nnnnn").width;
    const struct {
        const char *text, *wrapped;
        int height;
    } cases[] = {
        {"", "", 12},
        {"nn nnn nnn", "nn\nnnn\nnnn", 36},
        {"n n", "n n", 12},
        {"nnnnnnn", "nnnn\nnn", 24},
        {"n n\nnnnnnn", "n n\nnnnn\nn", 36},
    };
    for (const auto& [text, wrapped, height] : cases) {
        Label label({}, {fiveLetters + 8, Label::FitText}, text);
        label.SetMultiline(true);
        EXPECT_EQ(label.GetDisplayText(), wrapped);
        EXPECT_EQ(label.size.y, height) << text;
    }
}

TEST_F(LabelTest, ADraggedSelectionIsHighlightedAndCopied)
{
    auto& label = window.AddLabel({10, 10}, {100, 16}, "one two");
    driver.Frame();
    // The drag runs backwards and ends left of the label, so the selection reaches to the very
    // start.
    driver.Drag(After(label, "one "), {0, 18});
    // One pixel into the selected space no letter is in the way, so the bright highlight itself is
    // read. The mask ignores small differences in shade.
    const Point inSpace = After(label, "one") + Point(1, 0);
    EXPECT_EQ(PixelAt(inSpace.x, inSpace.y) & 0xF0F0F0, 0xF0F0F0u);
    driver.Key('c', UiDriver::Ctrl);
    EXPECT_EQ(driver.clipboard, "one ");

    // The selection of four characters must shrink to the two that are left, or copying would read
    // past the end.
    label.SetText("on");
    driver.Key('c', UiDriver::Ctrl);
    EXPECT_EQ(driver.clipboard, "on");

    label.SetText("whole text");
    // A click elsewhere drops the selection, and without one Copy takes the whole text.
    driver.Click({300, 300});
    EXPECT_FALSE(label.HasSelection());
    driver.Click(label, MouseButton::Right);
    driver.Click("Copy");
    EXPECT_EQ(driver.clipboard, "whole text");
    EXPECT_TRUE(window.IsOnTop());
}

TEST_F(LabelTest, AContextMenuClosesOnItsEdgeAndWithItsComponent)
{
    auto& label = window.AddLabel({10, 10}, {100, 16}, "text");
    driver.Click({20, 20}, MouseButton::Right);
    EXPECT_EQ(driver.Top()->size, Point(100, 16));
    // This hits the menu without choosing its item; the empty clipboard at the end covers both
    // closings.
    driver.Click({20, 25});
    EXPECT_TRUE(window.IsOnTop());

    driver.Click({20, 20}, MouseButton::Right);
    // The open menu belongs to the label and must not outlive it.
    window.Destroy(label);
    EXPECT_TRUE(window.IsOnTop());
    EXPECT_EQ(driver.clipboard, "");
}

TEST_F(LabelTest, ARichLabelOpensTheLinkUnderThePointer)
{
    auto& label = window.Add<RichLabel>({10, 10}, {300, 16}, "Visit {a:target|this page} or {b:no|that}");
    label.Align(HorizontalAlign::Left);
    driver.Frame();
    EXPECT_EQ(label.GetDisplayText(), "Visit this page or that");
    // Only two of the five clicks open something. The last falls into the region marked `b`, which
    // is no link, and the plain text between the regions does nothing either.
    for (const char* prefix : {"Visit", "Visit ", "Visit this page", "Visit this page ", "Visit this page or th"})
        driver.Click(After(label, prefix));
    EXPECT_EQ(driver.openedUris, (std::vector<std::string>{"target", "target"}));
}

TEST_F(LabelTest, BadMarkupIsNamed)
{
    // Depth 2 gives "{a:x|{a:x|}}". The table uses it on both sides of the limit: 256 levels
    // parse, 257 do not. An empty message stands for a label built without an exception.
    const auto nested = [](int depth) {
        std::string text;
        for (int level = 0; level < depth; level++)
            text += "{a:x|";
        return text + std::string(depth, '}');
    };
    const std::pair<std::string, std::string> cases[] = {
        {"a}b", "Unexpected '}'"},     {"{ab", "Expected ':'"}, {"{a:b", "Unclosed region"},
        {"{a:b|c", "Unclosed region"}, {nested(256), ""},       {nested(257), "Too many nested regions"},
    };
    for (const auto& [markup, expected] : cases) {
        std::string error;
        try {
            RichLabel label({}, {}, markup);
        } catch (const RichTextParseException& exception) {
            error = exception.what();
        }
        EXPECT_EQ(error, expected) << markup;
    }
}

class TextboxTest : public ToolkitTest {
protected:
    TextboxTest()
    {
        box.Align(HorizontalAlign::Left);
        box.SetAction([this] { changes++; });
        window.FocusComponent(&box);
        driver.Frame();
    }

    Textbox& box = window.Add<Textbox>({10, 10}, {200, 16});
    int changes = 0;
};

TEST_F(TextboxTest, EditingKeys)
{
    constexpr int Ctrl = UiDriver::Ctrl;
    const struct {
        std::vector<std::pair<int, int>> keys;
        const char* text; ///< with a bar at the caret
        int changes;
    } cases[] = {
        {{{key::Backspace, 0}}, "a|cd", 1},
        {{{key::Backspace, Ctrl}}, "|cd", 1},
        {{{key::Delete, 0}}, "ab|d", 1},
        {{{key::Delete, Ctrl}}, "ab|", 1},
        {{{key::Home, 0}, {key::Left, 0}, {key::Backspace, 0}, {key::Right, Ctrl}}, "a|bcd", 0},
        {{{key::End, 0}, {key::Right, 0}, {key::Delete, 0}, {key::Tab, 0}, {key::Up, 0}}, "abcd|", 0},
        {{{'a', Ctrl}, {'x', 0}}, "x|", 1},
        {{{'a', Ctrl}, {key::Left, 0}}, "a|bcd", 0},
        {{{'x', Ctrl}, {'v', Ctrl}, {key::Left, 0}, {'v', Ctrl}}, "abcabcd|d", 3},
    };
    for (const auto& test : cases) {
        box.SetText("abcd");
        driver.Click(After(box, "ab"));
        // Forgets the changes of the previous case, including the bar typed at its end.
        changes = 0;
        for (const auto& [code, modifiers] : test.keys)
            driver.Key(code, modifiers);
        EXPECT_EQ(changes, test.changes) << test.text;
        // The caret is made visible by typing at it, after the changes have been compared.
        driver.Type("|");
        EXPECT_EQ(box.GetText(), test.text);
    }
}

TEST_F(TextboxTest, InputTypesAndLimitsFilterTypingAndPasting)
{
    using Type = Textbox::InputType;
    const struct {
        Type type;
        std::size_t limit;
        const char *input, *typed, *pasted;
    } cases[] = {
        {Type::Text, Textbox::NoLimit, "a\nb\xE9", "ab", "a b?"},
        {Type::Digits, Textbox::NoLimit, "0a7", "07", "007"},
        {Type::Number, 3, "05678", "567", "056"},
        {Type::Text, 2, "abc", "ab", "ab"},
    };
    for (const auto& test : cases) {
        box.SetInputType(test.type);
        box.SetLimit(test.limit);
        box.SetText("");
        driver.Type(test.input);
        EXPECT_EQ(box.GetText(), test.typed);
        driver.clipboard = test.input;
        box.SelectAll();
        box.Paste();
        EXPECT_EQ(box.GetText(), test.pasted);
    }
}

TEST_F(TextboxTest, OnlyABoxOfOneLineWithoutALimitIsBoundByItsWidth)
{
    box.size.x = Graphics::TextWidth("nnn") + 8;
    driver.Type("nnnnn");
    EXPECT_EQ(box.GetText(), "nnn");
    // The two letters that found no room have called the action as well.
    EXPECT_EQ(changes, 5);
    driver.clipboard = "nnnnn";
    box.SetText("n");
    box.Paste();
    EXPECT_EQ(box.GetText(), "nnn");
    box.SetMultiline(true);
    box.Paste();
    // A box of several lines can wrap, so all five pasted letters join the three already there.
    EXPECT_EQ(box.GetText(), "nnnnnnnn");
}

TEST_F(TextboxTest, HiddenTextIsNeitherShownNorCopied)
{
    box.SetText("se");
    box.SetHidden(true);
    // Each character has its own mark, so the length still shows.
    EXPECT_EQ(box.GetDisplayText(), "\x8D\x8D");
    driver.Type("cret");
    driver.Key('c', UiDriver::Ctrl);
    driver.Key('x', UiDriver::Ctrl);
    driver.Click(box, MouseButton::Right);
    driver.Click("Cut");
    driver.Click("Copy");
    EXPECT_EQ(driver.clipboard, "");
    EXPECT_EQ(box.GetText(), "secret");
    EXPECT_EQ(box.GetDisplayText(), std::string(6, '\x8D'));
}

TEST_F(TextboxTest, AReadOnlyBoxResistsKeysAndItsMenu)
{
    box.SetText("fixed");
    box.readOnly = true;
    driver.Type("x");
    driver.Key(key::Backspace);
    // The order matters: Copy fills the clipboard, so a Paste that worked would double the text.
    for (const char* item : {"Cut", "Copy", "Paste"}) {
        driver.Click(box, MouseButton::Right);
        driver.Click(item);
    }
    EXPECT_EQ(box.GetText(), "fixed");
    EXPECT_EQ(driver.clipboard, "fixed");
    EXPECT_EQ(changes, 0);
}

TEST_F(TextboxTest, AHeldKeyRepeatsByTheClock)
{
    const auto lengthAfter = [&](std::chrono::milliseconds time) {
        driver.now += time;
        driver.Frame(2);
        return box.GetText().size();
    };
    // The key itself gives the first letter. The second follows after about 300 ms and the next
    // ones about 30 ms apart, so each pair of checks stands just before and just after a repeat.
    driver.KeyDown('a');
    EXPECT_EQ(lengthAfter(299ms), 1u);
    EXPECT_EQ(lengthAfter(2ms), 2u);
    EXPECT_EQ(lengthAfter(29ms), 2u);
    EXPECT_EQ(lengthAfter(2ms), 3u);
    driver.KeyUp('a');
    EXPECT_EQ(lengthAfter(1s), 3u);
}

TEST_F(TextboxTest, AKeyReleasedOverAnotherWindowStopsRepeating)
{
    Window above({}, {});
    driver.KeyDown('a');
    above.Show();
    // The release goes to the window on top, and the box never hears of it. It must not take the
    // key for held once it is uncovered.
    driver.KeyUp('a');
    above.Hide();
    driver.now += 1s;
    driver.Frame();
    EXPECT_EQ(box.GetText(), "a");
}

} // namespace
