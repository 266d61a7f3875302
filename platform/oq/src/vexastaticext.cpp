/*
 * Gives a subclassed static a background image by writing the image's source text into its
 * WindowTable record. The object keeps a share of the image until Detach, which clears the record
 * and drops that share.
 */
#include "oq/vexastaticext.h"

#include "imagestore.h"
#include "windowtable.h"

namespace OQ {

namespace {

std::wstring SourceOf(const std::shared_ptr<CImageT<1>>& image) {
    if (!image || image->IsNull()) {
        return {};
    }
    // An image that the store does not know yields an empty source, just as a null one does.
    const std::optional<ImageStore::Image> found = ImageStore::instance().image(image->Get());
    return found ? found->source : std::wstring();
}

}  // namespace

BOOL CVexaStaticExt::ProcessWindowMessage(HWND /*window*/, UINT /*message*/, WPARAM /*wParam*/,
                                          LPARAM /*lParam*/, LRESULT& /*result*/, DWORD /*msgMapId*/) {
    return FALSE;
}

void CVexaStaticExt::SetBkPicPtr(std::shared_ptr<CImageT<1>> image) {
    if (m_hVexaWnd == nullptr) {
        return;
    }
    // The source is read before the move empties the pointer.
    const std::wstring source = SourceOf(image);
    m_image = std::move(image);
    WindowTable::instance().update(
        m_hVexaWnd, [&source](WindowTable::Window& window) { window.backgroundImage = source; });
}

void CVexaStaticExt::Detach() {
    // The record is cleared while m_hVexaWnd still names the window, ahead of the unsubclassing.
    if (m_hVexaWnd != nullptr) {
        WindowTable::instance().update(m_hVexaWnd,
                                       [](WindowTable::Window& window) { window.backgroundImage.clear(); });
    }
    UnsubclassWindow();
    m_image.reset();
}

}  // namespace OQ
