/*
 * Builds the verifier text of a password and checks a typed password against a stored field.
 * MakePasswordVerifier joins prefix, iteration count, salt and key; VerifierMatches splits such a
 * field again, derives a key with the field's own salt and count, and compares. PasswordMatches
 * picks the path by the prefix, and compares a field without it with the output of
 * PasswordDigitForm. The cryptography comes from the PasswordCrypto the caller passes in, and no
 * state is kept between calls.
 */
#include "password/project_password.h"

#include <cstdint>

#include "base/failure.h"
#include "base/text.h"
#include "base/text_file.h"

namespace core {
namespace {

using Bytes = PasswordCrypto::Bytes;

// The high half of the byte goes first, the order HexBytes reads: 0x1f gives "1f".
std::string HexText(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0x0f];
    }
    return hex;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes of a non-empty text of hexadecimal digits; nothing for an odd length or another character.
std::optional<Bytes> HexBytes(std::string_view hex) {
    // An empty salt or key makes the field malformed, so VerifierMatches never asks for a key of
    // length 0.
    if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
    Bytes bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return bytes;
}

// A count of decimal digits only, within 1..kMaxPasswordIterations; nothing otherwise.
std::optional<int> IterationCount(std::string_view text) {
    if (text.empty()) return std::nullopt;
    long long count = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        count = count * 10 + (c - '0');
        // Checked at each digit, so count cannot overflow however long the text is.
        if (count > kMaxPasswordIterations) return std::nullopt;
    }
    if (count < 1) return std::nullopt;
    return static_cast<int>(count);
}

// Equal lengths are compared over their whole length, whatever differs where; the lengths of a
// derived key and of a digit form are no secret.
bool SameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // volatile keeps the compiler from cutting the loop short once a difference is known.
    volatile unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference = difference | static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

bool VerifierMatches(const std::string& typed, std::string_view field, PasswordCrypto& crypto) {
    // The caller has checked the prefix; what is left reads count$salt$key.
    std::string_view rest = field.substr(kPasswordVerifierPrefix.size());
    const std::size_t first = rest.find('$');
    if (first == std::string_view::npos) return false;
    const std::size_t second = rest.find('$', first + 1);
    if (second == std::string_view::npos) return false;

    const std::optional<int> iterations = IterationCount(rest.substr(0, first));
    const std::optional<Bytes> salt = HexBytes(rest.substr(first + 1, second - first - 1));
    const std::optional<Bytes> key = HexBytes(rest.substr(second + 1));  // a further "$" is no hex digit
    // The limits must hold before the derivation below, whose cost grows with the count and key
    // length taken from the field.
    if (!iterations || !salt || !key || key->size() > kMaxPasswordKeyBytes) return false;

    const Bytes derived = crypto.Pbkdf2HmacSha256(typed, *salt, *iterations, key->size());
    return SameBytes(std::string_view(reinterpret_cast<const char*>(derived.data()), derived.size()),
                     std::string_view(reinterpret_cast<const char*>(key->data()), key->size()));
}

}  // namespace

std::string MakePasswordVerifier(std::string_view password, PasswordCrypto& crypto) {
    const std::string trimmed = base::text::Trim(password);
    if (trimmed.empty()) throw base::Failure("a password verifier needs a password");
    const Bytes salt = crypto.RandomBytes(kPasswordSaltBytes);
    // PasswordCrypto is an interface, so its results are measured here: a short salt or key would
    // otherwise end up in the verifier text.
    if (salt.size() != kPasswordSaltBytes) throw base::Failure("the random source gave a salt of the wrong length");
    const Bytes key = crypto.Pbkdf2HmacSha256(trimmed, salt, kPasswordIterations, kPasswordKeyBytes);
    if (key.size() != kPasswordKeyBytes) throw base::Failure("PBKDF2 gave a key of the wrong length");
    return std::string(kPasswordVerifierPrefix) + std::to_string(kPasswordIterations) + "$" + HexText(salt) + "$" +
           HexText(key);
}

bool PasswordMatches(std::string_view typed, std::string_view field, PasswordCrypto& crypto) {
    const std::string password = base::text::Trim(typed);
    const std::string stored = base::text::Trim(field);
    // The order matters: an empty field accepts any typed text, an empty one included, before
    // empty text is refused.
    if (stored.empty()) return true;
    if (password.empty()) return false;
    if (std::string_view(stored).starts_with(kPasswordVerifierPrefix)) return VerifierMatches(password, stored, crypto);
    const std::optional<std::string> digits = PasswordDigitForm(password);
    // A password without a digit form is a mismatch, not an error.
    return digits && SameBytes(*digits, stored);
}

std::optional<std::string> PasswordDigitForm(std::string_view text) {
    std::string digits;
    const int length = base::text::Len(text);
    for (int i = 1; i <= length; ++i) {
        // A character code page 936 cannot hold comes back as "?", code 63.
        const std::string encoded = base::EncodeCp936(base::text::Mid(text, i, 1));
        int code = 0;
        if (encoded.size() == 1) {
            code = static_cast<unsigned char>(encoded[0]);
        } else if (encoded.size() == 2) {
            // The first byte is the high one: "中" is D6 D0, so value is 0xD6D0 = 54992, which as a
            // signed 16-bit number is -10544, and the piece added is "-10543".
            const auto value = static_cast<std::uint16_t>(static_cast<unsigned char>(encoded[0]) << 8 |
                                                          static_cast<unsigned char>(encoded[1]));
            code = static_cast<std::int16_t>(value);
        } else {
            code = '?';
        }
        if (code == 32767) return std::nullopt;
        digits += std::to_string(code + 1);
    }
    return digits;
}

}  // namespace core
