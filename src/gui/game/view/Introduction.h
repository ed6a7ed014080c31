#pragma once

/// The text about the controls, which lies over the whole screen at the start and fades when its time is up.
class Introduction {
public:
    /// The length of the fade.
    static constexpr int FadeFrames = 50;

    /// Starts the fade, unless it is under way.
    void Dismiss();
    /// Shows the text again for a long time, or hides it at once.
    void Toggle();
    int FramesLeft() const { return framesLeft; }

    void Tick(float dt);
    void Draw() const;

private:
    int framesLeft = 2048;
};
