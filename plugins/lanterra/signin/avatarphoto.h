#pragma once
// The user's photo in a view's avatar control, at the 128-pixel size.

#include <memory>

#include "oq/vexacroppedimage.h"
#include "qarn/photo.h"

// Hands the photo's bytes and file type to the control when the photo has data (a
// record with at least one byte); otherwise, or without a control, the picture stays as
// it is.
void ShowAvatarPhoto(OQ::VexaCroppedImage* control, const std::shared_ptr<QarnUnified::Photo>& photo);
