#pragma once
// The simulated contact service: the user's display name and photos as the controls set
// them. Used by tests and the simulated client, never by the plug-in.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qarn/contactservice.h"

namespace QarnUnified::sim {

// A photo with the given bytes, or with no data at all.
class SimPhoto final : public Photo {
public:
    SimPhoto(std::optional<std::vector<unsigned char>> bytes, PhotoFileTypeEnum::PhotoFileType type);
    ~SimPhoto() override;

    std::shared_ptr<PhotoData> getData() const override;
    PhotoFileTypeEnum::PhotoFileType getFileType() const override { return m_type; }

private:
    std::optional<std::vector<unsigned char>> m_bytes;
    PhotoFileTypeEnum::PhotoFileType m_type;
};

class SimContactService final : public ContactService {
public:
    SimContactService();
    ~SimContactService() override;

    std::string getDisplayName() const override { return m_displayName; }
    std::shared_ptr<Photo> getPhoto(const std::string& identifier) const override;

    void setDisplayName(std::string name) { m_displayName = std::move(name); }
    // None removes the photo of that identifier.
    void setPhoto(const std::string& identifier, std::shared_ptr<Photo> photo);

private:
    std::string m_displayName;
    std::map<std::string, std::shared_ptr<Photo>> m_photos;
};

}  // namespace QarnUnified::sim
