/*
 * Checks the HTTP client from the inside out: first the response parser and the request formatter
 * on plain strings, then whole exchanges with a ScriptedPeer on the loopback interface. The
 * fixture starts the HTTP layer for each test and shuts it down afterwards; some tests start it
 * again to change the proxy. Failures are expected as status numbers from 600 up, in the same
 * field as the server's own statuses and with an empty body.
 */
#include "client/http/Http.h"

#include "client/ScriptedPeer.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::EndsWith;
using testing::StartsWith;

namespace {

const std::string Okay = "HTTP/1.1 200 OK\r\n";
const std::string Chunked = Okay + "Transfer-Encoding: chunked\r\n\r\n";

class Http : public testing::Test {
protected:
    // The peer is a member, so it already listens when this runs and outlives the shutdown in the
    // destructor.
    Http() { HttpStartup(); }
    ~Http() override { HttpShutdown(); }

    ScriptedPeer peer{ScriptedPeer::Always(ScriptedPeer::Reply("hello"))};
};

std::string Repeated(const std::string& text, std::size_t count)
{
    std::string result;
    while (count--)
        result += text;
    return result;
}

} // namespace

TEST(HttpResponseParser, ReadsTheSameHoweverTheBytesAreCut)
{
    // Lengths have a limit: 268435457 is refused as a Content-Length, and the chunks of 1 and
    // hexadecimal 10000000 (268435456) are refused because they add up to the same number. An
    // endless header line and an endless run of interim 100 responses must also end in 603. In the
    // long chunked case "2;a=b" announces two bytes, here a line break, and "A " announces ten;
    // the Content-Length after the last chunk changes nothing.
    const struct {
        std::string bytes;
        int status;
        std::string body;
    } cases[] = {
        {Okay + "Content-Length: \t3\r\n\r\na\0csurplus"s, 200, "a\0c"s},
        {"HTTP/1.0 404\nContent-Length: 2\n\nno", 404, "no"},
        {Okay + "Content-Length: 0\r\n\r\n", 200, ""},
        {Okay + "content-length: 3\r\n\r\nnot read", 200, ""},
        {"HTTP/1.1 100 Continue\r\n\r\n" + Okay + "Content-Length: 1\r\n\r\nx", 200, "x"},
        {Chunked + "2;a=b\r\n\r\n\r\nA \r\n0123456789\r\n0\r\nContent-Length: 9\r\n\r\n", 200, "\r\n0123456789"},
        {Okay + "Transfer-Encoding: chunked\r\nContent-Length: 99\r\n\r\n1\r\nx\r\n0\r\n\r\n", 200, "x"},
        {"no status line\r\n\r\n", 600, ""},
        {"HTTP/1.1\r\n", 603, ""},
        {"HTTP/1.1 fine\r\n", 603, ""},
        {Okay + "Content-Length: -1\r\n", 603, ""},
        {Okay + "Content-Length: 12abc\r\n", 603, ""},
        {Okay + "Content-Length: 268435457\r\n", 603, ""},
        {Okay + "Content-Length: 99999999999999999999999\r\n", 603, ""},
        {Chunked + "-1\r\n", 603, ""},
        {Chunked + "\r\n", 603, ""},
        {Chunked + "1\r\nxy\r\n", 603, ""},
        {Chunked + "1\r\nx\r\n10000000\r\n", 603, ""},
        {Okay + std::string(65537, 'a'), 603, ""},
        {Repeated("HTTP/1.1 100 Continue\r\n\r\n", 50000), 603, ""},
    };
    for (const auto& [bytes, status, body] : cases) {
        // One byte at a time cuts through every line ending and number, seven cuts at shifting
        // places, and the full size makes no cut. Feeding goes on after the parser is done, so it
        // has to ignore surplus bytes.
        for (const std::size_t pieceSize : {std::size_t(1), std::size_t(7), bytes.size()}) {
            SCOPED_TRACE(bytes.substr(0, 100));
            HttpResponseParser parser;
            for (std::size_t at = 0; at < bytes.size(); at += pieceSize)
                parser.Feed(std::string_view(bytes).substr(at, pieceSize));
            EXPECT_TRUE(parser.Done());
            const HttpResponse response = parser.TakeResponse();
            EXPECT_EQ(response.status, status);
            EXPECT_EQ(response.body, body);
        }
    }
}

