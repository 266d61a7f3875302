/*
 * Stores the two parts of an encrypted text and overwrites them before their memory is released,
 * on replacement as well as on destruction.
 */
#include "lanterra/securestringdata.h"

#include <utility>

#include "lanterra/securebuffer.h"

namespace qarn {
namespace {

void Wipe(std::vector<unsigned char>& bytes) { WipeBytes(bytes.data(), bytes.size()); }

}  // namespace

SecureStringData::~SecureStringData() {
    Wipe(initialisationVector_);
    Wipe(cipherText_);
}

void SecureStringData::store(std::vector<unsigned char> initialisationVector,
                             std::vector<unsigned char> cipherText) {
    Wipe(initialisationVector_);
    Wipe(cipherText_);
    initialisationVector_ = std::move(initialisationVector);
    cipherText_ = std::move(cipherText);
}

// Storing two empty vectors reuses the wiping in store and leaves the record without cipher text.
void SecureStringData::clear() { store({}, {}); }

}  // namespace qarn
