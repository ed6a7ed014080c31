/*
 * Opens the window through SDL and enlarges finished frames into it by a whole factor. The
 * constructor starts video first and sets the mode second; if video fails, the surface stays null
 * and BlitScreen returns without drawing. BlitFrame works row by row: a row is copied as it is
 * when the surface stores colours the way Pixel does, otherwise it is repacked for the surface's
 * format, and the finished row is then repeated downwards.
 */
#include "platform/SdlWindow.h"

#include "platform/WindowIcon.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Caption = "Quorva";

void SetWindowIcon()
{
    auto pixels = MakeWindowIcon();
    // SDL borrows the array instead of copying it, so `pixels` must outlive `icon`. The masks put
    // red in the lowest byte, which is the first in memory on a little-endian machine, as
    // MakeWindowIcon writes it.
    SDL_Surface* icon = SDL_CreateRGBSurfaceFrom(pixels.data(), WindowIconSide, WindowIconSide, 32, WindowIconSide * 4,
                                                 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);
}

bool IsLaidOutLikeFrame(const SDL_PixelFormat& format)
{
    // Three different channel values reveal the order: with red and blue swapped the result would
    // be 0x775533. A format with an alpha channel fails too, since SDL fills in opaque alpha.
    return format.BytesPerPixel == sizeof(Pixel) && SDL_MapRGB(&format, 0x33, 0x55, 0x77) == 0x335577;
}

void CopyRow(std::span<const Pixel> row, int scale, Uint8* out)
{
    if (scale == 1) {
        std::memcpy(out, row.data(), row.size_bytes());
        return;
    }
    auto* words = reinterpret_cast<Pixel*>(out);
    for (Pixel pixel : row)
        words = std::fill_n(words, scale, pixel);
}

void ConvertRow(std::span<const Pixel> row, int scale, const SDL_PixelFormat& format, Uint8* out)
{
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "a narrow pixel is taken from the start of its word");
    for (Pixel pixel : row) {
        // A loss is the number of low bits the format drops. In a 5-6-5 format red loses 3 bits
        // and moves up 11, so 0xFF becomes 31 << 11 = 0xF800.
        const Uint32 value = Uint32(RedOf(pixel) >> format.Rloss) << format.Rshift |
                             Uint32(GreenOf(pixel) >> format.Gloss) << format.Gshift |
                             Uint32(BlueOf(pixel) >> format.Bloss) << format.Bshift;
        for (int copy = 0; copy < scale; copy++, out += format.BytesPerPixel)
            std::memcpy(out, &value, format.BytesPerPixel);
    }
}

} // namespace

void BlitFrame(const Surface& frame, int scale, SDL_Surface& target)
{
    const SDL_PixelFormat& format = *target.format;
    const bool direct = IsLaidOutLikeFrame(format);
    // Counted in frame pixels, so only whole squares are drawn: a target 101 wide at scale 2 takes
    // 50.
    const int width = std::min(frame.width, target.w / scale);
    const int height = std::min(frame.height, target.h / scale);
    for (int y = 0; y < height; y++) {
        const std::span row(&frame.At(0, y), width);
        Uint8* out = static_cast<Uint8*>(target.pixels) + std::ptrdiff_t(y) * scale * target.pitch;
        if (direct)
            CopyRow(row, scale, out);
        else
            ConvertRow(row, scale, format, out);
        for (int copy = 1; copy < scale; copy++)
            std::memcpy(out + copy * target.pitch, out, std::size_t(width) * scale * format.BytesPerPixel);
    }
}

SdlWindow::SdlWindow(int scale, bool fullscreen)
{
    InitialiseVideo();
    SetVideoMode(scale, fullscreen);
}

void SdlWindow::InitialiseVideo()
{
    // Fatal signals belong to the fault screen, not to SDL's parachute.
    videoStarted = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) == 0;
    if (!videoStarted) {
        std::fprintf(stderr, "Initializing SDL: %s\n", SDL_GetError());
        return;
    }
    // Read before the first SDL_SetVideoMode, after which these fields describe the program's own
    // mode.
    const SDL_VideoInfo& desktop = *SDL_GetVideoInfo();
    desktopSize = {desktop.current_w, desktop.current_h};
    SDL_EnableUNICODE(1);
    // SDL wants the icon before the first SDL_SetVideoMode.
    SetWindowIcon();
    SDL_WM_SetCaption(Caption, Caption);
}

SdlWindow::~SdlWindow()
{
    SDL_Quit();
}

void SdlWindow::SetVideoMode(int newScale, bool newFullscreen)
{
    // Normalised before the comparison, so that asking for 3 while at 1 changes nothing. The
    // initial 0 equals neither, so the first call gets through.
    newScale = newScale == 2 ? 2 : 1;
    if (newScale == scale && newFullscreen == fullscreen)
        return;
    scale = newScale;
    fullscreen = newFullscreen;
    if (videoStarted)
        surface = SDL_SetVideoMode(ScreenWidth * scale, ScreenHeight * scale, 32,
                                   SDL_SWSURFACE | (fullscreen ? SDL_FULLSCREEN : 0));
}

void SdlWindow::BlitScreen(const Surface& frame)
{
    if (!surface || SDL_LockSurface(surface) != 0)
        return;
    BlitFrame(frame, scale, *surface);
    SDL_UnlockSurface(surface);
    SDL_UpdateRect(surface, 0, 0, 0, 0);
}
