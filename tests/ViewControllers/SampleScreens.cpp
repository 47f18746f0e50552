/*
 * Shows one page of articles in a table, with or without a navigation bar of its own. A reload
 * picks a column, asks the feeds for its articles and returns at once; the reply later replaces
 * the stored list and makes the table ask for its row count and rows again. The rows are reusable
 * cells that are filled from the stored records. View and reply may come in either order, since
 * the articles are kept apart from the table.
 */
#include "ViewControllers/SampleScreens.h"

#include "Core/API/Feeds/JurvanSDLibraryFeeds.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSource.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"

namespace {

// The picture's 12 above, 64 of height and 12 below make 88, so this changes together with the
// frames in the row.
constexpr qreal kRowHeight = 88;

class ArticleRow : public pf::TableViewCell
{
public:
    // This reuse name has to equal the one the list dequeues by, or its rows would not be found
    // for reuse.
    ArticleRow() : pf::TableViewCell(QStringLiteral("article"))
    {
        picture = new pf::ImageView(QRectF(12, 12, 86, 64));
        picture->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
        picture->setClipsToBounds(true);
        picture->setCornerRadius(3);
        contentView()->addSubview(picture);
        auto &skins = JurvanSDSkinManager::sharedInstance();
        // The texts start 10 past the picture's right edge, 12 + 86 = 98. The source line ends at
        // 58 + 18 = 76, level with the foot of the picture.
        title = new pf::Label(QRectF(108, 10, 200, 44));
        title->setNumberOfLines(2);
        title->setFont(pf::Font::system(15));
        title->setTextColor(skins.getSkinColor(QStringLiteral("a")));
        contentView()->addSubview(title);
        source = new pf::Label(QRectF(108, 58, 200, 18));
        source->setFont(pf::Font::system(11));
        source->setTextColor(skins.getSkinColor(QStringLiteral("c")));
        contentView()->addSubview(source);
        setBackgroundColor(Qt::white);
    }
    // A reused row still holds another article's texts, so both are set on each call, the source
    // to an empty text when the article has none.
    void show(const JurvanArticle &article)
    {
        title->setText(article.title);
        source->setText(article.source ? article.source->name : QString());
        pf::RemoteImageSlot::Request request;
        request.url = ImageURLs::imageURLWithImageId(article.imageId, 86, 64);
        picture->loadImage(request);
    }

    pf::ImageView *picture;
    pf::Label *title;
    pf::Label *source;
};

} // namespace

SampleArticleList::SampleArticleList(bool ownBar) : m_ownBar(ownBar)
{
    setLeftNaviButtonType(2);
}

void SampleArticleList::loadView()
{
    if (m_ownBar)
        JurvanNavigationBarBaseViewController::loadView();
    else
        setView(new pf::View(pf::Screen::main().bounds()));
    const QRectF area = view()->bounds();
    const qreal top = m_ownBar ? FrameMetrics::kNavigationBarHeight : 0;
    m_table = new pf::TableView(QRectF(0, top, area.width(), area.height() - top));
    m_table->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_table->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("l")));
    m_table->setSeparatorColor(JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("k")));
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    // Index 0 puts the table beneath whatever the base class has already added to the view.
    view()->insertSubview(m_table, 0);
}

void SampleArticleList::setClip(const std::shared_ptr<JurvanClip> &clip)
{
    m_clip = clip;
}

pf::CodingPtr SampleArticleList::clipRecord() const
{
    return m_clip;
}

// A record of another type casts to null and so clears the clip; the next reload then falls back
// to the tab's column.
void SampleArticleList::setClipRecord(const pf::CodingPtr &clip)
{
    m_clip = std::dynamic_pointer_cast<JurvanClip>(clip);
}

void SampleArticleList::reloadData()
{
    // The reply may come after the screen is gone; the guarded pointer is null by then and the
    // callback leaves without touching it.
    QPointer<SampleArticleList> self(this);
    // The clip set on the screen goes first, then the tab's own, and with neither the column "101"
    // is loaded.
    const std::shared_ptr<JurvanClip> column = m_clip ? m_clip : tabClip();
    m_loading = true;
    JurvanSDLibraryFeeds::getClipArticlesWithClip(column ? column->clipId : QStringLiteral("101"), QStringLiteral(""),
                                                  [self](const QVariantMap &result) {
                                                      if (!self)
                                                          return;
                                                      self->m_loading = false;
                                                      self->m_articles = result.value(QStringLiteral("data")).toList();
                                                      // There is no table before loadView has run; the
                                                      // articles stay stored and are shown once it asks
                                                      // for them.
                                                      if (self->m_table)
                                                          self->m_table->reloadData();
                                                  });
}

pf::Image SampleArticleList::tabImage() const
{
    // The tab's clip decides here, not one set on the screen; without a clip or a type the article
    // image is taken.
    const bool forum = tabClip() && JsonNumber::toInt32(tabClip()->type.value_or(0)) == 4;
    return UIImageThemes::imageWithCurrentThemeNamed(forum ? QStringLiteral("square_tab_forum") : QStringLiteral("square_tab_article"));
}

pf::Image SampleArticleList::highlightedTabImage() const
{
    const bool forum = tabClip() && JsonNumber::toInt32(tabClip()->type.value_or(0)) == 4;
    return UIImageThemes::imageWithCurrentThemeNamed(forum ? QStringLiteral("square_tab_forum_pressed")
                                                           : QStringLiteral("square_tab_article_pressed"));
}

int SampleArticleList::tableViewNumberOfRowsInSection(pf::TableView *tableView, int section)
{
    Q_UNUSED(tableView);
    Q_UNUSED(section);
    return int(m_articles.size());
}

pf::TableViewCell *SampleArticleList::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                     const pf::IndexPath &indexPath)
{
    // The static cast relies on ArticleRow being the class of each cell filed under this name.
    auto *row = static_cast<ArticleRow *>(tableView->dequeueReusableCell(QStringLiteral("article")));
    if (!row)
        row = new ArticleRow;
    const auto article = std::dynamic_pointer_cast<JurvanArticle>(m_articles.at(indexPath.row()).value<pf::CodingPtr>());
    if (article)
        row->show(*article);
    return row;
}

qreal SampleArticleList::tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    Q_UNUSED(tableView);
    Q_UNUSED(indexPath);
    return kRowHeight;
}
