/*
 * Wraps OpenSSL calls in functions that work on byte vectors and report trouble as base::Failure.
 * Pbkdf2HmacSha256 and RandomBytes check what the library returns and go through
 * ThrowLibraryFailure when it reports an error. The hex and comparison functions throw no such
 * failure: HexDecode answers bad text with nullopt, ConstantTimeEquals with a plain bool.
 */
#include "platform/crypto/crypto.h"

#include "base/failure.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace crypto {
namespace {

[[noreturn]] void ThrowLibraryFailure(const std::string& what) {
    // Takes the oldest queued error and drops the rest, so that a later failure does not report a
    // leftover of this one. A code of 0 means the queue was empty, and the message is then what
    // alone.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    std::string text = what;
    if (code != 0) {
        char reason[256];
        ERR_error_string_n(code, reason, sizeof reason);
        text += ": ";
        text += reason;
    }
    throw base::Failure(text);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Bytes Pbkdf2HmacSha256(std::string_view password, const Bytes& salt, int iterations, std::size_t keyLength) {
    if (iterations < 1) throw base::Failure("PBKDF2: the iteration count must be at least 1");
    if (keyLength == 0) throw base::Failure("PBKDF2: the key length must be at least 1");
    // The library takes these sizes as int; the check keeps the casts below from wrapping.
    if (password.size() > INT_MAX || salt.size() > INT_MAX || keyLength > INT_MAX)
        throw base::Failure("PBKDF2: input too long");

    // The library reads an empty buffer through a pointer too, so never hand it a null one.
    static const unsigned char kEmpty = 0;
    const char* pass = password.empty() ? reinterpret_cast<const char*>(&kEmpty) : password.data();
    const unsigned char* saltData = salt.empty() ? &kEmpty : salt.data();

    Bytes key(keyLength);
    if (PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), saltData, static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(keyLength), key.data()) != 1)
        ThrowLibraryFailure("PBKDF2-HMAC-SHA-256 failed");
    return key;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    std::size_t done = 0;
    while (done < count) {
        // RAND_bytes takes an int count, so a larger request is served in pieces of at most
        // INT_MAX bytes.
        const int chunk = static_cast<int>(std::min<std::size_t>(count - done, INT_MAX));
        if (RAND_bytes(bytes.data() + done, chunk) != 1) ThrowLibraryFailure("the secure random source failed");
        done += static_cast<std::size_t>(chunk);
    }
    return bytes;
}

std::string HexEncode(const Bytes& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 0x0f]);
    }
    return hex;
}

std::optional<Bytes> HexDecode(std::string_view hex) {
    // An empty text passes and gives an empty value, not nullopt.
    if (hex.size() % 2 != 0) return std::nullopt;
    Bytes bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return bytes;
}

bool ConstantTimeEquals(const Bytes& a, const Bytes& b) {
    if (a.size() != b.size()) return false;
    // data() of an empty vector may be null, so it is not passed on.
    if (a.empty()) return true;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace crypto
