#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"
#include "ViewControllers/PersonalDetail/NewMessagesRules.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class JurvanAudioComment;
class JurvanPost;

namespace pf {
class Error;
class Timer;
} // namespace pf

// The message centre's rows and their paging. At most one list request runs: a first page,
// a switch or a load-more gives up (cancels) the running one and its reply, should it still
// come, is dropped. A first page replaces the rows; a counts change merges the unseen messages
// in at the top and keeps the cursor of a list already paged; a further page appends. A failed
// or unusable reply keeps rows, cursor and end. A segment switch waits 0.1 s (and for a running
// request) and then fetches the type tapped last. GUI thread.
class NewMessagesList : public QObject
{
    Q_OBJECT

public:
    using Messages = NewMessagesRules::Messages;

    enum class Fetch { Replace, Merge, More };

    // What an answered request did, for the screen to show.
    struct Page
    {
        Fetch fetch = Fetch::Replace;
        bool failed = false;
        bool busyToast = false; // a busy toast was shown for it
        bool ended = false;     // no further page
    };
    using PageHandler = std::function<void(const Page &page)>;
    // A first page starts; the screen shows the busy toast when asked.
    using StartHandler = std::function<void(bool busyToast)>;

    static constexpr std::chrono::milliseconds kSwitchInterval{100};

    explicit NewMessagesList(QObject *parent = nullptr);
    ~NewMessagesList() override;

    void setPageHandler(PageHandler handler) { m_pageHandler = std::move(handler); }
    void setStartHandler(StartHandler handler) { m_startHandler = std::move(handler); }

    const Messages &items() const { return m_items; }
    int count() const { return static_cast<int>(m_items.size()); }
    std::shared_ptr<JurvanNewMessage> at(int row) const;
    QString next() const { return m_paging.next(); }
    bool isNoMore() const { return m_paging.isNoMore(); }
    // The screen's load-more footer pages on it.
    CursorPaging &paging() { return m_paging; }
    bool isFetchingMore() const { return m_running && m_runningFetch == Fetch::More; }
    bool isLoading() const { return static_cast<bool>(m_running); }
    bool isSwitchPending() const;
    QString pendingType() const { return m_pendingType; }
    // The footer asks for no page while one comes, none is left, or another list is on its way.
    bool isFooterBusy() const;

    void fetchFirstPage(const QString &type, Fetch fetch, bool busyToast);
    // Nothing while the footer is busy (see isFooterBusy).
    void fetchMore(const QString &type);
    // Arms the switch; a switch still pending takes the newer type.
    void switchTo(const QString &type);
    // A merge of the type's first page, unless a list request runs.
    void countsChanged(const QString &type);
    // Takes out the row of the comment removed elsewhere; its former row, or -1.
    qsizetype removeComment(const JurvanAudioComment *comment, const JurvanPost *post);
    // Gives up the running list request (the back button, the end of a pop).
    void cancel();

private:
    void start(const QString &type, Fetch fetch, bool busyToast);
    void answered(Fetch fetch, bool busyToast, const QJsonValue &reply, const std::optional<pf::Error> &error);
    void apply(Fetch fetch, const NewMessagesRules::PageReply &page);
    void switchTick();

    Messages m_items;
    CursorPaging m_paging;
    JurvanSDLibraryBase::OperationPtr m_running;
    Fetch m_runningFetch = Fetch::Replace;
    quint64 m_generation = 0;
    pf::Timer *m_switchTimer;
    QString m_pendingType;
    PageHandler m_pageHandler;
    StartHandler m_startHandler;
};
