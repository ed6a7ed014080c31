#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

// Reading JSON that anybody may have written. A member that is missing or of another type reads as 0, false or empty.

using Json = nlohmann::ordered_json;

struct ParsedJson {
    Json value;        ///< null after a failure
    std::string error; ///< empty after a success
};

/// Parses the text up to its first zero byte. It fails unless that is one value of the expected type, and when it is
/// nested so deeply that copying or writing it could overflow the stack.
ParsedJson ParseJson(std::string_view text, Json::value_t expected);

/// Bytes that are not UTF-8 are replaced.
std::string FormatJson(const Json& value);

/// Null when `object` is no object or has no such member.
const Json& JsonMember(const Json& object, std::string_view name);

/// Truncated, and clamped to the range of int.
int JsonInt(const Json& object, std::string_view name);
bool JsonBool(const Json& object, std::string_view name);
std::string JsonText(const Json& object, std::string_view name);

std::string JsonAsText(const Json& value);

/// Each element of an array as `read` converts it.
template <class Read>
auto JsonList(const Json& array, Read read)
{
    std::vector<decltype(read(array))> list;
    if (array.is_array())
        for (const Json& element : array)
            list.push_back(read(element));
    return list;
}
