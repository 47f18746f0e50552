#pragma once

#include "Core/Config/AppStatusStorage.h"

// The application state's draft lists and public task list in the archives that
// JurvanSDLibraryDrafts and JurvanSDLibraryPublics keep. Installed at start-up.
class ArchivedAppStatusStorage final : public AppStatusStorage
{
public:
    DraftList drafts(const QString &name) const override;
    void saveDrafts(const DraftList &drafts, const QString &name) const override;
    void removeDrafts(const QString &name) const override;
    PublicTaskList publicTasks() const override;
    void savePublicTasks(const PublicTaskList &tasks) const override;
    void removePublicTasks() const override;
};
