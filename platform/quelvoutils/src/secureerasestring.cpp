#include "quelvoutils/secureerasestring.h"

namespace quelvoutils {
namespace {

// Growing to the capacity fills the unused tail with zeros; the whole buffer is then
// overwritten through a volatile pointer, which the compiler must keep.
template <class Text>
void EraseText(Text& text) {
    text.resize(text.capacity());
    volatile auto* characters = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        characters[i] = 0;
    }
    text.clear();
}

}  // namespace

void secureEraseString(std::string& text) { EraseText(text); }

void secureEraseString(std::wstring& text) { EraseText(text); }

}  // namespace quelvoutils
