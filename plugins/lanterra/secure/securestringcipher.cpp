#include "secure/securestringcipher.h"

namespace qarn {
namespace {

int Length(std::span<const unsigned char> bytes) { return static_cast<int>(bytes.size()); }

}  // namespace

// The first fetch initialises OpenSSL, which then registers its clean-up at exit before this
// object's destructor is registered: the cipher and the context are freed before OpenSSL cleans up.
SecureStringCipher::SecureStringCipher() {
    std::lock_guard lock(m_mutex);
    Ready();
}

std::size_t SecureStringCipher::Run(Direction direction, const unsigned char* key,
                                    std::span<const unsigned char> initialisationVector,
                                    std::span<const unsigned char> input, std::span<unsigned char> out) {
    std::lock_guard lock(m_mutex);
    if (!Ready()) {
        return 0;
    }
    EVP_CIPHER_CTX* const context = m_context.get();
    int updated = 0;
    int finished = 0;
    const bool done = EVP_CipherInit_ex(context, m_cipher.get(), nullptr, key, initialisationVector.data(),
                                        static_cast<int>(direction)) == 1 &&
                      EVP_CipherUpdate(context, out.data(), &updated, input.data(), Length(input)) == 1 &&
                      EVP_CipherFinal_ex(context, out.data() + updated, &finished) == 1;
    EVP_CIPHER_CTX_reset(context);
    return done ? static_cast<std::size_t>(updated) + static_cast<std::size_t>(finished) : 0;
}

SecureStringCipher& SecureStringCipher::ForProcess() {
    static SecureStringCipher cipher;
    return cipher;
}

bool SecureStringCipher::Ready() {
    if (!m_cipher) {
        m_cipher.reset(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr));
    }
    if (!m_context) {
        m_context.reset(EVP_CIPHER_CTX_new());
    }
    return m_cipher && m_context;
}

}  // namespace qarn
