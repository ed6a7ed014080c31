#pragma once

#include "client/http/Http.h"
#include "client/requests/Request.h"
#include "common/Bytes.h"

/// A download that tells of its course on standard output, in lines that begin with `label`.
class LoggedDownload {
public:
    LoggedDownload(const char* label, HttpRequest request) : label(label), request(std::move(request)) {}

    /// Starts or advances the download; true when it has ended.
    bool Poll();

    /// Nothing unless the server has answered with content.
    std::optional<std::string> TakeBody();

    void LogUnparsed(const std::string& body) const;

    const HttpRequestContext& Context() const { return context; }

private:
    const char* label;
    HttpRequest request;
    HttpRequestContext context;
    bool started = false;
};

/// Turns the body of a reply into a result, or into nothing when it is of no use. Runs on the broker's worker.
template <class Result>
using APIResultParser = std::optional<Result> (*)(std::string_view body);

/// A server call whose reply is parsed into a `Result`.
template <class Result>
class APIRequest : public TypedRequest<Result> {
public:
    APIRequest(HttpRequest request, APIResultParser<Result> parse, const char* label = "10APIRequest")
        : download(label, std::move(request)), parse(parse)
    {}

    bool Process(ImageCache&) override
    {
        if (!download.Poll())
            return false;
        if (const std::optional<std::string> body = download.TakeBody()) {
            this->result = parse(*body);
            if (!this->result)
                download.LogUnparsed(*body);
        }
        return true;
    }

    const HttpRequestContext* Awaited() const override { return &download.Context(); }

private:
    LoggedDownload download;
    APIResultParser<Result> parse;
};

/// A download whose result is its bytes.
class WebRequest : public APIRequest<Bytes> {
public:
    explicit WebRequest(std::string url);
};

template <class Result>
RequestPointer<Result> MakeAPIRequest(HttpRequest request, APIResultParser<Result> parse)
{
    return std::make_unique<APIRequest<Result>>(std::move(request), parse);
}
