/*
 * Checks the crypto helpers purely through their results: derived keys against fixed hex strings,
 * random bytes by length and variation, hex in both directions, and equality by content and
 * length. The tests share no state, so they may run in any order. Derived keys are compared
 * through HexEncode, so a broken encoder fails those tests as well, and the Hex tests tell the two
 * causes apart.
 */
#include "platform/crypto/crypto.h"

#include "base/failure.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using crypto::Bytes;

// Copies by the view's length, not up to a terminator, so a std::string holding "sa\0lt" gives
// five bytes. A bare literal with a zero inside would already be cut on becoming a view.
Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(Pbkdf2HmacSha256, MatchesPublishedVectors) {
    using namespace std::string_literals;
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        // Counted in bytes, so the expected hex has twice as many digits: 40 bytes are 80 digits.
        // SHA-256 yields 32 bytes a block, which makes 40 one block and 8 bytes of a second.
        std::size_t length;
        const char* key;
    };
    const Case cases[] = {
        {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, 32, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        // Zero bytes inside the password and the salt must not end them.
        {"pass\0word"s, "sa\0lt"s, 4096, 16, "89b69d0516f829893c696226650a8687"},
        // RFC 7914, section 11: a key longer than one hash block.
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        {"Password", "NaCl", 80000, 64,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
         "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
        // A Chinese password is taken as its UTF-8 bytes; an empty salt and password are allowed.
        {"青枫", "", 1, 32, "8803ef11c5ad41445e47a655c89676cb8b3907c38d2777d2f04a185d758a6b4a"},
        {"", "salt", 1, 32, "f135c27993baf98773c5cdb40a5706ce6a345cde61b000a67858650cd6a324d7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password + " / " + c.salt + " / " + std::to_string(c.iterations));
        const Bytes key = crypto::Pbkdf2HmacSha256(c.password, BytesOf(c.salt), c.iterations, c.length);
        EXPECT_EQ(crypto::HexEncode(key), c.key);
    }
}

TEST(Pbkdf2HmacSha256, RejectsImpossibleParameters) {
    EXPECT_THROW(crypto::Pbkdf2HmacSha256("password", BytesOf("salt"), 0, 32), base::Failure);
    // The count is signed, so a negative one can reach the function and must be refused just like
    // 0.
    EXPECT_THROW(crypto::Pbkdf2HmacSha256("password", BytesOf("salt"), -5, 32), base::Failure);
    EXPECT_THROW(crypto::Pbkdf2HmacSha256("password", BytesOf("salt"), 1, 0), base::Failure);
}

TEST(RandomBytes, HasTheAskedLengthAndDiffersBetweenCalls) {
    // Length 0 is a valid request and gives an empty result, not a failure.
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{16}, std::size_t{1000}}) {
        SCOPED_TRACE(length);
        EXPECT_EQ(crypto::RandomBytes(length).size(), length);
    }
    // Sixteen bytes twice alike would mean a broken source, not bad luck.
    std::set<Bytes> salts;
    // The set drops duplicates, so a single repeated salt would leave 19.
    for (int i = 0; i < 20; ++i) salts.insert(crypto::RandomBytes(16));
    EXPECT_EQ(salts.size(), 20u);
}

TEST(Hex, EncodesLowercaseAndDecodesBothCases) {
    // 0x00 and 0x01 need their leading zero digit, and 0x7f and 0x80 lie on either side of the
    // signed char limit.
    const Bytes bytes = {0x00, 0x01, 0x7f, 0x80, 0xab, 0xff};
    EXPECT_EQ(crypto::HexEncode(bytes), "00017f80abff");
    EXPECT_EQ(crypto::HexEncode({}), "");
    EXPECT_EQ(crypto::HexDecode("00017f80abff"), bytes);
    EXPECT_EQ(crypto::HexDecode("00017F80ABFF"), bytes);
    EXPECT_EQ(crypto::HexDecode(""), Bytes{});
}

TEST(Hex, RefusesWhatIsNotHex) {
    // "0" and "abc" have an odd digit count; the others, of even length or not, hold a character
    // that is no hex digit, such as the x of "0x0a" or a sign or space a number parser might
    // accept.
    for (const char* text : {"0", "abc", "0g", "g0", " 0a", "0a ", "0x0a", "-1", "1\xe9"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(crypto::HexDecode(text), std::nullopt);
    }
}

TEST(ConstantTimeEquals, ComparesContentAndLength) {
    struct Case {
        Bytes a, b;
        bool equal;
    };
    // Differences stand at the last and at the first byte, and the prefix pair comes in both
    // orders, so comparing just the shorter length would fail.
    const Case cases[] = {
        {{}, {}, true},
        {{1, 2, 3}, {1, 2, 3}, true},
        {{1, 2, 3}, {1, 2, 4}, false},
        {{1, 2, 3}, {0, 2, 3}, false},
        {{1, 2, 3}, {1, 2}, false},
        {{1, 2}, {1, 2, 3}, false},
        {{}, {0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(crypto::HexEncode(c.a) + " vs " + crypto::HexEncode(c.b));
        EXPECT_EQ(crypto::ConstantTimeEquals(c.a, c.b), c.equal);
    }
}

}  // namespace
