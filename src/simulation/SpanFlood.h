#pragma once

#include <optional>
#include <vector>

/// A run of pixels or cells in one row, both ends included.
struct Span {
    int left, right, y;

    /// Grows from (x, y) for as long as joins(x, y) holds for the next one, but not past the two limits.
    template <typename Joins>
    static Span Around(int x, int y, int leftLimit, int rightLimit, Joins joins)
    {
        Span span{x, x, y};
        while (span.left > leftLimit && joins(span.left - 1, y))
            span.left--;
        while (span.right < rightLimit && joins(span.right + 1, y))
            span.right++;
        return span;
    }

    bool IsEnd(int x) const { return x == left || x == right; }
};

/// A scan-line flood that goes depth first: from each span, left to right into the rows above, then into those below.
/// It keeps its own stack, since a flood can be a hundred thousand spans deep.
///
/// fill(x, y) deals with the span through a point and returns it, or returns nothing to end the flood.
/// onward(span, x, direction), with -1 for up and 1 for down, gives the row in which to go on at column x, or nothing.
template <typename Fill, typename Onward>
void FloodSpans(int startX, int startY, Fill fill, Onward onward)
{
    struct Visit {
        Span span;
        int x, direction;
    };
    std::vector<Visit> stack;
    const auto enter = [&](int x, int y) {
        const std::optional<Span> span = fill(x, y);
        if (span)
            stack.push_back({*span, span->left, -1});
        else
            stack.clear();
    };

    enter(startX, startY);
    while (!stack.empty()) {
        Visit& visit = stack.back();
        if (visit.x <= visit.span.right) {
            const int x = visit.x++;
            if (const std::optional<int> row = onward(visit.span, x, visit.direction))
                enter(x, *row);
        } else if (visit.direction < 0) {
            visit = {visit.span, visit.span.left, 1};
        } else {
            stack.pop_back();
        }
    }
}

/// For FloodSpans' `onward`.
constexpr std::optional<int> RowIf(bool condition, int row)
{
    return condition ? std::optional(row) : std::nullopt;
}

/// Whether a wire one pixel or cell wide runs through (x, y) from top to bottom.
template <typename Conducts>
bool IsThinWire(int x, int y, Conducts conducts)
{
    return conducts(x, y) && !conducts(x - 1, y) && !conducts(x + 1, y);
}

/// Whether the span is a thin upright wire that crosses a thin level one in the next row and goes on behind it.
template <typename Conducts>
bool CrossesWire(const Span& span, int direction, Conducts conducts)
{
    const int x = span.left, y = span.y + direction;
    return span.left == span.right && conducts(x - 1, y) && conducts(x, y) && conducts(x + 1, y) &&
           IsThinWire(x, y + direction, conducts);
}
