#pragma once

#include "server/DataFolder.h"

namespace server {

/// Fills a new data folder with the sample saves that are built in (see assets/samples/), as their authors would have
/// made them by uploading, voting and commenting, and with the samples' message of the day unless the folder has one.
/// The database is written last, so that a start which is cut short seeds again at the next. Throws when it cannot
/// write.
Database SeedSamples(const DataFolder& folder);

} // namespace server
