/*
 * Implements core::PasswordCrypto by forwarding to the free functions of this namespace.
 */
#include "platform/crypto/password_crypto.h"

#include "platform/crypto/crypto.h"

namespace crypto {

Bytes OpenSslPasswordCrypto::Pbkdf2HmacSha256(std::string_view password, const Bytes& salt, int iterations,
                                              std::size_t keyLength) {
    // The qualifier is needed: the bare name would find this member itself.
    return crypto::Pbkdf2HmacSha256(password, salt, iterations, keyLength);
}

Bytes OpenSslPasswordCrypto::RandomBytes(std::size_t count) { return crypto::RandomBytes(count); }

}  // namespace crypto
