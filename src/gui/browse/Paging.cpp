/*
 * Counts pages by rounding up: 41 items take 3 pages, and none take 1.
 */
#include "gui/browse/Paging.h"

#include "common/Text.h"

#include <algorithm>

int PageCount(std::int64_t itemCount)
{
    return int(std::max<std::int64_t>((itemCount + PageSize - 1) / PageSize, 1));
}

std::string PageText(int page, int pageCount)
{
    return Format("Page %d of %d", page, pageCount);
}
