/*
 * Shows a help text over the screen for a number of frames and fades it out. A single counter,
 * framesLeft, drives everything: Tick lowers it, Dismiss and Toggle move it, and Draw turns it
 * into an opacity, with 0 meaning hidden.
 */
#include "gui/game/view/Introduction.h"

#include "common/Maths.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "gui/game/view/Tips.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/WindowManager.h"

#include <algorithm>

namespace {

constexpr int FramesWhenAskedFor = 8047;
constexpr float MaxStep = 5;
constexpr int RuleLength = 19;

constexpr const char* Controls =
    "\bgControl+C/V/X are Copy, Paste and cut respectively.\n"
    "\bgTo choose a material, hover over one of the icons on the right, it will show a selection of elements in that "
    "group.\n"
    "\bgPick your material from the menu using mouse left/right buttons.\n"
    "Draw freeform lines by dragging your mouse left/right button across the drawing area.\n"
    "Shift+drag will create straight lines of particles.\n"
    "Ctrl+drag will result in filled rectangles.\n"
    "Ctrl+Shift+click will flood-fill a closed area.\n"
    "Use the mouse scroll wheel, or '[' and ']', to change the tool size for particles.\n"
    "Middle click or Alt+Click to \"sample\" the particles.\n"
    "Ctrl+Z will act as Undo.\n"
    "\n"
    "\boUse 'Z' for a zoom tool. Click to make the drawable zoom window stay around. Use the wheel to change the zoom "
    "strength\n"
    "The spacebar can be used to pause physics.\n"
    "Use 'S' to save parts of the window as 'stamps'.\n"
    "'L' will load the most recent stamp, 'K' shows a library of stamps you saved.\n"
    "'P' will take a screenshot and save it into the current directory.\n";

constexpr const char* Contributors = "Contributors: \bgeveryone who has written code for Quorva,\n"
                                     "\bgeveryone who has found a fault and told us about it,\n"
                                     "\bgand everyone who has built something with it and shared it.\n";

std::string ComposeText()
{
    using namespace settings;
    // The long texts are appended rather than passed through Format, so a percent sign in them
    // would stay as it is.
    return Format("\blQuorva - Version %d.%d - http://%s, %s\n", MajorVersion, MinorVersion, WebHost, ChatChannel) +
           std::string(RuleLength, glyph::Rule) + "\n\n" + Controls + "\n" + Contributors + "\n" +
           Format("\bgTo use online features such as saving, you need to register at: \br%s\n\n", RegistrationAddress) +
           Format("\bt%d.%d.%d %s X86 X86_%s LUACONSOLE GRAVFFT ", MajorVersion, MinorVersion, BuildNumber, Platform,
                  BuildFlags);
}

} // namespace

// A count of 2048 drops to 50, one of 30 stays, and a hidden text stays hidden.
void Introduction::Dismiss()
{
    framesLeft = std::min(framesLeft, FadeFrames);
}

// Any count above 0 means hide. It therefore still works after the key press has called Dismiss,
// which lowers the count but never to 0.
void Introduction::Toggle()
{
    framesLeft = framesLeft ? 0 : FramesWhenAskedFor;
}

void Introduction::Tick(float dt)
{
    // A tick takes off at least 1 and at most 5, so after a long stall of dt = 30 a count of 50
    // falls only to 45 and the fade remains visible.
    framesLeft = std::max(0, ToInt(float(framesLeft) - ClampFloat(dt, 1, MaxStep)));
}

void Introduction::Draw() const
{
    if (framesLeft == 0)
        return;
    // Composed at the first visible draw and kept for later ones.
    static const std::string text = ComposeText();
    const int alpha = FadeAlpha(framesLeft);
    // The backdrop fades with the text at two fifths of its opacity: an alpha of 255 gives 102.
    ui::FillRect({}, ui::ScreenSize, ui::style::black.WithAlpha(alpha * 2 / 5));
    ui::DrawText({16, 20}, text, ui::style::white.WithAlpha(alpha));
}