TEST(HttpMessage, FormatsAFormWithAFile)
{
    // The name before the colon becomes the field and the rest its file name. The contents hold
    // "0" and "1", so "2" is the first digit free to serve as the boundary. The s suffix keeps the
    // zero byte in the file's contents, which a plain literal would lose.
    const HttpRequest request =
        MakeMultipartRequest("http://host:81/a?b", {{"Name", "0"}, {"Data:save.bin", "1\0"s}}, {"7", "key", "text"});
    const std::string body = "--2\r\nContent-transfer-encoding: binary\r\n"
                             "content-disposition: form-data; name=\"Name\"\r\n\r\n0\r\n"
                             "--2\r\nContent-transfer-encoding: binary\r\n"
                             "content-disposition: form-data; name=\"Data\"; filename=\"save.bin\"\r\n\r\n1\0\r\n"
                             "--2--\r\n"s;
    EXPECT_EQ(FormatRequest(request, *SplitUrl(request.url)),
              "POST /a?b HTTP/1.1\r\nHost: host:81\r\nX-Auth-Objects: Name Data\r\n"
              "X-Auth-Hash: 852b5dff5bec07059ed65802996e7e5f\r\nX-Auth-User-Id: 7\r\nX-Auth-Session-Key: key\r\n"
              "Content-type: multipart/form-data, boundary=2\r\nContent-Length: " +
                  std::to_string(body.size()) +
                  "\r\nUser-Agent: Quorva/88.2 (LIN64; SSE2; M0) Velkor/88.2.272R.0\r\n\r\n" + body);

    // An empty name still gets its separator, so "" and "b" join to " b".
    const HttpRequest nameless =
        MakeMultipartRequest("host", {{":file", ""}, {"b", ""}}, {.userID = "7", .hashText = ""});
    EXPECT_EQ(nameless.headers.at(0).value, " b") << "one blank between any two names";
}

TEST(HttpMessage, LengthensTheBoundaryUntilNoPartHoldsIt)
{
    // Part a holds each byte twice. With b and c, "0" occurs four times, and the other digits and
    // the letters three times each, so "1" wins the tie. It is followed by "2" in a and by "0" in
    // b, but nowhere by another "1", which makes "11" the answer.
    std::string everyByte;
    for (int byte = 0; byte < 256; byte++)
        everyByte += char(byte);
    // "1" is the first of the rarest, and "10" occurs.
    const HttpRequest request = MakeMultipartRequest(
        "host", {{"a", everyByte + everyByte}, {"b", "10023456789"}, {"c", everyByte.substr('A')}});
    EXPECT_THAT(request.headers.at(0).value, EndsWith("boundary=11"));
}

TEST_F(Http, SendsAndReceivesMoreThanASocketHolds)
{
    // Sixteen characters times 2^19 make 8 MiB in each direction, so neither the request nor the
    // reply can pass in a single step and Poll has to resume both.
    const std::string large = Repeated("0123456789abcdef", 1 << 19);
    peer.SetScript(ScriptedPeer::Always(ScriptedPeer::Reply(large)));
    HttpRequestContext context;
    context.Start({.url = peer.Host(), .body = large});
    while (!context.Poll())
        context.Wait();

    EXPECT_EQ(context.Progress().expected, large.size());
    EXPECT_EQ(context.Progress().received, large.size());
    // Compared inside EXPECT_TRUE so that a failure does not print both 8 MiB strings.
    EXPECT_TRUE(context.Finish().body == large);
    EXPECT_TRUE(peer.Requests().at(0).starts_with("POST / HTTP/1.1\r\n") && peer.Requests().at(0).ends_with(large));
}

