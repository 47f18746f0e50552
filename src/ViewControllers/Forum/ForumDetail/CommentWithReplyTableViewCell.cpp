/*
 * Draws the frame common to comment rows: avatar, name, level, author badge, floor number, time,
 * place and reply button. The middle is left to subclasses, which fill it in setCommentContent,
 * measure it in bodyHeight and place it in layoutBody. Setting a new comment fills the labels and
 * asks for layout; sizeThatFits and layoutSubviews then work out the row separately from shared
 * helpers and constants, so spacing changes must reach both. Avatar taps and long presses go to
 * the delegate, the reply button to the notification centre.
 */
#include "ViewControllers/Forum/ForumDetail/CommentWithReplyTableViewCell.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/HexColor.h"
#include "Platform/UI/LongPressGestureRecognizer.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Comments/CommentAvatar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr qreal kAvatarMargin = 10;
constexpr qreal kAvatarSide = 35;
constexpr qreal kReplyNameTop = 15;
constexpr qreal kNameHeight = 20;
// Name, level and badge together stay within this width.
constexpr qreal kNameRoom = 210;
constexpr qreal kGap = 5;
constexpr qreal kBadgePadding = 4;
constexpr qreal kRightMargin = 15;
// The place gets the row less its left edge (55), the right margin and the time with 15 around it.
constexpr qreal kAddressInsets = 85;
constexpr qreal kBodyGap = 10;
constexpr qreal kBottomGap = 10;
constexpr QSizeF kReplyButtonSize(40, 20);
constexpr qreal kReplyButtonRight = 55;
// Body, button and the gaps around them.
constexpr qreal kUnderBody = kBodyGap + kReplyButtonSize.height() + kBottomGap;
// The header's share of a bodiless row: the gap above the button and the button.
constexpr qreal kUnderHeader = kBodyGap + kReplyButtonSize.height();
constexpr quint32 kBackgroundColor = 0xfafafa;
constexpr quint32 kNameColor = 0x111111;
constexpr quint32 kLevelColor = 0xf2572d;
constexpr quint32 kBadgeColor = 0x117ab3;
constexpr quint32 kGreyColor = 0x808080;

pf::Label *makeLabel(const QFont &font, quint32 color, pf::View *parent)
{
    auto *label = new pf::Label(parent);
    label->setFont(font);
    label->setTextColor(pf::HexColor::fromRgb(color));
    label->setNumberOfLines(1);
    label->setBackgroundColor(Qt::transparent);
    return label;
}

QSizeF ceiled(const QSizeF &size)
{
    // Rounding up keeps a label's frame from being a fraction too small for its text.
    return {std::ceil(size.width()), std::ceil(size.height())};
}

} // namespace

CommentWithReplyTableViewCell::CommentWithReplyTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    // Makes only the common views and calls none of the body hooks, since a virtual call made
    // during construction would not reach the subclass.
    build();
}

void CommentWithReplyTableViewCell::build()
{
    pf::View *content = contentView();
    content->setBackgroundColor(pf::HexColor::fromRgb(kBackgroundColor));

    m_avatarView = CommentAvatar::make(QRectF(kAvatarMargin, kAvatarMargin, kAvatarSide, kAvatarSide),
                                       AutoresizingNone, content);
    m_avatarView->setBackgroundColor(Qt::transparent);
    m_avatarView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    m_avatarView->setUserInteractionEnabled(true);
    auto *avatarTap = new pf::TapGestureRecognizer(m_avatarView);
    avatarTap->addAction([this](pf::GestureRecognizer *) { avatarViewTapped(); });
    m_avatarView->addGestureRecognizer(avatarTap);

    m_nameLabel = makeLabel(pf::Font::boldSystem(14), kNameColor, content);
    m_nameLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_levelLabel = makeLabel(pf::Font::boldSystem(12), kLevelColor, content);

    m_authorBackground = new pf::View(content);
    m_authorBackground->setBackgroundColor(pf::HexColor::fromRgb(kBadgeColor));
    m_authorBackground->setCornerRadius(1.5);
    // Stays hidden until the setComment overload with isAuthor shows it; the other overload leaves
    // the badge as it is.
    m_authorBackground->setHidden(true);
    // A child of the badge's background, so hiding or moving the background takes the text along.
    m_authorLabel = makeLabel(pf::Font::system(10), 0xffffff, m_authorBackground);
    m_authorLabel->setText(AuthorText);

    m_floorCountLabel = makeLabel(pf::Font::system(10), kGreyColor, content);
    m_timeLabel = makeLabel(pf::Font::system(11), kGreyColor, content);
    m_addrLabel = makeLabel(pf::Font::system(10), kGreyColor, content);
    m_addrLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_addrLabel->setHidden(true);

    m_commentMoreButton = new pf::Button(pf::Button::Type::Custom, content);
    m_commentMoreButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("forum_detail_reply")));
    m_commentMoreButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { commentMoreButtonTapped(); });

    auto *press = new pf::LongPressGestureRecognizer(content);
    press->addAction([this](pf::GestureRecognizer *recognizer) {
        // The recogniser's action can run for several states of one press; acting on Began alone
        // tells the delegate once.
        if (recognizer->state() == pf::GestureRecognizer::State::Began)
            commentCellLongPressed();
    });
    content->addGestureRecognizer(press);
}

