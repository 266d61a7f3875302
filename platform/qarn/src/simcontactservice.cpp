/*
 * Serves contact photos from a map by identifier; an unknown identifier gives null, and setting a
 * null photo removes the entry.
 */
#include "qarn/simcontactservice.h"

#include <utility>

namespace QarnUnified::sim {

SimPhoto::SimPhoto(std::optional<std::vector<unsigned char>> bytes, PhotoFileTypeEnum::PhotoFileType type)
    : m_bytes(std::move(bytes)), m_type(type) {}

SimPhoto::~SimPhoto() = default;

std::shared_ptr<PhotoData> SimPhoto::getData() const {
    // Without bytes there is no data object at all, whereas an empty vector still gives one, of
    // size 0. Callers can thus meet both cases.
    if (!m_bytes) {
        return nullptr;
    }
    return std::make_shared<PhotoData>(PhotoData{m_bytes->data(), m_bytes->size()});
}

SimContactService::SimContactService() = default;
SimContactService::~SimContactService() = default;

std::shared_ptr<Photo> SimContactService::getPhoto(const std::string& identifier) const {
    const auto found = m_photos.find(identifier);
    return found != m_photos.end() ? found->second : nullptr;
}

void SimContactService::setPhoto(const std::string& identifier, std::shared_ptr<Photo> photo) {
    if (!photo) {
        m_photos.erase(identifier);
        return;
    }
    m_photos[identifier] = std::move(photo);
}

}  // namespace QarnUnified::sim
