#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class ColumnSearchBarHistoryHelperDelegate;

// The texts searched with the column search bars, newest first, kept in the user defaults per
// portal, application and user: every bar has its own store object and all of them share the one
// stored list. Searching and removing change the list in memory; it is written when the bar is
// cancelled or the whole list is cleared.
//
// The list belongs to the user it was loaded for: the key is fixed at each load, a save writes
// under that key, and when another user signs in the store loads that user's list (dropping what
// the previous user had not saved yet). Loads and saves run in order on one background queue;
// the list itself is only touched on the GUI thread, so a worker reads or writes a copy.
class ColumnSearchBarHistoryHelper : public QObject
{
    Q_OBJECT

public:
    static inline const QString KeyPrefix = QStringLiteral("kColumnSearchBarHistoryHelperUserDefaultsKey");

    // Starts loading the stored list at once.
    explicit ColumnSearchBarHistoryHelper(QObject *parent = nullptr);
    ~ColumnSearchBarHistoryHelper() override;

    // The key for the portal, application and user current now ("(null)" for a missing part).
    static QString userDefaultsKey();
    // The stored list under the key; empty when missing or not a list.
    static QStringList dataFromUserDefaults(const QString &key);
    static void setDataToUserDefaults(const QStringList &data, const QString &key);

    // Delivers historyHelperDidLoadData at once (on the next turn) when the list is loaded.
    void setDelegate(ColumnSearchBarHistoryHelperDelegate *delegate);
    ColumnSearchBarHistoryHelperDelegate *delegate() const { return m_delegate; }
    const QStringList &data() const { return m_data; }
    bool isDataLoaded() const { return m_isDataLoaded; }
    // The key the list was loaded under.
    QString loadedKey() const { return m_key; }

    // Moves the text to the front (adding it when new); blank texts are ignored. Kept as typed.
    void addHistory(const QString &text);
    // Removes every entry equal to a text; anything else is ignored without a notice.
    void removeHistory(const QVariant &entry);

    void reloadData();
    void syncData();
    void cleanupData();
    void asyncReloadData();
    void asyncSyncData();
    void asyncCleanupData();

    // Lets tests and shutdown wait for the loads and saves handed to the background queue.
    static bool waitForPendingWork(int milliseconds = 5000);

private:
    void notifyLater(const std::function<void(ColumnSearchBarHistoryHelperDelegate *)> &notice);

    bool m_isDataLoaded = false;
    QStringList m_data;
    QStringList m_earlyAdditions;
    QString m_key;
    // Bumped by every load, so that an older load's answer is dropped.
    quint64 m_loadGeneration = 0;
    ColumnSearchBarHistoryHelperDelegate *m_delegate = nullptr;
};
