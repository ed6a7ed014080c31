/*
 * Turns a sample of the field into text and draws it as status lines on translucent boxes. The
 * describing functions only build strings; the drawing functions measure these, place them against
 * the left or right margin and pass them to the shared box helper. Nothing is kept between calls.
 * The sample line and the recording line use the same corner and row, so they would overlap if
 * both were drawn.
 */
#include "gui/game/view/StatusText.h"

#include "common/Text.h"
#include "gui/game/GameController.h"
#include "gui/game/GameModel.h"
#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/WindowManager.h"
#include "render/Renderer.h"
#include "simulation/Simulation.h"

#include <bit>

namespace {

constexpr int FirstLineY = 16, SecondLineY = 30;
constexpr int LeftX = 16, RightX = XRES - 16;
constexpr int WavelengthCount = 30;
constexpr float ZeroCelsius = 273.15f;
/// For GetElementName: LIFE itself rather than one of its variants.
constexpr int NoVariant = -1;

// ctype is not an element id for every particle, and for a photon it is a set of wavelengths, so
// it is checked before it is used as one.
bool NamesAnElement(int value)
{
    return value != QX_NONE && IsElementId(value);
}

// The first case that fits wins: molten material, a pipe with contents, the debug form with ctype
// in brackets, then the plain name. In the debug form the brackets stay empty when ctype names no
// element.
std::string NameParticle(const GameController& controller, const Particle& part, bool debug)
{
    const bool pipe = part.type == QX_PIPE || part.type == QX_PPIP;
    // A pipe keeps the element it carries in the low byte of tmp, and the higher bits must be
    // masked off before the lookup.
    const int inner = pipe ? part.tmp & 0xFF : part.ctype;
    const std::string name = controller.GetElementName(part.type, part.ctype);

    if (part.type == QX_LAVA && NamesAnElement(inner))
        return "Molten " + controller.GetElementName(inner, NoVariant);
    if (pipe && NamesAnElement(inner))
        return name + " with " + controller.GetElementName(inner, ToInt(part.pressureHistory[1]));
    if (debug && part.type != QX_LIFE)
        return name + " (" + (NamesAnElement(inner) ? controller.GetElementName(inner, NoVariant) : "") + ")";
    return name;
}

void DrawBoxedText(ui::Point at, const std::string& text, ui::Colour colour, int boxAlpha)
{
    ui::FillRect(at - ui::Point(4, 4), {Graphics::TextWidth(text) + 8, 15}, ui::style::black.WithAlpha(boxAlpha));
    ui::DrawText(at, text, colour);
}

void DrawStatusLine(ui::Point at, const std::string& text, ui::Colour colour, int alpha)
{
    // At an alpha of 255 the text gets 191 and the box 127, so the field shows through both.
    DrawBoxedText(at, text, colour.WithAlpha(alpha * 3 / 4), alpha / 2);
}

ui::Point RightAligned(const std::string& text, int y)
{
    return {RightX - Graphics::TextWidth(text), y};
}

/// The colour of the five wavelengths around this one.
ui::Colour WavelengthColour(int wavelength)
{
    // Sets bits wavelength - 2 to wavelength + 2. At 0 the lower two fall off and bits 0 to 2
    // remain. The 64-bit type keeps the upper bits through the left shift, which would push them
    // out of 32 bits at 29.
    const std::uint64_t band = std::uint64_t(0x1F) << wavelength >> 2;
    // The remainder keeps bits 0 to last and the shift drops those below first, so this counts the
    // band's bits within the range, both ends included.
    const auto count = [band](int first, int last) { return std::popcount(band % (2u << last) >> first); };
    const int blue = count(0, 11), green = count(9, 21), red = count(18, 29);
    // Wavelength 10 covers bits 8 to 12, which makes blue 4, green 4 and red 0. The scale is 624 /
    // 9 = 69, and both channels reach 276 and are capped at 255.
    const int scale = 624 / (red + green + blue + 1);
    return {std::min(red * scale, 255), std::min(green * scale, 255), std::min(blue * scale, 255)};
}

/// A column for each wavelength, from red on the left to blue on the right.
void DrawSpectrum(ui::Point at, int wavelengths)
{
    constexpr int Height = 3;
    ui::FillRect(at, {WavelengthCount, Height}, ui::Colour::Grey(64));
    for (int i = 0; i < WavelengthCount; i++)
        if (wavelengths >> i & 1)
            ui::FillRect({at.x + WavelengthCount - 1 - i, at.y}, {1, Height}, WavelengthColour(i));
}

} // namespace

// A particle hides the wall, and a wall hides "Empty". Temperatures are stored in kelvin, so
// 1773.15 shows as 1500.00. Outside the field the pressure is left out.
std::string DescribeSample(const GameController& controller, const PointSample& sample, bool debug)
{
    const std::string pressure = Format(", Pressure: %.2f", sample.pressure);
    if (const Particle& part = sample.particle; part.type)
        return NameParticle(controller, part, debug) + Format(", Temp: %.2f", part.temp - ZeroCelsius) +
               (debug ? Format(", Life: %d, Tmp: %d", part.life, part.tmp) : "") + pressure;
    if (sample.wallType)
        return GameController::GetWallName(sample.wallType) + pressure;
    return sample.inField ? "Empty" + pressure : "Empty";
}

std::string DescribePosition(const PointSample& sample)
{
    std::string text = sample.particle.type ? Format("#%d, ", sample.particleIndex) : "";
    text += Format("X:%d Y:%d", sample.x, sample.y);
    // The gravity is left out where the potential is exactly zero.
    if (sample.potential != 0)
        text += Format(" GX: %.2f GY: %.2f", sample.gravityX, sample.gravityY);
    return text;
}

void DrawSampleStatus(const GameController& controller, const PointSample& sample, bool debug, int alpha)
{
    const std::string text = DescribeSample(controller, sample, debug);
    const ui::Point at = RightAligned(text, FirstLineY);
    DrawStatusLine(at, text, ui::style::white, alpha);
    // A photon's ctype has one bit for each wavelength. The spectrum is drawn after the line
    // because its lowest row overlaps the top of the line's box.
    if (sample.particle.type == QX_PHOT && sample.particle.ctype)
        DrawSpectrum(at - ui::Point(3, 6), sample.particle.ctype);
    if (debug) {
        const std::string position = DescribePosition(sample);
        DrawStatusLine(RightAligned(position, SecondLineY), position, ui::style::white, alpha);
    }
}

void DrawRecordingStatus(int frameNumber)
{
    const std::string text = Format("%d. %c REC", frameNumber, glyph::Disc);
    DrawBoxedText(RightAligned(text, FirstLineY), text, {255, 50, 20}, 127);
}

void DrawFrameRateStatus(GameController& controller, const PointSample& sample, bool debug, int alpha)
{
    std::string text = Format("FPS: %.2f", ui::WindowManager::Instance().measuredFps);
    if (debug)
        text += Format(" Parts: %d", sample.particleCount);
    if (controller.GetReplaceModeFlags() & REPLACE_MODE)
        text += " [REPLACE MODE]";
    if (controller.GetReplaceModeFlags() & SPECIFIC_DELETE)
        text += " [SPECIFIC DELETE]";
    if (const int gridSize = controller.GetModel().GetRenderer().gridSize)
        text += Format(" [GRID: %d]", gridSize);
    DrawStatusLine({LeftX, FirstLineY}, text, {32, 216, 255}, alpha);
}
