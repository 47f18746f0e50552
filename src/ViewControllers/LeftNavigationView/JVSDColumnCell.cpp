#include "ViewControllers/LeftNavigationView/JVSDColumnCell.h"

#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "ViewControllers/LeftNavigationView/DrawerSkinKeys.h"

#include <QPainter>

#include <algorithm>

namespace {

const QRectF kCreationBounds(0, 0, 320, 44);
constexpr qreal kInset = 20;
constexpr qreal kIconGap = 7;
constexpr qreal kSubtitleTop = 34;
constexpr qreal kSubtitleHeight = 14;
constexpr qreal kDotSide = 12;
constexpr qreal kBadgeRight = 32;
constexpr qreal kWideBadgeRight = 40;
constexpr qint64 kWideBadgeFrom = 100;
constexpr qint32 kSectionHeaderType = 7;
constexpr qint32 kNumberBadge = 1;

pf::Label *label(const QRectF &frame, const QFont &font, const QColor &color)
{
    auto *made = new pf::Label(frame);
    made->setFont(font);
    made->setTextColor(color);
    made->setTextAlignment(pf::TextAlignment::Left);
    made->setAutoresizingMask(pf::View::FlexibleWidth);
    return made;
}

// 6 x 1 points: the selection mark ("d") on the left 5, a hairline of "o" on the right.
pf::Image selectedBackgroundImage()
{
    static pf::Image image;
    if (image.isNull()) {
        const qreal scale = pf::Screen::main().scale();
        QImage bitmap(int(6 * scale), int(1 * scale), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&bitmap);
        painter.scale(scale, scale);
        painter.fillRect(QRectF(0, 0, 5, 1), skinColor(SkinPalette::d));
        painter.fillRect(QRectF(5, 0, 1, 1), skinColor(SkinPalette::o));
        painter.end();
        image = pf::Image(bitmap, scale);
    }
    return image;
}

QPointer<JVSDColumnCell> &checkmarkHolder()
{
    static QPointer<JVSDColumnCell> holder;
    return holder;
}

} // namespace

JVSDColumnCell::JVSDColumnCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_style(style)
{
    setFrame(kCreationBounds);
    contentView()->setFrame(kCreationBounds);
    m_imageView = new pf::ImageView;
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    contentView()->addSubview(m_imageView);
    buildTitle();
    if (style != SectionHeader)
        buildBadge();
    installSelectedBackground();
}

void JVSDColumnCell::buildTitle()
{
    const QRectF content = contentView()->bounds();
    if (m_style == SectionHeader) {
        m_titleLabel = label(QRectF(10, 0, content.width() - 20, content.height()), pf::Font::system(15),
                             skinColor(SkinPalette::s));
        m_titleLabel->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
        contentView()->addSubview(m_titleLabel);
        return;
    }
    const bool described = m_style == WithDescription;
    const qreal vertical = described ? 10 : 11;
    m_titleLabel = label(content.adjusted(kInset, vertical, -kInset, -vertical),
                         described ? pf::Font::boldSystem(19) : pf::Font::system(19), skinColor(SkinPalette::n));
    if (!described)
        m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    contentView()->addSubview(m_titleLabel);
    if (described) {
        // 14 points hold the phone's font at 11; ours needs a full line, which still ends inside the row.
        const QFont font = pf::Font::system(11);
        m_subtitleLabel = label(QRectF(kInset, kSubtitleTop, content.width() - 2 * kInset,
                                       std::max<qreal>(kSubtitleHeight, pf::Font::lineHeight(font))),
                                font, skinColor(SkinPalette::s));
        contentView()->addSubview(m_subtitleLabel);
    }
}

void JVSDColumnCell::buildBadge()
{
    const QRectF content = contentView()->bounds();
    m_badgeContainer = new pf::View(QRectF(content.width() - kBadgeRight, (content.height() - kBadgeSide) / 2,
                                           kBadgeSide, kBadgeSide));
    m_badgeContainer->setAutoresizingMask(pf::View::FlexibleLeftMargin);
    auto *circle = new pf::View(m_badgeContainer->bounds());
    circle->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    circle->setBackgroundColor(skinColor(SkinPalette::e));
    circle->setCornerRadius(kBadgeSide / 2);
    circle->setClipsToBounds(true);
    m_badgeContainer->addSubview(circle);
    m_badgeLabel = new pf::Label(m_badgeContainer->bounds());
    m_badgeLabel->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_badgeLabel->setBackgroundColor(Qt::transparent);
    m_badgeLabel->setTextAlignment(pf::TextAlignment::Center);
    m_badgeLabel->setTextColor(Qt::white);
    m_badgeLabel->setFont(pf::Font::system(12));
    m_badgeContainer->addSubview(m_badgeLabel);
    contentView()->addSubview(m_badgeContainer);
    m_badgeDot = new pf::ImageView(QRectF(content.width() - 24, (content.height() - kDotSide) / 2, kDotSide, kDotSide));
    m_badgeDot->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_prompt_dotLarge.png")));
    m_badgeDot->setAutoresizingMask(pf::View::FlexibleLeftMargin);
    contentView()->addSubview(m_badgeDot);
    setBadgeHidden(true);
}

// The mark keeps its 5 points at the left; the last column stretches across the row.
void JVSDColumnCell::installSelectedBackground()
{
    auto *background = new pf::ImageView(contentView()->bounds());
    background->setImage(selectedBackgroundImage().resizableWithCapInsets(QMarginsF(5, 0, 0, 0)));
    setSelectedBackgroundView(background);
}

