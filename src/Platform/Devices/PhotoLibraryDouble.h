#pragma once

#include "Platform/Devices/FolderPhotoLibrary.h"

namespace pf {

// The test double of the photo library: a folder library whose access the test decides, and
// which counts what it was asked.
class PhotoLibraryDouble : public FolderPhotoLibrary
{
public:
    using FolderPhotoLibrary::FolderPhotoLibrary;

    void setAuthorizationStatus(AuthorizationStatus status) { m_status = status; }
    AuthorizationStatus authorizationStatus() const override { return m_status; }
    int enumerations() const { return m_enumerations; }

    void enumerateAlbums(ContextGuard context, AlbumsCompletion completion) override;

private:
    AuthorizationStatus m_status = AuthorizationStatus::Authorized;
    int m_enumerations = 0;
};

} // namespace pf
