// password/project_password.h — the project password as the project file keeps it: a one-way verifier
// in field 2 of the header line, and the one check of a typed password against that field. The
// cryptography comes in through PasswordCrypto, which the program wires to platform/crypto; this
// folder links no cryptographic library itself. It depends on base only, so every program that
// reads project files links it without qfroad's state; the names stay in namespace core, where
// qfroad's readers and writers have always called them.
//
// The verifier form, the only one written:
//     pbkdf2-sha256$<iterations>$<salt: 32 lowercase hex digits>$<key: 64 lowercase hex digits>
// the key being PBKDF2-HMAC-SHA-256 over the password's UTF-8 bytes with that salt and count; a
// new random salt at every call, so two saves of one password give two different texts.
// Files of older versions hold a digit form instead (see PasswordDigitForm); it is accepted on
// reading only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// What the password verifier needs of a cryptographic library.
class PasswordCrypto {
public:
    using Bytes = std::vector<unsigned char>;

    virtual ~PasswordCrypto() = default;
    // PBKDF2 (RFC 8018) with HMAC-SHA-256 over the password's bytes. Throws base::Failure when the
    // library fails or refuses the sizes.
    virtual Bytes Pbkdf2HmacSha256(std::string_view password, const Bytes& salt, int iterations,
                                   std::size_t keyLength) = 0;
    // Bytes of a cryptographically secure random source; throws base::Failure when it cannot deliver.
    virtual Bytes RandomBytes(std::size_t count) = 0;
};

// The iteration count of new verifiers: OWASP's figure for PBKDF2-HMAC-SHA-256, a fifth of a second
// or so per save and per open. Raising it later is safe: a check uses the count of the field.
inline constexpr int kPasswordIterations = 600000;
inline constexpr std::size_t kPasswordSaltBytes = 16;
inline constexpr std::size_t kPasswordKeyBytes = 32;
// The largest iteration count and key a stored field may ask for; a field beyond them never
// matches, so a damaged or crafted file cannot make the check run for minutes.
inline constexpr int kMaxPasswordIterations = 10000000;
inline constexpr std::size_t kMaxPasswordKeyBytes = 64;

inline constexpr std::string_view kPasswordVerifierPrefix = "pbkdf2-sha256$";

// The verifier text of a password, blanks at both ends removed first. An empty password is a
// base::Failure: "no password" is written as two blanks, never as a verifier nobody can match.
std::string MakePasswordVerifier(std::string_view password, PasswordCrypto& crypto);

// True when the typed password opens a file whose header field 2 is field. Blanks at both ends of
// both are removed first; an empty field means no password (true), an empty typed text never
// matches a password. A field that begins with the verifier prefix is checked as a verifier (a
// malformed one never matches); any other field is the older digit form. Both are compared in time
// that does not depend on where they differ.
bool PasswordMatches(std::string_view typed, std::string_view field, PasswordCrypto& crypto);

// The older digit form of a text: for each character its code page 936 code as a signed 16-bit
// number (a double-byte character as one big-endian value, so Chinese characters are negative; a
// character code page 936 cannot hold counts as "?"), plus 1, in decimal, the pieces joined: "abc"
// gives "9899100". nullopt when a character's code is 32767, which has no digit form.
std::optional<std::string> PasswordDigitForm(std::string_view text);

}  // namespace core
