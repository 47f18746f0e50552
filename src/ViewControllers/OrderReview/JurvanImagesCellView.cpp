/*
 * Wraps a picture grid in a table row. Pictures and the editable flag are kept by the grid and
 * merely passed through, so the row has no copy to keep in step. The grid reports to the row as
 * its delegate, and the row passes the events on under its own identity, with sizes converted from
 * the grid's to the row's.
 */
#include "ViewControllers/OrderReview/JurvanImagesCellView.h"

#include "Platform/UI/Screen.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/Grids/JurvanGridingImagesView.h"
#include "UIUtils/Drawing/PointRounding.h"

JurvanImagesCellView::JurvanImagesCellView(qint32 maxNumberOfImages, QWidget *parent)
    : JurvanCellView(QRectF(), parent), m_gridingImagesView(new JurvanGridingImagesView(maxNumberOfImages, contentView()))
{
    m_gridingImagesView->setDelegate(this);
}

QList<JurvanImageSource> JurvanImagesCellView::images() const
{
    return m_gridingImagesView->images();
}

void JurvanImagesCellView::setImages(const QList<JurvanImageSource> &images)
{
    m_gridingImagesView->setImages(images);
}

bool JurvanImagesCellView::isEditable() const
{
    return m_gridingImagesView->isEditable();
}

void JurvanImagesCellView::setEditable(bool editable)
{
    m_gridingImagesView->setEditable(editable);
}

// Shared by sizeThatFits() and the size-change callback so that both report the same height:
// insets of 10 and 10 around a 120-point grid give 140. The width of `size` is ignored.
QSizeF JurvanImagesCellView::sizeWithGridingImagesViewSize(const QSizeF &size) const
{
    return QSizeF(pf::Screen::main().applicationFrame().width(),
                  contentInsets().top() + size.height() + contentInsets().bottom());
}

QSizeF JurvanImagesCellView::sizeThatFits(const QSizeF &size) const
{
    return sizeWithGridingImagesViewSize(m_gridingImagesView->sizeThatFits(size));
}

void JurvanImagesCellView::layoutSubviews()
{
    // The base layout runs first because the centring below reads the content view's width: 320
    // points with a 300-point grid puts it at x 10.
    JurvanCellView::layoutSubviews();
    const QSizeF grid = m_gridingImagesView->sizeThatFits(bounds().size());
    const qreal x = PointRounding::nearest((contentView()->bounds().width() - grid.width()) / 2);
    m_gridingImagesView->setFrame(QRectF(QPointF(x, 0), grid));
}

void JurvanImagesCellView::imagesViewDidSelectImage(JurvanGridingImagesView *, const JurvanImageSource &image, qint32 index)
{
    if (m_delegate)
        m_delegate->cellViewDidSelectImage(this, image, index);
}

void JurvanImagesCellView::imagesViewDidClickAddButton(JurvanGridingImagesView *)
{
    if (m_delegate)
        m_delegate->cellViewDidClickAddButton(this);
}

void JurvanImagesCellView::imagesViewWillChangeToSize(JurvanGridingImagesView *, const QSizeF &size)
{
    // The delegate gets the row's size, not the grid's, and can use it as the row height directly.
    if (m_delegate)
        m_delegate->cellViewWillChangeToSize(this, sizeWithGridingImagesViewSize(size));
}
