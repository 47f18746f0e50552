/*
 * Keeps a cell's content view and optional selected background at the cell's full size, shows that
 * background only while the cell is selected or highlighted, and passes taps to the enclosing
 * collection view.
 */
#include "Platform/UI/CollectionViewCell.h"

#include "Platform/UI/CollectionView.h"

namespace pf {

CollectionViewCell::CollectionViewCell(const QString &reuseIdentifier, QWidget *parent)
    : ReusableCell(reuseIdentifier, QRectF(0, 0, 50, 50), parent)
{
    contentView()->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
}

void CollectionViewCell::setSelectedBackgroundView(View *view)
{
    // Setting the same view again must stop here, or the delete below would destroy the view about
    // to be installed.
    if (m_selectedBackgroundView == view)
        return;
    delete m_selectedBackgroundView.data();
    m_selectedBackgroundView = view;
    if (view) {
        insertSubviewBelow(view, contentView());
        view->setFrame(bounds());
        // Applies the present state at once, so a view given to a cell neither selected nor
        // highlighted starts hidden.
        selectionStateDidChange();
    }
}

void CollectionViewCell::layoutSubviews()
{
    contentView()->setFrame(bounds());
    if (m_selectedBackgroundView)
        m_selectedBackgroundView->setFrame(bounds());
}

void CollectionViewCell::selectionStateDidChange()
{
    if (m_selectedBackgroundView)
        m_selectedBackgroundView->setHidden(!isSelected() && !isHighlighted());
}

CollectionView *CollectionViewCell::collectionView() const
{
    return qobject_cast<CollectionView *>(superview());
}

bool CollectionViewCell::canBeTapped() const
{
    return collectionView() && collectionView()->allowsSelection();
}

void CollectionViewCell::wasTapped()
{
    if (CollectionView *owner = collectionView())
        owner->cellWasTapped(this);
}

} // namespace pf
