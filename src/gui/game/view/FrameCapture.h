#pragma once

#include <string>

class Renderer;

/// Writes pictures of the field into the working directory: single screenshots, and every frame while recording.
class FrameCapture {
public:
    bool screenshotPending = false;
    bool recording = false;

    /// Writes what is due of the frame that has just been drawn. A failure is not reported.
    void Capture(const Renderer& renderer);

    /// The number that the next recorded frame gets.
    int GetFrameNumber() const { return frames.next; }

private:
    /// Numbered files, which go on where those of earlier runs end.
    struct Series {
        const char* prefix;
        const char* extension;
        int next = 0;

        std::string TakeFreeName();
    };

    Series screenshots{"screenshot", "png"};
    Series frames{"frame", "ppm"};
};
