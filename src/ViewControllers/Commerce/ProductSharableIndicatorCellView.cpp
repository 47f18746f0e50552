/*
 * Puts a nested cell, which carries the text and the arrow, above the cell's own image view.
 * Layout pins the text line to the top and the picture to the bottom, and measuring adds up the
 * same two heights, so the parts meet when the cell gets the height it asked for. A tap recognizer
 * on the whole cell leads through handleTap() to the delegate.
 */
#include "ViewControllers/Commerce/ProductSharableIndicatorCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

namespace {

constexpr qreal kIndicatorInset = 8;
constexpr qreal kIndicatorFontSize = 12;

} // namespace

ProductSharableIndicatorCellView::ProductSharableIndicatorCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_indicator(new JurvanCellView(QRectF(), contentView()))
{
    // No insets out here, so the picture can run the full width; the text line brings its own 8
    // points on each side.
    setContentInsets(QMarginsF());
    setBetweenTextLabelsGap(0);
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);
    // The title is shown by the nested cell's label, so this cell's own two labels stay out of
    // sight.
    textLabel()->setHidden(true);
    detailTextLabel()->setHidden(true);
    accessoryButton()->setEnabled(false);

    m_indicator->setBackgroundColor(Qt::transparent);
    m_indicator->setContentInsets(
        QMarginsF(kIndicatorInset, kIndicatorInset, kIndicatorInset, kIndicatorInset));
    m_indicator->setAccessoryType(kAccessoryDisclosureIndicator);
    m_indicator->textLabel()->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
    m_indicator->textLabel()->setFont(pf::Font::system(kIndicatorFontSize));
    m_indicator->topSeparator()->setHidden(true);
    m_indicator->bottomSeparator()->setHidden(true);

    setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    // The action holds a bare pointer to this cell, so the recognizer must not outlive the cell it
    // is attached to.
    tap->addAction([this](pf::GestureRecognizer *) { handleTap(); });
    addGestureRecognizer(tap);
}

// The text goes to the nested cell, but its height moves this cell's measurements, so the layout
// is requested here.
void ProductSharableIndicatorCellView::setTitle(const QString &title)
{
    m_indicator->textLabel()->setText(title);
    setNeedsLayout();
}

QSizeF ProductSharableIndicatorCellView::imageViewSizeWithRatio(double ratio, double constrainedWidth)
{
    // The ratio is width over height and must be above 0: a width of 320 gives a height of 160 at
    // ratio 2 and 320 at the initial ratio 1.
    return QSizeF(constrainedWidth, constrainedWidth / ratio);
}

void ProductSharableIndicatorCellView::handleTap()
{
    // Without a delegate the tap is dropped.
    if (ProductSharableIndicatorCellViewDelegate *lineDelegate = m_delegate.get())
        lineDelegate->productSharableIndicatorCellViewDidClick(this);
}

void ProductSharableIndicatorCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    const QSizeF line = m_indicator->sizeThatFits(QSizeF(content.width(), 0));
    m_indicator->setFrame(QRectF(content.topLeft(), line));
    const QSizeF picture = imageViewSizeWithRatio(m_imageRatio, content.width());
    // Measured up from the bottom edge: a cell 196 high with a picture of 160 starts it at 36,
    // right under a line of 36. Extra height would open up between the two.
    imageView()->setFrame(QRectF(QPointF(content.left(), content.bottom() - picture.height()), picture));
}

QSizeF ProductSharableIndicatorCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    const QMarginsF insets = contentInsets();
    const qreal contentWidth = width - insets.left() - insets.right();
    // Asks for the same width as layoutSubviews() does, so text that wraps there is counted with
    // the same number of rows here.
    const qreal line = m_indicator->sizeThatFits(QSizeF(contentWidth, 0)).height();
    const qreal picture = imageViewSizeWithRatio(m_imageRatio, contentWidth).height();
    qreal height = line;
    // The gap counts only when both parts have a height. The constructor sets it to 0, and
    // layoutSubviews() adds none, so a nonzero gap shows up only through the bottom pinning.
    if (line > 0 && picture > 0)
        height += betweenTextLabelsGap();
    height += picture;
    // Insets are added to content only, so an empty cell collapses to height 0.
    if (height > 0)
        height += insets.top() + insets.bottom();
    return QSizeF(width, height);
}
