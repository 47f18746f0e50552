/*
 * Builds and lays out a card of two touching boxes: the upper one holds the author row, the text,
 * the picture grid and a bar of four buttons, the lower one the comments. A subclass fills the
 * views and overrides the tap handlers, which the buttons reach through tapButton.
 * heightForTextPreviewView adds up the same parts that layoutSubviews places, using the same
 * constants, so a change to one has to be made in the other. The lower box is measured first in a
 * layout, and the upper one gets the height that remains.
 */
#include "ViewControllers/Forum/Secondhand/JurvanForumStyleTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Forum/Secondhand/BorderView.h"
#include "ViewControllers/Forum/Secondhand/JurvanCommentsPreviewView.h"
#include "ViewControllers/Forum/Secondhand/JurvanGridImagesView.h"
#include "ViewControllers/Forum/Secondhand/JurvanTextPreviewView.h"
#include "ViewControllers/Forum/Secondhand/JurvanUserBriefsTitleView.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

#include <array>
#include <limits>

namespace {

struct ButtonLook
{
    const char *image;
    const char *title;
};

// The position in this table is the button's index everywhere else: in tapButton's cases, in
// showState's icons and in the order the buttons are created.
constexpr std::array<ButtonLook, JurvanForumStyleTableViewCell::kButtonCount> kButtonLooks{{
    {"post_cell_like_button.png", "喜欢"},
    {"post_cell_comment_button.png", "评论"},
    {"post_cell_share_button.png", "分享"},
    {"image_more_post.png", "更多"},
}};

// Like off, like on, comment off, comment on.
constexpr std::array<const char *, 4> kStateImageNames{"post_cell_like_button.png", "post_cell_like_button_p",
                                                       "post_cell_comment_button.png", "post_cell_comment_button_p.png"};

// Offered as the height when measuring text, so that the available height never limits the result.
constexpr qreal kUnbounded = std::numeric_limits<qreal>::max();

bool isButtonIndex(int index)
{
    return index >= 0 && index < JurvanForumStyleTableViewCell::kButtonCount;
}

// Shared by measuring and layout so that both round alike. The call also fills and places the
// comment rows, which the comments view needs before its own layout. A width that is not above 0
// after taking off the sides is measured as the screen's width.
qreal commentsHeight(JurvanCommentsPreviewView *comments, qreal width)
{
    return FeedGeometry::ceilPoint(comments->fitToWidth(width - 2 * JurvanForumStyleTableViewCell::kCommentsSide).height());
}

} // namespace

JurvanForumStyleTableViewCell::JurvanForumStyleTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    // The base setter is used because this class's own one writes to the child views, which do not
    // exist yet. The white set here is what backgroundColor() hands down to them below.
    pf::View::setBackgroundColor(Qt::white);

    m_topContainer = new BorderView(QRectF(), contentView());
    m_topContainer->setBackgroundColor(backgroundColor());
    m_userTitleView = new JurvanUserBriefsTitleView(QRectF(), m_topContainer);
    m_textPreviewView = new JurvanTextPreviewView(QRectF(), m_topContainer);
    m_gridImagesView = new JurvanGridImagesView(QRectF(), m_topContainer);
    m_gridImagesView->setDelegate(this);
    m_buttonsContainer = new pf::View(m_topContainer);
    m_buttonsContainer->setBackgroundColor(skinColor(SkinPalette::k));
    initButtons();
    m_userTitleView->setBackgroundColor(m_topContainer->backgroundColor());
    m_textPreviewView->setBackgroundColor(m_topContainer->backgroundColor());
    m_gridImagesView->setBackgroundColor(m_topContainer->backgroundColor());

    m_bottomContainer = new BorderView(QRectF(), contentView());
    m_bottomContainer->setBackgroundColor(backgroundColor());
    // QMarginsF takes left, top, right, bottom, so the 0 is the top edge, where this box meets the
    // upper one.
    m_bottomContainer->setBorderStyle(QMarginsF(1, 0, 1, 1));
    m_commentsView = new JurvanCommentsPreviewView(QRectF(), m_bottomContainer);
    m_commentsView->setBackgroundColor(m_bottomContainer->backgroundColor());
}

QString JurvanForumStyleTableViewCell::stringByTrimmingWithString(const QString &text)
{
    // Text of nothing but whitespace comes back as a null string, the same as no text at all; "  a
    // " becomes "a".
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QString() : trimmed;
}

pf::Image JurvanForumStyleTableViewCell::imageForButtonIndex(int index)
{
    if (!isButtonIndex(index))
        return pf::Image();
    return UIImageThemes::imageWithCurrentThemeNamed(QString::fromUtf8(kButtonLooks.at(std::size_t(index)).image));
}

QString JurvanForumStyleTableViewCell::titleForButtonIndex(int index)
{
    if (!isButtonIndex(index))
        return QString();
    return QString::fromUtf8(kButtonLooks.at(std::size_t(index)).title);
}

