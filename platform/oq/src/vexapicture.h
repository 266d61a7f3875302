#pragma once

#include <atomic>
#include <string>

#include "oq/vexapic.h"

namespace OQ {

// A picture the application object made: a counted COM object that knows its number,
// file and DPI.
class VexaPicture final : public IVexaPic {
public:
    VexaPicture(UINT pictureId, std::wstring file, SIZE size, UINT dpi);
    VexaPicture(const VexaPicture&) = delete;
    VexaPicture& operator=(const VexaPicture&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    UINT STDMETHODCALLTYPE GetPictureId() override { return m_pictureId; }
    const wchar_t* STDMETHODCALLTYPE GetFileName() override { return m_file.c_str(); }
    UINT STDMETHODCALLTYPE GetDpi() override { return m_dpi; }
    SIZE STDMETHODCALLTYPE GetSize() override { return m_size; }

private:
    ~VexaPicture() = default;

    std::atomic<ULONG> m_references{1};
    UINT m_pictureId;
    std::wstring m_file;
    SIZE m_size;
    UINT m_dpi;
};

}  // namespace OQ
