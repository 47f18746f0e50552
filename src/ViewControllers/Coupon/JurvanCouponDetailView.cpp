/*
 * Turns a coupon into a list of row views and stacks them from the top down. The coupon setters
 * build the rows, setCells swaps them into the wrapper view and resizes the body, and the layout
 * pass gives each row the height it answers for the wrapper's width. The body's total height comes
 * from the same rows' sizeThatFits, so a change to a row's measuring moves both the total and the
 * rows below it.
 */
#include "ViewControllers/Coupon/JurvanCouponDetailView.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Images/JurvanCouponImageScrollView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/ColoredLineText.h"
#include "ViewControllers/Coupon/JurvanCouponDetailDynamicCell.h"
#include "ViewControllers/Coupon/JurvanCouponDetailImagesCell.h"
#include "ViewControllers/Coupon/JurvanCouponDetailWrapperView.h"

namespace {

constexpr qreal kDetailViewHairline = 0.5;

void setFrameWhenChanged(pf::View *view, const QRectF &frame)
{
    if (view->frame() != frame)
        view->setFrame(frame);
}

} // namespace

JurvanCouponDetailView::JurvanCouponDetailView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_cellsWrapperView(new JurvanCouponDetailWrapperView(QRectF(QPointF(), frame.size()))),
      m_topSeparator(new pf::View), m_bottomSeparator(new pf::View)
{
    setClipsToBounds(true);
    m_cellsWrapperView->setBackgroundColor(Qt::transparent);
    m_cellsWrapperView->setClipsToBounds(true);
    m_cellsWrapperView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    addSubview(m_cellsWrapperView);
    m_topSeparator->setBackgroundColor(skinColor(SkinPalette::k));
    addSubview(m_topSeparator);
    m_bottomSeparator->setBackgroundColor(m_topSeparator->backgroundColor());
    addSubview(m_bottomSeparator);
}

QList<pf::View *> JurvanCouponDetailView::cellsWithCoupon(const JurvanCoupon &coupon)
{
    QList<pf::CodingPtr> pictures;
    // An empty image list stays empty here, and the other overload then builds no pager row.
    for (const auto &image : coupon.images)
        pictures.append(image);
    return cellsWithCoupon(coupon, pictures);
}

QList<pf::View *> JurvanCouponDetailView::cellsWithCoupon(const JurvanCoupon &coupon,
                                                          const QList<pf::CodingPtr> &pictures)
{
    QList<pf::View *> cells;
    if (!pictures.isEmpty()) {
        auto *pager = new JurvanCouponDetailImagesCell;
        QList<JurvanImageScrollView::PagerImage> images;
        for (const pf::CodingPtr &picture : pictures)
            images.append(picture);
        pager->imagesScrollView()->setImages(images);
        cells.append(pager);
    }
    // The title keeps the bold 17 point font and colour set by the row's constructor. Title and
    // description rows are added even when their text is empty, each then 26 points of insets.
    auto *title = new JurvanCouponDetailDynamicCell;
    title->textLabel()->setText(coupon.title);
    cells.append(title);
    auto *desc = new JurvanCouponDetailDynamicCell;
    desc->textLabel()->setFont(pf::Font::system(15));
    desc->textLabel()->setTextColor(skinColor(SkinPalette::b));
    desc->textLabel()->setText(coupon.desc());
    cells.append(desc);
    auto *validity = new JurvanCouponDetailCell;
    // The font is read from the label, so the coloured text is built in the row's own font.
    validity->textLabel()->setAttributedText(
        ColoredLineText::attributedText(coupon.dateAttributedString(), validity->textLabel()->font()));
    cells.append(validity);
    return cells;
}

void JurvanCouponDetailView::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    // Without a coupon the row list is empty and the body's height falls to 0. Setting the coupon
    // already shown still rebuilds the rows, because setCells compares view pointers and these are
    // new.
    m_coupon = coupon;
    setCells(coupon ? cellsWithCoupon(*coupon) : QList<pf::View *>());
}

void JurvanCouponDetailView::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon, const QList<pf::CodingPtr> &pictures)
{
    m_coupon = coupon;
    setCells(coupon ? cellsWithCoupon(*coupon, pictures) : QList<pf::View *>());
}

void JurvanCouponDetailView::setCells(const QList<pf::View *> &cells)
{
    // Without this check, setting the shown list again would delete the very rows that stay on
    // screen. Any other list must share no row with the old one, since each old row is scheduled
    // for deletion below.
    if (cells == m_cells)
        return;
    // Deferred deletion keeps an old row alive until control is back in the event loop, so a call
    // still running inside it can finish.
    for (pf::View *old : std::as_const(m_cells))
        old->deleteLater();
    m_cells = cells;
    for (pf::View *cell : cells)
        m_cellsWrapperView->addSubview(cell);
    // Must follow the change of m_cells, which sizeThatFits adds up.
    sizeToFit();
    setNeedsLayout();
}

QSizeF JurvanCouponDetailView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    qreal height = 0;
    for (const pf::View *cell : m_cells)
        height += cell->sizeThatFits(QSizeF(width, size.height())).height();
    return QSizeF(width, height);
}

void JurvanCouponDetailView::layoutSubcells()
{
    const qreal width = m_cellsWrapperView->bounds().width();
    // Each row starts where the one above ends: heights of 200, 47, 60 and 45 give tops of 0, 200,
    // 247 and 307, and a body of 352.
    qreal y = 0;
    for (pf::View *cell : std::as_const(m_cells)) {
        const QSizeF size = cell->sizeThatFits(QSizeF(width, 0));
        setFrameWhenChanged(cell, QRectF(QPointF(0, y), size));
        y += size.height();
    }
}

void JurvanCouponDetailView::layoutSubviews()
{
    // The wrapper comes first because layoutSubcells takes the row width from its bounds.
    setFrameWhenChanged(m_cellsWrapperView, bounds());
    layoutSubcells();
    setFrameWhenChanged(m_topSeparator, QRectF(0, 0, bounds().width(), kDetailViewHairline));
    setFrameWhenChanged(m_bottomSeparator,
                        QRectF(0, bounds().height() - kDetailViewHairline, bounds().width(), kDetailViewHairline));
}
