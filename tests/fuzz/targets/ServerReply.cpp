// The body of a reply, read as the answer to every kind of request.

#include "client/Replies.h"
#include "fuzz/Fuzz.h"

void Fuzz(ByteView input)
{
    const std::string_view body = AsText(input);
    ParseStatusReply(body);
    ParseStartupReply(body);
    ParseLoginReply(body);
    ParseTagEditReply(body);
    ParseSearchReply(body);
    ParseTagListReply(body);
    ParseSaveInfoReply(body);
    ParseCommentsReply(body);
    ParseUserInfoReply(body);
    ParseUploadedID(body);
}
