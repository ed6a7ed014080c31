/*
 * Saves the renderer's current frame as numbered files, at most one screenshot and one recorded
 * frame per call.
 */
#include "gui/game/view/FrameCapture.h"

#include "client/LocalFiles.h"
#include "common/Text.h"
#include "graphics/ImageFiles.h"
#include "render/Renderer.h"

#include <tuple>

std::string FrameCapture::Series::TakeFreeName()
{
    std::string name;
    do
        name = Format("%s_%06d.%s", prefix, next++, extension);
    while (LocalFiles::FileExists(name));
    return name;
}

void FrameCapture::Capture(const Renderer& renderer)
{
    // The request is cleared before encoding, so a failed screenshot is not tried again on the
    // next frame.
    if (std::exchange(screenshotPending, false))
        if (const std::optional<Bytes> png = EncodePNG(renderer.DumpFrame()))
            std::ignore = LocalFiles::WriteFile(*png, screenshots.TakeFreeName());
    if (recording)
        std::ignore = LocalFiles::WriteFile(EncodePPM(renderer.DumpFrame()), frames.TakeFreeName());
}
