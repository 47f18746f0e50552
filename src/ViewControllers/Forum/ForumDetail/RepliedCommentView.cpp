/*
 * Builds a quote from two plain colour views and two labels, and uses one pair of measures,
 * titleFit and textFit, both for the height it reports and for the frames it sets. showQuoteOf
 * makes, reuses or hides a quote through the caller's own pointer. useShopStyle has to come after
 * it, because both set the title and the last call wins. New texts only mark the layout as stale;
 * the frames follow in layoutSubviews.
 */
#include "ViewControllers/Forum/ForumDetail/RepliedCommentView.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/HexColor.h"
#include "Platform/UI/Screen.h"
#include "UICategories/UIFontItalicFont.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"

#include <cmath>
#include <limits>

namespace {

constexpr qreal kBarWidth = 3;
constexpr qreal kTextLeft = 13;
// Room the text leaves: its left inset and 10 at the right.
constexpr qreal kTextInsets = 23;
constexpr qreal kTitleTop = 10;
// Only the height offered when the title is measured; its frame takes the measured height.
constexpr qreal kTitleHeight = 18;
constexpr qreal kTextGap = 10;
constexpr qreal kBottom = 10;
constexpr int kTextLines = 3;
// The quote sits 93 points in from the screen's edges in a floor.
constexpr qreal kRepliedScreenInset = 93;
constexpr quint32 kBarColor = 0xbcbcbc;
constexpr quint32 kBackgroundColor = 0xefeff4;
constexpr quint32 kRepliedTextColor = 0x808080;

} // namespace

// The order of the members sets the stacking: sibling widgets made later lie on top, so the labels
// stay above the background. The text label starts at the screen's width less 93, such as 282 on a
// screen 375 wide, until layoutSubviews gives it a frame.
RepliedCommentView::RepliedCommentView(QWidget *parent)
    : pf::View(parent),
      m_lineView(new pf::View(this)),
      m_backgroundView(new pf::View(this)),
      m_titleView(new pf::Label(this)),
      m_contentView(new RLBEmojiLabel(
          QRectF(0, 0, pf::Screen::main().applicationFrame().width() - kRepliedScreenInset, 0), this))
{
    m_lineView->setBackgroundColor(pf::HexColor::fromRgb(kBarColor));
    m_backgroundView->setBackgroundColor(pf::HexColor::fromRgb(kBackgroundColor));

    m_titleView->setFont(UIFontItalicFont::italic(pf::Font::boldSystem(13)));
    m_titleView->setTextColor(pf::HexColor::fromRgb(kRepliedTextColor));
    m_titleView->setNumberOfLines(1);
    m_titleView->setLineBreakMode(pf::LineBreakMode::TruncateMiddle);
    m_titleView->setBackgroundColor(Qt::transparent);

    m_contentView->setFont(UIFontItalicFont::italic(pf::Font::system(12)));
    m_contentView->setTextColor(pf::HexColor::fromRgb(kRepliedTextColor));
    m_contentView->setNumberOfLines(kTextLines);
    m_contentView->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_contentView->setLineSpacing(2);
    m_contentView->setEmojiGap(2);
    m_contentView->setEmojiWidth(15);
    m_contentView->setEmojiHeight(15);
    m_contentView->setEmoticons({QStringLiteral("0")});
    m_contentView->setBackgroundColor(Qt::transparent);
}

void RepliedCommentView::setReferencedUserName(const QString &userName, const QString &commentText)
{
    setTitleAndText(ReplyTitleFormat.arg(userName), commentText);
}

void RepliedCommentView::setReferencedCommentUserName(const QString &userName, const QString &commentText)
{
    setTitleAndText(CommentTitleFormat.arg(userName), commentText);
}

void RepliedCommentView::setTitleAndText(const QString &title, const QString &text)
{
    m_titleView->setText(title);
    m_contentView->setText(text);
    // Both label frames are computed from the texts, so the old ones no longer fit.
    setNeedsLayout();
}

void RepliedCommentView::showQuoteOf(const JurvanAudioComment &comment, RepliedCommentView *&view, pf::View *parent)
{
    if (comment.commentToUserName.isEmpty()) {
        // A null pointer stays null here, so no view is made until a comment has something to
        // quote.
        if (view)
            view->setHidden(true);
        return;
    }
    if (!view)
        view = new RepliedCommentView(parent);
    // A reused quote may have been hidden for the comment before.
    view->setHidden(false);
    view->setReferencedUserName(comment.commentToUserName, comment.commentToCommentText);
}

void RepliedCommentView::useShopStyle(const JurvanAudioComment &comment, RepliedCommentView *view)
{
    if (!view)
        return;
    view->setReferencedCommentUserName(comment.commentToUserName, comment.commentToCommentText);
    view->backgroundView()->setBackgroundColor(skinColor(SkinPalette::l));
}

QSizeF RepliedCommentView::titleFit(qreal width) const
{
    return m_titleView->sizeThatFits(QSizeF(width - kTextInsets, kTitleHeight));
}

QSizeF RepliedCommentView::textFit(qreal width) const
{
    // The height is unbounded because the label's own limit of three lines does the cutting, not
    // the room offered.
    return m_contentView->sizeThatFits(QSizeF(width - kTextInsets, std::numeric_limits<qreal>::max()));
}

QSizeF RepliedCommentView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width();
    // Each height is rounded up by itself, as in layoutSubviews, so that the sum matches the
    // frames. A title 15.2 high and a text 30.5 high give 16 + 10 + 31 + 10 + 10 = 77.
    return {width, std::ceil(titleFit(width).height()) + kTextGap + std::ceil(textFit(width).height()) + kTitleTop +
                       kBottom};
}

void RepliedCommentView::layoutSubviews()
{
    const qreal width = bounds().width();
    m_lineView->setFrame(QRectF(0, 0, kBarWidth, bounds().height()));
    m_backgroundView->setFrame(QRectF(kBarWidth, 0, width - kBarWidth, bounds().height()));
    const QSizeF title = titleFit(width);
    // The title is as wide as it measures, up to the width less 23: in a quote 260 wide, a title
    // measured at 300 would get 237.
    m_titleView->setFrame(QRectF(kTextLeft, kTitleTop, std::min(std::ceil(title.width()), width - kTextInsets),
                                 std::ceil(title.height())));
    const QSizeF text = textFit(width);
    // Hangs from the title's bottom edge, so the title's frame must be set first: a title 16 high
    // puts the text at 10 + 16 + 10 = 36.
    m_contentView->setFrame(QRectF(kTextLeft, m_titleView->frame().bottom() + kTextGap, std::ceil(text.width()),
                                   std::ceil(text.height())));
}
