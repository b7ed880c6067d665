// The project password's verifier and its one check, with OpenSSL for the real round trips and a
// recording fake where a test needs to see or bound what is asked of the library.
#include "password/project_password.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/failure.h"
#include "platform/crypto/password_crypto.h"

namespace {

using core::PasswordMatches;

// PBKDF2 through OpenSSL, with every call recorded; the random source can be fixed.
class RecordingCrypto : public core::PasswordCrypto {
public:
    struct Call {
        std::string password;
        int iterations;
        std::size_t keyLength;
    };
    std::vector<Call> calls;
    std::optional<Bytes> fixedRandom;

    Bytes Pbkdf2HmacSha256(std::string_view password, const Bytes& salt, int iterations, std::size_t keyLength) override {
        calls.push_back({std::string(password), iterations, keyLength});
        return real_.Pbkdf2HmacSha256(password, salt, iterations, keyLength);
    }
    Bytes RandomBytes(std::size_t count) override {
        return fixedRandom ? *fixedRandom : real_.RandomBytes(count);
    }

private:
    crypto::OpenSslPasswordCrypto real_;
};

// "pbkdf2-sha256$<n>$<salt>$<key>" split into its parts.
std::vector<std::string> Parts(const std::string& verifier) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = verifier.find('$', from)) != std::string::npos; from = at + 1)
        parts.push_back(verifier.substr(from, at - from));
    parts.push_back(verifier.substr(from));
    return parts;
}

