#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>

namespace qarn {

// The random source of secure strings, with the signature of OpenSSL's RAND_bytes: it returns 1
// when it filled all count bytes.
using RandomBytesFunction = int (*)(unsigned char* bytes, int count);

// Fills count bytes from the random source; false unless every byte was filled.
bool DrawRandomBytes(unsigned char* bytes, std::size_t count);

// Replaces the random source (RAND_bytes) and returns the one in place before, so that tests can
// make it fail.
RandomBytesFunction ReplaceRandomBytesFunctionForTesting(RandomBytesFunction function);

// The AES-256 key of secure strings: random bytes drawn on first use, kept in a locked page that
// is left out of core dumps, and wiped when the holder goes away. The key never leaves the process
// and nothing stored or sent depends on it, so one key per process run is enough.
class SecureStringKey {
public:
    static constexpr std::size_t kLength = 32;

    SecureStringKey();
    ~SecureStringKey();
    SecureStringKey(const SecureStringKey&) = delete;
    SecureStringKey& operator=(const SecureStringKey&) = delete;

    // The kLength key bytes, drawn on the first call that finds the random source working; null
    // while no key could be drawn. Once drawn, the key stays the same for the holder's lifetime.
    const unsigned char* bytes();

    // The key of every secure string in this process; wiped when the library unloads.
    static SecureStringKey& ForProcess();

private:
    bool draw();

    unsigned char* m_page = nullptr;
    std::size_t m_pageSize = 0;
    std::mutex m_drawMutex;
    std::atomic<bool> m_drawn{false};
};

}  // namespace qarn