TEST_F(Http, GivesEachKindOfBadPeerItsStatus)
{
    using Response = ScriptedPeer::Response;
    // An orderly close before any reply counts as a bad response, 603, but a reset as a failed
    // connection, 600. Replies cut short give 603, and the part that did arrive is dropped.
    const std::pair<Response, int> cases[] = {
        {{"", Response::Close}, 603},       {{"", Response::Reset}, 600},
        {{"\x89garbage\xFF"}, 603},         {{Okay + "Content-Length: 9\r\n\r\nhalf"}, 603},
        {{Chunked + "4\r\nhalf\r\n"}, 603},
    };
    for (const auto& [bad, status] : cases) {
        peer.SetScript(ScriptedPeer::Always(bad));
        const HttpResponse response = HttpGet(peer.Url());
        EXPECT_EQ(response.status, status) << bad.bytes;
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(Http, TimesOutWithoutSpinning)
{
    // The peer sends four of the nine promised bytes and then stays silent with the connection
    // open, so the 200 ms limit alone can end the request.
    peer.SetScript(ScriptedPeer::Always({Okay + "Content-Length: 9\r\n\r\nhalf", ScriptedPeer::Response::KeepOpen}));
    HttpRequestContext context(200ms);
    context.Start({peer.Url()});
    int polls = 0;
    for (; !context.Poll(); polls++)
        context.Wait();
    EXPECT_EQ(context.Finish().status, 605);
    // Wait has to block while nothing arrives; if it returned at once, the loop would poll far
    // more than ten times within the limit.
    EXPECT_LT(polls, 10);
}

TEST_F(Http, FailsWithoutTrafficWhenARequestCannotBeMade)
{
    EXPECT_EQ(HttpGet("http://127.0.0.1:1/").status, 600);
    EXPECT_EQ(HttpGet("http://127.0.0.1:no-such-port/").status, 602);
    // The last address carries a line break that would add a header of its own to the request. The
    // session key below tries the same through a header value.
    for (const std::string& url : {"https://" + peer.Host(), "http:///path"s, ""s, peer.Url("/a\r\nForged: 1")})
        EXPECT_EQ(HttpGet(url).status, 601) << url;
    EXPECT_EQ(HttpSend(MakeGetRequest(peer.Url(), {"7", "key\nForged: 1"})).status, 601);

    // A repeated startup replaces the proxy setting, and one without an argument clears it. The
    // fixture's destructor later shuts down a second time, which must do no harm.
    HttpStartup("127.0.0.1:no-such-port");
    EXPECT_EQ(HttpGet(peer.Url()).status, 604);
    HttpStartup();
    HttpShutdown();
    EXPECT_STREQ(HttpStatusText(HttpGet(peer.Url()).status), "Network Not Available");
    EXPECT_EQ(peer.ConnectionCount(), 0u);
}

TEST_F(Http, NamesTheWholeUrlToAProxy)
{
    HttpStartup(peer.Host());
    // Names under .invalid never resolve, so "hello" can come only by way of the proxy.
    EXPECT_EQ(HttpSend(MakeGetRequest("http://far.invalid/x?y", {"7"})).body, "hello");
    EXPECT_THAT(peer.Requests().at(0),
                StartsWith("GET http://far.invalid/x?y HTTP/1.1\r\nHost: far.invalid\r\nX-Auth-User: 7\r\n"));
}

TEST_F(Http, KeepsAConnectionUntilTheServerWantsItClosed)
{
    // The peer leaves the connection open even after announcing its close, so it is the client
    // that has to give it up.
    peer.SetScript([](const std::string& request) {
        const std::string close = TargetOf(request) == "/close" ? "Connection: close\r\n" : "";
        return ScriptedPeer::Response{Okay + close + "Content-Length: 1\r\n\r\nx", ScriptedPeer::Response::KeepOpen};
    });
    HttpRequestContext context;
    // "/close" still travels over the first connection; only the request after it needs a second.
    // Finish is called without polling and therefore has to carry the exchange through by itself.
    for (const auto& [path, connections] : {std::pair{"/", 1u}, {"/close", 1u}, {"/", 2u}}) {
        context.Start({.url = peer.Url(path), .keepAlive = true});
        EXPECT_EQ(context.Finish().body, "x");
        EXPECT_EQ(peer.ConnectionCount(), connections);
    }
}
