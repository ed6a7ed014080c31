#pragma once

#include "common/Bytes.h"

/// Whether a detached minisign signature (the text of a ".minisig" file) was made for exactly this content with the
/// secret half of `publicKey`, which is the line of base64 in minisign's public key file. Anything malformed fails.
bool VerifyMinisign(ByteView content, std::string_view signatureFile, std::string_view publicKey);
