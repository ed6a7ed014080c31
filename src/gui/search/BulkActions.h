#pragma once

#include <vector>

enum class BulkAction { Remove, Unpublish, Favourite, Unfavourite };

/// Does the same to several online saves, one after the other, behind a progress window. Returns at once.
void StartBulkAction(BulkAction action, std::vector<int> saveIDs);
