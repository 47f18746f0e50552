/*
 * Fills the shared user-over-content container with one recommendation. The constructor hands the
 * base class its two parts; the setters reach them through the base accessors and then ask for a
 * new layout, since either text can change the space its part needs.
 */
#include "ViewControllers/Commerce/ProductRecommendedCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "UICategories/JurvanSeparator.h"
#include "UIUtils/Text/JurvanTextDescriptor.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"
#include "ViewControllers/Commerce/ProductRecommendedUserInfoCellView.h"
#include "ViewControllers/Shared/ProductParts/ContentInfoCellView.h"

namespace {

const QColor kReasonLeadColor(249, 135, 0);
constexpr qreal kFontSize = 12;

} // namespace

ProductRecommendedCellView::ProductRecommendedCellView(const QRectF &frame, QWidget *parent)
    : UserContentContainerCellView(new ProductRecommendedUserInfoCellView, new ContentInfoCellView, frame, parent)
{
    bottomSeparator()->setHidden(true);
    topSeparator()->setHidden(true);
}

void ProductRecommendedCellView::setRegionString(const QString &region)
{
    // The cast holds because the constructor gave the base class a part of exactly this type; the
    // two have to change together.
    static_cast<ProductRecommendedUserInfoCellView *>(userInfoCellView())->setRegionString(region);
    setNeedsLayout();
}

void ProductRecommendedCellView::setContent(const QString &content)
{
    // Only a null string clears the text. An empty string that is not null still shows the lead,
    // with nothing after it.
    if (content.isNull()) {
        contentInfoCellView()->setAttributedContent(AttributedText());
    } else {
        contentInfoCellView()->setAttributedContent(NSAttributedStringExtensions::attributedStringWithDescriptors(
            {JurvanTextDescriptor(QStringLiteral("推荐理由："), pf::Font::boldSystem(kFontSize), kReasonLeadColor),
             JurvanTextDescriptor(content, pf::Font::system(kFontSize), skinColor(SkinPalette::a))}));
    }
    setNeedsLayout();
}
