/*
 * Assembles the brushes to choose from, three built-in shapes first and then those read from
 * files. A file is taken when its bytes form a square; one that is refused is reported and left
 * out, so the list has no null entries.
 */
#include "gui/game/brushes/BrushList.h"

#include "client/LocalFiles.h"
#include "gui/game/brushes/BitmapBrush.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr ui::Point FirstRadius{4, 4};

/// Null, with the reason printed, for a file that is no brush.
std::unique_ptr<Brush> LoadBrush(const std::string& path)
{
    const Bytes bytes = LocalFiles::ReadFile(path);
    // The root is cut to a whole number and squared again as the test: 10 bytes give 3, and 9 is
    // not 10.
    const auto side = std::size_t(std::sqrt(float(bytes.size())));
    if (!bytes.empty() && side * side == bytes.size())
        return std::make_unique<BitmapBrush>(bytes, int(side));
    std::printf("Brushes: Skipping %s. %s\n", path.c_str(), bytes.empty() ? "Could not open" : "Invalid bitmap size");
    return nullptr;
}

} // namespace

std::vector<std::unique_ptr<Brush>> BuildBrushList()
{
    std::vector<std::unique_ptr<Brush>> brushes;
    brushes.push_back(std::make_unique<EllipseBrush>(FirstRadius));
    brushes.push_back(std::make_unique<Brush>(FirstRadius));
    brushes.push_back(std::make_unique<TriangleBrush>(FirstRadius));
    for (const std::string& path : LocalFiles::DirectorySearch("Brushes", "", ".qxb"))
        if (std::unique_ptr<Brush> brush = LoadBrush(path))
            brushes.push_back(std::move(brush));
    return brushes;
}
