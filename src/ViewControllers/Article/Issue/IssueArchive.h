#pragma once

#include <QString>

#include <memory>

class JurvanIssue;

// The kept copy of an issue, under a checked file name of its own in the articles folder.
// An id that cannot name a file keeps nothing; a file that holds anything but an issue reads
// as none.
class IssueArchive
{
public:
    IssueArchive() = delete;

    // The file of the issue; empty when the id cannot name one.
    static QString pathForIssueId(const QString &issueId);
    static std::shared_ptr<JurvanIssue> load(const QString &issueId);
    // Written off the GUI thread; the issue is archived at the call.
    static void save(const std::shared_ptr<JurvanIssue> &issue, const QString &issueId);
};
