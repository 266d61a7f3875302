#pragma once
// The three looks of a certificate prompt: the certificate is revoked, it may not be
// accepted, or the user may accept or decline it. Which texts and picture each shows is a
// value; the texts themselves come from a resource loader.

#include <memory>
#include <string>

#include "text/iresourceloader.h"

namespace CertificateWindow {

// The string ids of a look (0: no such text) and the kind of its picture.
struct CertificateLayoutSource {
    UINT bodyId = 0;
    bool bodyTakesName = false;  // the certificate's name fills the body's placeholder
    UINT titleId = 0;
    UINT declineId = 0;
    UINT acceptId = 0;
    int iconKind = 0;

    bool operator==(const CertificateLayoutSource&) const = default;
};

// The picture kinds that the prompts' resource loader knows.
inline constexpr int kErrorIconKind = 2;
inline constexpr int kWarningIconKind = 3;

CertificateLayoutSource makeRevokedLayout();
CertificateLayoutSource makeCannotAcceptLayout();
CertificateLayoutSource makeAcceptDeclineLayout();
// Revoked before everything; else accept and decline when the user may accept.
CertificateLayoutSource chooseLayout(bool revoked, bool canAccept);

// What a prompt shows: its texts (empty when the look has none or the loader gives
// none) and its picture.
struct CertificateWindowLayout {
    std::wstring acceptText;
    std::wstring declineText;
    std::wstring bodyText;
    std::wstring titleText;
    std::shared_ptr<Resource::IResourceObject> icon;
};

CertificateWindowLayout fillLayout(const CertificateLayoutSource& source, const std::wstring& name,
                                   const std::shared_ptr<Resource::IResourceLoader>& loader);

}  // namespace CertificateWindow
