#pragma once

#include "client/http/HttpStatus.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HttpHeader {
    std::string name, value;
};

/// Who a request is made for. The server knows a user by id and session; a hash text signs the request instead.
struct HttpCredentials {
    std::string userID; ///< empty for nobody: no headers are sent then
    std::optional<std::string> sessionKey;
    std::optional<std::string> hashText;
};

/// One field of a form. A name of the form "field:filename" makes it a file.
struct FormPart {
    std::string name, data;
};

/// What is asked of a server.
struct HttpRequest {
    std::string url;
    std::vector<HttpHeader> headers;
    std::optional<std::string> body; ///< makes it a POST
    bool keepAlive = false;          ///< keep the connection for the context's next request
};

struct HttpResponse {
    int status = HttpInternalError;
    std::string body;

    /// Status 200 with something to read.
    bool HasContent() const { return status == HttpOkay && !body.empty(); }
};

struct HttpUrl {
    std::string host; ///< with its port, if the URL gives one
    std::string path; ///< with its query
};

/// Nothing for a scheme other than "http://", which may be left out, and for an empty host.
std::optional<HttpUrl> SplitUrl(std::string_view url);

/// Whether the URL or a header holds a line break, with which it could forge headers of its own.
bool HasLineBreak(const HttpRequest& request);

/// The bytes on the wire. `target.path` is the whole URL when they go to a proxy.
std::string FormatRequest(const HttpRequest& request, const HttpUrl& target);

void HttpAddAuthHeaders(HttpRequest& request, const HttpCredentials& credentials);

HttpRequest MakeGetRequest(std::string url, const HttpCredentials& credentials = {});

/// A multipart/form-data POST of the parts in their order; a GET when there are none.
HttpRequest MakeMultipartRequest(std::string url, const std::vector<FormPart>& parts,
                                 const HttpCredentials& credentials = {});
