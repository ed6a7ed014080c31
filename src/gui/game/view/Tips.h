#pragma once

#include "gui/toolkit/Point.h"

#include <algorithm>
#include <deque>
#include <string>

/// The alpha of a text that has that many frames left before it is gone.
constexpr int FadeAlpha(int level)
{
    return std::min(level * 5, 255);
}

/// The texts that appear over the field and fade away.
class Tips {
public:
    /// News of a changed setting, in the middle of the field.
    void ShowInfo(std::string text);
    /// Puts a hint above the bottom bar at once.
    void ShowBarHint(std::string text);
    /// Adds a line of the scripts' output, and makes the earlier ones bright again.
    void AddLogLine(std::string line);

    // Tool tips. They brighten for as long as they are asked for on every tick.

    void RequestBarHint(const std::string& text);
    /// For a widget at `sender`: beside it if it stands in the right-hand column, else above the tool strip.
    void RequestSideTip(const std::string& text, ui::Point sender);

    /// The alpha of the status text, which gives way to a side tip that runs over it.
    int StatusAlpha() const;

    /// With `keepBarHint`, the hint does not fade.
    void Tick(float dt, bool keepBarHint);
    /// Once a frame, after the simulation has stepped: a line that its scripts log starts the fade at once.
    void FadeLog(float dt);
    void Draw() const;
    void DrawLog() const;

private:
    struct Tip {
        std::string text;
        int level = 0; ///< the frames until it is gone
        bool requested = false;

        void Tick(float dt);
    };

    Tip info, barHint, sideTip;
    ui::Point sideTipPosition;

    std::deque<std::string> logLines; ///< newest first
    float logFade = 0;                ///< the brightness of the newest line, in per cent
};
