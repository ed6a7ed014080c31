/*
 * Connects libFuzzer to the target it is linked with: inputs go to Fuzz, and a broken requirement
 * prints its complaint and aborts, which libFuzzer records as a crash.
 */
#include "fuzz/Fuzz.h"

#include "common/System.h"

#include <cstdio>
#include <cstdlib>
#include <numeric>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FlushDenormalsToZero();
    Fuzz({data, size});
    return 0;
}

void Require(bool condition, std::string_view complaint)
{
    if (condition)
        return;
    std::fprintf(stderr, "Finding: %.*s\n", int(complaint.size()), complaint.data());
    std::abort();
}

unsigned ChoiceOf(ByteView input)
{
    return std::accumulate(input.begin(), input.end(), 0u);
}
