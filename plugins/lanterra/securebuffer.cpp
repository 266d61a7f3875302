/*
 * Holds a single clear text and makes sure it is overwritten before its memory is given back.
 * Replacing the text and destroying the buffer share one path, release, whose freeing step can be
 * swapped for the whole process.
 */
#include "lanterra/securebuffer.h"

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
    if (!bytes_ || count_ == 0) {
        return "";
    }
    return bytes_.get();
}

bool SecureBuffer::assign(std::unique_ptr<char[]> bytes, std::size_t count) {
    // The old text goes first, even when the new bytes are then refused.
    release();
    if (!bytes || count == 0) {
        return false;
    }
    bytes_ = std::move(bytes);
    count_ = count;
    return true;
}

SecureBuffer::ReleaseFunction SecureBuffer::ReplaceReleaseFunctionForTesting(ReleaseFunction function) {
    return releaseFunction.exchange(function);
}

void SecureBuffer::release() {
    if (!bytes_) {
        return;
    }
    WipeBytes(bytes_.get(), count_);
    // bytes_ becomes null here, so a second release does nothing; the size passed counts the
    // terminating zero, 6 for "hello".
    releaseFunction.load()(bytes_.release(), count_ + 1);
    count_ = 0;
}

}  // namespace qarn
