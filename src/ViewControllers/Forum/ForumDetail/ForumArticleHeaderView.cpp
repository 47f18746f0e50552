/*
 * Builds and lays out the author line above a post. The constructor creates the labels and nests
 * two of them in coloured badges; setArticle fills in the texts and the avatar, then asks for a
 * layout. The layout pass measures the texts afresh and gives the name whatever width is left, so
 * no frame is kept from one post to the next.
 */
#include "ViewControllers/Forum/ForumDetail/ForumArticleHeaderView.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>

namespace {

const QColor nameColor(0x11, 0x11, 0x11);
const QColor levelColor(0xF2, 0x57, 0x2D);
const QColor authorColor(0x11, 0x7A, 0xB3);
const QColor secondaryColor(0x80, 0x80, 0x80);
constexpr qreal kBadgeInset = 2;

pf::Label *makeLabel(const QFont &font, const QColor &color, pf::View *parent)
{
    auto *label = new pf::Label(parent);
    label->setFont(font);
    label->setTextColor(color);
    label->setBackgroundColor(Qt::transparent);
    label->setNumberOfLines(1);
    return label;
}

} // namespace

// The members are initialised in the order the header declares them, whatever this list says. Each
// badge label must therefore stay declared before its background, because makeBadge uses the label
// at once.
ForumArticleHeaderView::ForumArticleHeaderView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_avatarView(new pf::ImageView(kAvatarFrame, this)),
      m_nameLabel(makeLabel(pf::Font::boldSystem(14), nameColor, this)),
      m_authorLabel(new pf::Label),
      m_timeLabel(makeLabel(pf::Font::system(11), secondaryColor, this)),
      m_addrLabel(makeLabel(pf::Font::system(11), secondaryColor, this)),
      m_authorBackground(makeBadge(authorColor, m_authorLabel)),
      m_levelLabel(new pf::Label),
      m_levelBackground(makeBadge(levelColor, m_levelLabel))
{
    setBackgroundColor(Qt::transparent);
    m_avatarView->setCornerRadius(kAvatarFrame.width() / 2);
    m_avatarView->setClipsToBounds(true);
    m_avatarView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    m_avatarView->setUserInteractionEnabled(true);
    m_nameLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_levelLabel->setFont(pf::Font::boldSystem(10));
    m_authorLabel->setFont(pf::Font::system(10));
    m_authorLabel->setText(AuthorText);
}

// The label gets the badge's own colour, so only its white text stands out. Sizes are left to
// placeBadge, since the text may not be set yet.
pf::View *ForumArticleHeaderView::makeBadge(const QColor &color, pf::Label *label)
{
    auto *badge = new pf::View(this);
    badge->setBackgroundColor(color);
    badge->setCornerRadius(1.5);
    badge->addSubview(label);
    label->setBackgroundColor(color);
    label->setTextColor(Qt::white);
    label->setNumberOfLines(1);
    return badge;
}

// The dash comes with the address: region "A" and address "B" give "A-B", a region alone gives "A"
// and an address alone "-B". Without a creator the text is empty, which setArticle uses to hide
// the label.
QString ForumArticleHeaderView::regionAddrOfArticle(const JurvanArticle &article)
{
    QString text;
    const auto &creator = article.creator;
    if (!creator)
        return text;
    if (creator->region && !creator->region->name.isEmpty())
        text = creator->region->name;
    if (!creator->addr.isEmpty())
        text += QStringLiteral("-%1").arg(creator->addr);
    return text;
}

