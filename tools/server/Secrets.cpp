/*
 * Wraps libsodium for passwords and tokens. Passwords get a slow, salted hash that is checked by
 * verification, while tokens are random bytes with a fast digest.
 */
#include "server/Secrets.h"

#include "common/Bytes.h"

#include <sodium.h>
#include <stdexcept>

namespace server {
namespace {

std::string ToHex(ByteView bytes)
{
    // The extra character is for the terminating null that libsodium writes: 16 bytes need 33.
    std::vector<char> digits(bytes.size() * 2 + 1);
    return sodium_bin2hex(digits.data(), digits.size(), bytes.data(), bytes.size());
}

} // namespace

void InitialiseSecrets()
{
    // A repeated call returns 1, which is no failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

std::string HashPassword(const std::string& password)
{
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("no memory to hash a password");
    // The string holds the salt and the cost settings too, so verifying needs nothing else.
    return hash;
}

bool PasswordMatches(const std::string& hash, const std::string& password)
{
    // As the sample authors' accounts have.
    return !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewToken()
{
    std::uint8_t token[16];
    randombytes_buf(token, sizeof token);
    return ToHex(token);
}

std::string Digest(const std::string& token)
{
    std::uint8_t digest[crypto_generichash_BYTES];
    // Without a key or salt, equal tokens give equal digests, which can be compared directly.
    crypto_generichash(digest, sizeof digest, AsBytes(token).data(), token.size(), nullptr, 0);
    return ToHex(digest);
}

} // namespace server
