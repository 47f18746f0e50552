/*
 * Lets the user pick a purchase quantity, with a caption and promotion chips beside a stepper. The
 * stepper holds the value and its bounds, and the quantity accessors just pass through to it, so
 * there is no second copy to keep in step. Its callbacks arrive here and go on to this view's
 * delegate, with a changed value first raised to the minimum. m_chips feeds the chip view as data
 * source and layout delegate.
 */
#include "ViewControllers/Commerce/ProductConfirmQuantityView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Controls/NumberSelectView.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Shared/ProductParts/JurvanMaximumSpacingCollectionView.h"
#include "ViewControllers/Shared/ProductParts/JurvanMaximumSpacingCollectionViewLayout.h"

#include <QFontMetricsF>

namespace {

// (left, top, right, bottom)
const QMarginsF kQuantityInsets(13, 15, 15, 15);
// The caption's 12-point font may shrink to 12 × 0.7 = 8.4 points when the stepper leaves too
// little room.
constexpr qreal kCaptionMinimumScale = 0.7;
constexpr qreal kCaptionHeightTrim = 3;

} // namespace

ProductConfirmQuantityView::ProductConfirmQuantityView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_chips(CellIdentifier), m_textLabel(new pf::Label(this)),
      m_numberSelectView(new NumberSelectView(this)),
      m_tagsView(new JurvanMaximumSpacingCollectionView(QRectF(), nullptr, this))
{
    setBackgroundColor(Qt::white);
    setClipsToBounds(true);
    m_textLabel->setText(CaptionText);
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    m_textLabel->setFont(pf::Font::system(12));
    m_textLabel->setAdjustsFontSizeToFitWidth(true);
    m_textLabel->setMinimumScaleFactor(kCaptionMinimumScale);
    m_numberSelectView->setDelegate(this);
    m_tagsView->setBackgroundColor(Qt::transparent);
    m_tagsView->setUserInteractionEnabled(false);
    m_tagsView->setScrollsToTop(false);
    m_tagsView->setDataSource(&m_chips);
    m_tagsView->maximumSpacingLayout()->setDelegate(&m_chips);
}

// Stepper and chip view are child widgets that outlive this class's members, m_chips included, so
// their pointers back are cleared before those members go.
ProductConfirmQuantityView::~ProductConfirmQuantityView()
{
    m_numberSelectView->setDelegate(nullptr);
    m_tagsView->setDataSource(nullptr);
    m_tagsView->maximumSpacingLayout()->setDelegate(nullptr);
}

qint64 ProductConfirmQuantityView::quantity() const
{
    return m_numberSelectView->value();
}

void ProductConfirmQuantityView::setQuantity(qint64 quantity)
{
    m_numberSelectView->setValue(quantity);
}

qint64 ProductConfirmQuantityView::minQuantity() const
{
    return m_numberSelectView->minValue();
}

void ProductConfirmQuantityView::setMinQuantity(qint64 quantity)
{
    m_numberSelectView->setMinValue(quantity);
}

qint64 ProductConfirmQuantityView::maxQuantity() const
{
    return m_numberSelectView->maxValue();
}

void ProductConfirmQuantityView::setMaxQuantity(qint64 quantity)
{
    m_numberSelectView->setMaxValue(quantity);
}

void ProductConfirmQuantityView::setLimitedQuantity(qint32 limit)
{
    if (limit == m_limitedQuantity)
        return;
    m_limitedQuantity = limit;
    // A limit of 3 adds "（每人限购3件）" after the caption; 0 or a negative limit brings back the plain
    // caption.
    m_textLabel->setText(limit > 0 ? QStringLiteral("%1（每人限购%2件）").arg(CaptionText).arg(limit) : CaptionText);
    setNeedsLayout();
}

void ProductConfirmQuantityView::setTags(const QList<ProductPromptTag> &tags)
{
    // The chips must hold the new tags before the reload reads them. The layout pass then
    // recentres the block and shows or hides the chip view.
    m_chips.setTags(tags);
    m_tagsView->reloadData();
    setNeedsLayout();
}

bool ProductConfirmQuantityView::resignFirstResponder()
{
    return m_numberSelectView->resignFirstResponder();
}

QSizeF ProductConfirmQuantityView::sizeThatFits(const QSizeF &) const
{
    return QSizeF(pf::Screen::main().applicationFrame().width(), Height);
}

// The caption and the chips form one block, centred in the height left of the stepper.
void ProductConfirmQuantityView::layoutSubviews()
{
    pf::View::layoutSubviews();
    const QRectF inner = bounds().marginsRemoved(kQuantityInsets);
    const qreal stepperWidth = NumberSelectView::Width;
    m_numberSelectView->setFrame(QRectF(inner.right() - stepperWidth, inner.top(), stepperWidth, inner.height()));
    // What the stepper leaves free on its left; caption and chips are both measured against this
    // width.
    const QRectF space(inner.left(), inner.top(), inner.width() - stepperWidth, inner.height());

    QSizeF caption = PointRounding::up(m_textLabel->sizeThatFits(QSizeF()));
    caption.setWidth(qMin(caption.width(), space.width()));
    // An empty caption still counts as one line of its font, so the block keeps its height.
    if (caption.height() <= 0)
        caption.setHeight(PointRounding::up(QFontMetricsF(m_textLabel->font()).height()));
    caption.setHeight(caption.height() - kCaptionHeightTrim);

    const QSizeF chips = m_tagsView->sizeThatFits(QSizeF(space.width(), 0));
    const bool hasTags = !tags().isEmpty();
    // The gap and the chips count only when there are tags. A caption measured at 15 is trimmed to
    // 12; alone in a space 37 high it starts at (37 - 12) / 2 = 12.5, rounded to 13.
    const qreal block = caption.height() + (hasTags ? TagsGap + chips.height() : 0);
    const qreal top = space.top() + std::round((space.height() - block) / 2);
    m_textLabel->setFrame(QRectF(QPointF(space.left(), top), caption));
    // Aligned to the block's bottom, which puts the chips exactly TagsGap below the caption.
    // Without tags the frame has no meaning and the view is hidden.
    m_tagsView->setFrame(QRectF(space.left(), top + block - chips.height(), chips.width(), chips.height()));
    m_tagsView->setHidden(!hasTags);
}

void ProductConfirmQuantityView::numberSelectViewDidChange(NumberSelectView *)
{
    // Corrected before the delegate is told, so a delegate that reads quantity() sees the raised
    // value: with a minimum of 2, a change to 1 is reported as 2. The upper bound is not checked
    // here.
    if (quantity() < minQuantity())
        setQuantity(minQuantity());
    if (m_delegate)
        m_delegate->quantityViewValueDidChange(this);
}

void ProductConfirmQuantityView::numberSelectViewDidBeginEdit(NumberSelectView *)
{
    if (m_delegate)
        m_delegate->quantityViewDidBeginEdit(this);
}

// The proposed value is passed on as it comes, without the correction to the minimum that
// numberSelectViewDidChange makes, so the delegate may be given a value below it.
void ProductConfirmQuantityView::numberSelectViewWillChangeToValue(NumberSelectView *, qint64 value)
{
    if (m_delegate)
        m_delegate->quantityViewWillChangeToQuantity(this, value);
}
