/*
 * Draws one random key per holder into a memory page of its own. The constructor only maps the
 * page; the first bytes() call fills it under a mutex, and later calls see m_drawn and skip the
 * lock. A failed draw leaves m_drawn false, so the next call tries again.
 */
#include "secure/securestringkey.h"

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
    // The random source takes an int, so a larger count could not be passed on intact.
    if (count > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    return randomBytesFunction.load()(bytes, static_cast<int>(count)) == 1;
}

RandomBytesFunction ReplaceRandomBytesFunctionForTesting(RandomBytesFunction function) {
    return randomBytesFunction.exchange(function);
}

SecureStringKey::SecureStringKey() : m_pageSize(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) {
    void* page = mmap(nullptr, m_pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) {
        // With m_page left null, bytes() returns null and the destructor has nothing to undo.
        return;
    }
    m_page = static_cast<unsigned char*>(page);
    // Locking keeps the key out of swap; where the lock limit forbids it the key still works.
    mlock(m_page, m_pageSize);
#ifdef MADV_DONTDUMP
    madvise(m_page, m_pageSize, MADV_DONTDUMP);
#endif
}

SecureStringKey::~SecureStringKey() {
    if (m_page == nullptr) {
        return;
    }
    OPENSSL_cleanse(m_page, kLength);
    munlock(m_page, m_pageSize);
    munmap(m_page, m_pageSize);
}

const unsigned char* SecureStringKey::bytes() {
    // The acquire load pairs with the release store in draw(), so a thread that sees true also
    // sees the finished key.
    if (m_drawn.load(std::memory_order_acquire) || draw()) {
        return m_page;
    }
    return nullptr;
}

SecureStringKey& SecureStringKey::ForProcess() {
    static SecureStringKey key;
    return key;
}

bool SecureStringKey::draw() {
    std::lock_guard lock(m_drawMutex);
    // Another thread may have drawn the key while this one waited; drawing again would make text
    // encrypted under the first key unreadable.
    if (m_drawn.load(std::memory_order_relaxed)) {
        return true;
    }
    if (m_page == nullptr) {
        return false;
    }
    if (!DrawRandomBytes(m_page, kLength)) {
        OPENSSL_cleanse(m_page, kLength);
        return false;
    }
    m_drawn.store(true, std::memory_order_release);
    return true;
}

}  // namespace qarn