QString JurvanForumStyleTableViewCell::countTitle(quint64 count, const QString &word)
{
    // Counts from 1 to 999 are shown as numbers; 0 and anything from 1000 up fall back to the
    // word, so 999 gives "999" and 1000 gives "喜欢" on the like button.
    return count >= 1 && count <= 999 ? QString::number(count) : word;
}

void JurvanForumStyleTableViewCell::initButtons()
{
    // The like and comment states' icons, read once per cell rather than on every record.
    for (std::size_t i = 0; i < kStateImageNames.size(); ++i)
        m_stateImages.at(i) = UIImageThemes::imageWithCurrentThemeNamed(QString::fromUtf8(kStateImageNames.at(i)));
    for (int i = 0; i < kButtonCount; ++i) {
        // Buttons are created in index order and are the container's only subviews, which is what
        // lets buttonAtIndex find them by position.
        auto *button = new pf::Button(m_buttonsContainer);
        button->setBackgroundColor(skinColor(SkinPalette::m));
        button->setTag(i);
        button->titleLabel()->setFont(pf::Font::system(13));
        button->titleLabel()->setTextAlignment(pf::TextAlignment::Left);
        button->setTitle(titleForButtonIndex(i));
        button->setTitleColor(skinColor(SkinPalette::b));
        button->setImage(imageForButtonIndex(i));
        button->setTitleEdgeInsets(QMarginsF(20, 0, 0, 0));
        // The index is captured by value, and the handler is looked up through virtual calls at
        // the time of the tap, so a subclass's overrides are used although the connection is made
        // in the base constructor.
        button->addTarget(this, pf::Control::TouchUpInside, [this, i](pf::Control *sender) { tapButton(i, sender); });
    }
}

pf::Button *JurvanForumStyleTableViewCell::buttonAtIndex(int index) const
{
    // Adding another view to the container ahead of the buttons would shift these positions. An
    // index out of range, or a subview that is not a button, gives null.
    const QList<pf::View *> buttons = m_buttonsContainer->subviews();
    return isButtonIndex(index) && index < buttons.size() ? qobject_cast<pf::Button *>(buttons.at(index)) : nullptr;
}

void JurvanForumStyleTableViewCell::tapButton(int index, pf::Control *sender)
{
    switch (index) {
    case 0: likeButtonTapped(sender); break;
    case 1: commentButtonTapped(sender); break;
    case 2: shareButtonTapped(sender); break;
    // Index 3, the last button, lands here.
    default: moreButtonTapped(sender); break;
    }
}

// The handlers do nothing by default, so a subclass overrides only the taps it cares about.
void JurvanForumStyleTableViewCell::likeButtonTapped(pf::Control *) {}
void JurvanForumStyleTableViewCell::commentButtonTapped(pf::Control *) {}
void JurvanForumStyleTableViewCell::shareButtonTapped(pf::Control *) {}
void JurvanForumStyleTableViewCell::moreButtonTapped(pf::Control *) {}

// A reused row mostly shows the state it showed: the button changes only where the state does.
void JurvanForumStyleTableViewCell::showState(int index, bool on, quint64 count, const QColor &onColor)
{
    // Meant for indices 0 and 1 only: the icon table has two entries for each of these and none
    // for the share and more buttons. The button is used without a null check.
    pf::Button *button = buttonAtIndex(index);
    const QColor colour = on ? onColor : skinColor(SkinPalette::b);
    if (button->titleColor(pf::Control::Normal) != colour)
        button->setTitleColor(colour);
    StateLook &shown = m_shownStates.at(std::size_t(index));
    // Until a state has been recorded the icon is set whatever the state is; after that only a
    // switch between on and off sets it.
    if (!shown.known || shown.on != on) {
        // Off and on icons lie side by side for each button: a commented article gives 2 * 1 + 1 =
        // 3, the last entry.
        button->setImage(m_stateImages.at(std::size_t(2 * index + (on ? 1 : 0))));
        shown = StateLook{true, on};
    }
    const QString title = countTitle(count, titleForButtonIndex(index));
    if (button->title(pf::Control::Normal) != title)
        button->setTitle(title);
}

void JurvanForumStyleTableViewCell::setLiked(bool liked, quint64 count)
{
    showState(0, liked, count, LikedColor);
}

void JurvanForumStyleTableViewCell::setCommented(bool commented, quint64 count)
{
    showState(1, commented, count, CommentedColor);
}

void JurvanForumStyleTableViewCell::setContentInset(const QMarginsF &inset)
{
    // Affects the layout only. The row's height is computed from an inset passed separately, so
    // the two must be given the same value.
    m_contentInset = inset;
    setNeedsLayout();
}

