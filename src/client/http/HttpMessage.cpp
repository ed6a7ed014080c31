#include "client/http/HttpMessage.h"

#include "client/Md5.h"
#include "common/Settings.h"
#include "common/Text.h"

#include <algorithm>
#include <array>

namespace {

std::string UserAgent()
{
    using namespace settings;
    return Format("Quorva/%d.%d (%s; %s; M0) Velkor/%d.%d.%d%s.0", MajorVersion, MinorVersion, Platform, BuildFlags,
                  MajorVersion, MinorVersion, BuildNumber, ReleaseType);
}

/// How often each byte follows `prefix` in the parts.
std::array<std::size_t, 256> CountFollowers(const std::vector<FormPart>& parts, std::string_view prefix)
{
    std::array<std::size_t, 256> counts{};
    for (const FormPart& part : parts)
        for (std::size_t at = part.data.find(prefix); at != std::string::npos && at + prefix.size() < part.data.size();
             at = part.data.find(prefix, at + 1))
            counts[std::uint8_t(part.data[at + prefix.size()])]++;
    return counts;
}

/// A short text that occurs in no part. Taking the rarest follower divides the number of occurrences by 62 or more
/// with every character, so that even gigabytes of data need no more than seven.
std::string ChooseBoundary(const std::vector<FormPart>& parts)
{
    constexpr std::string_view Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string boundary;
    for (;;) {
        const auto counts = CountFollowers(parts, boundary);
        const auto countOf = [&](char c) { return counts[std::uint8_t(c)]; };
        boundary += *std::ranges::min_element(Alphabet, {}, countOf);
        if (countOf(boundary.back()) == 0)
            return boundary;
    }
}

std::string FieldName(const FormPart& part)
{
    return part.name.substr(0, part.name.find(':'));
}

std::string MultipartBody(const std::vector<FormPart>& parts, const std::string& boundary)
{
    std::string body;
    for (const FormPart& part : parts) {
        body += "--" + boundary + "\r\nContent-transfer-encoding: binary\r\n";
        body += "content-disposition: form-data; name=\"" + FieldName(part) + "\"";
        if (const std::size_t colon = part.name.find(':'); colon != std::string::npos)
            body += "; filename=\"" + part.name.substr(colon + 1) + "\"";
        body += "\r\n\r\n" + part.data + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}

std::string FieldNames(const std::vector<FormPart>& parts)
{
    std::string names;
    for (const FormPart& part : parts)
        names += (&part == &parts.front() ? "" : " ") + FieldName(part);
    return names;
}

} // namespace

std::optional<HttpUrl> SplitUrl(std::string_view url)
{
    constexpr std::string_view Scheme = "http://";
    if (url.starts_with(Scheme))
        url.remove_prefix(Scheme.size());

    const std::string_view host = url.substr(0, url.find('/')), path = url.substr(host.size());
    // Any other scheme is left over as a host that ends in its colon.
    if (host.empty() || host.ends_with(':'))
        return std::nullopt;
    return HttpUrl{std::string(host), path.empty() ? "/" : std::string(path)};
}

bool HasLineBreak(const HttpRequest& request)
{
    const auto breaks = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    return breaks(request.url) || std::ranges::any_of(request.headers, breaks, &HttpHeader::value);
}

std::string FormatRequest(const HttpRequest& request, const HttpUrl& target)
{
    std::string text = (request.body ? "POST " : "GET ") + target.path + " HTTP/1.1\r\nHost: " + target.host + "\r\n";
    for (const HttpHeader& header : request.headers)
        text += header.name + ": " + header.value + "\r\n";
    if (request.body)
        text += "Content-Length: " + std::to_string(request.body->size()) + "\r\n";
    return text + "User-Agent: " + UserAgent() + "\r\n\r\n" + request.body.value_or("");
}

void HttpAddAuthHeaders(HttpRequest& request, const HttpCredentials& credentials)
{
    if (credentials.userID.empty())
        return;
    if (credentials.hashText)
        request.headers.push_back({"X-Auth-Hash", MD5HexDigest(credentials.userID + "-" + *credentials.hashText)});
    if (credentials.sessionKey) {
        request.headers.push_back({"X-Auth-User-Id", credentials.userID});
        request.headers.push_back({"X-Auth-Session-Key", *credentials.sessionKey});
    } else {
        request.headers.push_back({"X-Auth-User", credentials.userID});
    }
}

HttpRequest MakeGetRequest(std::string url, const HttpCredentials& credentials)
{
    HttpRequest request{std::move(url)};
    HttpAddAuthHeaders(request, credentials);
    return request;
}

HttpRequest MakeMultipartRequest(std::string url, const std::vector<FormPart>& parts,
                                 const HttpCredentials& credentials)
{
    HttpRequest request{std::move(url)};
    if (!credentials.userID.empty() && credentials.hashText)
        request.headers.push_back({"X-Auth-Objects", FieldNames(parts)});
    HttpAddAuthHeaders(request, credentials);
    if (!parts.empty()) {
        const std::string boundary = ChooseBoundary(parts);
        // A comma where the standard has a semicolon: this is what the server expects.
        request.headers.push_back({"Content-type", "multipart/form-data, boundary=" + boundary});
        request.body = MultipartBody(parts, boundary);
    }
    return request;
}
