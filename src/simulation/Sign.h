#pragma once

#include <optional>
#include <string>

class Simulation;

/// The most signs that a field is saved or loaded with.
constexpr int MaxSigns = 16;

/// A text on the field. "{p}" and "{t}" show the pressure and the temperature at the anchor; "{c:123|caption}" links
/// to an online save and "{t:123|caption}" to a discussion thread.
struct Sign {
    enum Justification : int { Left, Centre, Right };

    struct Box {
        int x, y, width, height;
    };

    struct Link {
        char kind;          ///< 'c', 't' or '|'
        std::string number; ///< digits only; may be empty
        std::string caption;
    };

    Sign(std::string text, int x, int y, int justification)
        : x(x), y(y), justification(justification), text(std::move(text))
    {}

    std::string GetDisplayText(const Simulation& sim) const;

    /// The box around the displayed text.
    Box GetBounds(const std::string& displayText) const;

    /// The parts of a text that has the form of a link.
    static std::optional<Link> ParseLink(const std::string& text);

    bool operator==(const Sign&) const = default;

    int x, y;          ///< the anchor
    int justification; ///< any other value acts as Left
    std::string text;
};
