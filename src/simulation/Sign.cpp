/*
 * Works out what a sign shows and where its box lies. GetDisplayText replaces a placeholder with a
 * reading taken at the anchor, or a link with its caption; its result is what GetBounds expects,
 * since the box is as wide as the displayed text, not the stored one.
 */
#include "simulation/Sign.h"

#include "common/Text.h"
#include "graphics/Graphics.h"
#include "simulation/Simulation.h"

std::string Sign::GetDisplayText(const Simulation& sim) const
{
    constexpr std::size_t LongestText = 255;
    const std::string shown = text.substr(0, std::min(text.find('\0'), LongestText));

    if (shown == "{p}")
        return Format("Pressure: %3.2f", InField(x, y) ? sim.airPressure[y / CELL][x / CELL] : 0.0f);
    if (shown == "{t}") {
        const MapCell cell = sim.MatterAt(x, y);
        return Format("Temp: %4.2f", cell ? sim.parts[cell.Index()].temp - 273.15 : 0.0);
    }
    if (const std::optional<Link> link = ParseLink(shown))
        return link->caption;
    return shown;
}

Sign::Box Sign::GetBounds(const std::string& displayText) const
{
    constexpr int Height = 15;
    const int width = Graphics::TextWidth(displayText) + 5;
    // With a width of 40 and the anchor at x = 100, the box starts at 60 for Right, 80 for Centre
    // and 100 otherwise.
    const int left = justification == Right ? x - width : justification == Centre ? x - width / 2 : x;
    // A sign stands above its anchor where there is room, and otherwise hangs below it.
    const int top = y < 19 ? y + 4 : y - 18;
    return {left, top, width, Height};
}

std::optional<Sign::Link> Sign::ParseLink(const std::string& text)
{
    if (!text.starts_with('{') || RegexMatch(text.c_str(), "^{[c|t]:[0-9]*|.*}$") != 0)
        return std::nullopt;
    constexpr std::size_t NumberStart = 3;
    // In "{c:123|caption}" the bar is at 6, so the number is the three characters from 3.
    const std::size_t bar = text.find('|', NumberStart), brace = text.find('}', bar);
    return Link{text[1], text.substr(NumberStart, bar - NumberStart), text.substr(bar + 1, brace - bar - 1)};
}
