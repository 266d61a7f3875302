/*
 * Hands a made browser to the wrapped function; an empty function makes the call do nothing.
 */
#include "callback.h"

namespace base {

void Callback::Clone(ICloneable** copy) const {
    if (copy != nullptr) {
        *copy = new Callback(m_function);
    }
}

void Callback::Invoke(std::shared_ptr<wv2::Browser>&& browser) {
    if (m_function) {
        m_function(std::move(browser));
    }
}

}  // namespace base
