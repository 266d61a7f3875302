/*
 * Makes image handles from files and resource streams and supplies bitmaps for them. The pictures
 * are not decoded: their bytes serve only to find a size, and the bitmap is a plain grey area of
 * that size. ImageStore keeps the state behind the handles. An image takes over the name and size
 * but not the bytes, so its stream may be released once the image is made.
 */
#include "oq/vexaimage.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "imagestore.h"
#include "oq/vexaapp.h"
#include "plekcoreutils/stringutils.h"
#include "win32/gdi.h"
#include "win32/icon.h"
#include "win32/resource.h"

using OQ::ImageStore;

namespace {

// Opaque grey, with the alpha in the top byte.
constexpr DWORD kGrey = 0xFF808080;
// Stands in when PngSize finds no size in the bytes.
constexpr SIZE kUnknownSize{24, 24};

std::vector<unsigned char> FileBytes(const wchar_t* path) {
    std::ifstream file(PlekCoreUtils::toString(std::wstring(path)), std::ios::binary);
    if (!file) {
        return {};
    }
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

SIZE OwnSize(const std::vector<unsigned char>& bytes) { return OQ::PngSize(bytes).value_or(kUnknownSize); }

}  // namespace

HVEXAIMAGE ImageCreateFromFile(const wchar_t* path) {
    if (path == nullptr) {
        return nullptr;
    }
    const std::vector<unsigned char> bytes = FileBytes(path);
    // A file that cannot be opened and an empty one both end here.
    if (bytes.empty()) {
        return nullptr;
    }
    return ImageStore::instance().addImage({path, OwnSize(bytes), nullptr});
}

HVEXAIMAGE ImageCreateFromStream(HVEXASTREAM stream, SIZE size, int /*flags*/) {
    const std::optional<ImageStore::Stream> found = ImageStore::instance().stream(stream);
    if (!found || found->bytes.empty()) {
        return nullptr;
    }
    const SIZE own = OwnSize(found->bytes);
    // The requested size counts only when both sides are positive: 32 by 0 falls back to the
    // picture's own size as a whole.
    const SIZE made = size.cx > 0 && size.cy > 0 ? size : own;
    return ImageStore::instance().addImage({found->name, made, nullptr});
}

HBITMAP ImageGetBitmap(HVEXAIMAGE image) {
    const std::optional<ImageStore::Image> found = ImageStore::instance().image(image);
    if (!found) {
        return nullptr;
    }
    // Repeated calls get the same bitmap, which ImageRelease deletes, so callers must not delete
    // it themselves.
    if (found->bitmap != nullptr) {
        return found->bitmap;
    }
    // One DWORD for each pixel, matching the 32 bits asked of CreateBitmap: 24 by 24 needs 576.
    const std::vector<DWORD> pixels(
        static_cast<std::size_t>(found->size.cx) * static_cast<std::size_t>(found->size.cy), kGrey);
    const HBITMAP bitmap = CreateBitmap(found->size.cx, found->size.cy, 1, 32, pixels.data());
    ImageStore::instance().setBitmap(image, bitmap);
    return bitmap;
}

SIZE ImageGetSize(HVEXAIMAGE image) {
    const std::optional<ImageStore::Image> found = ImageStore::instance().image(image);
    return found ? found->size : SIZE{0, 0};
}

void ImageRelease(HVEXAIMAGE image) {
    // The image leaves the store first, so its handle no longer leads to the bitmap when that is
    // deleted.
    const std::optional<ImageStore::Image> released = ImageStore::instance().removeImage(image);
    if (released && released->bitmap != nullptr) {
        DeleteObject(released->bitmap);
    }
}

void StreamRelease(HVEXASTREAM stream) { ImageStore::instance().removeStream(stream); }

namespace OQ {

HVEXASTREAM CVexaApp::OpenResourceStream(HINSTANCE module, LPCWSTR name, LPCWSTR type) const {
    const HRSRC resource =
        module != nullptr && name != nullptr && type != nullptr ? FindResourceW(module, name, type) : nullptr;
    const auto* data = resource == nullptr
                           ? nullptr
                           : static_cast<const unsigned char*>(LockResource(LoadResource(module, resource)));
    if (data == nullptr) {
        return nullptr;
    }
    // The stream gets its own copy of the resource, so its bytes do not depend on the module
    // staying loaded.
    return ImageStore::instance().addStream(
        {name, std::vector<unsigned char>(data, data + SizeofResource(module, resource))});
}

}  // namespace OQ