void CommentWithReplyTableViewCell::setComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // Records are compared by pointer, so null and the record already shown are ignored and the
    // cell is not refilled.
    if (comment && comment != m_comment)
        configure(comment);
}

void CommentWithReplyTableViewCell::setComment(const std::shared_ptr<JurvanAudioComment> &comment, bool isAuthor)
{
    if (!comment || comment == m_comment)
        return;
    // The author flag is taken only together with a new comment, and before configure so that the
    // layout it requests sees the badge.
    m_authorBackground->setHidden(!isAuthor);
    configure(comment);
}

void CommentWithReplyTableViewCell::configure(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // Stored first because setCommentContent takes no argument and reads the record from the cell.
    m_comment = comment;
    // A reused cell may still be loading the previous commenter's picture, which must not arrive
    // over the default one set next.
    m_avatarView->cancelImageLoad();
    m_avatarView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_default_userHeader.png")));
    // Only marks the load as due; layoutSubviews starts it.
    m_avatarPending = true;
    m_nameLabel->setText(comment->commentUserName);
    m_timeLabel->setText(UtilHelper::getArticleIntervalString(double(comment->createTimeInterval)));
    m_floorCountLabel->setText(QStringLiteral("%1楼").arg(comment->floor));
    m_levelLabel->setText(QStringLiteral("Lv.%1").arg(comment->userLevel));
    const QString place = regionAddrOfComment(*comment);
    m_addrLabel->setText(QStringLiteral("来自%1").arg(place));
    // The hidden flag is what addressHeight and layoutHeader test, so an empty place takes no room
    // in either.
    m_addrLabel->setHidden(place.isEmpty());
    // Runs after the common labels are filled and before layout is requested, so the next layout
    // sees the new body.
    setCommentContent();
    setNeedsLayout();
}

QString CommentWithReplyTableViewCell::regionAddrOfComment(const JurvanAudioComment &comment)
{
    QString place;
    if (!comment.commentUserRegionName.isEmpty())
        place += comment.commentUserRegionName;
    // Region A with detail B gives "A-B", region A alone gives "A", and with both empty the result
    // is empty, which hides the label.
    if (!comment.commentUserAddr.isEmpty())
        place += QStringLiteral("-%1").arg(comment.commentUserAddr);
    return place;
}

qreal CommentWithReplyTableViewCell::rowWidth(const QSizeF &size)
{
    // A size without a positive width is measured at the application frame's width.
    return size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
}

qreal CommentWithReplyTableViewCell::bodyWidth(qreal rowWidth)
{
    // With the body's left edge at 55, a 320-point row leaves 320 - 55 - 15 = 250.
    return rowWidth - kBodyLeft - kRightMargin;
}

// A floor without a name keeps the header a name's line high, so that its time and body stay in
// place.
QSizeF CommentWithReplyTableViewCell::nameFit(qreal budget) const
{
    const QSizeF fit = ceiled(m_nameLabel->sizeThatFits(QSizeF(budget, kNameHeight)));
    if (!m_nameLabel->text().isEmpty())
        return fit;
    // Zero width but a full line's height, taken from the label's own font.
    return {0, std::ceil(pf::Font::lineHeight(m_nameLabel->font()))};
}

qreal CommentWithReplyTableViewCell::addressHeight(qreal rowWidth) const
{
    if (m_addrLabel->isHidden())
        return 0;
    // In a 320-point row with a time 60 wide, the place gets 320 - 85 - 60 = 175.
    const qreal room = rowWidth - kAddressInsets - m_timeLabel->sizeThatFits(QSizeF()).width();
    return std::ceil(m_addrLabel->sizeThatFits(QSizeF(room, std::numeric_limits<qreal>::max())).height());
}

qreal CommentWithReplyTableViewCell::headerHeight(qreal rowWidth) const
{
    // layoutHeader gives the name less width than this, but the label is held to one line, so the
    // height can be measured with the full room.
    const qreal name = nameFit(kNameRoom).height();
    // Time and place stand side by side, so only the taller one counts. A name 17 high over a time
    // 14 high makes 17 + 15 + 5 + 14 = 51.
    const qreal under = std::max(std::ceil(m_timeLabel->sizeThatFits(QSizeF()).height()), addressHeight(rowWidth));
    return name + kReplyNameTop + kGap + under;
}

std::optional<qreal> CommentWithReplyTableViewCell::bodyHeight(qreal) const
{
    // No value means no body at all, which differs from a body of height 0: sizeThatFits adds 30
    // under the header for the first and 50 for the second.
    return std::nullopt;
}

