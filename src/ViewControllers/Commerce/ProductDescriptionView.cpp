/*
 * Fills a cell that already has two text labels: the constructor fixes the insets, the gap and the
 * fonts, and the setters put in the name and the description. Each setter then asks for a new
 * layout, because a different text can wrap to a different height.
 */
#include "ViewControllers/Commerce/ProductDescriptionView.h"

#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/ParagraphStyle.h"

namespace {

// (left, top, right, bottom)
const QMarginsF kDescriptionInsets(10, 8, 10, 8);
constexpr qreal kLabelGap = 1 + 4;
constexpr qreal kDescriptionLineSpacing = 4;

} // namespace

ProductDescriptionView::ProductDescriptionView(const QRectF &frame, QWidget *parent) : JurvanCellView(frame, parent)
{
    setContentInsets(kDescriptionInsets);
    setBetweenTextLabelsGap(kLabelGap);
    textLabel()->setFont(pf::Font::boldSystem(13));
    // This font has to be in place before setDesc runs, since setDesc builds its text from the
    // attributes the label has at that moment.
    detailTextLabel()->setFont(pf::Font::system(12));
}

void ProductDescriptionView::setName(const QString &name)
{
    textLabel()->setText(name);
    setNeedsLayout();
}

void ProductDescriptionView::setDesc(const QString &desc)
{
    // The label's font and colour, with the wider line spacing over the whole text.
    detailTextLabel()->setTextAfterInheritingLabelAttributesAndConfiguringWithBlock(
        desc.isNull() ? QString(QLatin1String("")) : desc, [](AttributedText text) {
            ParagraphStyle style;
            style.lineSpacing = kDescriptionLineSpacing;
            text.addAttribute(AttributedText::ParagraphStyleAttribute, QVariant::fromValue(style), 0, text.length());
            return text;
        });
    setNeedsLayout();
}
