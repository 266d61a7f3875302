#include "secure/securestring.h"

#include <cstring>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "secure/securestringcipher.h"
#include "secure/securestringkey.h"

namespace qarn {
namespace {

constexpr std::size_t kInitialisationVectorLength = 16;
// Room for the padding block that CBC with PKCS padding adds.
constexpr std::size_t kCipherTextHeadroom = 32;
// The cipher interface counts in int; longer texts cannot be encrypted.
constexpr std::size_t kMaxTextLength =
    static_cast<std::size_t>(std::numeric_limits<int>::max()) - kCipherTextHeadroom;
// Work buffers start filled with this byte, so that nothing left over from earlier use shows.
constexpr unsigned char kWorkBufferFill = 0xFF;

// A copy of the first length bytes of clear followed by a terminating zero.
std::unique_ptr<char[]> CopyAsText(std::span<const unsigned char> clear, std::size_t length) {
    auto text = std::make_unique<char[]>(length + 1);
    std::memcpy(text.get(), clear.data(), length);
    return text;
}

}  // namespace

SecureString::SecureString() : m_data(std::make_shared<SecureStringData>()) {}

SecureString::SecureString(std::string_view text) : SecureString() { set(text.data(), text.size()); }

bool SecureString::isEmpty() const { return m_data->isEmpty(); }

void SecureString::set(const char* characters, std::size_t length) {
    if (characters == nullptr) {
        return;
    }
    m_data->clear();
    if (length == 0 || length > kMaxTextLength) {
        return;
    }
    const unsigned char* key = SecureStringKey::ForProcess().bytes();
    if (key == nullptr) {
        return;
    }
    std::vector<unsigned char> initialisationVector(kInitialisationVectorLength);
    if (!DrawRandomBytes(initialisationVector.data(), initialisationVector.size())) {
        return;
    }
    std::vector<unsigned char> work(length + kCipherTextHeadroom, kWorkBufferFill);
    const std::size_t written = SecureStringCipher::ForProcess().Run(
        SecureStringCipher::Direction::Encrypt, key, initialisationVector,
        {reinterpret_cast<const unsigned char*>(characters), length}, work);
    if (written != 0) {
        m_data->store(
            std::move(initialisationVector),
            std::vector<unsigned char>(work.begin(), work.begin() + static_cast<std::ptrdiff_t>(written)));
    }
    WipeBytes(work.data(), work.size());
}

void SecureString::get(SecureBuffer& out) const {
    const std::span<const unsigned char> cipherText = m_data->cipherText();
    if (cipherText.empty()) {
        return;
    }
    const unsigned char* key = SecureStringKey::ForProcess().bytes();
    if (key == nullptr) {
        return;
    }
    std::vector<unsigned char> work(cipherText.size(), kWorkBufferFill);
    const std::size_t length = SecureStringCipher::ForProcess().Run(
        SecureStringCipher::Direction::Decrypt, key, m_data->initialisationVector(), cipherText, work);
    if (length != 0) {
        out.assign(CopyAsText(work, length), length);
    }
    WipeBytes(work.data(), work.size());
}

}  // namespace qarn
