#include "ViewControllers/PersonalDetail/CheckCommentCell.h"

#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextLayoutCache.h"
#include "UICommon/Comments/CommentAvatar.h"
#include "ViewControllers/PersonalDetail/UIheaderView.h"

#include <cmath>

namespace {

constexpr QRectF kCheckAvatarFrame(10, 10, 35, 35);
constexpr qreal kHeaderTop = 10;
constexpr qreal kHeaderRight = 10;
constexpr qreal kHeaderHeight = 20;
constexpr qreal kTextRowExtra = 45;
// The width the cells are made at, before the table sizes them.
constexpr qreal kCreationWidth = 320;

QFont commentFont()
{
    return pf::Font::system(15);
}

} // namespace

CheckCommentCell::CheckCommentCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_headerView(new UIheaderView(QRectF(kTextLeft, kHeaderTop, kCreationWidth - kTextLeft - kHeaderRight, kHeaderHeight),
                                    contentView())),
      m_avatarView(CommentAvatar::make(kCheckAvatarFrame,
                                       pf::View::FlexibleRightMargin | pf::View::FlexibleBottomMargin,
                                       contentView())),
      m_textLabel(new pf::Label(contentView()))
{
    setUserInteractionEnabled(true);
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    m_headerView->setBackgroundColor(Qt::transparent);
    m_headerView->setAutoresizingMask(pf::View::FlexibleWidth);
    m_textLabel->setBackgroundColor(Qt::transparent);
    m_textLabel->setTextColor(QColor(67, 67, 67));
    m_textLabel->setFont(commentFont());
    m_textLabel->setNumberOfLines(0);
}

void CheckCommentCell::setMessage(const JurvanNewMessage &message)
{
    m_headerView->setNewMessage(message);
    m_textLabel->setText(message.msg);
    CommentAvatar::load(m_avatarView, message.user ? message.user->userAvatar : QString(), pf::Image());
    setNeedsLayout();
}

qreal CheckCommentCell::textHeight(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const pf::TextLayout::Options options{commentFont(), 0, pf::LineBreakMode::WordWrap};
    return std::ceil(pf::TextLayoutCache::layout(text, options, kTextWidth)->size().height());
}

qreal CheckCommentCell::heightWithMessage(const JurvanNewMessage &message)
{
    return textHeight(message.msg) + kTextRowExtra;
}

void CheckCommentCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    m_avatarView->setFrame(kCheckAvatarFrame);
    m_textLabel->setFrame(QRectF(kTextLeft, kTextTop, kTextWidth, textHeight(m_textLabel->text())));
}
