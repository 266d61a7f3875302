/*
 * Bridges the service's photo record and the avatar control; each missing piece, from photo to
 * bytes, ends the call before setImage.
 */
#include "signin/avatarphoto.h"

namespace {

constexpr int kAvatarPixels = 128;

}  // namespace

void ShowAvatarPhoto(OQ::VexaCroppedImage* control, const std::shared_ptr<QarnUnified::Photo>& photo) {
    const std::shared_ptr<QarnUnified::PhotoData> data = photo ? photo->getData() : nullptr;
    if (control == nullptr || !data || data->count == 0) {
        return;
    }
    control->setImage(data->bytes, data->count, photo->getFileType(), kAvatarPixels);
}
