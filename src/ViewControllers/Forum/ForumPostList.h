#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Platform/Foundation/Coding.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"
#include "ViewControllers/Forum/ForumListRules.h"
#include "ViewControllers/Forum/ForumListMode.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class JurvanPost;
class JurvanPostRemind;
class JurvanUser;

// The rows of a forum list and their paging: posts, or users in the block list. One request at
// a time: a first page cancels whatever runs (its reply, should it still come, is dropped), a
// next page waits for nothing else to run. A first page replaces the rows, a next page is
// appended; a failed or unusable page keeps the rows and, for a failure, the cursor. The forum's
// post lists step over an empty page whose cursor goes on. GUI thread.
class ForumPostList : public QObject
{
    Q_OBJECT

public:
    using Rows = QList<pf::CodingPtr>;

    // What an answered page did, for the screen to show.
    struct Page
    {
        bool first = false;
        bool failed = false;
        bool empty = false;        // a first page without rows that loads nothing more
        bool loadingMore = false;  // an empty page, the next one already asked for
        bool ended = false;        // no further page
        std::shared_ptr<JurvanPostRemind> remind;
    };
    using PageHandler = std::function<void(const Page &page)>;

    explicit ForumPostList(QObject *parent = nullptr);
    ~ForumPostList() override;

    const ForumListMode &mode() const { return m_mode; }
    // A new mode outdates the running request: it is cancelled.
    void setMode(const ForumListMode &mode);
    void setPageHandler(PageHandler handler) { m_pageHandler = std::move(handler); }

    const Rows &rows() const { return m_rows; }
    int count() const { return static_cast<int>(m_rows.size()); }
    // The rows kept on the device, shown until a first page replaces them.
    void showStored(const Rows &rows);
    bool showsStored() const { return m_showsStored && !m_rows.isEmpty(); }
    std::shared_ptr<JurvanPost> postAt(int row) const;
    std::shared_ptr<JurvanUser> userAt(int row) const;
    // Takes the post out; its former row, or -1 when it was not listed.
    int removePost(const std::shared_ptr<JurvanPost> &post);
    // A comment sent (+1) or deleted (-1) on the post of that id: its count follows, never below
    // 0, and a sent one marks it commented. False when no listed post has that id.
    bool countComment(const QString &postId, int change);

    QString next() const { return m_paging.next(); }
    bool isNoMore() const { return m_paging.isNoMore(); }
    bool isLoading() const { return static_cast<bool>(m_running); }
    bool isLoadingFirstPage() const { return m_running && m_runningFirst; }

    void fetchFirstPage();
    // Nothing while a request runs or no page is left.
    void fetchMore();
    void cancel();

private:
    JurvanSDLibraryBase::OperationPtr request(const QString &offset, JurvanSDLibraryBase::LegacyCompletion done);
    void start(bool first);
    void answered(bool first, const QVariantMap &result);
    static std::optional<Rows> rowsOf(const QVariant &data);

    ForumListMode m_mode;
    Rows m_rows;
    bool m_showsStored = false;
    CursorPaging m_paging{&ForumListRules::isEnd};
    JurvanSDLibraryBase::OperationPtr m_running;
    bool m_runningFirst = false;
    quint64 m_generation = 0;
    PageHandler m_pageHandler;
};
