#pragma once
// The report that a browser was made. The library hands it by pointer and destroys it
// when the creation call returns: a back end that reports later keeps a clone (the
// caller of Clone owns the copy and destroys it through the destructor).

#include <memory>

namespace wv2 {
class Browser;
}  // namespace wv2

namespace base {

class ICloneable {
public:
    virtual ~ICloneable() = default;                  // 0
    virtual void Clone(ICloneable** copy) const = 0;  // 1
};

}  // namespace base

namespace wv2 {

class ICreateBrowserCallback : public base::ICloneable {
public:
    // 2: the browser exists.
    virtual void Invoke(std::shared_ptr<Browser>&& browser) = 0;
};

}  // namespace wv2
