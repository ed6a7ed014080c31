/*
 * Runs the dialogues through keys, clicks and typing, and checks their answers, sizes and texts.
 * Open shows a dialogue and returns at once, so its gestures come afterwards. A Blocking call
 * returns only once it has been answered, so its answers have to be handed to the driver
 * beforehand. Most tests end by checking that the window below is on top again, which shows that
 * the dialogue has closed.
 */
#include "gui/toolkit/ToolkitTest.h"

#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/InformationMessage.h"
#include "gui/dialogues/SaveIDMessage.h"
#include "gui/dialogues/TextPrompt.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/ScrollPanel.h"

using namespace ui;

namespace {

using DialogueTest = ToolkitTest;

TEST_F(DialogueTest, AConfirmationIsAnsweredOnceByKeyOrButton)
{
    // The gestures are stored as functions because each has to run after its own prompt has
    // opened.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[&] { driver.Key(key::Escape); }, false},
        {[&] { driver.Key(key::Return); }, true},
        {[&] { driver.Click("Cancel"); }, false},
        {[&] { driver.Click("Continue"); }, true},
    };
    for (const auto& [gesture, expected] : cases) {
        std::vector<bool> answers;
        auto& prompt = Open<ConfirmPrompt>("Title", "one\ntwo\nthree", [&](bool confirmed) {
            // The prompt must be gone before the callback runs, so that a callback can open
            // something else.
            EXPECT_TRUE(window.IsOnTop());
            answers.push_back(confirmed);
        });
        EXPECT_EQ(prompt.size, Point(250, 83));
        EXPECT_EQ(prompt.position, Point(189, 170));
        // A click outside must not answer the prompt; it would add a second entry to the answers.
        driver.Click({1, 1});
        driver.Screenshot("confirm");
        gesture();
        EXPECT_EQ(answers, std::vector{expected});
    }
}

TEST_F(DialogueTest, ACallbackMayOpenTheNextDialogue)
{
    // The second dialogue opens while the first is being dismissed, and closing the first must not
    // take the second with it.
    Open<ErrorMessage>("First", "1",
                       [] { Open<ErrorMessage>("Second", "Something has gone wrong, and this says what."); });
    driver.Key(key::Escape);
    EXPECT_EQ(driver.DialogueText(), "Second: Something has gone wrong, and this says what.");
    driver.Frame(20);
    driver.Screenshot("error");
    driver.Key(key::Return);
    EXPECT_TRUE(window.IsOnTop());
}

TEST_F(DialogueTest, ATextPromptGivesItsTextOnlyForOkay)
{
    for (bool multiline : {false, true}) {
        driver.Answer([&] {
            EXPECT_EQ(driver.Top()->size, multiline ? Point(300, 126) : Point(200, 81));
            // The typed text goes behind the initial one, and Return confirms in the multiline
            // prompt too instead of adding a line.
            driver.Type(" more");
            driver.Screenshot(multiline ? "text-multiline" : "text");
            driver.Key(key::Return);
        });
        EXPECT_EQ(TextPrompt::Blocking("Title", "Message", "some", "", multiline), "some more");
    }
    driver.Answer("Cancel");
    // Cancelling gives an empty text and not the initial one.
    EXPECT_EQ(TextPrompt::Blocking("Title", "Message", "some", ""), "");
}

TEST_F(DialogueTest, BlockingDialoguesNestInTicksDrawsAndEachOther)
{
    struct AskingWindow : Window {
        using Window::Window;
        void OnTick(float) override { Ask(inTick); }
        void OnDraw() override { Ask(inDraw); }
        static void Ask(std::optional<bool>& answer)
        {
            // The value stays empty until the question has been answered, and the test keeps later
            // ticks and draws from asking again.
            if (!answer)
                answer = ConfirmPrompt::Blocking("Title", "Question", "Yes");
        }
        std::optional<bool> inTick, inDraw;
    } asking({}, {});
    asking.Show();

    // The answers are used in the order they are queued. The first takes the question from the
    // tick and opens a message inside it, "Dismiss" closes that message, and "Cancel" takes the
    // question from the draw. All must be queued before Frame, which does not return while a
    // question is open.
    driver.Answer([&] {
        ErrorMessage::Blocking("Inner", "Message");
        driver.Click("Yes");
    });
    driver.Answer("Dismiss");
    driver.Answer("Cancel");
    driver.Frame();
    EXPECT_EQ(asking.inTick, true);
    EXPECT_EQ(asking.inDraw, false);
    EXPECT_TRUE(asking.IsOnTop());
}

TEST_F(DialogueTest, ALargeMessageScrolls)
{
    std::string message = "Line";
    for (int line = 1; line < 30; line++)
        message += "\nAnother line";
    Open<InformationMessage>("Title", message, true);
    driver.Wheel({300, 200}, -20);
    driver.Frame(20);
    driver.Screenshot("information");
    // Thirty lines of 12 pixels and 4 more make 364, of which 206 are visible, so the view stops
    // at -158, the end of the text.
    EXPECT_EQ(driver.All<ScrollPanel>().at(0)->viewOffset.y, 206 - (30 * 12 + 4));
    driver.Click("Dismiss");
    EXPECT_TRUE(window.IsOnTop());
}

TEST_F(DialogueTest, TheSaveIdIsCopiedAndAClickOutsideCloses)
{
    EXPECT_EQ(Open<SaveIDMessage>(1234).position, Point(184, 147));
    // Return leaves this dialogue open, as the label is still there to be clicked.
    driver.Key(key::Return);
    driver.Screenshot("save-id");
    driver.Click("1234", MouseButton::Right);
    EXPECT_EQ(driver.clipboard, "1234");
    EXPECT_TRUE(driver.Shows("Copied!"));
    driver.Click({1, 1});
    EXPECT_TRUE(window.IsOnTop());
}

} // namespace
