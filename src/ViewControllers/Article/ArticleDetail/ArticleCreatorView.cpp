/*
 * Builds the row's parts once in the constructor, then fills them for each user and sizes them at
 * layout. setUser stores the user, sets the texts and asks for layout, and layoutSubviews places
 * the name with its badge before the detail line. The detail text and the frames both depend on
 * shouldDisplayDetail, so the line and the room made for it come and go together.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleCreatorView.h"

#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/UIViewFrameIfChanged.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <cmath>

namespace {

const QColor levelColor(0xF2, 0x57, 0x2D);

pf::View *hairline(const QRectF &frame, pf::View *parent)
{
    auto *line = new pf::View(frame, parent);
    line->setBackgroundColor(skinColor(SkinPalette::k));
    return line;
}

} // namespace

ArticleCreatorView::ArticleCreatorView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_avatarImageView(nullptr),
      m_userNameLabel(nullptr),
      m_detailTextLabel(nullptr),
      m_userBackground(nullptr),
      m_levelLabel(nullptr),
      m_levelBackground(nullptr)
{
    setBackgroundColor(skinColor(SkinPalette::m));
    hairline(QRectF(0, 0, 320, 0.5), this);
    hairline(QRectF(0, 45.5, 320, 0.5), this);

    // A corner radius of 18 makes the 36-point square a circle. The image is inset by 0.5 on each
    // side, so it is 35 wide with radius 17.5 and leaves a half-point rim of the ring's colour.
    auto *ring = new pf::View(QRectF(10, 5.5, 36, 36), this);
    ring->setBackgroundColor(skinColor(SkinPalette::k));
    ring->setCornerRadius(18);
    ring->setClipsToBounds(true);
    m_avatarImageView = new pf::ImageView(ring->bounds().adjusted(0.5, 0.5, -0.5, -0.5), ring);
    m_avatarImageView->setBackgroundColor(skinColor(SkinPalette::l));
    m_avatarImageView->setCornerRadius(m_avatarImageView->frame().width() / 2);
    m_avatarImageView->setClipsToBounds(true);

    m_userBackground = new pf::View(kUserBackgroundFrame, this);
    m_userBackground->setBackgroundColor(Qt::transparent);
    m_userNameLabel = new pf::Label(m_userBackground);
    m_userNameLabel->setFont(pf::Font::boldSystem(15));
    m_userNameLabel->setTextColor(skinColor(SkinPalette::d));
    m_userNameLabel->setBackgroundColor(backgroundColor());
    m_userNameLabel->setNumberOfLines(1);
    m_userNameLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_levelBackground = new pf::View(m_userBackground);
    m_levelBackground->setBackgroundColor(levelColor);
    m_levelBackground->setCornerRadius(1.5);
    m_levelLabel = new pf::Label(m_levelBackground);
    m_levelLabel->setBackgroundColor(levelColor);
    m_levelLabel->setTextColor(Qt::white);
    m_levelLabel->setFont(pf::Font::boldSystem(10));
    m_levelLabel->setNumberOfLines(1);

    auto *arrow = new pf::ImageView(QRectF(299, 14.5, 11, 17), this);
    arrow->setBackgroundColor(backgroundColor());
    arrow->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_accessory_disclosure_indicator")));

    m_detailTextLabel = new pf::Label(this);
    m_detailTextLabel->setBackgroundColor(backgroundColor());
    m_detailTextLabel->setTextColor(skinColor(SkinPalette::b));
    m_detailTextLabel->setFont(pf::Font::system(11));
}

void ArticleCreatorView::setUser(const std::shared_ptr<JurvanUser> &user)
{
    m_user = user;
    m_userNameLabel->setText(user ? user->userName : QString());
    // A null user clears the name but still shows "Lv.0".
    m_levelLabel->setText(QStringLiteral("Lv.%1").arg(user ? user->level : 0));
    pf::RemoteImageSlot::Request request;
    request.url = ImageURLs::imageURLWithUserAvatar(user ? user->userAvatar : QString());
    request.options = pf::ImageLoader::Option::RetryFailed;
    m_avatarImageView->loadImage(request);
    m_detailTextLabel->setText(shouldDisplayDetail() ? detailText() : QString());
    setNeedsLayout();
}

bool ArticleCreatorView::shouldDisplayDetail() const
{
    return m_user && m_user->region && !m_user->region->name.isEmpty();
}

QString ArticleCreatorView::detailText() const
{
    // Reads the user and the region without checks, so it may be called only after
    // shouldDisplayDetail() has returned true.
    if (!m_user->addr.isEmpty())
        return QStringLiteral("来自: %1（%2）").arg(m_user->region->name, m_user->addr);
    return QStringLiteral("来自: %1").arg(m_user->region->name);
}

void ArticleCreatorView::layoutSubviews()
{
    pf::View::layoutSubviews();
    layoutNameAndBadge();
    // The name layout reads only the background's width and height, 227 by 20 in both frames, so
    // moving the background afterwards shifts just its y. Frames of different sizes would need
    // this call first.
    layoutDetailLine();
}

void ArticleCreatorView::layoutNameAndBadge()
{
    // The badge is measured before the name because the name gets only the width the badge leaves.
    // A level text of 24 x 12 gives a badge of 28 x 16, with 2 points around the text.
    const QSizeF level = m_levelLabel->sizeThatFits(QSizeF());
    const QSizeF badge(level.width() + 4, level.height() + 4);
    m_levelBackground->setFrame(QRectF(QPointF(0, 0), badge));
    m_levelLabel->setFrame(QRectF(QPointF(2, 2), level));

    const qreal rowHeight = m_userBackground->frame().height();
    // With a 28-point badge this is 227 - 5 - 28 = 194. A name 80 wide puts the badge at x 85; a
    // name cut at 194 puts it at 199, ending exactly at 227.
    const qreal maxNameWidth = std::trunc(m_userBackground->frame().width() - kBadgeGap - badge.width());
    const QSizeF name = PointRounding::up(m_userNameLabel->sizeThatFits(QSizeF(maxNameWidth, rowHeight)));
    // The measured width is rounded up, so it is capped again to keep the badge inside the
    // background.
    m_userNameLabel->setFrame(
        QRectF(0, (rowHeight - name.height()) / 2, std::min(name.width(), maxNameWidth), name.height()));
    m_levelBackground->setFrame(QRectF(m_userNameLabel->frame().right() + kBadgeGap,
                                       (rowHeight - badge.height()) / 2, badge.width(), badge.height()));
}

void ArticleCreatorView::layoutDetailLine()
{
    if (shouldDisplayDetail()) {
        UIViewFrameIfChanged::set(m_userBackground, kUserBackgroundFrameWithDetail);
        UIViewFrameIfChanged::set(m_detailTextLabel,
                                  QRectF(56, 26, 227, std::ceil(pf::Font::lineHeight(m_detailTextLabel->font()))));
    } else {
        // Without a detail line the name row sits at y 14 instead of 7, and the label gets an
        // empty frame.
        UIViewFrameIfChanged::set(m_userBackground, kUserBackgroundFrame);
        UIViewFrameIfChanged::set(m_detailTextLabel, QRectF());
    }
}