QSizeF CommentWithReplyTableViewCell::sizeThatFits(const QSizeF &size) const
{
    const qreal width = rowWidth(size);
    const std::optional<qreal> body = bodyHeight(width);
    // A body 40 high adds 10 + 40 + 40 = 90, where the last 40 is the gap, the button and the
    // bottom gap.
    const qreal under = body ? kBodyGap + *body + kUnderBody : kUnderHeader;
    return {width, headerHeight(width) + under};
}

void CommentWithReplyTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const qreal width = contentView()->bounds().width();
    // The avatar loads once the row is laid out; a measuring cell loads none.
    if (m_avatarPending && m_comment) {
        CommentAvatar::load(m_avatarView, m_comment->commentUserImage, m_avatarView->image());
        // Cleared so that further layouts of the same comment do not start the load again;
        // configure sets it for the next one.
        m_avatarPending = false;
    }
    // The header goes first because its bottom edge decides where the body starts.
    const qreal bodyTop = layoutHeader(width) + kBodyGap;
    // In a 320-point row the button spans 265 to 305 and so ends at the right margin of 15.
    QRectF button(QPointF(width - kReplyButtonRight, 0), kReplyButtonSize);
    // layoutBody both places the subclass's views and reports their bottom edge, so it has to run
    // before the button's frame is set.
    if (const std::optional<qreal> bottom = layoutBody(bodyTop, width))
        button.moveTop(*bottom + kBodyGap);
    m_commentMoreButton->setFrame(button);
}

std::optional<qreal> CommentWithReplyTableViewCell::layoutBody(qreal, qreal)
{
    return std::nullopt;
}

qreal CommentWithReplyTableViewCell::layoutHeader(qreal rowWidth)
{
    const QSizeF level = ceiled(m_levelLabel->sizeThatFits(QSizeF()));
    // The level, and the badge if shown, are paid for first and the name gets the rest. A level 30
    // wide leaves 210 - 35 = 175; a badge label 20 wide becomes 24 with padding and leaves 175 -
    // 29 = 146.
    qreal budget = kNameRoom - (level.width() + kGap);
    QSizeF badge;
    if (!m_authorBackground->isHidden()) {
        const QSizeF label = ceiled(m_authorLabel->sizeThatFits(QSizeF()));
        badge = QSizeF(label.width() + kBadgePadding, label.height() + kBadgePadding);
        m_authorLabel->setFrame(QRectF(QPointF(kBadgePadding / 2, kBadgePadding / 2), label));
        budget -= badge.width() + kGap;
    }
    const QSizeF name = nameFit(budget);
    // The clamp holds the name to its budget even if the label reports a wider fit, so the level
    // and badge after it stay within the name's room.
    const QRectF nameFrame(kBodyLeft, kReplyNameTop, std::min(name.width(), budget), name.height());
    m_nameLabel->setFrame(nameFrame);
    // Level and badge are centred on this line because their fonts are smaller than the name's.
    const qreal middle = nameFrame.center().y();
    m_levelLabel->setFrame(QRectF(QPointF(nameFrame.right() + kGap, middle - level.height() / 2), level));
    m_authorBackground->setFrame(
        QRectF(QPointF(m_levelLabel->frame().right() + kGap, middle - badge.height() / 2), badge));

    const QSizeF floor = ceiled(m_floorCountLabel->sizeThatFits(QSizeF()));
    // Aligned by its right edge: a label 20 wide in a 320-point row starts at 285.
    m_floorCountLabel->setFrame(QRectF(QPointF(rowWidth - kRightMargin - floor.width(), kReplyNameTop), floor));
    const QSizeF time = ceiled(m_timeLabel->sizeThatFits(QSizeF()));
    m_timeLabel->setFrame(QRectF(QPointF(rowWidth - kRightMargin - time.width(), nameFrame.bottom() + kGap), time));
    if (!m_addrLabel->isHidden()) {
        const qreal room = rowWidth - kAddressInsets - time.width();
        // Starts level with the time and uses the room to its left, so a long place is cut before
        // it reaches the time.
        m_addrLabel->setFrame(QRectF(kBodyLeft, nameFrame.bottom() + kGap, room, addressHeight(rowWidth)));
    }
    // The body is hung from the time's bottom edge, which exists whether or not a place is shown.
    return m_timeLabel->frame().bottom();
}

void CommentWithReplyTableViewCell::commentCellLongPressed()
{
    // The delegate is looked up at the moment of the press; without one, the press does nothing.
    if (CommentWithReplyTableViewCellDelegate *delegate = m_delegate.get())
        delegate->commentListCellLongPressed(this);
}

void CommentWithReplyTableViewCell::avatarViewTapped()
{
    if (CommentWithReplyTableViewCellDelegate *delegate = m_delegate.get())
        delegate->commentListCellDidTapAvatar(this);
}

void CommentWithReplyTableViewCell::commentMoreButtonTapped()
{
    // The cast makes the variant hold a QObject pointer, so a receiver must read that type and
    // cast it back to the cell.
    pf::NotificationCenter::defaultCenter().post(CommentMoreButtonTappedNotification,
                                                 QVariant::fromValue(static_cast<QObject *>(this)));
}
