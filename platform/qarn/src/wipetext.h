#pragma once

#include <string>

namespace QarnUnified::sim {

// Overwrites the text through a volatile view that the optimiser keeps, then empties it.
inline void WipeText(std::string& text) {
    volatile char* bytes = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes[i] = '\0';
    }
    text.clear();
}

}  // namespace QarnUnified::sim
