/*
 * Turns the two decisions about a certificate into a set of string ids, and the set into the texts
 * and picture of a prompt. The choice needs no loader; only fillLayout asks for resources.
 */
#include "certificatewindow/mvc/certificatewindowlayout.h"

#include <vector>

#include "text/resourcestrings.h"

namespace CertificateWindow {

namespace {

std::wstring Text(UINT id, const std::vector<std::wstring>& arguments,
                  const std::shared_ptr<Resource::IResourceLoader>& loader) {
    return id == 0 ? std::wstring() : GetResourceString(id, arguments, loader);
}

}  // namespace

// The values go by position: body 176, no name in it, title 177, decline 179, accept 0 for no
// text, then the picture. Swapping two ids would still compile.
CertificateLayoutSource makeRevokedLayout() { return {176, false, 177, 179, 0, kErrorIconKind}; }

CertificateLayoutSource makeCannotAcceptLayout() { return {182, true, 183, 184, 0, kErrorIconKind}; }

CertificateLayoutSource makeAcceptDeclineLayout() { return {175, true, 178, 180, 181, kWarningIconKind}; }

// Revoked wins even with canAccept true, giving body 176 and no accept text; false and true give
// body 175 with accept text 181.
CertificateLayoutSource chooseLayout(bool revoked, bool canAccept) {
    if (revoked) {
        return makeRevokedLayout();
    }
    return canAccept ? makeAcceptDeclineLayout() : makeCannotAcceptLayout();
}

CertificateWindowLayout fillLayout(const CertificateLayoutSource& source, const std::wstring& name,
                                   const std::shared_ptr<Resource::IResourceLoader>& loader) {
    const std::vector<std::wstring> nameArgument =
        source.bodyTakesName ? std::vector<std::wstring>{name} : std::vector<std::wstring>{};
    CertificateWindowLayout layout;
    layout.acceptText = Text(source.acceptId, {}, loader);
    layout.declineText = Text(source.declineId, {}, loader);
    layout.bodyText = Text(source.bodyId, nameArgument, loader);
    layout.titleText = Text(source.titleId, {}, loader);
    layout.icon = loader ? loader->getImageResource(source.iconKind) : nullptr;
    return layout;
}

}  // namespace CertificateWindow
