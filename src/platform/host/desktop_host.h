#pragma once

#include "platform/host/host.h"

namespace vorthane {

/// A desktop has a language and somewhere to put files. It has no account, no videos and no store.
class DesktopHost final : public Host {
public:
    /// Shared and copied-out files go to `exportFolder`, which is made when first needed.
    explicit DesktopHost(std::string exportFolder = defaultExportFolder());

    /// "Vorthane" in the user's home.
    static std::string defaultExportFolder();

    std::string language() override;
    std::string share(const std::string& text, const std::string& title, const std::string& imagePath) override;
    void copyToExternal(const ExportedFile& first, const ExportedFile& second) override;

private:
    /// Answers where the copy is; empty when it could not be made. An earlier copy is never overwritten.
    std::string exportFile(const ExportedFile& file) const;

    std::string exportFolder_;
};

}  // namespace vorthane
