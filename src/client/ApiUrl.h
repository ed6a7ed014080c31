#pragma once

#include <string>

/// The address of a path (with its leading slash and its query) on the save server.
std::string ApiUrl(const std::string& path);

// A date of 0 asks for the latest revision.
std::string SaveInfoUrl(int saveID, int saveDate);
std::string SaveDataUrl(int saveID, int saveDate);
std::string SaveThumbnailUrl(int saveID, int saveDate);

std::string AvatarUrl(const std::string& username);
