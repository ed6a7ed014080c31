#pragma once

#include "server/Database.h"

namespace server {

/// One revision of a save.
struct Hit {
    const Save* save;
    int date;
};

/// The saves that the user with the id `viewer` (0 for anybody) finds for a query in a category, in their order.
std::vector<Hit> Search(const Database& database, const std::string& query, const std::string& category, int viewer);

} // namespace server
