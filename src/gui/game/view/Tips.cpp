/*
 * Keeps the texts shown over the field and the level from which each gets its alpha. The Show
 * methods set a level to full at once, while the Request methods only raise a flag that the next
 * Tick consumes, so a tool tip has to be requested again before every Tick or it starts to fade.
 * The log has a fade of its own, which one new line resets for all lines.
 */
#include "gui/game/view/Tips.h"

#include "common/Maths.h"
#include "gui/toolkit/Drawing.h"

namespace {

constexpr int FullLevel = 120;

constexpr int RightColumnX = ScreenWidth - 16;
constexpr int SideTipRight = ScreenWidth - 27;
constexpr int LowestSideTipY = ScreenHeight - 50;
/// Side tips above this row dim the status text.
constexpr int StatusReachY = 120;
constexpr int MinStatusAlpha = 50;

constexpr std::size_t MaxLogLines = 20;
constexpr int LogLineHeight = 14;
constexpr int LogAlphaPerLine = 14;
constexpr float LogFadePerFrame = 0.16f;

/// At least one, so that fades move at any frame rate.
int WholeFrames(float dt)
{
    return std::clamp(ToInt(dt), 1, FullLevel);
}

} // namespace

void Tips::Tip::Tick(float dt)
{
    // Brightens twice as fast as it fades: with dt at 1, it takes 60 ticks to fill and 120 to
    // empty.
    if (std::exchange(requested, false))
        level = std::min(level + WholeFrames(2 * dt), FullLevel);
    else
        level = std::max(level - WholeFrames(dt), 0);
}

void Tips::ShowInfo(std::string text)
{
    info = {std::move(text), FullLevel};
}

void Tips::ShowBarHint(std::string text)
{
    barHint = {std::move(text), FullLevel};
}

void Tips::AddLogLine(std::string line)
{
    logLines.push_front(std::move(line));
    if (logLines.size() > MaxLogLines)
        logLines.pop_back();
    logFade = 100;
}

void Tips::RequestBarHint(const std::string& text)
{
    barHint.text = text;
    barHint.requested = true;
}

void Tips::RequestSideTip(const std::string& text, ui::Point sender)
{
    sideTip.text = text;
    sideTip.requested = true;
    // A sender too near the bottom of the field, where a line of text would not fit, gets the low
    // position as well.
    const bool fitsBeside = sender.x >= RightColumnX && sender.y + LineHeight < YRES;
    sideTipPosition = {SideTipRight - Graphics::TextWidth(text), fitsBeside ? sender.y + 3 : LowestSideTipY};
}

int Tips::StatusAlpha() const
{
    // A side tip level of 50 leaves 105, and from 69 on the lower limit of 50 holds. The position
    // outlives the tip, but at level 0 the result is 255 again.
    return sideTipPosition.y < StatusReachY ? std::max(255 - 3 * sideTip.level, MinStatusAlpha) : 255;
}

void Tips::Tick(float dt, bool keepBarHint)
{
    // Combined with or, so that a request already made by a widget is kept.
    barHint.requested |= keepBarHint;
    for (Tip* tip : {&info, &barHint, &sideTip})
        tip->Tick(dt);
}

void Tips::FadeLog(float dt)
{
    logFade = std::max(0.0f, logFade - dt * LogFadePerFrame);
}

void Tips::Draw() const
{
    if (info.level)
        ui::Screen().DrawOutlinedText((XRES - Graphics::TextWidth(info.text)) / 2, YRES / 2 - 2, info.text, 255, 255,
                                      255, std::min(info.level, 50) * 5);
    if (sideTip.level)
        ui::DrawText(sideTipPosition, sideTip.text, ui::style::white.WithAlpha(FadeAlpha(sideTip.level)));
    if (barHint.level)
        ui::DrawText({16, ScreenHeight - 64}, barHint.text, ui::style::white.WithAlpha(FadeAlpha(barHint.level)));
}

void Tips::DrawLog() const
{
    // Each older line is dimmer by a fixed step, so the oldest vanish first. If the newest has
    // alpha 100, the eighth has 2 and the loop stops at the ninth.
    int alpha = ToInt(logFade * 2.55f);
    int y = YRES - 20;
    for (const std::string& line : logLines) {
        if (alpha <= 0)
            break;
        y -= LogLineHeight;
        ui::FillRect({17, y - 3}, {Graphics::TextWidth(line) + 6, LogLineHeight}, ui::style::black.WithAlpha(100));
        ui::DrawText({20, y}, line, ui::style::white.WithAlpha(alpha));
        alpha -= LogAlphaPerLine;
    }
}
