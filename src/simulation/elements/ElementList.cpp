/*
 * Builds the built-in elements in QUORVA_ELEMENTS order, which is that of their IDs; the build
 * fails if their number differs from QX_BUILTIN_COUNT.
 */
#include "simulation/elements/Elements.h"

std::vector<Element> BuildElementList()
{
#define QUORVA_MAKER(name) [] { return Element(Element_##name()); },
    static constexpr Element (*makers[])() = {QUORVA_ELEMENTS(QUORVA_MAKER)};
#undef QUORVA_MAKER
    static_assert(std::size(makers) == QX_BUILTIN_COUNT);

    std::vector<Element> list;
    list.reserve(std::size(makers));
    for (const auto make : makers)
        list.push_back(make());
    return list;
}
