/*
 * Cuts a list of articles into pages of one to four cards, builds the page views on demand and
 * keeps spare cards for later pages. Paging works on indexes into the article list: processSource
 * groups them by the page mode and marks articles that need another layout than their picture
 * suggests. When a page is loaded, its closures look those indexes up again and fill a pooled or
 * new card. A tap comes back through the same indexes and leaves as a notification. The article
 * list, pages and marks depend on each other and are cleared together.
 */
#include "ViewControllers/Feed/JVSDFeedsManager.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSource.h"
#include "Core/Model/JurvanTopic.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanVideo.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/Status/JurvanCardLoadingView.h"
#include "UIUtils/Images/JVSDImageCache.h"
#include "ViewControllers/Feed/FeedHelper.h"
#include "ViewControllers/Feed/JVSDFeedCellView.h"
#include "ViewControllers/Feed/JVSDFeedView.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

#include <algorithm>

namespace {

constexpr int kSmallImageMark = 3;
constexpr int kTextPageMark = 6;

bool hasVideo(const JurvanArticle &article)
{
    return article.videos && !article.videos->isEmpty();
}

QRectF pageFrame()
{
    return QRectF(0, 0, FeedScreenMetrics::screenWidth(), FeedScreenMetrics::pageHeight());
}

} // namespace

JVSDFeedsManager::JVSDFeedsManager(QObject *parent) : QObject(parent)
{
    pf::NotificationCenter::defaultCenter().addObserver(this, JVSDImageCache::MemoryWarningNotification,
                                                        [this](const pf::Notification &) { reduceMemoryUsage(); });
}

JVSDFeedsManager::~JVSDFeedsManager()
{
    stopLoadingView();
    reduceMemoryUsage();
}

void JVSDFeedsManager::stopLoadingView()
{
    JurvanCardLoadingView &loading = JurvanCardLoadingView::sharedInstance();
    loading.stopAnimating();
    loading.removeFromSuperview();
}

// Answers nothing both for an index out of range and for the loading page, which has a view but no
// articles.
std::optional<JVSDFeedsManager::Page> JVSDFeedsManager::pageAt(qsizetype index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index).page : std::nullopt;
}

// The index is part of the key so that an article listed twice can hold separate marks: an
// articleId of 12 at index 3 gives "12_3".
QString JVSDFeedsManager::markKey(const JurvanArticle &article, qsizetype index)
{
    return QStringLiteral("%1_%2").arg(article.articleId).arg(index);
}

int JVSDFeedsManager::markAt(qsizetype index) const
{
    const auto &article = m_source.value(index);
    return article ? m_exceptionalSources.value(markKey(*article, index)) : 0;
}

void JVSDFeedsManager::mark(qsizetype index, int layout)
{
    if (const auto &article = m_source.value(index))
        m_exceptionalSources.insert(markKey(*article, index), layout);
}

// A video or a picture for a full or wide card gets a page of its own.
bool JVSDFeedsManager::isPictureArticle(const JurvanArticle &article)
{
    if (hasVideo(article))
        return true;
    if (article.imageId.isEmpty())
        return false;
    const int layout = FeedHelper::applyLayoutWith(article.imageSize, article.imageRatio);
    return layout == 4 || layout == 5;
}

// Loading.

void JVSDFeedsManager::clearPages()
{
    m_exceptionalSources.clear();
    m_source.clear();
    m_pages.clear();
}

void JVSDFeedsManager::waitForLoadData()
{
    clearPages();
    auto *page = new JVSDFeedView(pageFrame());
    JurvanCardLoadingView &loading = JurvanCardLoadingView::sharedInstance();
    loading.setFrame(QRectF(130, FeedScreenMetrics::isTallScreen() ? 144 : 100, 60, 83));
    page->addSubview(&loading);
    loading.startAnimating();
    m_pages.append(Entry{std::nullopt, page});
}

