/*
 * Computes the size and the frames of a header with the avatar at the left, the lines beside it
 * and the description and buttons beneath. sizeFor and framesFor add up the same insets, gaps and
 * heights, so a change to one must be matched in the other or content will no longer fit the
 * header. Both are static and depend only on their arguments; sizeThatFits and layoutSubviews
 * supply the view's current content.
 */
#include "ViewControllers/UserHome/JurvanUserHomeRegionTableHeaderView.h"

#include "Platform/UI/Screen.h"

namespace {

constexpr qreal kRegionInsetTopBottom = 10;
constexpr qreal kRegionInsetLeft = 15;
constexpr qreal kRegionInsetRightWithAccessory = 31;
constexpr qreal kRegionInsetRight = 15;
constexpr qreal kRegionDescriptionLeft = 18;
constexpr qreal kRegionDescriptionTop = 8;
constexpr qreal kRegionButtonsSide = 42;

} // namespace

QMarginsF JurvanUserHomeRegionTableHeaderView::contentInsetFor(bool accessoryShown)
{
    // The accessory widens the right inset from 15 to 31, so content 320 wide shrinks from 290 to
    // 274.
    return QMarginsF(kRegionInsetLeft, kRegionInsetTopBottom, accessoryShown ? kRegionInsetRightWithAccessory : kRegionInsetRight,
                     kRegionInsetTopBottom);
}

QSizeF JurvanUserHomeRegionTableHeaderView::sizeFor(qreal screenWidth, const Content &content)
{
    // At width 320 with the accessory, the description is measured at 320 - 15 - 31 - 18 = 256,
    // the width framesFor passes too.
    const QMarginsF inset = contentInsetFor(content.accessoryShown);
    qreal height = inset.top() + kAvatarSide;
    // The lines stand beside the avatar and add no height. The description is measured at the width
    // the layout gives it, or a line that wraps only there would push the buttons out of the header.
    const qreal descriptionWidth = screenWidth - inset.left() - inset.right() - kRegionDescriptionLeft;
    if (const qreal description = content.description(descriptionWidth).height(); description > 0)
        height += kRegionDescriptionTop + description;
    if (content.hasButtons)
        height += kButtonsTop + kButtonSize.height();
    return QSizeF(screenWidth, height + inset.bottom());
}

JurvanUserHomeTableHeaderView::Frames JurvanUserHomeRegionTableHeaderView::framesFor(const QSizeF &bounds, const Content &content)
{
    const QMarginsF inset = contentInsetFor(content.accessoryShown);
    Frames frames;
    // The avatar, cells, text and buttons are placed relative to this rectangle's corner, while
    // the accessory is placed in the header's own coordinates and so adds the top inset.
    frames.content = QRectF(QPointF(), bounds).marginsRemoved(inset);
    const qreal width = frames.content.width();
    frames.avatar = QRectF(0, 0, kAvatarSide, kAvatarSide);
    if (content.accessoryShown)
        frames.accessory = accessoryFrameFor(bounds, inset.top() + kAvatarSide / 2);
    const QSizeF cells = content.cells(width - kLinesLeft);
    // Centres the lines on the avatar's height. Without lines the frame gets zero height instead
    // of an offset halfway down.
    frames.cells = cells.height() > 0 ? QRectF(QPointF(kLinesLeft, (kAvatarSide - cells.height()) / 2), cells)
                                      : QRectF(QPointF(), QSizeF(cells.width(), 0));
    // Tracks the lower edge of what is above the buttons: the avatar, or the description if there
    // is one.
    qreal y = kAvatarSide;
    if (const QSizeF description = content.description(width - kRegionDescriptionLeft); description.height() > 0) {
        frames.text = QRectF(QPointF(kRegionDescriptionLeft, kAvatarSide + kRegionDescriptionTop), description);
        y = frames.text.bottom();
    }
    if (content.hasButtons) {
        // Centred over the whole header, which the accessory's inset would otherwise shift.
        const qreal buttonsWidth = width - 2 * kRegionButtonsSide;
        // The left inset is taken off because the frame is relative to the content. At width 320
        // with the accessory, the buttons are 274 - 84 = 190 wide and start at 65 - 15 = 50, which
        // leaves 65 on both sides of the header.
        frames.buttons = QRectF((bounds.width() - buttonsWidth) / 2 - inset.left(), y + kButtonsTop, buttonsWidth,
                                kButtonSize.height());
    }
    return frames;
}

JurvanUserHomeRegionTableHeaderView::JurvanUserHomeRegionTableHeaderView(QWidget *parent)
    : JurvanUserHomeTableHeaderView(parent)
{
    cellsView()->setCellsAlignment(JurvanUserHomeTableHeaderViewCellsView::Alignment::Left);
    textLabel()->setTextAlignment(pf::TextAlignment::Left);
}

QMarginsF JurvanUserHomeRegionTableHeaderView::contentInset() const
{
    return contentInsetFor(accessoryType() == 1);
}

QSizeF JurvanUserHomeRegionTableHeaderView::sizeThatFits(const QSizeF &) const
{
    // Without a user the header collapses to nothing.
    if (!user())
        return QSizeF(0, 0);
    // The offered size is ignored; the width is that of the application frame.
    return sizeFor(pf::Screen::main().applicationFrame().width(), content());
}

void JurvanUserHomeRegionTableHeaderView::layoutSubviews()
{
    // Uses the actual bounds, so the frames agree with sizeThatFits as long as the header gets the
    // width measured there.
    applyFrames(framesFor(bounds().size(), content()));
}
