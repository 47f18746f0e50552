#include "Core/API/Archives/JurvanArchiveStore.h"

QVariant JurvanArchiveStore::unarchiveObjectFromFile(const QString &path)
{
    return pf::KeyedUnarchiver::unarchiveObjectWithFile(path);
}
