#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the app folders at a fresh temporary folder for the fixture's life, then, once the
// writes queued on the serial queues have ended, restores the previous root.
class TempDataRoot
{
public:
    TempDataRoot();
    ~TempDataRoot();
    TempDataRoot(const TempDataRoot &) = delete;
    TempDataRoot &operator=(const TempDataRoot &) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previousRoot;
};
