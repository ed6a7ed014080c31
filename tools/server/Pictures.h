#pragma once

#include "common/Bytes.h"

#include <string>

// Both give the content of a QXi file.
namespace server {

/// Throws `ParseException` when the data is no save.
Bytes MakeThumbnail(const Bytes& saveData);

/// A mirrored pattern in a colour, both of which follow from the name.
Bytes MakeAvatar(const std::string& userName);

} // namespace server
