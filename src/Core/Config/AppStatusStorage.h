#pragma once

#include "Core/Model/Context/Installable.h"

#include <QList>
#include <QString>

#include <memory>

class JurvanDraft;
class JurvanPublicTask;

// Where the application state keeps its named draft lists and the public task list across runs:
// the API's archives, which install themselves here at start-up, so that the state, which the API
// reads, does not reach up into the API. Until one is installed nothing is read or kept.
class AppStatusStorage : public Installable<AppStatusStorage>
{
public:
    using DraftList = QList<std::shared_ptr<JurvanDraft>>;
    using PublicTaskList = QList<std::shared_ptr<JurvanPublicTask>>;

    static inline const QString AllDraftsName = QStringLiteral("drafts");
    static inline const QString ArticleDraftsName = QStringLiteral("article");
    static inline const QString PostDraftsName = QStringLiteral("post");
    static inline const QString ConfirmDraftsName = QStringLiteral("confirm");
    static inline const QString ZonePostDraftsName = QStringLiteral("zone");

    virtual ~AppStatusStorage() = default;

    virtual DraftList drafts(const QString &name) const = 0;
    virtual void saveDrafts(const DraftList &drafts, const QString &name) const = 0;
    virtual void removeDrafts(const QString &name) const = 0;
    virtual PublicTaskList publicTasks() const = 0;
    virtual void savePublicTasks(const PublicTaskList &tasks) const = 0;
    virtual void removePublicTasks() const = 0;
};
