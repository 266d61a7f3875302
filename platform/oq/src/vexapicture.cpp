/*
 * Finds a picture in the layouts loaded for a module and wraps it in a reference-counted object
 * whose size is scaled to the wanted DPI. GetVexaPicture goes through the loaded resources in
 * order, parses those of the module on each call, and stops at the first that holds the id; null
 * means that none does.
 */
#include "vexapicture.h"

#include <string_view>

#include "layoutpictures.h"
#include "layoutstore.h"
#include "oq/vexaapp.h"
#include "win32/resource.h"

namespace OQ {
namespace {

// The picture in the module's resource `name` (type "XML"), when it names one.
std::optional<LayoutPicture> PictureOf(HINSTANCE module, const std::wstring& name, UINT pictureId) {
    const HRSRC resource = FindResourceW(module, name.c_str(), L"XML");
    const void* data = resource == nullptr ? nullptr : LockResource(LoadResource(module, resource));
    if (data == nullptr) {
        return std::nullopt;
    }
    const auto pictures = ParseLayoutPictures(
        std::string_view(static_cast<const char*>(data), SizeofResource(module, resource)));
    if (!pictures) {
        return std::nullopt;
    }
    const auto found = pictures->find(pictureId);
    if (found == pictures->end()) {
        return std::nullopt;
    }
    return found->second;
}

// Sizes are given for 96 DPI; adding 48, half the divisor, rounds to the nearest: 15 at 120 DPI is
// 1848 / 96, so 19. The product is formed in 64 bits so that it does not overflow a LONG.
LONG Scaled(LONG value, UINT dpi) {
    return static_cast<LONG>((static_cast<long long>(value) * dpi + 48) / 96);
}

}  // namespace

VexaPicture::VexaPicture(UINT pictureId, std::wstring file, SIZE size, UINT dpi)
    : m_pictureId(pictureId),
      m_file(std::move(file)),
      m_size{Scaled(size.cx, dpi), Scaled(size.cy, dpi)},
      m_dpi(dpi) {}

HRESULT VexaPicture::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (riid != IID_IUnknown && riid != IVexaPic::iid) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IVexaPic*>(this);
    // The pointer handed out carries a reference of its own, which the caller has to release.
    AddRef();
    return S_OK;
}

ULONG VexaPicture::AddRef() { return ++m_references; }

ULONG VexaPicture::Release() {
    // Kept in a local, because the member is gone once the object has deleted itself.
    const ULONG left = --m_references;
    if (left == 0) {
        delete this;
    }
    return left;
}

com::ComPtr<IVexaPic> CVexaApp::GetVexaPicture(HINSTANCE module, UINT pictureId, UINT dpi) const {
    for (const sim::LoadedResource& resource : LayoutStore::instance().loaded()) {
        if (resource.module != module) {
            continue;
        }
        if (auto picture = PictureOf(module, resource.name, pictureId)) {
            return com::ComPtr<IVexaPic>::Adopt(
                new VexaPicture(pictureId, std::move(picture->file), picture->size, dpi));
        }
    }
    return nullptr;
}

}  // namespace OQ
