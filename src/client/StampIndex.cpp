#include "client/StampIndex.h"

std::vector<std::string> ParseStampIndex(std::string_view content)
{
    std::vector<std::string> ids;
    for (std::size_t at = 0; at < content.size() && content[at] != '\0'; at += StampIDLength) {
        const std::string_view record = content.substr(at, StampIDLength);
        ids.emplace_back(record.substr(0, record.find('\0')));
    }
    return ids;
}

std::string FormatStampIndex(const std::vector<std::string>& ids)
{
    std::string content;
    for (std::string record : ids) {
        record.resize(StampIDLength);
        content += record;
    }
    return content + '\0';
}
