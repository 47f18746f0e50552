/*
 * Keeps one small archive per draft id, holding the user and the id of the post the draft was
 * posted after. Writing, removing and reading all go through PendingArchiveWrites and share
 * pathOf(), so they agree on the file.
 */
#include "Core/API/Drafts/DraftPostingMarks.h"

#include "Core/API/Archives/PendingArchiveWrites.h"
#include "Core/Model/Support/DraftFolder.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/MainQueue.h"

#include <QDir>

namespace {

const QString PostingMarksFolder = QStringLiteral("Posting");
const QString PostingMarkUserKey = QStringLiteral("userId");
const QString PostingMarkAfterKey = QStringLiteral("postedAfter");

QString postingMarksFolder()
{
    const QString folder = QDir(DraftFolder::readyPath()).filePath(PostingMarksFolder);
    // This runs on each path lookup, so even find() creates the folder and clears stale
    // temporaries.
    QDir().mkpath(folder);
    pf::ArchiveWriteQueue::removeStaleTemporaries(folder);
    return folder;
}

} // namespace

QString DraftPostingMarks::pathOf(const QString &draftId)
{
    return pf::CheckedFileName::pathIn(postingMarksFolder(), draftId);
}

void DraftPostingMarks::keep(const Mark &mark, std::function<void(bool written)> written)
{
    const QString path = pathOf(mark.draftId);
    if (path.isNull()) {
        // The failure is posted to the main queue, so the callback does not run inside keep(), and
        // a caller may finish its own setup first.
        pf::MainQueue::post([written] {
            if (written)
                written(false);
        });
        return;
    }
    // The draft id is not stored, as the file name carries it; find() fills it in from its
    // argument.
    const QVariantMap stored{{PostingMarkUserKey, mark.userId}, {PostingMarkAfterKey, mark.postedAfterId}};
    PendingArchiveWrites::write(path, pf::KeyedArchiver::archivedData(QVariant(stored)), std::move(written));
}

void DraftPostingMarks::remove(const QString &draftId)
{
    const QString path = pathOf(draftId);
    if (!path.isNull())
        PendingArchiveWrites::remove(path);
}

std::optional<DraftPostingMarks::Mark> DraftPostingMarks::find(const QString &draftId)
{
    const QString path = pathOf(draftId);
    const QVariant stored = path.isNull() ? QVariant() : PendingArchiveWrites::unarchive(path);
    // A refused name and an archive that yields nothing both end here as no mark.
    if (!stored.isValid())
        return std::nullopt;
    const QVariantMap map = stored.toMap();
    return Mark{draftId, map.value(PostingMarkUserKey).toString(), map.value(PostingMarkAfterKey).toString()};
}
