/*
 * Keeps images and resource streams in two maps behind one lock and hands out number-like handles
 * for them. Look-ups return copies, so callers work on them without the lock and see no later
 * changes. PngSize stands apart from the store and reads a picture's size from its header bytes
 * without decoding it.
 */
#include "imagestore.h"

#include <algorithm>

namespace OQ {

namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kPngHeaderEnd = 24;  // signature, IHDR length and type, width, height
constexpr LONG kLargestSide = 1024;

LONG BigEndian(const std::vector<unsigned char>& bytes, std::size_t at) {
    const std::uint32_t value = (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                                (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
    // Compared while still unsigned, so a value with the top bit set is cut to 1024 instead of
    // turning negative. The bytes 0, 0, 1, 0 give 256.
    return value > static_cast<std::uint32_t>(kLargestSide) ? kLargestSide : static_cast<LONG>(value);
}

}  // namespace

ImageStore& ImageStore::instance() {
    static ImageStore store;
    return store;
}

HVEXAIMAGE ImageStore::addImage(Image image) {
    const std::lock_guard lock(m_lock);
    // Images and streams draw on the same counter, which is raised before use, so the first handle
    // is 1 and null is never given out.
    const auto handle = reinterpret_cast<HVEXAIMAGE>(++m_last);
    m_images.emplace(handle, std::move(image));
    return handle;
}

std::optional<ImageStore::Image> ImageStore::image(HVEXAIMAGE handle) const {
    const std::lock_guard lock(m_lock);
    const auto found = m_images.find(handle);
    if (found == m_images.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool ImageStore::setBitmap(HVEXAIMAGE handle, HBITMAP bitmap) {
    const std::lock_guard lock(m_lock);
    const auto found = m_images.find(handle);
    if (found == m_images.end()) {
        return false;
    }
    // Only the handle is replaced; a bitmap stored before is not deleted here.
    found->second.bitmap = bitmap;
    return true;
}

// Hands the record over to the caller, including its bitmap handle, which is not deleted here. An
// unknown handle, or one already removed, gives nothing.
std::optional<ImageStore::Image> ImageStore::removeImage(HVEXAIMAGE handle) {
    const std::lock_guard lock(m_lock);
    const auto found = m_images.find(handle);
    if (found == m_images.end()) {
        return std::nullopt;
    }
    Image image = std::move(found->second);
    m_images.erase(found);
    return image;
}

std::size_t ImageStore::imageCount() const {
    const std::lock_guard lock(m_lock);
    return m_images.size();
}

HVEXASTREAM ImageStore::addStream(Stream stream) {
    const std::lock_guard lock(m_lock);
    const auto handle = reinterpret_cast<HVEXASTREAM>(++m_last);
    m_streams.emplace(handle, std::move(stream));
    return handle;
}

std::optional<ImageStore::Stream> ImageStore::stream(HVEXASTREAM handle) const {
    const std::lock_guard lock(m_lock);
    const auto found = m_streams.find(handle);
    if (found == m_streams.end()) {
        return std::nullopt;
    }
    return found->second;
}

void ImageStore::removeStream(HVEXASTREAM handle) {
    const std::lock_guard lock(m_lock);
    m_streams.erase(handle);
}

void ImageStore::clear() {
    // The handle counter keeps its value, so a handle from before the clearing cannot come to mean
    // a newer image or stream.
    const std::lock_guard lock(m_lock);
    m_images.clear();
    m_streams.clear();
}

std::optional<SIZE> PngSize(const std::vector<unsigned char>& bytes) {
    // The length check comes first: it covers the signature comparison and the reads of bytes 16
    // to 23 below.
    if (bytes.size() < kPngHeaderEnd ||
        !std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin())) {
        return std::nullopt;
    }
    // The width follows 8 bytes of signature, 4 of chunk length and 4 of chunk type, hence 16; the
    // height follows it at 20.
    return SIZE{BigEndian(bytes, 16), BigEndian(bytes, 20)};
}

}  // namespace OQ
