// The index of the stamps, which must list the same ones after it has been written again.

#include "client/StampIndex.h"

#include "fuzz/Fuzz.h"

void Fuzz(ByteView input)
{
    const std::vector<std::string> ids = ParseStampIndex(AsText(input));
    Require(ParseStampIndex(FormatStampIndex(ids)) == ids, "the index changed");
}
