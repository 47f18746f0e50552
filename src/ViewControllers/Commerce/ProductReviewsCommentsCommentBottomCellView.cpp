/*
 * Builds a row of two buttons, each about half the width, with a thin line between them, and
 * reports their taps to a delegate. The check button's image is moved behind its title by edge
 * insets computed once, in the constructor, from the title and image widths. A later change of
 * that title, font or image therefore needs placeCheckImageAfterTitle to run again.
 */
#include "ViewControllers/Commerce/ProductReviewsCommentsCommentBottomCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UIUtils/Drawing/PointRounding.h"

namespace {

constexpr qreal kComposeGap = 4;
constexpr qreal kCheckTitleRightInset = 25;
constexpr qreal kCheckImageGap = 4;

} // namespace

ProductReviewsCommentsCommentBottomCellView::ProductReviewsCommentsCommentBottomCellView(const QRectF &frame,
                                                                                         QWidget *parent)
    : JurvanCellView(frame, parent),
      m_composeButton(newButton(ComposeTitle, ComposeImageName)),
      m_checkButton(newButton(CheckTitle, DisclosureImageName)),
      m_delimiter(new pf::View(QRectF(), contentView()))
{
    setContentInsets(QMarginsF(0, kVerticalInset, 0, kVerticalInset));
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);
    m_delimiter->setBackgroundColor(DelimiterColor);

    // Each inset moves its part by half its value, the image 2 to the left and the title 2 to the
    // right, which together opens the gap of 4.
    m_composeButton->setImageEdgeInsets(QMarginsF(0, 0, kComposeGap, 0));
    m_composeButton->setTitleEdgeInsets(QMarginsF(kComposeGap, 0, 0, 0));
    placeCheckImageAfterTitle();

    // The delegate is looked up at the tap, not here, so it can be set or changed after
    // construction; without one the tap does nothing.
    m_composeButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (auto *delegate = m_delegate.get())
            delegate->cellViewDidClickComposeButton(this);
    });
    m_checkButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (auto *delegate = m_delegate.get())
            delegate->cellViewDidClickCheckButton(this);
    });
}

// A centred button moves a part by half the difference of its side insets: the title goes left
// by half its right inset, and the mark, normally before it, goes past its end.
void ProductReviewsCommentsCommentBottomCellView::placeCheckImageAfterTitle()
{
    const qreal titleWidth = PointRounding::up(m_checkButton->titleLabel()->sizeThatFits(QSizeF()).width());
    const qreal imageWidth = m_checkButton->image(pf::Control::Normal).size().width();
    const qreal titleShift = -kCheckTitleRightInset / 2;
    m_checkButton->setTitleEdgeInsets(QMarginsF(0, 0, kCheckTitleRightInset, 0));
    // With an image 8 wide and a title 72 wide, the title moves from 8 to -4.5 and ends at 67.5.
    // The image then belongs at 71.5, and since insets count by half, its left inset is 2 * (8 -
    // 12.5 + 72 + 4) = 143.
    m_checkButton->setImageEdgeInsets(QMarginsF(2 * (imageWidth + titleShift + titleWidth + kCheckImageGap), 0, 0, 0));
}

pf::Button *ProductReviewsCommentsCommentBottomCellView::newButton(const QString &title, const QString &imageName)
{
    // Called from the initializer list, which works because the base class, and with it the
    // content view, is constructed before the members.
    auto *button = new pf::Button(QRectF(), contentView());
    button->setTitle(title);
    button->setTitleColor(skinColor(SkinPalette::a));
    button->titleLabel()->setFont(pf::Font::system(kFontSize));
    button->setImage(UIImageThemes::imageWithCurrentThemeNamed(imageName));
    return button;
}

QSizeF ProductReviewsCommentsCommentBottomCellView::sizeThatFits(const QSizeF &size) const
{
    // The taller button sets the height: 15 and 14 give 15 + 13 + 13 = 41.
    const qreal buttons = std::max(m_composeButton->sizeThatFits(QSizeF()).height(),
                                   m_checkButton->sizeThatFits(QSizeF()).height());
    return QSizeF(fittingWidth(size.width()),
                  PointRounding::up(buttons) + contentInsets().top() + contentInsets().bottom());
}

void ProductReviewsCommentsCommentBottomCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    // The buttons and the line are children of the content view, so their frames start at 0 and
    // the insets are not added again.
    const QRectF content = contentView()->bounds();
    const qreal half = PointRounding::nearest(content.width() / 2);
    m_composeButton->setFrame(QRectF(0, 0, half, content.height()));
    // Takes what the rounded half leaves, so the two buttons fill the width without a gap or an
    // overlap.
    m_checkButton->setFrame(QRectF(half, 0, content.width() - half, content.height()));
    // Lies over the check button's left edge; it is created after the buttons and so is drawn
    // above them.
    m_delimiter->setFrame(QRectF(half, 0, kDelimiterWidth, content.height()));
}
