/*
 * Provides a random key that is created lazily and then stays fixed. Construction reserves a page,
 * bytes() draws the key on demand, and destruction wipes and unmaps it. The drawn_ flag is the
 * fast path, while drawMutex_ lets one thread at a time do the drawing.
 */
#include "lanterra/securestringkey.h"

#include <climits>

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <sys/mman.h>
#include <unistd.h>

namespace qarn {
namespace {

std::atomic<RandomBytesFunction> randomBytesFunction{&RAND_bytes};

}  // namespace

bool DrawRandomBytes(unsigned char* bytes, std::size_t count) {
    // Guards the cast to int below; INT_MAX itself still passes.
    if (count > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    return randomBytesFunction.load()(bytes, static_cast<int>(count)) == 1;
}

RandomBytesFunction ReplaceRandomBytesFunctionForTesting(RandomBytesFunction function) {
    return randomBytesFunction.exchange(function);
}

SecureStringKey::SecureStringKey() : pageSize_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) {
    void* page = mmap(nullptr, pageSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) {
        return;
    }
    page_ = static_cast<unsigned char*>(page);
    // Locking keeps the key out of swap; where the lock limit forbids it the key still works.
    mlock(page_, pageSize_);
#ifdef MADV_DONTDUMP
    madvise(page_, pageSize_, MADV_DONTDUMP);
#endif
}

SecureStringKey::~SecureStringKey() {
    if (page_ == nullptr) {
        return;
    }
    // The wipe has to come before munmap, after which the page can no longer be written.
    OPENSSL_cleanse(page_, kLength);
    munlock(page_, pageSize_);
    munmap(page_, pageSize_);
}

const unsigned char* SecureStringKey::bytes() {
    if (drawn_.load(std::memory_order_acquire) || draw()) {
        return page_;
    }
    return nullptr;
}

SecureStringKey& SecureStringKey::ForProcess() {
    static SecureStringKey key;
    return key;
}

bool SecureStringKey::draw() {
    std::lock_guard lock(drawMutex_);
    // A relaxed load is enough because the mutex already orders this thread after the one that
    // drew the key.
    if (drawn_.load(std::memory_order_relaxed)) {
        return true;
    }
    if (page_ == nullptr) {
        return false;
    }
    if (!DrawRandomBytes(page_, kLength)) {
        // A failed source may have written part of the key, so the page is wiped and drawn_ stays
        // false for a later retry.
        OPENSSL_cleanse(page_, kLength);
        return false;
    }
    // Set last, because bytes() hands out the page without locking once it reads true.
    drawn_.store(true, std::memory_order_release);
    return true;
}

}  // namespace qarn
