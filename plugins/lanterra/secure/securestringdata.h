#pragma once

#include <span>
#include <vector>

namespace qarn {

// The encrypted form of a secure string: the initialisation vector and the cipher text. Both are
// wiped before they are freed. A record without cipher text holds no text.
class SecureStringData {
public:
    SecureStringData() = default;
    ~SecureStringData();
    SecureStringData(const SecureStringData&) = delete;
    SecureStringData& operator=(const SecureStringData&) = delete;

    bool isEmpty() const { return m_cipherText.empty(); }
    std::span<const unsigned char> initialisationVector() const { return m_initialisationVector; }
    std::span<const unsigned char> cipherText() const { return m_cipherText; }

    // Wipes what the record held and takes the new vector and cipher text.
    void store(std::vector<unsigned char> initialisationVector, std::vector<unsigned char> cipherText);

    // Wipes and frees what the record held; the record then holds no text.
    void clear();

private:
    std::vector<unsigned char> m_initialisationVector;
    std::vector<unsigned char> m_cipherText;
};

}  // namespace qarn
