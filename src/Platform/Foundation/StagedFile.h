#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

namespace pf {

// The first half of an atomic write: a file's new bytes in a temporary beside it
// ("<name>.XXXXXX.tmp", owner-only), not yet in place. sync() puts them on disk and commit()
// renames the temporary over the file; a staged file dropped before its commit takes its
// temporary with it. While it lives, no sweep of stale temporaries removes its temporary.
class StagedFile
{
public:
    StagedFile(const QString &path, const QByteArray &data);
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    const QString &path() const { return m_path; }
    // Empty once the bytes are in the temporary; else why they are not.
    const QString &failure() const { return m_failure; }

    // Starts writing the bytes out without waiting, so that later syncs of several files overlap.
    void startSync();
    bool sync();
    // The rename; the file's folder must still be synced for it to last.
    bool commit();

    // Whether the name is one of a temporary ("<name>.XXXXXX.tmp").
    static bool isTemporaryName(const QString &fileName);
    // Removes the temporary unless a staged file of this process is using it.
    static bool removeIfStale(const QString &temporaryPath);
    // The folder's entries (renames) on disk.
    static void syncFolder(const QString &folder);

private:
    bool fail(const QString &reason);

    QString m_path;
    QTemporaryFile m_temporary;
    QString m_key;
    QString m_failure;
};

} // namespace pf
