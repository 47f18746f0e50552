/*
 * Builds the row's views once, fills them from a product and places them by fixed points measured
 * from the 80-point row. The expand bar and the status icons are two optional sets, each built
 * whole or not at all, so one null pointer stands for its whole set. setProduct() fills the texts
 * and hides or shows icons, then asks for a layout, because label widths and the icons' places
 * depend on that content. Taps on the actions go straight to the delegate with the cell itself as
 * argument.
 */
#include "ViewControllers/Seller/ProductManagement/ProductManagementTableViewCell.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Cells/JurvanImageSource.h"
#include "ViewControllers/Seller/ProductManagement/ProductActionLabel.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementCellContent.h"

namespace {

constexpr qreal kInset = 15;
// Picture and texts share one band: the picture runs from 10 to 70, the title starts at 10, and
// the counters and the expand arrow (62.5 + 7.5) end at 70.
constexpr qreal kTop = 10;
constexpr qreal kTextLeft = 85;
constexpr qreal kFinishLeft = 150;
constexpr qreal kReserveLeft = 215;
constexpr qreal kCountersBottom = 70;
constexpr qreal kPriceGap = 5;
// The name leaves room for the picture, its gaps and the status icons.
constexpr qreal kTitleReserved = 175;
// On a 320-point row the icons stand at x 290, 265 and 240, while the title ends at 85 + (320 -
// 175) = 230 at most, 10 points before the third icon.
constexpr qreal kIconSide = 20;
constexpr qreal kIconRightGap = 10;
constexpr qreal kIconStep = 25;
// Must match the number of actions made in buildExpandBar() and listed in setActionBarAlpha() and
// layOutExpandBar(), where it also bounds an array index.
constexpr qreal kActionCount = 5;
constexpr qreal kCellActionHeight = 40;
constexpr qreal kHairline = 0.5;
const QSizeF kExpandArrowSize(12, 7.5);
constexpr qreal kExpandArrowTop = 62.5;
constexpr qreal kMarkSide = 20;
const QColor kTitleColor(0x43, 0x43, 0x43);
const QColor kPriceColor(0xF9, 0x87, 0x00);
const QColor kCounterColor(0x80, 0x80, 0x80);
const QColor kBarGapColor(0xDC, 0xDC, 0xDC);
const QColor kActionGapColor(0xEE, 0xEE, 0xEE);

// Icons start hidden, so a cell that has not been given a product shows none of them.
pf::ImageView *newIcon(pf::View *parent, const QString &name)
{
    auto *icon = new pf::ImageView(parent);
    icon->setImage(UIImageThemes::imageWithCurrentThemeNamed(name));
    icon->setHidden(true);
    return icon;
}

} // namespace

ProductManagementTableViewCell::ProductManagementTableViewCell(const QString &reuseIdentifier, bool hideExpandBar,
                                                               bool hideStatusIcon, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_productImage(new pf::ImageView(contentView())),
      m_titleView(new pf::Label(contentView())), m_priceLabel(new pf::Label(contentView())),
      m_soldCountLabel(newCounter()), m_finishCountLabel(newCounter()), m_reserveLabel(newCounter()),
      m_selectionMark(new pf::ImageView(contentView()))
{
    // The actions lie below y 80, outside a collapsed row, so clipping keeps them from being drawn
    // over the next row.
    setClipsToBounds(true);
    contentView()->setClipsToBounds(true);
    m_productImage->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_productImage->setClipsToBounds(true);
    m_titleView->setFont(pf::Font::boldSystem(13));
    m_titleView->setTextColor(kTitleColor);
    m_titleView->setNumberOfLines(1);
    m_titleView->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_priceLabel->setFont(pf::Font::boldSystem(14));
    m_priceLabel->setTextColor(kPriceColor);
    // The mark holds both pictures from the start; selectionStateDidChange() only switches the
    // highlighted flag between them.
    m_selectionMark->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_notselected")));
    m_selectionMark->setHighlightedImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_selected")));
    m_selectionMark->setHidden(true);
    if (!hideExpandBar)
        buildExpandBar();
    if (!hideStatusIcon)
        buildStatusIcons();
}

ProductManagementTableViewCell::ProductManagementTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : ProductManagementTableViewCell(reuseIdentifier, false, false, parent)
{
}

// Runs inside the constructor's member initialisers, so it may use the base class's contentView()
// but no member of this class that is declared after the counters.
pf::Label *ProductManagementTableViewCell::newCounter()
{
    auto *label = new pf::Label(contentView());
    label->setFont(pf::Font::system(11));
    label->setTextColor(kCounterColor);
    return label;
}

void ProductManagementTableViewCell::buildExpandBar()
{
    m_expandImageView = new pf::ImageView(contentView());
    m_expandImageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("product_cell_expand")));
    m_barGap = new pf::View(contentView());
    m_barGap->setBackgroundColor(kBarGapColor);
    using Delegate = ProductManagementTableViewCellDelegate;
    m_editButton = newAction(QStringLiteral("编辑"), &Delegate::cellEditButtonTapped);
    m_recommendButton = newAction(QStringLiteral("推荐"), &Delegate::cellRecommendButtonTapped);
    m_pinButton = newAction(QStringLiteral("商品置顶"), &Delegate::cellPinButtonTapped);
    m_onSaleButton = newAction(QStringLiteral("上架"), &Delegate::cellOnSaleButtonTapped);
    m_classifyButton = newAction(QStringLiteral("发布"), &Delegate::cellClassifyButtonTapped);
    // Starts at 1 because gaps stand only between actions: five actions take four gaps.
    for (int i = 1; i < kActionCount; ++i) {
        auto *gap = new pf::View(contentView());
        gap->setBackgroundColor(kActionGapColor);
        m_verticalGaps.append(gap);
    }
    setActionBarAlpha(1);
}

