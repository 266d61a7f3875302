#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "secure/securebuffer.h"
#include "secure/securestringdata.h"

namespace qarn {

// A text kept encrypted in memory (AES-256-CBC under the process key and a fresh random
// initialisation vector for every encryption). The clear text only ever appears in a SecureBuffer.
// Copies share the same encrypted data.
class SecureString {
public:
    SecureString();
    explicit SecureString(std::string_view text);

    bool isEmpty() const;

    // Encrypts length characters. A null pointer changes nothing; a length of 0, or an encryption
    // that fails, leaves the string empty.
    void set(const char* characters, std::size_t length);

    // Decrypts into out; leaves out as it was when there is nothing to decrypt or decryption fails.
    void get(SecureBuffer& out) const;

    // The encrypted form, shared with every copy of this string.
    const SecureStringData& data() const { return *m_data; }

private:
    std::shared_ptr<SecureStringData> m_data;
};

}  // namespace qarn
