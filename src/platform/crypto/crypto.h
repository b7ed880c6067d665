// platform/crypto/crypto.h — the cryptographic primitives of the project password, through
// OpenSSL libcrypto: PBKDF2-HMAC-SHA-256, secure random bytes, hex texts, constant-time comparison.
// No password rules here; those belong to the project file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crypto {

using Bytes = std::vector<unsigned char>;

// PBKDF2 (RFC 8018) with HMAC-SHA-256 over the password's bytes as given (UTF-8 for a typed
// password). Throws base::Failure for iterations below 1, a key length of 0, sizes the library
// cannot take, or a failure of the library.
Bytes Pbkdf2HmacSha256(std::string_view password, const Bytes& salt, int iterations, std::size_t keyLength);

// Bytes from the cryptographically secure random source; throws base::Failure when the source
// cannot deliver (it is never replaced by a weaker one).
Bytes RandomBytes(std::size_t count);

// Two lowercase hexadecimal digits per byte.
std::string HexEncode(const Bytes& bytes);
// The bytes of a text of hexadecimal digits (either case); nothing for an odd length or any other
// character, blanks included.
std::optional<Bytes> HexDecode(std::string_view hex);

// True when both hold the same bytes. For equal lengths the time does not depend on where they
// differ; the lengths themselves are not secret.
bool ConstantTimeEquals(const Bytes& a, const Bytes& b);

}  // namespace crypto
