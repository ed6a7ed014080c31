/*
 * Turns text into JSON values and back, and reads members leniently. ParseJson answers with a
 * value or an error text, so callers need not catch the parser's exceptions. The readers that take
 * a name go through JsonMember, which gives null for a missing member; a missing member or one of
 * the wrong type thus becomes 0, false or an empty string.
 */
#include "client/Json.h"

#include "common/Maths.h"

namespace {

constexpr int MaxDepth = 100;

bool IsNestedTooDeeply(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MaxDepth; i++) {
        const char c = text[i];
        // Brackets within strings do not count. After a backslash in a string the next character
        // is skipped, so an escaped quotation mark does not end it.
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > MaxDepth;
}

/// The parser's message without its quotation from the text, which may be a session's secret.
std::string Describe(const Json::exception& error)
{
    const std::string message = error.what();
    return message.substr(0, message.find("; last read"));
}

} // namespace

ParsedJson ParseJson(std::string_view text, Json::value_t expected)
{
    text = text.substr(0, text.find('\0'));
    if (IsNestedTooDeeply(text))
        return {nullptr, "nested too deeply"};
    try {
        Json value = Json::parse(text);
        // The types must match exactly: an object where an array is expected yields "unexpected
        // object".
        if (value.type() != expected)
            return {nullptr, std::string("unexpected ") + value.type_name()};
        return {std::move(value), ""};
    } catch (const Json::exception& error) {
        return {nullptr, Describe(error)};
    }
}

std::string FormatJson(const Json& value)
{
    // Invalid UTF-8 is replaced, where the library's default would throw.
    return value.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

const Json& JsonMember(const Json& object, std::string_view name)
{
    // Static, so that the returned reference stays valid after the call.
    static const Json missing;
    const auto member = object.find(std::string(name));
    return member == object.end() ? missing : *member;
}

int JsonInt(const Json& object, std::string_view name)
{
    const Json& value = JsonMember(object, name);
    return value.is_number() ? ToInt(value.get<double>()) : 0;
}

bool JsonBool(const Json& object, std::string_view name)
{
    // The number 1 and the text "true" are not equal to true, so both give false.
    return JsonMember(object, name) == true;
}

std::string JsonText(const Json& object, std::string_view name)
{
    return JsonAsText(JsonMember(object, name));
}

std::string JsonAsText(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : "";
}
