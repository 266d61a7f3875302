#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>

#include <openssl/evp.h>

namespace qarn {

// AES-256-CBC with PKCS padding for secure strings. The cipher is fetched from OpenSSL once and
// one cipher context is kept and reused; the context is reset after every operation, so that no
// key schedule stays behind in it. Secure strings are set and read on the UI thread and on the
// framework's and the browser engines' threads: one operation at a time holds the context.
class SecureStringCipher {
public:
    enum class Direction { Encrypt = 1, Decrypt = 0 };

    SecureStringCipher();
    SecureStringCipher(const SecureStringCipher&) = delete;
    SecureStringCipher& operator=(const SecureStringCipher&) = delete;

    // Runs the cipher over input into out, which has room for the input and a padding block;
    // returns the number of bytes written, 0 on failure.
    std::size_t Run(Direction direction, const unsigned char* key,
                    std::span<const unsigned char> initialisationVector, std::span<const unsigned char> input,
                    std::span<unsigned char> out);

    // The cipher of every secure string in this process.
    static SecureStringCipher& ForProcess();

private:
    // Fetches the cipher and makes the context where an earlier attempt failed; whether both exist.
    bool Ready();

    std::mutex m_mutex;
    std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> m_cipher{nullptr, &EVP_CIPHER_free};
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_context{nullptr, &EVP_CIPHER_CTX_free};
};

}  // namespace qarn
