#pragma once

#include <string>

namespace server {

/// To be called before the others. Throws when there is no good source of randomness.
void InitialiseSecrets();

/// Salted and deliberately slow.
std::string HashPassword(const std::string& password);

/// Never for an empty hash, so that an account without one cannot be logged into.
bool PasswordMatches(const std::string& hash, const std::string& password);

/// 128 random bits in hexadecimal.
std::string NewToken();

/// A fast digest, for secrets that are too random to be guessed.
std::string Digest(const std::string& token);

} // namespace server
