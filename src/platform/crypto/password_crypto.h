// platform/crypto/password_crypto.h — the project password's cryptography (core::PasswordCrypto)
// through this folder's OpenSSL primitives. The program hands one of these to the project-file
// reader and writer; tests of the password rules may use a recording fake instead.
#pragma once

#include "password/project_password.h"

namespace crypto {

class OpenSslPasswordCrypto final : public core::PasswordCrypto {
public:
    Bytes Pbkdf2HmacSha256(std::string_view password, const Bytes& salt, int iterations,
                           std::size_t keyLength) override;
    Bytes RandomBytes(std::size_t count) override;
};

}  // namespace crypto
