#include "client/DesktopEntry.h"

namespace {

/// A word of an "Exec" line. Backslashes are doubled twice over: once for the quotes and once for the file's syntax.
std::string ExecWord(const std::string& text)
{
    std::string word;
    for (const char c : text) {
        switch (c) {
        case '%': word += "%%"; break;
        case '\n': word += R"(\n)"; break;
        case '\r': word += R"(\r)"; break;
        case '\t': word += R"(\t)"; break;
        case '\\': word += R"(\\\\)"; break;
        case '"':
        case '`':
        case '$': word += R"(\\)"; [[fallthrough]];
        default: word += c;
        }
    }
    const bool reserved = text.find_first_of(" \t\r\n\"'\\><~|&;$*?#()`") != std::string::npos;
    return reserved ? '"' + word + '"' : word;
}

} // namespace

std::string FormatDesktopEntry(const std::string& mimeType, const std::string& program, const std::string& arguments)
{
    std::string entry = "[Desktop Entry]\nType=Application\nName=Quorva\nComment=Physics sandbox game\n";
    entry += "MimeType=" + mimeType + ";\nNoDisplay=true\n";
    return entry + "Exec=" + ExecWord(program) + " " + arguments + "\n";
}
