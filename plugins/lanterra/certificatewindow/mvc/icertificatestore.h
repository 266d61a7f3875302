#pragma once
// A certificate store of the current user.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "certificatewindow/mvc/icertificate.h"
#include "com/hresult.h"

namespace CertificateWindow {

class ICertificateStore {
public:
    // The search modes of find.
    static constexpr std::int32_t FindExisting = 0;

    // Adds the certificate, replacing a copy the store holds; on failure `error` says why.
    virtual HRESULT add(std::shared_ptr<ICertificate> certificate, std::wstring& error) = 0;
    // The store's copies of the certificate (mode FindExisting), each with a context of
    // its own; every other mode finds nothing.
    virtual std::vector<std::shared_ptr<ICertificate>> find(std::shared_ptr<ICertificate> certificate,
                                                            std::int32_t mode) = 0;
    virtual std::wstring getName() = 0;

protected:
    ~ICertificateStore() = default;
};

}  // namespace CertificateWindow
