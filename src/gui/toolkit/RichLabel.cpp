/*
 * Turns markup into plain display text plus a list of regions that refer to it by character index,
 * and opens the links among them when pressed. SetText runs the parser over the whole source and
 * takes over its results, and Draw shows only the display text. A press is converted to a
 * character index and compared with the regions.
 */
#include "gui/toolkit/RichLabel.h"

#include "gui/toolkit/Drawing.h"
#include "gui/toolkit/WindowManager.h"

namespace ui {
namespace {

constexpr std::size_t MaxNesting = 256;
constexpr char LinkAction = 'a';

// Reads one character at a time. For "{a:x|hi}" the text becomes "hi" and there is one region with
// start 0, finish 2, action 'a' and data "x".
class MarkupParser {
public:
    explicit MarkupParser(std::string_view source)
    {
        for (char character : source)
            Read(character);
        // A region is on the stack from its opening brace, so markup that breaks off within the
        // action or argument is caught here too.
        if (!open.empty())
            throw RichTextParseException("Unclosed region");
    }

    std::string text;
    std::vector<RichTextRegion> regions;

private:
    enum class State { Text, Action, Colon, Argument };

    void Read(char character)
    {
        switch (state) {
        case State::Text: ReadText(character); break;
        case State::Action:
            open.back().action = character;
            state = State::Colon;
            break;
        case State::Colon:
            if (character != ':')
                throw RichTextParseException("Expected ':'");
            argument.clear();
            state = State::Argument;
            break;
        // Up to the '|' everything belongs to the argument, even braces and colons.
        case State::Argument:
            if (character == '|')
                state = State::Text;
            else
                argument += character;
            break;
        }
    }

    void ReadText(char character)
    {
        if (character == '{') {
            if (open.size() == MaxNesting)
                throw RichTextParseException("Too many nested regions");
            // Starts out empty, and finish moves on as characters are added to the text.
            open.push_back({int(text.size()), int(text.size())});
            state = State::Action;
        } else if (character == '}') {
            if (open.empty())
                throw RichTextParseException("Unexpected '}'");
            open.back().actionData = argument;
            regions.push_back(std::move(open.back()));
            open.pop_back();
        } else {
            text += character;
            if (!open.empty())
                open.back().finish = int(text.size());
        }
    }

    State state = State::Text;
    std::vector<RichTextRegion> open;
    /// The one read last: a region that closes after an inner one takes that one's argument.
    std::string argument;
};

} // namespace

RichLabel::RichLabel(Point position, Point size, std::string text) : Component(position, size)
{
    SetText(std::move(text));
}

void RichLabel::SetText(std::string text)
{
    sourceText = std::move(text);
    displayText.clear();
    regions.clear();

    // This may throw. The old text and regions are already cleared by then, so no stale link stays
    // behind, but sourceText keeps the bad markup.
    MarkupParser parsed(sourceText);
    displayText = std::move(parsed.text);
    regions = std::move(parsed.regions);
    ComputeTextPosition(displayText);
}

void RichLabel::SetPlainText(std::string text)
{
    sourceText = displayText = std::move(text);
    regions.clear();
    ComputeTextPosition(displayText);
}

void RichLabel::Draw(Point screenPosition)
{
    // The position is computed once more at the first draw, and std::exchange makes sure that
    // later draws skip it.
    if (!std::exchange(laidOut, true))
        ComputeTextPosition(displayText);
    DrawText(screenPosition + textPosition, displayText, appearance.textInactive.WithAlpha(255));
}

void RichLabel::MousePressedOn(Point at, MouseButton)
{
    // Taking off textPosition undoes the shift made in Draw. The index counts characters of the
    // display text, as the region bounds do.
    const int index = Graphics::CharIndexAtPoint(displayText, at.x - textPosition.x, at.y - textPosition.y);
    for (const RichTextRegion& region : regions)
        if (region.action == LinkAction && region.start <= index && index <= region.finish)
            WindowManager::Instance().GetHost().OpenUri(region.actionData);
}

} // namespace ui
