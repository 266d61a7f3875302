/*
 * Keeps an initialisation vector and its cipher text as a pair, wiping the old pair before a new
 * one replaces it or the record goes away.
 */
#include "secure/securestringdata.h"

#include <utility>

#include "secure/securebuffer.h"

namespace qarn {
namespace {

void Wipe(std::vector<unsigned char>& bytes) { WipeBytes(bytes.data(), bytes.size()); }

}  // namespace

SecureStringData::~SecureStringData() {
    Wipe(m_initialisationVector);
    Wipe(m_cipherText);
}

void SecureStringData::store(std::vector<unsigned char> initialisationVector,
                             std::vector<unsigned char> cipherText) {
    // Has to precede the moves, which give up the old storage without wiping it.
    Wipe(m_initialisationVector);
    Wipe(m_cipherText);
    m_initialisationVector = std::move(initialisationVector);
    m_cipherText = std::move(cipherText);
}

void SecureStringData::clear() { store({}, {}); }

}  // namespace qarn
