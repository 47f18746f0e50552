/*
 * Connects the application state's storage interface to the draft and public task archives. Each
 * method forwards directly to a static library call and the class holds no state of its own, so
 * one shared instance serves all draft names.
 */
#include "Core/API/Community/ArchivedAppStatusStorage.h"

#include "Core/API/Community/JurvanSDLibraryDrafts.h"
#include "Core/API/Community/JurvanSDLibraryPublics.h"

namespace {

// Installation happens as a side effect of initialising this constant, with no explicit call.
// Nothing reads the value, hence the attribute against the unused warning.
[[maybe_unused]] const bool archivedAppStatusStorageInstalled = [] {
    AppStatusStorage::install(std::make_shared<ArchivedAppStatusStorage>());
    return true;
}();

} // namespace

AppStatusStorage::DraftList ArchivedAppStatusStorage::drafts(const QString &name) const
{
    return JurvanSDLibraryDrafts::localDraftsWithName(name);
}

void ArchivedAppStatusStorage::saveDrafts(const DraftList &drafts, const QString &name) const
{
    JurvanSDLibraryDrafts::saveDrafts(drafts, name);
}

void ArchivedAppStatusStorage::removeDrafts(const QString &name) const
{
    JurvanSDLibraryDrafts::removeDrafts(name);
}

AppStatusStorage::PublicTaskList ArchivedAppStatusStorage::publicTasks() const
{
    return JurvanSDLibraryPublics::publicTaskList();
}

void ArchivedAppStatusStorage::savePublicTasks(const PublicTaskList &tasks) const
{
    JurvanSDLibraryPublics::savePublicTaskList(tasks);
}

void ArchivedAppStatusStorage::removePublicTasks() const
{
    JurvanSDLibraryPublics::removePublicTaskList();
}
