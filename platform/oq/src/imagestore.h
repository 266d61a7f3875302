#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "oq/vexaimage.h"

namespace OQ {

// The images and resource streams of the process. Handles are never given twice. The
// lock guards the tables; nothing is called while it is held.
class ImageStore {
public:
    struct Image {
        std::wstring source;
        SIZE size{0, 0};
        HBITMAP bitmap = nullptr;
    };
    struct Stream {
        std::wstring name;
        std::vector<unsigned char> bytes;
    };

    static ImageStore& instance();

    HVEXAIMAGE addImage(Image image);
    std::optional<Image> image(HVEXAIMAGE handle) const;
    bool setBitmap(HVEXAIMAGE handle, HBITMAP bitmap);
    std::optional<Image> removeImage(HVEXAIMAGE handle);
    std::size_t imageCount() const;

    HVEXASTREAM addStream(Stream stream);
    std::optional<Stream> stream(HVEXASTREAM handle) const;
    void removeStream(HVEXASTREAM handle);

    // Forgets every image and stream (their bitmaps go with the Windows stand-in's reset).
    void clear();

private:
    mutable std::mutex m_lock;
    std::uintptr_t m_last = 0;
    std::map<HVEXAIMAGE, Image> m_images;
    std::map<HVEXASTREAM, Stream> m_streams;
};

// The size a PNG file's header gives (each side at most 1024), or nothing for other bytes.
std::optional<SIZE> PngSize(const std::vector<unsigned char>& bytes);

}  // namespace OQ