qreal JurvanForumStyleTableViewCell::heightForTextPreviewView(JurvanTextPreviewView *textPreviewView,
                                                              JurvanGridImagesView *gridImagesView,
                                                              JurvanCommentsPreviewView *commentsPreviewView,
                                                              qreal width, const QMarginsF &contentInset)
{
    const qreal sides = contentInset.left() + contentInset.right();
    // The width offered equals innerWidth in layoutSubviews, so the text wraps the same way when
    // measured and when shown.
    const qreal text = FeedGeometry::ceilPoint(
        textPreviewView->sizeThatFits(QSizeF(width - 2 * kCardSide - sides, kUnbounded)).height());
    // The gap above the text counts only when there is text; without it the part is 0.
    const qreal textPart = text > 0 ? text + kTextTop : text;
    const qreal grid = gridImagesView->sizeThatFits(QSizeF()).height();
    qreal gridPart = grid;
    // The grid brings a gap only when it has pictures, and which gap depends on whether text or
    // the author row stands above it, as with gridTop in layoutSubviews.
    if (grid > 0)
        gridPart += textPart > 0 ? kGridAfterText : kGridAfterAuthor;
    return contentInset.top() + contentInset.bottom() + kAuthorRowHeight + textPart + gridPart + kButtonsHeight
        + kRowBottom + commentsHeight(commentsPreviewView, width);
}

void JurvanForumStyleTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const qreal w = contentView()->bounds().width();
    const qreal h = contentView()->bounds().height();
    const QMarginsF &inset = m_contentInset;

    // Comes first because both boxes' frames depend on it, and because it fills the comment rows
    // for the current width.
    const qreal comments = commentsHeight(m_commentsView, w);
    // The box is pinned to the row's bottom: with h = 400 and comments = 100 it starts at 300 -
    // kRowBottom, exactly where the upper box ends. Without comments its height is 0.
    FeedGeometry::setFrame(m_bottomContainer, QRectF(kCommentsSide, h - comments - kRowBottom,
                                                     w - 2 * kCommentsSide, comments));
    FeedGeometry::setFrame(m_commentsView, m_bottomContainer->bounds());

    FeedGeometry::setFrame(m_topContainer, QRectF(kCardSide, 0, w - 2 * kCardSide, h - kRowBottom - comments));
    const qreal cardWidth = m_topContainer->frame().width();
    const qreal cardHeight = m_topContainer->frame().height();
    const qreal innerWidth = cardWidth - inset.left() - inset.right();
    FeedGeometry::setFrame(m_userTitleView, QRectF(inset.left(), inset.top(), innerWidth, kAuthorRowHeight));

    const qreal text = FeedGeometry::ceilPoint(m_textPreviewView->sizeThatFits(QSizeF(innerWidth, kUnbounded)).height());
    FeedGeometry::setFrame(m_textPreviewView,
                           QRectF(inset.left(), inset.top() + kAuthorRowHeight + kTextTop, innerWidth, text));
    // The measurement above is the one the text's layout uses, also when its frame stays.
    m_textPreviewView->setNeedsLayout();

    // Without text the empty text view is passed over and the grid moves up under the author row.
    // QRectF's bottom is top plus height, so no correction by one is needed.
    const qreal gridTop = text > 0 ? m_textPreviewView->frame().bottom() + kGridAfterText
                                   : m_userTitleView->frame().bottom() + kGridAfterAuthor;
    FeedGeometry::setFrame(m_gridImagesView,
                           QRectF(QPointF(inset.left(), gridTop), m_gridImagesView->sizeThatFits(QSizeF())));

    // The bar is anchored to the bottom of the upper box, not to the grid. The buttons depend only
    // on the bar's size, so they are placed again only when its frame changes.
    const QRectF bar(0, cardHeight - kButtonsHeight, cardWidth, kButtonsHeight);
    if (m_buttonsContainer->frame() != bar) {
        m_buttonsContainer->setFrame(bar);
        layoutButtons();
    }
}

void JurvanForumStyleTableViewCell::layoutButtons()
{
    const qreal cardWidth = m_buttonsContainer->frame().width();
    // The 2.5 is five gaps of 0.5, one before each of the four buttons and one after the last,
    // through which the container's colour shows as thin lines. A card 302.5 wide gives buttons of
    // 75 at 0.5, 76, 151.5 and 227, the last ending at 302. Another number of buttons needs
    // another sum here.
    const qreal buttonWidth = (cardWidth - 2.5) / kButtonCount;
    for (int i = 0; i < kButtonCount; ++i)
        buttonAtIndex(i)->setFrame(QRectF(0.5 + i * (buttonWidth + 0.5), 0.5, buttonWidth, kButtonsHeight - 1));
}

void JurvanForumStyleTableViewCell::setBackgroundColor(const QColor &color)
{
    // The given colour reaches only the cell itself; both boxes and their contents stay white, so
    // it is seen just around them.
    pf::View::setBackgroundColor(color);
    m_topContainer->setBackgroundColor(Qt::white);
    m_userTitleView->setBackgroundColor(Qt::white);
    m_textPreviewView->setBackgroundColor(Qt::white);
    m_gridImagesView->setBackgroundColor(Qt::white);
    m_bottomContainer->setBackgroundColor(Qt::white);
    m_commentsView->setBackgroundColor(Qt::white);
}
