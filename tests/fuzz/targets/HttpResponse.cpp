// The bytes from a server, which must give the same response however the network cuts them up.

#include "client/http/HttpResponseParser.h"
#include "fuzz/Fuzz.h"

void Fuzz(ByteView input)
{
    const std::string_view bytes = AsText(input);
    HttpResponseParser atOnce, inPieces;
    atOnce.Feed(bytes);
    const std::size_t pieceSize = 1 + ChoiceOf(input) % 7;
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize)
        inPieces.Feed(bytes.substr(at, pieceSize));

    Require(atOnce.Done() == inPieces.Done() && atOnce.ServerCloses() == inPieces.ServerCloses(),
            "the pieces end differently");
    const HttpResponse whole = atOnce.TakeResponse(), pieced = inPieces.TakeResponse();
    Require(whole.status == pieced.status && whole.body == pieced.body, "the pieces give another response");
    Require(whole.body.size() <= bytes.size(), "the body holds more than was sent");
}
