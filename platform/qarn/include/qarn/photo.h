#pragma once
// A picture of a contact as the framework holds it: its bytes and its file type.

#include <cstddef>
#include <memory>

namespace QarnUnified {

namespace PhotoFileTypeEnum {
enum PhotoFileType : int {
    UNKNOWN = 0,
    PNG = 1,
    JPEG = 2,
    GIF = 3,
    BMP = 4,
};
}  // namespace PhotoFileTypeEnum

// The bytes of a photo; valid while the photo lives.
struct PhotoData {
    const unsigned char* bytes = nullptr;
    std::size_t count = 0;
};

class Photo {
public:
    virtual ~Photo();
    // The bytes, or none when the picture was not fetched yet.
    virtual std::shared_ptr<PhotoData> getData() const = 0;
    virtual PhotoFileTypeEnum::PhotoFileType getFileType() const = 0;
};

}  // namespace QarnUnified
