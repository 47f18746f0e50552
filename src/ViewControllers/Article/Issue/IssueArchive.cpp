/*
 * Reads and writes the kept copies of issues, one file for each usable id. Both load and save get
 * their path from pathForIssueId, and an empty path makes load return null and save do nothing.
 */
#include "ViewControllers/Article/Issue/IssueArchive.h"

#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveStore.h"
#include "Core/API/Archives/JurvanSDLibraryArchives.h"
#include "Core/Model/JurvanIssue.h"

namespace {

constexpr int kArticlesFolder = 0;

} // namespace

QString IssueArchive::pathForIssueId(const QString &issueId)
{
    if (issueId.isEmpty())
        return {};
    return JurvanArchiveFiles::pathIn(JurvanSDLibraryArchives::filePathForArchivedObject(kArticlesFolder),
                                      JurvanArchiveFiles::issue(issueId));
}

std::shared_ptr<JurvanIssue> IssueArchive::load(const QString &issueId)
{
    const QString path = pathForIssueId(issueId);
    if (path.isEmpty())
        return nullptr;
    // A value that holds no coding object gives a null pointer, and the cast turns an object of
    // another type into null as well.
    return std::dynamic_pointer_cast<JurvanIssue>(
        JurvanArchiveStore::unarchiveObjectFromFile(path).value<pf::CodingPtr>());
}

void IssueArchive::save(const std::shared_ptr<JurvanIssue> &issue, const QString &issueId)
{
    const QString path = pathForIssueId(issueId);
    if (issue && !path.isEmpty())
        JurvanArchiveStore::archiveObject(issue, path);
}
