/*
 * Builds and lays out one row of a list of blocked users. The constructor makes the subviews once
 * inside contentView(), setUser fills them, and layoutSubviews gives the button its title's width
 * first and the two text lines what is left between it and the avatar. A tap on the button changes
 * nothing here: it is posted with the cell as object, and the listener learns from user() whom it
 * concerns.
 */
#include "ViewControllers/Shared/BlockList/BlockListCell.h"

#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextLayoutCache.h"
#include "UICommon/Comments/CommentAvatar.h"
#include "ViewControllers/Shared/BlockList/BlockListNotifications.h"

#include <cmath>

namespace {

constexpr QRectF kAvatarFrame(10, 10, 40, 40);
constexpr qreal kButtonRight = 15;
constexpr qreal kButtonInset = 2;
constexpr qreal kTextGap = 10;
constexpr qreal kTitleTop = 16;
constexpr qreal kDetailGap = 4;

pf::Label *textLabel(qreal fontSize, const QColor &color, pf::View *parent)
{
    auto *label = new pf::Label(parent);
    label->setBackgroundColor(Qt::transparent);
    label->setAutoresizingMask(pf::View::FlexibleLeftMargin | pf::View::FlexibleRightMargin);
    label->setTextAlignment(pf::TextAlignment::Left);
    label->setTextColor(color);
    label->setFont(pf::Font::system(fontSize));
    return label;
}

} // namespace

BlockListCell::BlockListCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_avatarImageView(CommentAvatar::make(kAvatarFrame, pf::View::FlexibleRightMargin | pf::View::FlexibleBottomMargin,
                                            contentView())),
      m_button(new pf::Button(pf::Button::Type::Custom, contentView())),
      m_titleLabel(textLabel(17, skinColor(SkinPalette::a), contentView())),
      m_detailLabel(textLabel(12, skinColor(SkinPalette::b), contentView())),
      m_separator(new pf::View(contentView()))
{
    m_button->setTitle(QStringLiteral("取消屏蔽"));
    m_button->titleLabel()->setFont(pf::Font::system(16));
    m_button->setTitleColor(skinColor(SkinPalette::e));
    m_button->setAutoresizingMask(pf::View::FlexibleLeftMargin);
    // The cast fixes the type held by the QVariant as QObject *, so a listener has to take it out
    // as that and cast it down to the cell.
    m_button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        pf::NotificationCenter::defaultCenter().post(kForumCellUnblock, QVariant::fromValue(static_cast<QObject *>(this)));
    });
    m_separator->setBackgroundColor(skinColor(SkinPalette::k));
    m_separator->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
}

void BlockListCell::setUser(const std::shared_ptr<JurvanUser> &user)
{
    // The users are compared by value, so an equal but distinct object is dropped and user() goes
    // on returning the earlier one.
    if (!user || (m_user && *m_user == *user))
        return;
    m_user = user;
    CommentAvatar::load(m_avatarImageView, user->userAvatar, pf::Image());
    m_titleLabel->setText(user->userName);
    m_detailLabel->setText(user->desc.isEmpty() ? QStringLiteral("无") : user->desc);
}

void BlockListCell::setCellBackgroundColor(const QColor &color)
{
    setBackgroundColor(color);
    m_button->setBackgroundColor(color);
}

void BlockListCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    // Rounded up so that a fraction of a point doesn't clip the title's last character. With a
    // content width of 320 and a title 64 wide, the button starts at 320 - 15 - 64 = 241, the
    // texts start at 50 + 10 = 60 and are 181 wide.
    const qreal titleWidth = std::ceil(
        pf::TextLayoutCache::layout(m_button->currentTitle(), {m_button->titleLabel()->font(), 1, pf::LineBreakMode::Clip}, 0)
            ->size()
            .width());
    m_button->setFrame(QRectF(content.width() - kButtonRight - titleWidth, kButtonInset, titleWidth,
                              kHeight - 2 * kButtonInset));
    const qreal textX = m_avatarImageView->frame().right() + kTextGap;
    const qreal textWidth = m_button->frame().left() - textX;
    // The gap is taken out of the title's own height: with a line height of 20 the title spans 16
    // to 32 and the detail starts at 36.
    m_titleLabel->setFrame(
        QRectF(textX, kTitleTop, textWidth, pf::Font::lineHeight(m_titleLabel->font()) - kDetailGap));
    m_detailLabel->setFrame(QRectF(textX, m_titleLabel->frame().bottom() + kDetailGap, textWidth,
                                   pf::Font::lineHeight(m_detailLabel->font())));
    m_separator->setFrame(QRectF(0, content.height() - 1, content.width(), 1));
}
