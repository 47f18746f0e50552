/*
 * Stacks a square code picture and two optional labels in one centred column, and measures the
 * height that column needs. Layout and measuring both size the labels through labelSizeWithin and
 * add the same gaps, so a change to one must be matched in the other. Otherwise the rows would be
 * cut off or leave spare room.
 */
#include "ViewControllers/Payment/QRCodeCellView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>

namespace {

// A label's wrapped size at the width, capped at it; empty for an empty label.
QSizeF labelSizeWithin(const RLBAttributedLabel *label, qreal width)
{
    // Callers take the empty size as the sign to leave out both the label and its gap.
    if (label->text().isEmpty())
        return QSizeF();
    const QSizeF fitting = PointRounding::up(label->sizeThatFits(QSizeF(width, 0)));
    return QSizeF(std::min(fitting.width(), width), fitting.height());
}

QRectF centredBelow(qreal top, const QSizeF &size, const QRectF &content)
{
    // Only the left edge is rounded, the size being kept as given. At a cell width of 320 the
    // content is 294 wide from x = 13, so the picture starts at 13 + (294 - 108) / 2 = 106.
    return QRectF(content.x() + PointRounding::nearest((content.width() - size.width()) / 2), top, size.width(),
                  size.height());
}

} // namespace

QRCodeCellView::QRCodeCellView(const QRectF &frame, QWidget *parent) : JurvanCellView(frame, parent)
{
    setContentInsets(QMarginsF(13, 20, 13, 18));
    setBetweenTextLabelsGap(kLabelGap);
    textLabel()->setTextColor(skinColor(SkinPalette::a));
    textLabel()->setFont(pf::Font::system(15));
    textLabel()->setNumberOfLines(0);
    textLabel()->setTextAlignment(pf::TextAlignment::Center);
    detailTextLabel()->setTextColor(skinColor(SkinPalette::b));
    detailTextLabel()->setFont(pf::Font::system(12));
    detailTextLabel()->setNumberOfLines(0);
    detailTextLabel()->setTextAlignment(pf::TextAlignment::Center);
    imageView()->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    setImage(JurvanImageSource());
}

void QRCodeCellView::setImage(const JurvanImageSource &image)
{
    pf::ImageView *view = imageView();
    std::visit(
        [view](const auto &source) {
            using Source = std::decay_t<decltype(source)>;
            // The branch is chosen at compile time for each alternative of the variant, so the
            // call below it is not compiled for the empty one.
            if constexpr (std::is_same_v<Source, std::monostate>)
                view->setImage(UIImageViewExtensions::defaultPlaceholder());
            else
                UIImageViewExtensions::setImage(view, source, kImageSide, kImageSide);
        },
        image);
}

void QRCodeCellView::getImageViewFrame(QRectF *imageFrame, QRectF *textFrame, QRectF *detailFrame,
                                       const QRectF &contentRect) const
{
    *imageFrame = centredBelow(contentRect.top(), QSizeF(kImageSide, kImageSide), contentRect);
    // The running top edge for the next label. With the content starting at 20 the picture ends at
    // 128 and the first label starts at 133.
    qreal top = imageFrame->bottom() + betweenTextLabelsGap();
    const QSizeF text = labelSizeWithin(textLabel(), contentRect.width());
    *textFrame = text.isEmpty() ? QRectF() : centredBelow(top, text, contentRect);
    // An empty first label does not move the edge, so the second label takes its place directly
    // under the picture.
    if (!text.isEmpty())
        top = textFrame->bottom() + betweenTextLabelsGap();
    const QSizeF detail = labelSizeWithin(detailTextLabel(), contentRect.width());
    *detailFrame = detail.isEmpty() ? QRectF() : centredBelow(top, detail, contentRect);
}

QSizeF QRCodeCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    const QMarginsF insets = contentInsets();
    const qreal available = width - insets.left() - insets.right();
    // Insets and picture make 20 + 108 + 18 = 146. Labels 18 and 15 high add 23 and 20, giving
    // 189, which is where layout ends too: the second label's bottom at 171 plus the lower inset
    // of 18.
    qreal height = insets.top() + kImageSide + insets.bottom();
    for (const RLBAttributedLabel *label : {textLabel(), detailTextLabel()}) {
        const QSizeF fitting = labelSizeWithin(label, available);
        if (!fitting.isEmpty())
            height += fitting.height() + betweenTextLabelsGap();
    }
    return QSizeF(width, height);
}
