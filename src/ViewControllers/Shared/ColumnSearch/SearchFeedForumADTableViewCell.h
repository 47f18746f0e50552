#pragma once

#include "ViewControllers/Shared/ColumnSearch/SearchFeedForumTableViewCell.h"

class AdSearchResultItem;
class JurvanFFTVCArticleBriefsADView;

// A promoted result of the forum-style column search: the result row whose author row reads
// "推广" where the time would be.
class SearchFeedForumADTableViewCell : public SearchFeedForumTableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("CellIdentifierAD");

    explicit SearchFeedForumADTableViewCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    // Nothing for the item already shown (the same object).
    void setAdsearchResultItem(const std::shared_ptr<AdSearchResultItem> &item);
    std::shared_ptr<AdSearchResultItem> adsearchResultItem() const { return m_adsearchResultItem; }
    JurvanFFTVCArticleBriefsADView *articleBriefsADView() const { return m_articleBriefsADView; }

private:
    std::shared_ptr<AdSearchResultItem> m_adsearchResultItem;
    JurvanFFTVCArticleBriefsADView *m_articleBriefsADView;
};