ProductActionLabel *ProductManagementTableViewCell::newAction(
    const QString &title, void (ProductManagementTableViewCellDelegate::*report)(ProductManagementTableViewCell *))
{
    auto *action = new ProductActionLabel(QRectF(), contentView());
    action->setTitle(title);
    // The delegate is looked up at the tap, not when the action is made, so it can be set or
    // changed later; without one the tap does nothing.
    action->addTarget([this, report](ProductActionLabel *) {
        if (ProductManagementTableViewCellDelegate *delegate = m_delegate.get())
            (delegate->*report)(this);
    });
    return action;
}

void ProductManagementTableViewCell::buildStatusIcons()
{
    m_pinIconView = newIcon(contentView(), QStringLiteral("icon_pin"));
    m_onSaleIconView = newIcon(contentView(), QStringLiteral("icon_onSale"));
    m_couponIconView = newIcon(contentView(), QStringLiteral("icon_coupon"));
}

void ProductManagementTableViewCell::setProduct(const std::shared_ptr<JurvanProduct> &product)
{
    m_product = product;
    // A null product is shown as a default-made one, which clears a reused cell through the same
    // path as a real product.
    const JurvanProduct empty;
    const JurvanProduct &shown = product ? *product : empty;
    // The list is tested first because first() may not be called on an empty list; a product
    // without pictures gets an empty source, so the former picture does not stay.
    showImageSource(m_productImage,
                    shown.imageIds.isEmpty() ? JurvanImageSource() : JurvanImageSource(shown.imageIds.first()),
                    kPictureSide, kPictureSide);
    m_titleView->setText(shown.name);
    const ProductManagementCellContent content = ProductManagementCellContent::of(shown);
    m_priceLabel->setText(content.price);
    m_soldCountLabel->setText(content.sold);
    m_finishCountLabel->setText(content.finished);
    m_reserveLabel->setText(content.stock);
    m_reserveLabel->setTextColor(content.stockColor);
    // The three icons are made together, so testing one covers them all; the same holds for the
    // pin button and the other actions.
    if (m_pinIconView) {
        m_pinIconView->setHidden(!content.pinned);
        m_couponIconView->setHidden(!content.groupProduct);
        m_onSaleIconView->setHidden(!content.online);
    }
    if (m_pinButton) {
        m_pinButton->setTitle(content.pinTitle);
        m_onSaleButton->setTitle(content.saleTitle);
        m_onSaleButton->setEnabled(content.editable);
        m_editButton->setEnabled(content.editable);
    }
    // New texts change the label widths, and icons that were hidden or shown change the places of
    // the others.
    setNeedsLayout();
}

// Changes only the looks. The row's height comes from the table's owner, which has to answer
// kExpandedHeight for the same row, or the visible actions are clipped away.
void ProductManagementTableViewCell::setExpandActionBar(bool expanded)
{
    m_expandActionBar = expanded;
    setActionBarAlpha(expanded ? 1 : 0);
    // Turned by the picture's orientation rather than the view's transform (see the sort arrow).
    if (m_expandImageView)
        m_expandImageView->setImage(m_expandImageView->image().withOrientation(
            expanded ? pf::Image::Orientation::Down : pf::Image::Orientation::Up));
}

void ProductManagementTableViewCell::setActionBarAlpha(qreal alpha)
{
    // A cell made with hideExpandBar has none of these views; the gap is null exactly then.
    if (!m_barGap)
        return;
    m_barGap->setAlpha(alpha);
    for (pf::View *view : std::initializer_list<pf::View *>{m_editButton, m_recommendButton, m_pinButton,
                                                           m_onSaleButton, m_classifyButton})
        view->setAlpha(alpha);
    for (pf::View *gap : m_verticalGaps)
        gap->setAlpha(alpha);
}

