#pragma once

#include "gui/toolkit/Component.h"

namespace ui {

/// A bar from 0 to 100 per cent with a text in its middle.
class ProgressBar : public Component {
public:
    /// As a progress: a block sweeps along the bar.
    static constexpr int Indeterminate = -1;

    ProgressBar(Point position, Point size, int progress = 0, std::string status = "");

    /// More than 100 counts as 100.
    void SetProgress(int percent);
    int GetProgress() const { return progress; }
    void SetStatus(std::string text) { status = std::move(text); }
    const std::string& GetStatus() const { return status; }

    void Tick(float dt) override;
    void Draw(Point screenPosition) override;

private:
    void DrawSweepingBlock(Point at, Point area) const;

    int progress = 0;
    float blockPosition = 0; ///< per cent
    std::string status;
};

} // namespace ui
