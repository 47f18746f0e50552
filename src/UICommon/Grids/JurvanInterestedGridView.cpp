#include "UICommon/Grids/JurvanInterestedGridView.h"

#include "Core/Model/JurvanRelatedIssue.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Grids/JurvanInterestedGridViewCell.h"
#include "UICommon/Grids/JurvanInterestedGridViewLayout.h"

namespace {

const QString InterestedCellIdentifier = QStringLiteral("CellIdentifier");

} // namespace

JurvanInterestedGridView::JurvanInterestedGridView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_collectionView(new pf::CollectionView(bounds(), std::make_unique<JurvanInterestedGridViewLayout>(), this))
{
    const QColor background = JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l);
    setBackgroundColor(background);
    m_collectionView->setBackgroundColor(background);
    m_collectionView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_collectionView->setShowsHorizontalScrollIndicator(false);
    m_collectionView->setShowsVerticalScrollIndicator(false);
    m_collectionView->setScrollEnabled(false);
    m_collectionView->setScrollsToTop(false);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
}

void JurvanInterestedGridView::setData(const QList<std::shared_ptr<JurvanRelatedIssue>> &data)
{
    if (data == m_data)
        return;
    m_data = data;
    m_collectionView->reloadData();
    sizeToFit();
}

QSizeF JurvanInterestedGridView::sizeThatFits(const QSizeF &) const
{
    const qreal height = m_data.isEmpty() ? JurvanInterestedGridViewLayout::ItemHeight : FittedHeight;
    return {pf::Screen::main().applicationFrame().width(), height};
}

int JurvanInterestedGridView::collectionViewNumberOfItemsInSection(pf::CollectionView *, int)
{
    return int(m_data.size());
}

pf::CollectionViewCell *JurvanInterestedGridView::collectionViewCellForItemAtIndexPath(
    pf::CollectionView *collectionView, const pf::IndexPath &indexPath)
{
    auto *cell = static_cast<JurvanInterestedGridViewCell *>(collectionView->dequeueReusableCell(InterestedCellIdentifier));
    if (!cell)
        cell = new JurvanInterestedGridViewCell(InterestedCellIdentifier);
    cell->setRelatedIssue(m_data.value(indexPath.item()));
    return cell;
}

void JurvanInterestedGridView::collectionViewDidSelectItemAtIndexPath(pf::CollectionView *,
                                                                      const pf::IndexPath &indexPath)
{
    const std::shared_ptr<JurvanRelatedIssue> issue = m_data.value(indexPath.item());
    if (m_delegate)
        m_delegate->gridViewDidSelectIssueId(this, issue ? issue->issueId : QString());
}
