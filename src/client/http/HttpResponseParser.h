#pragma once

#include "client/http/HttpMessage.h"

/// How far a download has come, in bytes.
struct HttpProgress {
    std::size_t expected = 0; ///< 0 until the server has announced a length
    std::size_t received = 0;
};

/// Reads one HTTP/1.1 response from bytes in whatever pieces they arrive. It trusts nothing: what breaks the grammar
/// or a limit ends the response with `HttpMalformedResponse` and no body.
class HttpResponseParser {
public:
    static constexpr std::size_t MaxLineLength = 64 << 10;
    static constexpr std::size_t MaxBodyLength = 256 << 20;

    /// The most bytes in a row that are not body, which stops an endless supply of short lines.
    static constexpr std::size_t MaxHeadLength = 1 << 20;

    /// Bytes after the end of the response are dropped.
    void Feed(std::string_view bytes);

    /// Ends the response with one of the client's own statuses.
    void Fail(int status);

    bool Done() const { return expecting == Expecting::Nothing; }
    bool ServerCloses() const { return head.close; }
    HttpProgress Progress() const { return {head.contentLength, response.body.size()}; }
    HttpResponse TakeResponse() { return std::move(response); }

private:
    enum class Expecting { Header, Body, ChunkSize, Chunk, ChunkEnd, Trailer, Nothing };

    struct Head {
        std::size_t contentLength = 0;
        bool chunked = false;
        bool close = false;
    };

    std::size_t TakeBodyBytes(std::string_view bytes);
    void TakeLineByte(char byte);
    void HandleLine();
    void HandleHeader();
    void HandleStatusLine();
    void EndHead();
    void HandleChunkSize();

    Expecting expecting = Expecting::Header;
    Head head;
    std::string line;
    std::size_t remaining = 0; ///< of the body or the chunk
    std::size_t bytesSinceBody = 0;
    HttpResponse response;
};
