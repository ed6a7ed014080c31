/*
 * Checks a detached minisign signature with libsodium. The key and the signature lines are decoded
 * from base64 straight into byte-array records, and a malformed one becomes an empty optional. The
 * result is true only when the key IDs agree, the first signature covers the content or its hash,
 * and the second covers the first signature together with the trusted comment.
 */
#include "gui/update/Minisign.h"

#include <array>
#include <optional>
#include <sodium.h>
#include <string>

namespace {

using Algorithm = std::array<char, 2>;
constexpr Algorithm Ed25519{'E', 'd'};
constexpr Algorithm Ed25519OfHash{'E', 'D'}; ///< what is signed is the content's BLAKE2b-512

using KeyID = std::array<std::uint8_t, 8>;
using Signature = std::array<std::uint8_t, crypto_sign_ed25519_BYTES>;

// The two records as they are stored, in base64.

struct PublicKey {
    Algorithm algorithm;
    KeyID id;
    std::array<std::uint8_t, crypto_sign_ed25519_PUBLICKEYBYTES> bytes;
};

struct ContentSignature {
    Algorithm algorithm;
    KeyID keyID;
    Signature signature;
};

/// Nothing unless the text is base64 for exactly one record.
template <class Record>
std::optional<Record> Decode(std::string_view text)
{
    // The decoder writes raw bytes over the record, so its size must equal the stored length: 2 +
    // 8 + 32 = 42 bytes for a public key.
    static_assert(alignof(Record) == 1, "a record must have no padding");
    Record record;
    std::size_t length = 0;
    // Without an end pointer, trailing characters fail the call. Valid base64 that is too short
    // passes it, and is caught by the length check.
    const int status = sodium_base642bin(reinterpret_cast<unsigned char*>(&record), sizeof record, text.data(),
                                         text.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
    return status == 0 && length == sizeof record ? std::optional(record) : std::nullopt;
}

/// Removes the first line from the text, and returns it without its ending.
std::string_view TakeLine(std::string_view& text)
{
    std::string_view line = text.substr(0, text.find('\n'));
    // A last line without an ending has no newline to remove: for "abc" this takes min(4, 3) = 3
    // characters. An exhausted text keeps giving empty lines, which do not decode.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

bool Signs(const Signature& signature, ByteView message, const PublicKey& key)
{
    return crypto_sign_ed25519_verify_detached(signature.data(), message.data(), message.size(), key.bytes.data()) == 0;
}

bool SignsContent(const ContentSignature& record, ByteView content, const PublicKey& key)
{
    if (record.algorithm != Ed25519OfHash)
        return record.algorithm == Ed25519 && Signs(record.signature, content, key);
    std::array<std::uint8_t, 64> hash;
    crypto_generichash_blake2b(hash.data(), hash.size(), content.data(), content.size(), nullptr, 0);
    return Signs(record.signature, hash, key);
}

/// The file's second signature binds its trusted comment to the first.
bool SignsComment(const Signature& signature, const Signature& first, std::string_view line, const PublicKey& key)
{
    constexpr std::string_view Prefix = "trusted comment: ";
    return line.starts_with(Prefix) &&
           Signs(signature, AsBytes(std::string(AsText(first)).append(line.substr(Prefix.size()))), key);
}

} // namespace

bool VerifyMinisign(ByteView content, std::string_view signatureFile, std::string_view publicKey)
{
    if (sodium_init() < 0)
        return false;
    const auto key = Decode<PublicKey>(publicKey);

    // Each call consumes one line, so the order of these calls is the order of the file's four
    // lines.
    TakeLine(signatureFile); // a comment that nobody vouches for
    const auto record = Decode<ContentSignature>(TakeLine(signatureFile));
    const std::string_view trustedComment = TakeLine(signatureFile);
    const auto commentSignature = Decode<Signature>(TakeLine(signatureFile));

    return key && record && commentSignature && key->algorithm == Ed25519 && record->keyID == key->id &&
           SignsContent(*record, content, *key) &&
           SignsComment(*commentSignature, record->signature, trustedComment, *key);
}
