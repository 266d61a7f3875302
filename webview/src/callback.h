#pragma once
// base::Callback: the library's report of a made browser, wrapping a function; a clone
// wraps a copy of it.

#include <functional>
#include <memory>

#include "webviewcontract/createbrowsercallback.h"

namespace base {

class Callback final : public wv2::ICreateBrowserCallback {
public:
    using Function = std::function<void(std::shared_ptr<wv2::Browser>&&)>;

    explicit Callback(Function function) : m_function(std::move(function)) {}

    void Clone(ICloneable** copy) const override;
    void Invoke(std::shared_ptr<wv2::Browser>&& browser) override;

private:
    Function m_function;
};

}  // namespace base