void JVSDFeedsManager::reloadDataWithSource(const std::optional<ArticleList> &source)
{
    clearPages();
    if (!source || source->isEmpty())
        return;
    m_source = *source;
    for (const Page &page : processSource(0, m_source.size() - 1, m_mode))
        m_pages.append(Entry{page, nullptr});
}

// Outside mode 2 the last page is taken back and paged again with the new articles, so that a
// short group can fill up. Six text articles in mode 0 make the pages 0-3 and 4-5; when three more
// arrive, first is 6, the page taken back lowers it to 4, and the new pages are 4-7 and 8. In mode
// 2 the existing pages stay as they are.
void JVSDFeedsManager::appendSource(const std::optional<ArticleList> &source)
{
    if (!source || source->isEmpty())
        return;
    qsizetype first = m_source.size();
    m_source.append(*source);
    if (m_mode != 2 && !m_pages.isEmpty() && m_pages.last().page) {
        const Page last = *m_pages.takeLast().page;
        for (qsizetype index : last) {
            // The old mark goes, since the second paging may give this article another layout and
            // a mark left behind would overrule it.
            if (const auto &article = m_source.value(index))
                m_exceptionalSources.remove(markKey(*article, index));
        }
        first -= last.size();
    }
    for (const Page &page : processSource(first, m_source.size() - 1, m_mode))
        m_pages.append(Entry{page, nullptr});
}

// Returns pages of indexes for first to last, both included, skipping null articles. Text articles
// collect in a group that closes at four. In modes 1 and 2 a picture article gets its page at
// once, even while a group is open; in mode 3 each article stands alone; in other modes a picture
// joins an open group as a small-image card. So in mode 0 the order picture, text, picture, text,
// text gives the pages 0 and 1-4.
QList<JVSDFeedsManager::Page> JVSDFeedsManager::processSource(qsizetype first, qsizetype last, int mode)
{
    QList<Page> result;
    Page group;
    int counter = 0;
    const auto closeGroup = [&] {
        if (mode == 2)
            insertPageInOrder(group, result);
        else
            result.append(group);
        group.clear();
        counter = 0;
    };
    for (qsizetype i = first; i <= last; ++i) {
        const auto &article = m_source.value(i);
        if (!article)
            continue;
        if (isPictureArticle(*article)) {
            if (mode == 1 || mode == 2 || counter == 0) {
                result.append(Page{i});
                continue;
            }
            group.append(i);
            mark(i, kSmallImageMark);
            if (++counter > 3) {
                result.append(group);
                group.clear();
                counter = 0;
            }
            continue;
        }
        if (mode == 3) {
            result.append(Page{i});
            mark(i, kTextPageMark);
            continue;
        }
        group.append(i);
        if (++counter > 3)
            closeGroup();
    }
    // Up to three articles can be left over when the list ends; in mode 2 they become single text
    // pages, otherwise one short page.
    if (!group.isEmpty() && !result.contains(group))
        closeGroup();
    return result;
}

// Feed order: a group of four goes before the first page that starts later; an incomplete group
// becomes single text pages, each placed the same way.
void JVSDFeedsManager::insertPageInOrder(const Page &group, QList<Page> &pages)
{
    const auto place = [&pages](const Page &page) {
        // Pages are compared by their first index, so none of them may be empty. With picture page
        // 1 already in the list, the group 0, 2, 3, 4 goes in front of it.
        const auto later = std::find_if(pages.begin(), pages.end(),
                                        [&page](const Page &other) { return other.first() > page.first(); });
        pages.insert(later, page);
    };
    if (group.size() == 4) {
        place(group);
        return;
    }
    for (qsizetype index : group) {
        mark(index, kTextPageMark);
        place(Page{index});
    }
}

// Pages and cards.

