/*
 * Stores each named draft list as one keyed archive in the draft folder. Saving, loading and
 * removing all derive the path from the list name and the application id, and go through
 * PendingArchiveWrites, so a load can see a save that has not landed yet.
 */
#include "Core/API/Community/JurvanSDLibraryDrafts.h"

#include "Core/API/Archives/PendingArchiveWrites.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanDraft.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/Foundation/KeyedArchiver.h"

#include <QDir>
#include <QVariantList>

QString JurvanSDLibraryDrafts::draftListPath(const QString &name)
{
    const QString appId = WelmAppInfoManager::defaultManager().appId();
    // Without an application id the list "a" is stored as "a_(null)".
    const QString fileName = name + QLatin1Char('_') + (appId.isNull() ? QStringLiteral("(null)") : appId);
    return pf::CheckedFileName::pathIn(draftFolder(), fileName);
}

JurvanSDLibraryDrafts::DraftList JurvanSDLibraryDrafts::localDraftsWithName(const QString &name)
{
    const QString path = draftListPath(name);
    DraftList drafts;
    if (path.isNull())
        return drafts;
    for (const QVariant &element : PendingArchiveWrites::unarchive(path).toList()) {
        // Elements that are not drafts are skipped, and the rest keep their order.
        if (auto draft = std::dynamic_pointer_cast<JurvanDraft>(element.value<pf::CodingPtr>()))
            drafts.append(std::move(draft));
    }
    return drafts;
}

void JurvanSDLibraryDrafts::saveDrafts(const DraftList &drafts, const QString &name)
{
    const QString path = draftListPath(name);
    if (path.isNull())
        return;
    QVariantList list;
    // Wrapped as CodingPtr because loading extracts that exact type.
    for (const auto &draft : drafts)
        list.append(QVariant::fromValue(pf::CodingPtr(draft)));
    DraftFolder::readyPath();
    PendingArchiveWrites::write(path, pf::KeyedArchiver::archivedData(QVariant(list)));
}

void JurvanSDLibraryDrafts::removeDrafts(const QString &name)
{
    const QString path = draftListPath(name);
    if (!path.isNull() && QDir(draftFolder()).exists())
        PendingArchiveWrites::remove(path);
}