qreal JVSDColumnCell::heightForClip(const std::shared_ptr<JurvanClip> &clip)
{
    if (!clip)
        return 0;
    if (clip->typeValue() == kSectionHeaderType)
        return clip->name.isEmpty() ? kEmptySectionHeaderHeight : kSectionHeaderHeight;
    return clip->desc.isEmpty() ? kDefaultHeight : kAbstractHeight;
}

void JVSDColumnCell::setClip(const std::shared_ptr<JurvanClip> &clip)
{
    if (clip && (!m_clip || !(*clip == *m_clip))) {
        m_clip = clip;
        m_titleLabel->setText(clip->name);
        if (m_subtitleLabel)
            m_subtitleLabel->setText(clip->desc);
    }
    reloadBadgeView();
}

void JVSDColumnCell::setSelectedStyle(int selectedStyle)
{
    if (selectedStyle == m_selectedStyle)
        return;
    m_selectedStyle = selectedStyle;
    setSelectionStyle(SelectionStyle::None);
    if (selectedStyle != 1) {
        dropCheckmark();
        installSelectedBackground();
    }
}

pf::View *JVSDColumnCell::checkmarkView()
{
    JVSDColumnCell *holder = checkmarkHolder();
    return holder ? holder->accessoryView() : nullptr;
}

// One check mark for the whole list: taking it takes it from the cell that showed it.
void JVSDColumnCell::takeCheckmark()
{
    JVSDColumnCell *holder = checkmarkHolder();
    if (holder == this)
        return;
    if (holder)
        holder->dropCheckmark();
    setAccessoryView(new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_followed.png"))));
    checkmarkHolder() = this;
}

void JVSDColumnCell::dropCheckmark()
{
    if (checkmarkHolder() != this)
        return;
    setAccessoryView(nullptr);
    checkmarkHolder() = nullptr;
}

void JVSDColumnCell::showBackgroundsFor(bool marked)
{
    const QColor shown = marked && selectionStyle() != SelectionStyle::None ? QColor(Qt::transparent) : m_background;
    contentView()->setBackgroundColor(shown);
    m_titleLabel->setBackgroundColor(shown);
    if (m_subtitleLabel)
        m_subtitleLabel->setBackgroundColor(shown);
}

void JVSDColumnCell::setHighlighted(bool highlighted, bool animated)
{
    pf::TableViewCell::setHighlighted(highlighted, animated);
    showBackgroundsFor(highlighted || isSelected());
}

void JVSDColumnCell::setSelected(bool selected, bool animated)
{
    pf::TableViewCell::setSelected(selected, animated);
    showBackgroundsFor(selected || isHighlighted());
    if (m_selectedStyle != 1)
        return;
    if (selected)
        takeCheckmark();
    else
        dropCheckmark();
    m_titleLabel->setTextColor(skinColor(selected ? DrawerSkinKeys::BackgroundCellSelectedIndicator : DrawerSkinKeys::TextColorTitle));
}

void JVSDColumnCell::changeBackgroundColor(const QColor &color)
{
    if (!color.isValid())
        return;
    m_background = color;
    setBackgroundColor(color);
    showBackgroundsFor(isSelected() || isHighlighted());
}

void JVSDColumnCell::setBadgeHidden(bool hidden)
{
    if (m_badgeContainer)
        m_badgeContainer->setHidden(hidden);
    if (m_badgeDot)
        m_badgeDot->setHidden(hidden);
}

void JVSDColumnCell::reloadBadgeView()
{
    if (!m_badgeContainer)
        return;
    auto &counts = JurvanNotificationCenter::defaultCenter();
    if (!m_clip || !counts.hasNewContentWithClip(m_clip->clipId)) {
        setBadgeHidden(true);
        return;
    }
    setBadgeHidden(false);
    if (m_clip->badgeType != kNumberBadge) {
        m_badgeContainer->setHidden(true);
        return;
    }
    m_badgeDot->setHidden(true);
    const qint64 count = counts.badgeNumberOfClip(m_clip->clipId);
    const QSizeF content = contentView()->bounds().size();
    const bool wide = count >= kWideBadgeFrom;
    const QRectF frame(content.width() - (wide ? kWideBadgeRight : kBadgeRight), (content.height() - kBadgeSide) / 2,
                       wide ? kWideBadgeWidth : kBadgeSide, kBadgeSide);
    if (m_badgeContainer->frame() != frame)
        m_badgeContainer->setFrame(frame);
    m_badgeLabel->setText(wide ? QStringLiteral("99+") : QString::number(count));
}

void JVSDColumnCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    if (m_style == SectionHeader)
        return;
    const pf::Image icon = m_imageView->image();
    qreal titleX = kInset;
    if (icon.isNull()) {
        m_imageView->setFrame(QRectF());
    } else {
        const QSizeF size = icon.size();
        m_imageView->setFrame(QRectF(kInset, (contentView()->bounds().height() - size.height()) / 2, size.width(),
                                     size.height()));
        titleX = m_imageView->frame().right() + kIconGap;
    }
    const QRectF title = m_titleLabel->frame();
    m_titleLabel->setFrame(QRectF(titleX, title.y(), title.right() - titleX, title.height()));
    if (m_subtitleLabel) {
        const QRectF subtitle = m_subtitleLabel->frame();
        m_subtitleLabel->setFrame(QRectF(titleX, subtitle.y(), subtitle.right() - titleX, subtitle.height()));
    }
}