int JVSDFeedsManager::cellLayoutForArticleAt(qsizetype index) const
{
    const auto &article = m_source.value(index);
    if (!article)
        return 0;
    // The mark is looked up under the first equal article, so a duplicate further down takes the
    // layout marked for the earlier one. The search cannot fail, since the article itself is in
    // the list.
    const auto first = std::find_if(m_source.cbegin(), m_source.cend(), [&article](const auto &entry) {
        return entry == article || (entry && *entry == *article);
    });
    const int marked = markAt(first - m_source.cbegin());
    if (marked != 0)
        return marked;
    if (hasVideo(*article))
        return 5;
    if (article->imageId.isEmpty())
        return 2;
    return FeedHelper::applyLayoutWith(article->imageSize, article->imageRatio);
}

pf::View *JVSDFeedsManager::loadFeedViewAtIndex(quint64 index, pf::View *reusingView)
{
    const Entry &entry = m_pages.at(qsizetype(index));
    if (!entry.page)
        return entry.loadingView;
    const Page indexes = *entry.page;
    auto *page = qobject_cast<JVSDFeedView *>(reusingView);
    // A page that carries the loading view is not reused for cards, because reloadData would take
    // the shared loading view off it.
    const bool loadingPage = std::any_of(m_pages.cbegin(), m_pages.cend(),
                                         [page](const Entry &other) { return page && other.loadingView == page; });
    if (!page || loadingPage)
        page = new JVSDFeedView(pageFrame());
    page->setFrame(pageFrame());
    const quint64 count = quint64(indexes.size());
    page->setNumberOfCellBlock([count](JVSDFeedView *) { return count; });
    page->setCellAtIndexBlock([this, indexes, count](JVSDFeedView *, quint64 k) -> pf::View * {
        return cardFor(indexes.at(qsizetype(k)), k, count);
    });
    page->setHeightForCellAtIndexBlock([this, indexes](JVSDFeedView *, quint64 k) {
        return JVSDFeedCellView::heightForCellLayout(cellLayoutForArticleAt(indexes.at(qsizetype(k))));
    });
    page->setDidSelectCellAtIndexBlock([this, indexes](JVSDFeedView *view, quint64 k, const QPointF &point) {
        selectCard(view, indexes, k, point);
    });
    // In case the page outlives the manager, this closure holds a guarded pointer; with the
    // manager gone there is no pool to return to, and the cards are deleted.
    QPointer<JVSDFeedsManager> self(this);
    page->setRecycleCellsBlock([self](JVSDFeedView *, const QList<pf::View *> &subviews) {
        for (pf::View *subview : subviews) {
            auto *card = qobject_cast<JVSDFeedCellView *>(subview);
            if (!card)
                continue;
            if (self)
                self->recycleView(card, QString::number(card->cellLayout()));
            else
                card->deleteLater();
        }
    });
    // This has to follow the closures, since it calls them at once: the old cards enter the pool
    // first and may be taken out again for the new page.
    page->reloadData();
    return page;
}

