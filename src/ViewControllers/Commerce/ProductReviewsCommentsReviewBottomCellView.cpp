/*
 * Builds a footer row whose single line of text is pushed to the right edge of the content area. A
 * new count changes the text and asks for a layout, since the label's frame is worked out from the
 * text's own size.
 */
#include "ViewControllers/Commerce/ProductReviewsCommentsReviewBottomCellView.h"

#include "Platform/UI/Controls/Font.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsRules.h"

ProductReviewsCommentsReviewBottomCellView::ProductReviewsCommentsReviewBottomCellView(const QRectF &frame,
                                                                                       QWidget *parent)
    : JurvanCellView(frame, parent)
{
    // Only the top and bottom insets are replaced; the left and right ones stay as the base class
    // set them.
    QMarginsF insets = contentInsets();
    insets.setTop(kVerticalInset);
    insets.setBottom(kVerticalInset);
    setContentInsets(insets);
    bottomSeparator()->setHidden(true);
    setAccessoryType(kAccessoryDisclosureIndicator);
    textLabel()->setFont(pf::Font::system(kFontSize));
}

void ProductReviewsCommentsReviewBottomCellView::setCount(quint64 count)
{
    textLabel()->setText(ProductReviewsCommentsRules::reviewsFooterText(count));
    setNeedsLayout();
}

void ProductReviewsCommentsReviewBottomCellView::layoutSubviews()
{
    // The base layout goes first, because the label frame it may set is replaced below.
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    const QSizeF natural = PointRounding::up(textLabel()->sizeThatFits(QSizeF()));
    // A text 120 wide in a content area 200 wide starts 80 from its left edge; one 260 wide is cut
    // to 200.
    const qreal width = std::min(natural.width(), PointRounding::up(content.width()));
    textLabel()->setFrame(QRectF(content.right() - width,
                                 content.top() + PointRounding::nearest((content.height() - natural.height()) / 2),
                                 width, natural.height()));
}
