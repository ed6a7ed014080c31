// Linked only into the game that trusts updates signed with the key in QUORVA_TEST_KEY. Without that variable it
// would take a null pointer for the key, so it ends at start, before a window opens.

#include <cstdio>
#include <cstdlib>

namespace {

[[maybe_unused]] const bool testKeyIsSet = [] {
    if (!std::getenv("QUORVA_TEST_KEY")) {
        std::fputs("QUORVA_TEST_KEY is not set: it holds the public key that updates must be signed with.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    return true;
}();

} // namespace
