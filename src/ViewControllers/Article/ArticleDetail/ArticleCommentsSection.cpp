/*
 * Feeds the article page's table from the article's related items and a held list of comments,
 * with ArticleCommentRows deciding which row is what. After setArticle, maybeGetArticleComments
 * takes the article's own hot comments or starts a request, and both ways end in didGetComments,
 * which stores the list and reloads the table. Notifications about posted and deleted comments
 * change the same list and the article's count, then reload through the event queue. The host
 * supplies the page and the table and is told of comment changes, taps on comments and scrolling.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleCommentsSection.h"

#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanRelatedItem.h"
#include "Core/Model/JurvanRelatedItemsGroup.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "UICategories/UIFontItalicFont.h"
#include "UICommon/Comments/JVSDCommentListCell.h"
#include "UICommon/Headers/JVSDSectionHeaderView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/ArticleDetail/ArticleCommentRows.h"
#include "ViewControllers/Article/ArticleDetail/ArticleCommentsSectionHost.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/Article/ArticleDetail/RelatedItemsListCell.h"
#include "ViewControllers/Article/CommentList/CommentListRules.h"
#include "ViewControllers/Article/CommentList/CommentListViewController.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

#include <QFontMetricsF>
#include <QPointer>

#include <cmath>

namespace {

using Rows = ArticleCommentRows;

constexpr float kCommentsToastSeconds = 1;
constexpr qreal kHeaderWidth = 320;
constexpr qreal kMoreLabelX = 55;
constexpr qreal kItalicFontSize = 15;
constexpr qreal kDetailFontSize = 20;
const QString articleColors = QStringLiteral("ArticleDetailColorDict");
const QString moreTextColorKey = QStringLiteral("ArticleDetailOriginalTextKey");

void paintWhite(pf::TableViewCell *cell)
{
    cell->setBackgroundColor(Qt::white);
    cell->contentView()->setBackgroundColor(Qt::white);
}

} // namespace

// The host is held by reference and must outlive the section. Both observers are registered under
// this, which lets the destructor remove them with one call.
ArticleCommentsSection::ArticleCommentsSection(ArticleCommentsSectionHost &host, MoreRowStyle style, QObject *parent)
    : QObject(parent), m_host(host), m_moreRowStyle(style)
{
    pf::NotificationCenter &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, kCommentPostedNotification, [this](const pf::Notification &n) { commentPosted(n); });
    center.addObserver(this, CommentListViewController::DidRemoveCommentNotification,
                       [this](const pf::Notification &n) { commentRemoved(n); });
}

ArticleCommentsSection::~ArticleCommentsSection()
{
    // The observer callbacks hold a bare this, so they must be gone before the object is.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // The request is held weakly: it is cancelled only if it still exists.
    if (auto request = m_getComments.lock())
        request->cancel();
}

void ArticleCommentsSection::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    // Only swaps the article; the table is not reloaded here, and a reply still on its way for the
    // previous article is dropped by the id check in the request's callback.
    m_article = article;
}

qint64 ArticleCommentsSection::commentCount() const
{
    // With a count of 2 and 3 comments held the result is 3; without an article it is the number
    // held.
    return std::max<qint64>(m_article ? m_article->commentsCount : 0, m_comments.size());
}

void ArticleCommentsSection::maybeGetArticleComments()
{
    // A running request blocks a second one, so repeated calls do no harm while the reply is
    // awaited.
    if (!m_article || !m_article->cmtAble || isGettingComments())
        return;
    // Comments that came with the article are used at once, within this call and without a
    // request.
    if (!m_article->hotComments.isEmpty()) {
        didGetComments(m_article->hotComments);
        return;
    }
    // The reply can arrive after the section is destroyed, so the callback holds a guarded pointer
    // that turns null, and its own copy of the id to compare with the article shown by then.
    QPointer<ArticleCommentsSection> section(this);
    const QString articleId = m_article->articleId;
    m_getComments = JurvanSDLibraryArticles::getCommentsWithArticleId(
        articleId, 0, [section, articleId](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (!section || !section->m_article || section->m_article->articleId != articleId)
                return;
            // Cleared before the reply is handled, so isGettingComments is already false when the
            // host is told of the new comments.
            section->m_getComments.reset();
            // No value means failure and leads to the toast; an empty list is a success and shows
            // none.
            if (const auto comments = CommentListRules::commentsOfReply(reply, error.has_value())) {
                section->didGetComments(*comments);
                return;
            }
            // The toast needs a view to sit in, so a host without a page, or a page whose view is
            // not loaded, gets no message.
            if (pf::ViewController *page = section->m_host.commentsSectionPage(); page && page->isViewLoaded())
                JVSDUtilitiesToast::showToastInView(page->view(), FailedToLoadText, kCommentsToastSeconds,
                                                    JVSDUtilitiesToast::kGravityCenter);
        });
}

bool ArticleCommentsSection::isGettingComments() const
{
    // The request's lifetime is the state: the weak pointer is expired before the first request,
    // after the reset in the callback, and once the operation is gone.
    return !m_getComments.expired();
}

void ArticleCommentsSection::didGetComments(const Comments &comments)
{
    // Replaces the whole list rather than adding to it; the table is reloaded only when there are
    // comments to show.
    m_comments = comments;
    if (!m_comments.isEmpty())
        refresh();
}

std::shared_ptr<JurvanRelatedItemsGroup> ArticleCommentsSection::relatedGroupForSection(int section) const
{
    // The range test also covers a missing article or missing array, because relatedGroupCount is
    // then 0 and no section passes.
    if (section < 0 || section >= relatedGroupCount())
        return nullptr;
    return m_article->relatedItemsArray->at(section);
}

std::shared_ptr<JurvanRelatedItem> ArticleCommentsSection::relatedItemForIndexPath(const pf::IndexPath &indexPath) const
{
    const auto group = relatedGroupForSection(indexPath.section());
    // Row 0 is the header, so row 1 is item 0 and the last valid row equals the number of items.
    // Null is returned for anything outside, and callers must expect it.
    if (!group || !group->items || indexPath.row() < 1 || indexPath.row() > group->items->size())
        return nullptr;
    return group->items->at(indexPath.row() - 1);
}

qsizetype ArticleCommentsSection::relatedGroupCount() const
{
    return m_article && m_article->relatedItemsArray ? m_article->relatedItemsArray->size() : 0;
}

bool ArticleCommentsSection::isCommentsSection(int section) const
{
    // The comments are in the last section: section 1 with no group or one, section 3 with three
    // groups.
    return section == Rows::commentsSection(relatedGroupCount());
}

// A posted or deleted comment counts only on the page of its own article: the page below
// another article's page must not take it.
bool ArticleCommentsSection::isOwnArticle(const pf::Notification &notification, const QString &key) const
{
    // An empty id is refused, or a notification without an id would match an article that has none
    // either.
    const QString articleId = notification.userInfo().value(key).toString();
    return m_article && !articleId.isEmpty() && articleId == m_article->articleId;
}

void ArticleCommentsSection::commentPosted(const pf::Notification &notification)
{
    // An object of another type gives a null pointer here and the notification is ignored. Past
    // the next test m_article is known to be set.
    const auto comment = std::dynamic_pointer_cast<JurvanAudioComment>(notification.object().value<pf::CodingPtr>());
    if (!comment || !isOwnArticle(notification, kCommentPostedArticleIdKey))
        return;
    // The new comment goes on top. When the article counted no comments, the held list is
    // replaced, so nothing kept from earlier stays below it; the count is raised only after this
    // test.
    if (m_article->commentsCount != 0)
        m_comments.prepend(comment);
    else
        m_comments = {comment};
    ++m_article->commentsCount;
    refreshLater();
}

void ArticleCommentsSection::commentRemoved(const pf::Notification &notification)
{
    const auto comment = std::dynamic_pointer_cast<JurvanAudioComment>(notification.object().value<pf::CodingPtr>());
    if (!comment || !isOwnArticle(notification, CommentListViewController::ArticleIdUserInfoKey))
        return;
    // The list page may hold its own copy of the comment: the id tells it.
    const auto same = [&comment](const std::shared_ptr<JurvanAudioComment> &held) {
        // Matches the same object or an equal id. Empty ids are not compared, or deleting a
        // comment without an id would take out all others without one.
        return held == comment || (!comment->commentId.isEmpty() && held && held->commentId == comment->commentId);
    };
    m_comments.removeIf(same);
    // The article's own list is cleaned too, since maybeGetArticleComments reads it and would
    // bring the deleted comment back.
    m_article->hotComments.removeIf(same);
    // Lowered even when the comment was not among those held, as the count covers more than the
    // few listed here.
    m_article->commentsCount = std::max<qint64>(m_article->commentsCount - 1, 0);
    refreshLater();
}

void ArticleCommentsSection::refreshLater()
{
    // Queued, so the reload runs from the event loop after the notification has been delivered,
    // not inside it. With this as context the call is dropped if the section is destroyed first.
    QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
}

void ArticleCommentsSection::refresh()
{
    // The host hears of the change before the reload; it may have no table yet, and then only this
    // call is made.
    m_host.commentsSectionDidChangeComments();
    if (pf::TableView *table = m_host.commentsSectionTableView())
        table->reloadData();
}

int ArticleCommentsSection::numberOfSectionsInTableView(pf::TableView *)
{
    return Rows::sectionCount(relatedGroupCount());
}

int ArticleCommentsSection::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    // Tested first, because the comments section's index moves with the number of groups. Without
    // groups, section 0 falls through to a null group and has no rows.
    if (isCommentsSection(section))
        return Rows::commentRowCount(m_comments.size(), m_article ? m_article->commentsCount : 0);
    if (section != 0)
        return 0;
    const auto group = relatedGroupForSection(0);
    return group && group->items ? Rows::relatedRowCount(group->items->size()) : 0;
}

qreal ArticleCommentsSection::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    // Row 0 is a header in both kinds of section, which lets the code below use row - 1 as an
    // index.
    if (indexPath.row() == 0)
        return Rows::kHeaderHeight;
    if (!isCommentsSection(indexPath.section())) {
        const auto item = relatedItemForIndexPath(indexPath);
        return item ? RelatedItemsListCell::heightForRelatedItem(*item) : 0;
    }
    // The kind Comment also proves the index: the row is then at most the number of comments held,
    // so row - 1 lies inside the list. The order of the tests matters for that.
    if (Rows::commentRowKind(indexPath.row(), m_comments.size()) == Rows::Kind::Comment)
        return JVSDCommentListCell::heightForCellWithComment(m_comments.at(indexPath.row() - 1));
    return Rows::kMoreCommentsHeight;
}

qreal ArticleCommentsSection::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return Rows::kSectionGapHeight;
}

qreal ArticleCommentsSection::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return Rows::kSectionGapHeight;
}

pf::View *ArticleCommentsSection::tableViewViewForHeaderInSection(pf::TableView *, int)
{
    auto *gap = new pf::View;
    gap->setBackgroundColor(Qt::transparent);
    return gap;
}

pf::View *ArticleCommentsSection::tableViewViewForFooterInSection(pf::TableView *tableView, int section)
{
    // Footers use the same transparent view as headers; each call makes a new one.
    return tableViewViewForHeaderInSection(tableView, section);
}

pf::TableViewCell *ArticleCommentsSection::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                          const pf::IndexPath &indexPath)
{
    if (!isCommentsSection(indexPath.section())) {
        if (indexPath.row() != 0)
            return relatedItemCell(tableView, indexPath);
        // A missing group still gets a header cell, with an empty title.
        const auto group = relatedGroupForSection(indexPath.section());
        return headerCell(tableView, RelatedHeaderIdentifier, group ? group->title : QString());
    }
    // Kinds come from the same function the heights use, so a row's cell and its height agree.
    switch (Rows::commentRowKind(indexPath.row(), m_comments.size())) {
    case Rows::Kind::Header:
        return headerCell(tableView, CommentsHeaderIdentifier, CommentsTitle);
    case Rows::Kind::Comment:
        return commentCell(tableView, indexPath.row());
    default:
        return moreCommentsCell(tableView);
    }
}

pf::TableViewCell *ArticleCommentsSection::headerCell(pf::TableView *tableView, const QString &identifier,
                                                      const QString &title)
{
    auto *cell = tableView->dequeueReusableCell(identifier);
    if (!cell) {
        cell = new pf::TableViewCell(identifier);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
        // The header view is a child of the content view, which owns it and where findChild finds
        // it again when the cell is reused. Its colours are set only at creation.
        auto *header = new JVSDSectionHeaderView(QRectF(0, 0, kHeaderWidth, Rows::kHeaderHeight), cell->contentView());
        header->setBackgroundColor(skinColor(SkinPalette::l));
        header->setTitleColor(skinColor(SkinPalette::b));
    }
    // Set on each use, since a reused cell still carries the title of its last row.
    if (auto *header = cell->contentView()->findChild<JVSDSectionHeaderView *>())
        header->setTitle(title);
    return cell;
}

pf::TableViewCell *ArticleCommentsSection::relatedItemCell(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    // The cast gives null both for an empty reuse queue and for a cell of another class; a new
    // cell is made in either case.
    auto *cell = qobject_cast<RelatedItemsListCell *>(tableView->dequeueReusableCell(RelatedItemIdentifier));
    if (!cell) {
        cell = new RelatedItemsListCell(RelatedItemIdentifier);
        paintWhite(cell);
        cell->titleLabel()->setBackgroundColor(Qt::white);
    }
    // New and reused cells both get their item here; it is null when the row has none.
    cell->setRelatedItem(relatedItemForIndexPath(indexPath));
    return cell;
}

pf::TableViewCell *ArticleCommentsSection::commentCell(pf::TableView *tableView, int row)
{
    auto *cell = qobject_cast<JVSDCommentListCell *>(tableView->dequeueReusableCell(CommentIdentifier));
    if (!cell) {
        cell = new JVSDCommentListCell(0, CommentIdentifier);
        paintWhite(cell);
    }
    // Row 1 shows comment 0, below the header. Callers must pass only rows of kind Comment, or the
    // index leaves the list.
    cell->setComment(m_comments.at(row - 1));
    return cell;
}

pf::TableViewCell *ArticleCommentsSection::moreCommentsCell(pf::TableView *tableView)
{
    // A reused cell is returned as it is: its text and style do not depend on the comments, and
    // the row style is fixed when the section is made.
    if (auto *cell = tableView->dequeueReusableCell(MoreCommentsIdentifier))
        return cell;
    auto *cell = new pf::TableViewCell(MoreCommentsIdentifier);
    cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    const bool article = m_moreRowStyle == MoreRowStyle::Article;
    // The detail style takes the table's colour at the moment the cell is made; a later change of
    // that colour does not reach an existing cell.
    const QColor background = article ? QColor(Qt::white) : tableView->backgroundColor();
    cell->setBackgroundColor(background);
    cell->contentView()->setBackgroundColor(background);
    const QFont font = article ? UIFontItalicFont::italic(pf::Font::system(kItalicFontSize))
                               : pf::Font::system(kDetailFontSize);
    // The article style's label is as wide as its text in the chosen font, rounded up so that a
    // fraction of a point does not cut the text. The detail style spans the screen's width, which
    // its centred alignment needs.
    const QRectF frame = article ? QRectF(kMoreLabelX, 0,
                                          std::ceil(QFontMetricsF(font).horizontalAdvance(MoreCommentsText)),
                                          Rows::kMoreCommentsHeight)
                                 : QRectF(0, 0, pf::Screen::main().applicationFrame().width(),
                                          Rows::kMoreCommentsHeight);
    auto *label = new pf::Label(frame, cell->contentView());
    label->setTag(kMoreLabelTag);
    label->setText(MoreCommentsText);
    label->setFont(font);
    label->setTextAlignment(article ? pf::TextAlignment::Left : pf::TextAlignment::Center);
    label->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(moreTextColorKey, articleColors));
    label->setBackgroundColor(background);
    if (article)
        cell->setAccessoryType(pf::TableViewCell::AccessoryType::DisclosureIndicator);
    return cell;
}

void ArticleCommentsSection::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    if (indexPath.row() == 0)
        return;
    // The comment rows and the more-comments row act alike: each opens the comment list through
    // the host.
    if (isCommentsSection(indexPath.section())) {
        m_host.commentsSectionDidSelectComments();
        return;
    }
    // Taps on rows without an item do nothing.
    if (const auto item = relatedItemForIndexPath(indexPath))
        openRelatedItem(*item);
}

void ArticleCommentsSection::scrollViewDidScroll(pf::ScrollView *)
{
    m_host.commentsSectionTableDidScroll();
}

void ArticleCommentsSection::openRelatedItem(const JurvanRelatedItem &item)
{
    pf::ViewController *host = m_host.commentsSectionPage();
    pf::NavigationController *navigation = host ? host->navigationController() : nullptr;
    // Checked before a page is made, so no page is created that nobody could show.
    if (!navigation)
        return;
    pf::ViewController *page = nullptr;
    if (item.actionType == 1) {
        const QString imagePage = QStringLiteral("ImageArticleDetailViewController");
        // Released from its smart pointer because the push below takes a plain pointer; a name
        // that yields no page leaves null and ends the tap without a push.
        page = ScreenByName::makeWithArgument(imagePage, item.articleId).release();
        if (!page)
            return;
    } else {
        auto *articlePage = new ArticleDetailViewController;
        // The id is set before the push, so the page knows its article when it appears.
        articlePage->setArticleId(item.articleId);
        page = articlePage;
    }
    navigation->pushViewController(page, true);
}
