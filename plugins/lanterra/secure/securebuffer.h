#pragma once

#include <cstddef>
#include <memory>

namespace qarn {

// Overwrites count bytes with zeros through a call the optimiser keeps.
void WipeBytes(void* bytes, std::size_t count);

// Holds the clear text of a secure string for as long as the caller needs it: the text's bytes
// followed by one terminating zero that is not counted. The bytes are wiped before they are freed.
class SecureBuffer {
public:
    // Frees bytes that the buffer held; size includes the terminating zero.
    using ReleaseFunction = void (*)(char* bytes, std::size_t size);

    SecureBuffer() = default;
    ~SecureBuffer();
    SecureBuffer(const SecureBuffer&) = delete;
    SecureBuffer& operator=(const SecureBuffer&) = delete;

    // The held text, or the empty text when nothing is held.
    const char* c_str() const;
    // The count of the held text's bytes (it may hold zero bytes of its own); 0 when
    // nothing is held.
    std::size_t size() const { return m_bytes ? m_count : 0; }

    // Wipes and frees the bytes held so far, then takes the new ones: count bytes of text followed
    // by a terminating zero, allocated with new char[count + 1]. Holds nothing and returns false
    // when bytes is null or count is 0.
    bool assign(std::unique_ptr<char[]> bytes, std::size_t count);

    // Replaces the function that frees the held bytes after they were wiped and returns the one
    // in place before, so that tests can look at the bytes just before they are freed.
    static ReleaseFunction ReplaceReleaseFunctionForTesting(ReleaseFunction function);

private:
    void release();

    std::unique_ptr<char[]> m_bytes;
    std::size_t m_count = 0;
};

}  // namespace qarn