void ProductManagementTableViewCell::setShowsSelectionMark(bool shows)
{
    // Leaves early when nothing changes, which spares a layout each time a reused cell is
    // configured again.
    if (shows == m_showsSelectionMark)
        return;
    m_showsSelectionMark = shows;
    m_selectionMark->setHidden(!shows);
    setNeedsLayout();
}

void ProductManagementTableViewCell::selectionStateDidChange()
{
    pf::TableViewCell::selectionStateDidChange();
    m_selectionMark->setHighlighted(isSelected());
}

void ProductManagementTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const qreal width = bounds().width();
    const qreal shift = m_showsSelectionMark ? kSelectionMarkWidth : 0;
    // The mark covers x 10 to 30; with the 30-point shift the picture begins at 45 instead of 15,
    // so the two do not overlap.
    m_selectionMark->setFrame(QRectF(kInset - 5, (kHeight - kMarkSide) / 2, kMarkSide, kMarkSide));
    m_productImage->setFrame(QRectF(kInset + shift, kTop, kPictureSide, kPictureSide));
    // The texts come before the icons, because layOutStatusIcons() centres the icons on the
    // title's frame.
    layOutTexts(shift, width);
    layOutExpandBar(width);
    layOutStatusIcons(width);
}

void ProductManagementTableViewCell::layOutTexts(qreal shift, qreal width)
{
    const auto counterAt = [](pf::Label *label, qreal x) {
        // Counters are aligned by their bottoms: a label 14 points high is placed at y 56 and ends
        // at 70.
        const QSizeF size = label->sizeThatFits(QSizeF());
        label->setFrame(QRectF(QPointF(x, kCountersBottom - size.height()), size));
    };
    counterAt(m_soldCountLabel, kTextLeft + shift);
    counterAt(m_finishCountLabel, kFinishLeft + shift);
    counterAt(m_reserveLabel, kReserveLeft + shift);
    // The price stands on the sold counter, so that counter must have its frame first: with its
    // top at 56 and a price 17 high, the price starts at 56 - 5 - 17 = 34.
    const QSizeF price = m_priceLabel->sizeThatFits(QSizeF());
    m_priceLabel->setFrame(
        QRectF(QPointF(kTextLeft + shift, m_soldCountLabel->frame().top() - kPriceGap - price.height()), price));
    // The shift is taken from the width as well, so the title's right limit stays put in batch
    // mode; a very narrow row gives 0 rather than a negative width.
    const qreal titleWidth = qMax<qreal>(0, width - kTitleReserved - shift);
    const QSizeF title = m_titleView->sizeThatFits(QSizeF(titleWidth, 0));
    m_titleView->setFrame(QRectF(kTextLeft + shift, kTop, qMin(title.width(), titleWidth), title.height()));
}

void ProductManagementTableViewCell::layOutExpandBar(qreal width)
{
    if (!m_expandImageView)
        return;
    m_expandImageView->setFrame(QRectF(QPointF(width - kExpandArrowSize.width() - kInset, kExpandArrowTop),
                                       kExpandArrowSize));
    m_barGap->setFrame(QRectF(0, kHeight, width, kHairline));
    // On a 320-point row each action is 64 wide, and the gaps stand at x 64, 128, 192 and 256.
    const qreal step = width / kActionCount;
    ProductActionLabel *const actions[] = {m_editButton, m_recommendButton, m_pinButton, m_onSaleButton,
                                           m_classifyButton};
    for (int i = 0; i < kActionCount; ++i)
        actions[i]->setFrame(QRectF(i * step, kHeight, step, kCellActionHeight));
    for (int i = 0; i < m_verticalGaps.size(); ++i)
        m_verticalGaps.at(i)->setFrame(QRectF((i + 1) * step, kHeight, kHairline, kCellActionHeight));
}

// From the right: the group-buy icon, then on sale, then pinned; hidden icons take no place.
void ProductManagementTableViewCell::layOutStatusIcons(qreal width)
{
    if (!m_pinIconView)
        return;
    // With 320 points and no group-buy icon, on sale takes x 290 and pinned 265; x moves on only
    // after an icon that shows.
    qreal x = width - kIconRightGap - kIconSide;
    const qreal y = m_titleView->frame().center().y() - kIconSide / 2;
    for (pf::ImageView *icon : {m_couponIconView, m_onSaleIconView, m_pinIconView}) {
        if (icon->isHidden())
            continue;
        icon->setFrame(QRectF(x, y, kIconSide, kIconSide));
        x -= kIconStep;
    }
}
