#include "client/requests/APIRequest.h"

#include <algorithm>
#include <cstdio>

namespace {

bool IsAuthenticated(const HttpRequest& request)
{
    return std::ranges::any_of(request.headers,
                               [](const HttpHeader& header) { return header.name.starts_with("X-Auth-"); });
}

std::optional<Bytes> KeepBytes(std::string_view body)
{
    return ToBytes(body);
}

} // namespace

bool LoggedDownload::Poll()
{
    if (!std::exchange(started, true)) {
        std::printf("%s New Request for %s\n", label, request.url.c_str());
        if (IsAuthenticated(request))
            std::printf("%s Authenticated \n", label);
        context.Start(request);
    }
    return context.Poll();
}

std::optional<std::string> LoggedDownload::TakeBody()
{
    HttpResponse response = context.Finish();
    if (response.HasContent())
        return std::move(response.body);
    std::printf("%s Request for %s failed with status %d\n", label, request.url.c_str(), response.status);
    return std::nullopt;
}

void LoggedDownload::LogUnparsed(const std::string& body) const
{
    std::printf("%s Request for %s could not be parsed: %s\n", label, request.url.c_str(), body.c_str());
}

WebRequest::WebRequest(std::string url) : APIRequest({std::move(url)}, KeepBytes, "10WebRequest") {}
