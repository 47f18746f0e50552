/*
 * Reuses the ordinary result row and swaps only its author row for the promoted one; title,
 * thumbnail and layout stay with the base class.
 */
#include "ViewControllers/Shared/ColumnSearch/SearchFeedForumADTableViewCell.h"

#include "Core/Model/AdSearchResultItem.h"
#include "Core/Model/JurvanArticle.h"
#include "ViewControllers/Shared/ColumnSearch/JurvanFFTVCArticleBriefsADView.h"

SearchFeedForumADTableViewCell::SearchFeedForumADTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : SearchFeedForumTableViewCell(reuseIdentifier, parent),
      m_articleBriefsADView(new JurvanFFTVCArticleBriefsADView(QRectF(), contentView()))
{
    // The base row lays out whichever author row it holds.
    if (JurvanFFTVCArticleBriefsView *inherited = articleBriefsView()) {
        // The inherited author row leaves the cell at once, but is deleted only when control
        // returns to the event loop.
        inherited->removeFromSuperview();
        inherited->deleteLater();
    }
    setArticleBriefsView(m_articleBriefsADView);
}

void SearchFeedForumADTableViewCell::setAdsearchResultItem(const std::shared_ptr<AdSearchResultItem> &item)
{
    // Compares pointers, so changes made inside the same item object are not picked up by setting
    // it again.
    if (item == m_adsearchResultItem)
        return;
    m_adsearchResultItem = item;
    const auto article = item ? item->article : nullptr;
    m_articleBriefsADView->setArticle(article);
    showArticle(article);
}
