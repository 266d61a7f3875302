#pragma once
// The library's images: a picture file, or a resource of a module opened as a stream,
// read into an image of a size, which a static shows (OQ::CVexaStaticExt::SetBkPicPtr)
// or whose bitmap a caller blends (ImageGetBitmap). Nothing is decoded: an image knows
// where it came from and its size (a PNG's own size from its header, unless a size is
// asked for), and its bitmap's pixels are one opaque grey (0xFF808080). UI thread.

#include "win32/types.h"

struct HVEXAIMAGE__;
using HVEXAIMAGE = HVEXAIMAGE__*;
struct HVEXASTREAM__;
using HVEXASTREAM = HVEXASTREAM__*;

// An image of the file at `path` (its bytes are read now: the file may go afterwards),
// or null when the file is missing, empty or unreadable. The caller releases it.
HVEXAIMAGE ImageCreateFromFile(const wchar_t* path);
// An image of the stream's bytes at `size` (0 by 0: the picture's own size), or null
// for no stream or an empty one. `flags` is the caller's. The caller releases it.
HVEXAIMAGE ImageCreateFromStream(HVEXASTREAM stream, SIZE size, int flags);
// The image's 32-bit bitmap, made on first use and owned by the image; null for a
// handle that is no image.
HBITMAP ImageGetBitmap(HVEXAIMAGE image);
// The image's size in pixels; 0 by 0 for a handle that is no image.
SIZE ImageGetSize(HVEXAIMAGE image);
// Lets the image and its bitmap go; nothing for a handle that is no image.
void ImageRelease(HVEXAIMAGE image);

// Lets a stream of OQ::CVexaApp::OpenResourceStream go; nothing for any other handle.
void StreamRelease(HVEXASTREAM stream);
