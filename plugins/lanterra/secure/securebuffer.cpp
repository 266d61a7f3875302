/*
 * Owns one clear text at a time. The destructor and assign both go through release, which wipes
 * the bytes and then hands them to a process-wide, replaceable release function.
 */
#include "secure/securebuffer.h"

#include <atomic>
#include <utility>

#include <openssl/crypto.h>

namespace qarn {
namespace {

void DeleteBytes(char* bytes, std::size_t /*size*/) { delete[] bytes; }

std::atomic<SecureBuffer::ReleaseFunction> releaseFunction{&DeleteBytes};

}  // namespace

void WipeBytes(void* bytes, std::size_t count) { OPENSSL_cleanse(bytes, count); }

SecureBuffer::~SecureBuffer() { release(); }

const char* SecureBuffer::c_str() const {
    if (!m_bytes || m_count == 0) {
        return "";
    }
    return m_bytes.get();
}

bool SecureBuffer::assign(std::unique_ptr<char[]> bytes, std::size_t count) {
    // Runs before the arguments are checked, so a rejected assign still drops the earlier text.
    release();
    if (!bytes || count == 0) {
        return false;
    }
    m_bytes = std::move(bytes);
    m_count = count;
    return true;
}

SecureBuffer::ReleaseFunction SecureBuffer::ReplaceReleaseFunctionForTesting(ReleaseFunction function) {
    return releaseFunction.exchange(function);
}

void SecureBuffer::release() {
    if (!m_bytes) {
        return;
    }
    WipeBytes(m_bytes.get(), m_count);
    // Ownership passes to the function, which has to free the array; for "abc" it receives size 4.
    releaseFunction.load()(m_bytes.release(), m_count + 1);
    m_count = 0;
}

}  // namespace qarn
