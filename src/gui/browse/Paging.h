#pragma once

#include <cstdint>
#include <string>

// Saves, stamps and comments all come in pages of the same size, counted from 1.

constexpr int PageSize = 20;

/// At least 1, also for a negative count.
int PageCount(std::int64_t itemCount);

/// The index, from 0, of the first item of a page.
constexpr int PageStart(int page)
{
    return (page - 1) * PageSize;
}

/// "Page 2 of 5".
std::string PageText(int page, int pageCount);