void ForumArticleHeaderView::setArticle(const JurvanArticle &article)
{
    const auto &creator = article.creator;
    if (creator && !creator->userAvatar.isEmpty()) {
        pf::RemoteImageSlot::Request request;
        request.url = ImageURLs::imageURLWithUserAvatar(creator->userAvatar);
        request.placeholder = UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_default_userHeader.png"));
        request.options = pf::ImageLoader::Option::RetryFailed;
        m_avatarView->loadImage(request);
    } else {
        // The pending load is cancelled first, so that an avatar requested for an earlier post
        // does not replace the icon.
        m_avatarView->cancelImageLoad();
        m_avatarView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("Icon")));
    }
    // Only a null name, or a missing creator, falls back to the administrator's name; an empty but
    // non-null name is shown as it is.
    m_nameLabel->setText(creator && !creator->userName.isNull() ? creator->userName : AdministratorName);
    m_levelLabel->setText(QStringLiteral("Lv.%1").arg(creator ? creator->level : 0));
    const QString place = regionAddrOfArticle(article);
    m_addrLabel->setText(QStringLiteral("来自%1").arg(place));
    // Tested on the place and not on the label, whose text is never empty because of its prefix.
    m_addrLabel->setHidden(place.isEmpty());
    const double seconds = article.articleTime.isValid() ? double(article.articleTime.toSecsSinceEpoch()) : 0;
    m_timeLabel->setText(UtilHelper::getArticleIntervalString(seconds));
    // New texts have new widths, and the badges' positions depend on them.
    setNeedsLayout();
}

QSizeF ForumArticleHeaderView::fittedSize(const pf::Label *label)
{
    return PointRounding::up(label->sizeThatFits(QSizeF()));
}

// The label's frame is in the badge's coordinates. A text of 20 by 12 makes a badge of 24 by 16;
// with centreY 23 its top is at 15.
void ForumArticleHeaderView::placeBadge(pf::View *badge, pf::Label *label, qreal x, qreal centreY)
{
    const QSizeF text = fittedSize(label);
    const QSizeF size(text.width() + 2 * kBadgeInset, text.height() + 2 * kBadgeInset);
    badge->setFrame(QRectF(x, centreY - size.height() / 2, size.width(), size.height()));
    label->setFrame(QRectF(QPointF(kBadgeInset, kBadgeInset), text));
}

// The name takes what the badges and the time leave of the line; they keep their whole width.
void ForumArticleHeaderView::layoutSubviews()
{
    pf::View::layoutSubviews();
    const qreal width = bounds().width();
    const QSizeF name = fittedSize(m_nameLabel);
    const QSizeF time = fittedSize(m_timeLabel);
    const qreal centreY = kNameTop + name.height() / 2;
    // Only the widths matter here; they must include the same insets as placeBadge adds, or the
    // room computed below would not match the badges.
    const QSizeF level = fittedSize(m_levelLabel) + QSizeF(2 * kBadgeInset, 0);
    const QSizeF author = fittedSize(m_authorLabel) + QSizeF(2 * kBadgeInset, 0);
    // With a width of 320, a time of 50, an author badge of 24 and a level badge of 30, 121 is
    // left: a name of 200 is cut to 121, one of 60 keeps its 60.
    const qreal room = width - kRightMargin - time.width() - kRightMargin - author.width() - kBadgeGap
        - level.width() - kBadgeGap - kTextX;
    // Negative room gives a name of zero width rather than a negative one.
    const qreal nameWidth = std::max<qreal>(0, std::min(name.width(), room));
    m_nameLabel->setFrame(QRectF(kTextX, kNameTop, nameWidth, name.height()));
    placeBadge(m_levelBackground, m_levelLabel, kTextX + nameWidth + kBadgeGap, centreY);
    // Reads the level badge's frame, so that badge has to be placed first.
    placeBadge(m_authorBackground, m_authorLabel, m_levelBackground->frame().right() + kBadgeGap, centreY);
    m_timeLabel->setFrame(
        QRectF(width - kRightMargin - time.width(), centreY - time.height() / 2, time.width(), time.height()));
    const QSizeF addr = fittedSize(m_addrLabel);
    m_addrLabel->setFrame(QRectF(kTextX, m_nameLabel->frame().bottom() + kAddrGap,
                                 std::min(addr.width(), width - kTextX - kRightMargin), addr.height()));
}
