#include "client/http/HttpResponseParser.h"

#include <charconv>

namespace {

/// A text that is one unsigned number up to `max`, with nothing but blanks around it.
std::optional<std::size_t> ParseNumber(std::string_view text, int base, std::size_t max)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    const char* const end = text.data() + text.find_last_not_of(" \t") + 1;

    std::size_t value;
    const auto [stop, error] = std::from_chars(text.data() + first, end, value, base);
    if (error != std::errc() || stop != end || value > max)
        return std::nullopt;
    return value;
}

} // namespace

void HttpResponseParser::Feed(std::string_view bytes)
{
    while (!bytes.empty() && !Done()) {
        if (expecting == Expecting::Body || expecting == Expecting::Chunk) {
            bytes.remove_prefix(TakeBodyBytes(bytes));
        } else {
            TakeLineByte(bytes.front());
            bytes.remove_prefix(1);
        }
    }
}

void HttpResponseParser::Fail(int status)
{
    response = {status};
    head.close = true;
    expecting = Expecting::Nothing;
}

std::size_t HttpResponseParser::TakeBodyBytes(std::string_view bytes)
{
    const std::string_view taken = bytes.substr(0, remaining);
    response.body += taken;
    remaining -= taken.size();
    bytesSinceBody = 0;
    if (remaining == 0)
        expecting = expecting == Expecting::Chunk ? Expecting::ChunkEnd : Expecting::Nothing;
    return taken.size();
}

void HttpResponseParser::TakeLineByte(char byte)
{
    if (byte == '\n') {
        HandleLine();
        line.clear();
    } else if (byte != '\r') {
        line += byte;
    }
    if (line.size() > MaxLineLength || ++bytesSinceBody > MaxHeadLength)
        Fail(HttpMalformedResponse);
}

void HttpResponseParser::HandleLine()
{
    switch (expecting) {
    case Expecting::Header: HandleHeader(); break;
    case Expecting::ChunkSize: HandleChunkSize(); break;
    case Expecting::ChunkEnd:
        if (line.empty())
            expecting = Expecting::ChunkSize;
        else
            Fail(HttpMalformedResponse);
        break;
    case Expecting::Trailer:
        if (line.empty())
            expecting = Expecting::Nothing;
        break;
    default: break;
    }
}

void HttpResponseParser::HandleHeader()
{
    constexpr std::string_view LengthHeader = "Content-Length: ";
    if (line.empty()) {
        EndHead();
    } else if (line.starts_with("HTTP/")) {
        HandleStatusLine();
    } else if (line.starts_with(LengthHeader)) {
        if (const auto length = ParseNumber(line.substr(LengthHeader.size()), 10, MaxBodyLength))
            head.contentLength = *length;
        else
            Fail(HttpMalformedResponse);
    } else if (line == "Transfer-Encoding: chunked") {
        head.chunked = true;
    } else if (line == "Connection: close") {
        head.close = true;
    }
}

void HttpResponseParser::HandleStatusLine()
{
    constexpr std::size_t HighestStatus = 999;
    const std::size_t space = line.find(' ');
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (const auto status = ParseNumber(rest.substr(0, rest.find(' ')), 10, HighestStatus))
        response.status = int(*status);
    else
        Fail(HttpMalformedResponse);
}

void HttpResponseParser::EndHead()
{
    if (response.status == HttpContinue) {
        head = {};
    } else if (head.chunked) {
        head.contentLength = 0;
        expecting = Expecting::ChunkSize;
    } else {
        // A body without a length is not read.
        remaining = head.contentLength;
        expecting = remaining ? Expecting::Body : Expecting::Nothing;
    }
}

void HttpResponseParser::HandleChunkSize()
{
    const auto size = ParseNumber(line.substr(0, line.find(';')), 16, MaxBodyLength - response.body.size());
    if (!size)
        return Fail(HttpMalformedResponse);
    remaining = *size;
    expecting = remaining ? Expecting::Chunk : Expecting::Trailer;
}
