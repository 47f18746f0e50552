#pragma once

#include "ViewControllers/BaseViewController/CursorPaging.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class JurvanArticle;
class JurvanClip;
class WelmRequestOperation;

// The pages of a column board (the feed-style forum, the second-hand feed): the list call the
// column's type picks ("clip/items" for types 0 and 11, "my/liked" for 3, "user/feeds" for any
// other), the cursor and the loading states. One request at a time: a first page cancels
// whatever runs, and a reply to a request that is no longer the running one is dropped. A first
// page that fails is replaced by the device copy of the column and tag; an empty one is shown
// empty. A failed next page changes nothing. GUI thread.
class ColumnBoardLoader : public QObject
{
    Q_OBJECT

public:
    using ArticleList = QList<std::shared_ptr<JurvanArticle>>;
    using OperationPtr = std::shared_ptr<WelmRequestOperation>;

    struct Page
    {
        ArticleList articles;
        // The request failed or its reply held no list (a first page then brings the copy).
        bool failed = false;
    };
    using PageHandler = std::function<void(const Page &page)>;

    static inline const QString LoadFailedText = FetchTexts::Failed;

    explicit ColumnBoardLoader(QObject *parent = nullptr);
    ~ColumnBoardLoader() override;

    std::shared_ptr<JurvanClip> clip() const { return m_clip; }
    void setClip(const std::shared_ptr<JurvanClip> &clip) { m_clip = clip; }
    // Null for the all-content tag and for a column without tags.
    QString selectedTagId() const { return m_selectedTagId; }
    void setSelectedTagId(const QString &tagId) { m_selectedTagId = tagId; }

    void setFirstPageHandler(PageHandler handler) { m_firstPageHandler = std::move(handler); }
    void setNextPageHandler(PageHandler handler) { m_nextPageHandler = std::move(handler); }

    // Cancels the running request and asks for the first page of the selected tag.
    OperationPtr loadFirstPage();
    // Nothing (null) while a page loads or after the last page.
    OperationPtr loadNextPage();
    // The running request ends unheard.
    void cancel();

    bool isRefreshing() const { return m_isRefreshing; }
    bool isFetchingMore() const { return m_paging.isFetchingMore(); }
    // Only "-1" ends the board; a page without a cursor leaves it open.
    bool isNoMore() const { return m_paging.isNoMore(); }
    QString next() const { return m_paging.next(); }
    // The paging state, which the board's PagedTableList pages on.
    CursorPaging &paging() { return m_paging; }
    OperationPtr activeOperation() const { return m_operation.lock(); }

    // The reply's "next" as text (a number in decimal); null without one.
    static QString cursorText(const QVariantMap &reply);

private:
    OperationPtr request(const QString &offset, bool firstPage);
    void firstPageReplied(const QVariantMap &reply);
    void nextPageReplied(const QVariantMap &reply);

    std::shared_ptr<JurvanClip> m_clip;
    QString m_selectedTagId;
    bool m_isRefreshing = false;
    CursorPaging m_paging{&CursorPaging::endsAtMinusOneOnly};
    quint64 m_generation = 0;
    std::weak_ptr<WelmRequestOperation> m_operation;
    PageHandler m_firstPageHandler;
    PageHandler m_nextPageHandler;
};