JVSDFeedCellView *JVSDFeedsManager::cardFor(qsizetype index, quint64 position, quint64 count)
{
    const std::shared_ptr<JurvanArticle> article = m_source.value(index);
    if (!article)
        return nullptr;
    const int layout = cellLayoutForArticleAt(index);
    // The pool is keyed by layout, so a reused card was last shown in this one; picture size and
    // ratio belong to the article and are set anew below.
    JVSDFeedCellView *card = dequeueReusableViewWithIdentifier(QString::number(layout));
    if (!card)
        card = new JVSDFeedCellView(QRectF(0, 0, 320, JVSDFeedCellView::heightForCellLayout(layout)));
    card->setCellLayout(layout, article->imageSize, article->imageRatio);
    if (count == 1)
        card->setPosition(JVSDFeedCellView::Only);
    else
        card->setPosition(position == 0 ? JVSDFeedCellView::Top
                                        : (position == count - 1 ? JVSDFeedCellView::Bottom : JVSDFeedCellView::Between));
    QString imageId = article->imageId;
    if (hasVideo(*article)) {
        imageId = article->videos->first() ? article->videos->first()->imageId : QString();
        card->addPlayVideoView();
    }
    const QString title = article->title;
    if (article->isInClip) {
        // In a clip the card shows the article's time in place of the source name and adds
        // comments to likes, so 3 comments and 2 likes give "5".
        card->setNoteInfo(article->noteUser ? article->noteUser->userAvatar : QString(), article->note);
        const QString time = UtilHelper::getArticleIntervalString(double(article->articleTime.toSecsSinceEpoch()));
        const bool namesColumn = m_sourceType == 0 || m_sourceType == 2;
        const QString topic = namesColumn && article->clip ? article->clip->name : QString();
        card->setTitleImage(imageId, title, article->abstract, time, topic,
                            QString::number(article->commentsCount + article->likesCount));
    } else {
        card->setTitleImage(imageId, title, article->abstract, article->source ? article->source->name : QString(),
                            article->topic ? article->topic->name : QString(), QString::number(article->likesCount));
    }
    card->setArticle(article);
    return card;
}

// A tap on the picture of a video card plays it; any other tap opens the article.
void JVSDFeedsManager::selectCard(JVSDFeedView *page, const Page &indexes, quint64 card, const QPointF &point)
{
    const std::shared_ptr<JurvanArticle> article = m_source.value(indexes.value(qsizetype(card), -1));
    if (!article)
        return;
    const QList<pf::View *> cards = page->subviews();
    auto *cardView = qobject_cast<JVSDFeedCellView *>(cards.value(qsizetype(card)));
    const bool onPicture = cardView && cardView->titleImageView()->frame().contains(point);
    const QString name = hasVideo(*article) && onPicture ? DidClickMoviePlayNotification : DidSelectArticleNotification;
    pf::NotificationCenter::defaultCenter().post(name, QVariant::fromValue(pf::CodingPtr(article)),
                                                 {{SenderKey, QVariant::fromValue(static_cast<QObject *>(this))}});
}

bool JVSDFeedsManager::isSenderOf(const pf::Notification &notification, const JVSDFeedsManager *manager)
{
    // A null manager matches nothing; without that test, a notification lacking the sender key,
    // which reads as null, would seem to come from it.
    return manager && notification.userInfo().value(SenderKey).value<QObject *>() == manager;
}

// Reuse.

void JVSDFeedsManager::recycleView(JVSDFeedCellView *view, const QString &identifier)
{
    if (!view || identifier.isEmpty())
        return;
    // The card leaves its page first, because reduceMemoryUsage deletes only cards without a
    // superview.
    view->removeFromSuperview();
    m_idleCards[identifier].append(view);
}

JVSDFeedCellView *JVSDFeedsManager::dequeueReusableViewWithIdentifier(const QString &identifier)
{
    auto found = m_idleCards.find(identifier);
    if (found == m_idleCards.end())
        return nullptr;
    // The card put in last goes out first; entries whose card was deleted elsewhere read as null
    // and are dropped on the way.
    while (!found->isEmpty()) {
        if (JVSDFeedCellView *card = found->takeLast()) {
            card->prepareForReuse();
            return card;
        }
    }
    return nullptr;
}

void JVSDFeedsManager::reduceMemoryUsage()
{
    for (const auto &cards : std::as_const(m_idleCards)) {
        for (const QPointer<JVSDFeedCellView> &card : cards) {
            // A pooled card that has since been put into a view again is not deleted, and clearing
            // the pool below merely forgets it.
            if (card && !card->superview())
                delete card.data();
        }
    }
    m_idleCards.clear();
}

int JVSDFeedsManager::idleCardCount() const
{
    int count = 0;
    for (const auto &cards : m_idleCards)
        count += int(std::count_if(cards.cbegin(), cards.cend(), [](const auto &card) { return !card.isNull(); }));
    return count;
}
