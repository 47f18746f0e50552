#include "Platform/Devices/PhotoLibraryDouble.h"

namespace pf {

void PhotoLibraryDouble::enumerateAlbums(ContextGuard context, AlbumsCompletion completion)
{
    ++m_enumerations;
    FolderPhotoLibrary::enumerateAlbums(std::move(context), std::move(completion));
}

} // namespace pf
