/*
 * Shows one comment message and works out its row height without needing a cell. textHeight() lays
 * the text out in one shared measuring label, and both heightWithMessage() and layoutSubviews()
 * take the height from there, so the row and the label shown in it agree. setMessage() fills the
 * header, text and avatar and then asks for a new layout.
 */
#include "ViewControllers/PersonalDetail/CheckCommentCell.h"

#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Comments/CommentAvatar.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "ViewControllers/PersonalDetail/UIheaderView.h"

#include <cmath>

namespace {

constexpr QRectF kCheckAvatarFrame(10, 10, 35, 35);
constexpr qreal kCheckEmoticonSide = 20;
constexpr qreal kHeaderTop = 10;
constexpr qreal kHeaderRight = 10;
constexpr qreal kHeaderHeight = 20;
// The text's top at 40 plus 5 points under it. With no text the row is 45 high, just where the
// avatar ends (10 + 35).
constexpr qreal kTextRowExtra = 45;
// The width the cells are made at, before the table sizes them.
constexpr qreal kCreationWidth = 320;

RLBEmojiLabel *commentLabel(QWidget *parent = nullptr)
{
    auto *label = new RLBEmojiLabel(QRectF(0, 0, CheckCommentCell::kTextWidth, 0), parent);
    label->setBackgroundColor(Qt::transparent);
    label->setTextColor(QColor(67, 67, 67));
    label->setFont(pf::Font::system(15));
    label->setNumberOfLines(0);
    label->setEmojiWidth(kCheckEmoticonSide);
    label->setEmojiHeight(kCheckEmoticonSide);
    label->setEmoticons({QStringLiteral("0")});
    return label;
}

// One label measures every text; the cells shown take the layouts it leaves in the shared cache.
RLBEmojiLabel *measuringLabel()
{
    // Made on first use and kept until the program ends. It is a widget, so measuring belongs on
    // the GUI thread.
    static RLBEmojiLabel *const label = commentLabel();
    return label;
}

} // namespace

CheckCommentCell::CheckCommentCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_headerView(new UIheaderView(QRectF(kTextLeft, kHeaderTop, kCreationWidth - kTextLeft - kHeaderRight, kHeaderHeight),
                                    contentView())),
      m_avatarView(CommentAvatar::make(kCheckAvatarFrame,
                                       pf::View::FlexibleRightMargin | pf::View::FlexibleBottomMargin,
                                       contentView())),
      m_textLabel(commentLabel(contentView()))
{
    setUserInteractionEnabled(true);
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    m_headerView->setBackgroundColor(Qt::transparent);
    m_headerView->setAutoresizingMask(pf::View::FlexibleWidth);
}

void CheckCommentCell::setMessage(const JurvanNewMessage &message)
{
    m_headerView->setNewMessage(message);
    // Starts from height 0 at the fixed width, as textHeight() does, so a reused cell does not
    // carry the size of its earlier text into the new layout.
    m_textLabel->setFrame(QRectF(kTextLeft, kTextTop, kTextWidth, 0));
    m_textLabel->setPreferredMaxLayoutWidth(kTextWidth);
    m_textLabel->setText(message.msg);
    // A message without a user still goes through the load, with an empty avatar string.
    CommentAvatar::load(m_avatarView, message.user ? message.user->userAvatar : QString(), pf::Image());
    setNeedsLayout();
}

qreal CheckCommentCell::textHeight(const QString &text)
{
    if (text.isEmpty())
        return 0;
    RLBEmojiLabel *label = measuringLabel();
    // Frame and width limit come before the text, because the height read below is the one the
    // label has after setText().
    label->setFrame(QRectF(0, 0, kTextWidth, 0));
    label->setPreferredMaxLayoutWidth(kTextWidth);
    label->setText(text);
    // Rounds up, so a fitted height of 35.2 gives 36 and the last line keeps its full room.
    return std::ceil(label->frame().height());
}

qreal CheckCommentCell::heightWithMessage(const JurvanNewMessage &message)
{
    return textHeight(message.msg) + kTextRowExtra;
}

void CheckCommentCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    m_avatarView->setFrame(kCheckAvatarFrame);
    m_textLabel->setFrame(QRectF(kTextLeft, kTextTop, kTextWidth, textHeight(m_textLabel->originText())));
}