bool IsLowerHex(const std::string& text) {
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(ProjectPassword, VerifierRoundTripWithANewSaltEachTime) {
    crypto::OpenSslPasswordCrypto crypto;
    for (const char* password : {"青枫公路2024", "p@ss w0rd|x"}) {
        SCOPED_TRACE(password);
        const std::string first = core::MakePasswordVerifier(password, crypto);
        const std::string second = core::MakePasswordVerifier(password, crypto);
        EXPECT_NE(first, second);

        const std::vector<std::string> parts = Parts(first);
        ASSERT_EQ(parts.size(), 4u);
        EXPECT_EQ(parts[0], "pbkdf2-sha256");
        EXPECT_EQ(parts[1], std::to_string(core::kPasswordIterations));
        EXPECT_EQ(parts[2].size(), 32u);
        EXPECT_EQ(parts[3].size(), 64u);
        EXPECT_TRUE(IsLowerHex(parts[2]) && IsLowerHex(parts[3])) << first;
        // The header field is cut at "|" and blanks: the verifier holds neither.
        EXPECT_EQ(first.find_first_of("| "), std::string::npos);

        EXPECT_TRUE(PasswordMatches(password, first, crypto));
        EXPECT_TRUE(PasswordMatches(password, second, crypto));
        EXPECT_FALSE(PasswordMatches(std::string(password) + "x", first, crypto));
    }
}

TEST(ProjectPassword, MatchesAKnownVerifier) {
    // PBKDF2-HMAC-SHA-256 of "password" with the salt "salt" (73616c74) and 4096 iterations, a
    // published test vector: a verifier another installation wrote is read the same way here.
    crypto::OpenSslPasswordCrypto crypto;
    const std::string field =
        "pbkdf2-sha256$4096$73616c74$c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a";
    EXPECT_TRUE(PasswordMatches("password", field, crypto));
    EXPECT_TRUE(PasswordMatches("  password  ", "  " + field + "  ", crypto));
    EXPECT_FALSE(PasswordMatches("Password", field, crypto));
    EXPECT_FALSE(PasswordMatches("password", field.substr(0, field.size() - 1) + "b", crypto));
    // Upper-case digits are hexadecimal too.
    EXPECT_TRUE(PasswordMatches("password", "pbkdf2-sha256$4096$73616C74$"
                                            "C5E478D59288C841AA530DB6845C4C8D962893A001CE4E11A4963873AA98134A",
                                crypto));
}

TEST(ProjectPassword, BlanksAreTrimmedAndTwoBlanksMeanNoPassword) {
    RecordingCrypto crypto;
    crypto.fixedRandom = core::PasswordCrypto::Bytes(16, 0x5a);
    const std::string verifier = core::MakePasswordVerifier("  秘密 ", crypto);
    ASSERT_EQ(crypto.calls.size(), 1u);
    EXPECT_EQ(crypto.calls[0].password, "秘密");  // stored without the blanks
    EXPECT_EQ(crypto.calls[0].keyLength, 32u);
    EXPECT_EQ(Parts(verifier)[2], "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a");

    struct Case {
        std::string typed;
        std::string field;
        bool matches;
    };
    const std::vector<Case> cases = {
        {"秘密", verifier, true},
        {" 秘密  ", verifier, true},
        {"秘密", "  " + verifier + " ", true},
        {"秘 密", verifier, false},
        {"", "  ", true},          // the file has no password, whatever is typed
        {"anything", "", true},
        {"", verifier, false},     // nothing typed for a protected file
        {"   ", verifier, false},
        {"", "9899100", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.typed + "] / [" + c.field.substr(0, 30) + "]");
        EXPECT_EQ(PasswordMatches(c.typed, c.field, crypto), c.matches);
    }
    // A password of blanks only has no verifier: it would lock the file for good.
    EXPECT_THROW(core::MakePasswordVerifier("   ", crypto), base::Failure);
}

TEST(ProjectPassword, OlderDigitFormIsAcceptedOnReading) {
    crypto::OpenSslPasswordCrypto crypto;
    // "中" is D6D0 in code page 936, -10544 as a signed 16-bit number; "€" is the single byte 80; a
    // character code page 936 cannot hold counts as "?" (63).
    struct Case {
        const char* text;
        const char* digits;
    };
    const Case cases[] = {
        {"abc", "9899100"},
        {"A1", "6650"},
        {"中", "-10543"},
        {"中a", "-1054398"},
        {"€", "129"},
        {"😀", "64"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(core::PasswordDigitForm(c.text), std::optional<std::string>(c.digits));
    }

    EXPECT_TRUE(PasswordMatches("abc", "9899100", crypto));
    EXPECT_TRUE(PasswordMatches(" abc ", " 9899100 ", crypto));
    EXPECT_FALSE(PasswordMatches("abd", "9899100", crypto));
    EXPECT_FALSE(PasswordMatches("ab", "9899100", crypto));
    EXPECT_TRUE(PasswordMatches("中a", "-1054398", crypto));
    // A field that is neither form simply never matches.
    EXPECT_FALSE(PasswordMatches("abc", "pbkdf2-sha1$1$00$00", crypto));
}

TEST(ProjectPassword, MalformedVerifiersNeverMatchAndStayQuick) {
    RecordingCrypto crypto;
    const std::string salt = "73616c74";
    const std::string key = "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a";
    const std::vector<std::string> fields = {
        "pbkdf2-sha256$",
        "pbkdf2-sha256$4096",
        "pbkdf2-sha256$4096$" + salt,
        "pbkdf2-sha256$4096$" + salt + "$",
        "pbkdf2-sha256$$" + salt + "$" + key,
        "pbkdf2-sha256$4096$$" + key,
        "pbkdf2-sha256$0$" + salt + "$" + key,
        "pbkdf2-sha256$-1$" + salt + "$" + key,
        "pbkdf2-sha256$+4096$" + salt + "$" + key,
        "pbkdf2-sha256$4096.0$" + salt + "$" + key,
        "pbkdf2-sha256$10000001$" + salt + "$" + key,
        "pbkdf2-sha256$99999999999999999999999$" + salt + "$" + key,
        "pbkdf2-sha256$4096$73616c7$" + key,           // odd length
        "pbkdf2-sha256$4096$7361zz74$" + key,          // not hexadecimal
        "pbkdf2-sha256$4096$" + salt + "$" + key + "$00",
        "pbkdf2-sha256$4096$" + salt + "$" + key.substr(1),
        "pbkdf2-sha256$4096$" + salt + "$ " + key,
        "pbkdf2-sha256$4096$" + salt + "$" + std::string(130, 'a'),  // a key beyond 64 bytes
        "PBKDF2-SHA256$4096$" + salt + "$" + key,      // wrong prefix: read as a digit form
        "pbkdf2-sha512$4096$" + salt + "$" + key,
    };
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& field : fields) {
        SCOPED_TRACE(field);
        EXPECT_FALSE(PasswordMatches("password", field, crypto));
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
    // None of them got as far as deriving a key.
    EXPECT_TRUE(crypto.calls.empty());

    // A stored key of up to 64 bytes is derived at its own length.
    EXPECT_FALSE(PasswordMatches("password", "pbkdf2-sha256$1$" + salt + "$" + std::string(128, '0'), crypto));
    ASSERT_EQ(crypto.calls.size(), 1u);
    EXPECT_EQ(crypto.calls[0].keyLength, 64u);
}

}  // namespace
