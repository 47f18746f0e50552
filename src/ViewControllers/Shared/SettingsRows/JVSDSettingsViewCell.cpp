/*
 * Builds a settings cell in one of four looks and gives it an accessory on request. The
 * constructor picks the look once and creates its labels and icon; autoresizing masks then carry
 * them to other sizes, and layoutSubviews adds what masks can't do, the round icon and the centred
 * pair of texts. setAccessoryKind may be called repeatedly and replaces the accessory before. User
 * actions leave the cell as notifications that carry the cell itself.
 */
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "ViewControllers/Shared/SettingsRows/JVSDFontSizeView.h"

#include <cmath>

namespace {

// The phone builds a new cell at its default size; the layouts are made against it.
const QRectF kInitialBounds(0, 0, 320, 44);
constexpr qreal kIconFrameSide = 41;
constexpr qreal kIconLeft = 9;
// The icon ends at 9 + 41 = 50, and 9 more points lead to the text at 59.
constexpr qreal kIconTextLeft = 59;

void post(const QString &name, JVSDSettingsViewCell *cell)
{
    // The cell travels as a QObject pointer inside the variant, so a receiver has to ask for that
    // type and cast it back.
    pf::NotificationCenter::defaultCenter().post(name, QVariant::fromValue(static_cast<QObject *>(cell)));
}

} // namespace

JVSDSettingsViewCell::JVSDSettingsViewCell(int cellStyle, const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_style(cellStyle)
{
    // Comes before the init methods, because they compute their frames from the content view's
    // bounds.
    setFrame(kInitialBounds);
    setSelectionStyle(SelectionStyle::Default);
    switch (cellStyle) {
    case Subtitle: initForSubtitle(); break;
    case Icon: initForIcon(); break;
    case IconSubtitle: initForIconSubtitle(); break;
    // An unknown style gets the plain title look.
    default: initForDefault(); break;
    }
}

qreal JVSDSettingsViewCell::heightForCellStyle(int cellStyle)
{
    // Only the look with both icon and subtitle is higher. The owner of the table needs this
    // before a cell exists, so it depends on the style alone.
    return cellStyle == IconSubtitle ? 65 : 45;
}

pf::Label *JVSDSettingsViewCell::makeLabel(const QRectF &frame, qreal fontSize, const QString &colorKey)
{
    auto *label = new pf::Label(frame, contentView());
    label->setTextColor(skinColor(colorKey));
    label->setTextAlignment(pf::TextAlignment::Left);
    label->setFont(pf::Font::system(fontSize));
    label->setBackgroundColor(Qt::transparent);
    return label;
}

void JVSDSettingsViewCell::initForDefault()
{
    const QRectF content = contentView()->bounds();
    // In a content of 320 by 44 the title takes 290 by 42 at (15, 1), and it grows with the cell
    // both ways.
    m_titleLabel = makeLabel(content.adjusted(15, 1, -15, -1), 17, SkinPalette::a);
    m_titleLabel->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
}

void JVSDSettingsViewCell::initForSubtitle()
{
    const qreal width = contentView()->bounds().width() - 30;
    m_titleLabel = makeLabel(QRectF(15, 5, width, pf::Font::lineHeight(pf::Font::system(17))), 17, SkinPalette::a);
    // The title holds on to the top and the subtitle, by its flexible top margin, to the bottom,
    // so added height opens up between them.
    m_titleLabel->setAutoresizingMask(FlexibleWidth | FlexibleBottomMargin);
    m_subtitleLabel = makeLabel(QRectF(15, m_titleLabel->frame().bottom(), width, pf::Font::lineHeight(pf::Font::system(12))), 12, SkinPalette::b);
    m_subtitleLabel->setAutoresizingMask(FlexibleWidth | FlexibleTopMargin);
}

void JVSDSettingsViewCell::initIcon()
{
    const QRectF content = contentView()->bounds();
    // Centred in height: in a content 44 high the icon's top is (44 - 41) / 2 = 1.5. The flexible
    // top and bottom margins keep it centred when the cell grows.
    m_iconFrameView = new pf::View(QRectF(kIconLeft, (content.height() - kIconFrameSide) / 2, kIconFrameSide, kIconFrameSide),
                                   contentView());
    m_iconFrameView->setBackgroundColor(skinColor(SkinPalette::k));
    m_iconFrameView->setAutoresizingMask(FlexibleRightMargin | FlexibleTopMargin | FlexibleBottomMargin);
    // Half a point on each side leaves a thin ring of the frame view's colour around the picture:
    // 40 points inside 41.
    m_iconView = new pf::ImageView(m_iconFrameView->bounds().adjusted(0.5, 0.5, -0.5, -0.5), m_iconFrameView);
    m_iconView->setBackgroundColor(skinColor(SkinPalette::l));
    m_iconView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
}

void JVSDSettingsViewCell::initForIcon()
{
    initIcon();
    const QRectF content = contentView()->bounds();
    const qreal height = std::ceil(pf::Font::lineHeight(pf::Font::system(17)));
    // The 68 is the text's left edge of 59 plus 9 on the right: a content 320 wide gives a title
    // of 252 that ends at 311.
    m_titleLabel = makeLabel(QRectF(kIconTextLeft, (content.height() - height) / 2, content.width() - 68, height), 17, SkinPalette::a);
    m_titleLabel->setAutoresizingMask(FlexibleWidth);
}

void JVSDSettingsViewCell::initForIconSubtitle()
{
    initIcon();
    const qreal width = contentView()->bounds().width() - 68;
    // Starting at the icon's top is provisional; layoutSubviews moves both labels once their
    // heights can be compared with the icon's.
    m_titleLabel = makeLabel(QRectF(kIconTextLeft, m_iconFrameView->frame().top(), width,
                                    pf::Font::lineHeight(pf::Font::system(17))), 17, SkinPalette::a);
    m_titleLabel->setAutoresizingMask(FlexibleWidth);
    m_subtitleLabel = makeLabel(QRectF(kIconTextLeft, m_titleLabel->frame().bottom(), width,
                                       pf::Font::lineHeight(pf::Font::system(12))), 12, SkinPalette::b);
    m_subtitleLabel->setAutoresizingMask(FlexibleWidth);
}

void JVSDSettingsViewCell::setAccessoryKind(int kind)
{
    // Takes off the old accessory view first, so a reused cell doesn't keep a switch or spinner
    // from its last row.
    setAccessoryView(nullptr);
    // The table's own accessory types are finished here. Other kinds set the type to None and go
    // on to the second switch, so a custom kind must not share its number with these two.
    switch (kind) {
    case int(AccessoryType::DisclosureIndicator): setAccessoryType(AccessoryType::DisclosureIndicator); return;
    case int(AccessoryType::Checkmark): setAccessoryType(AccessoryType::Checkmark); return;
    default: setAccessoryType(AccessoryType::None); break;
    }
    switch (kind) {
    case SwitchAccessory:
        m_switcher = new pf::Switch(QRectF(0, 0, 77, 27));
        // The switch reports to the cell, which passes the change on as a notification.
        m_switcher->addTarget(this, pf::Control::ValueChanged, [this](pf::Control *) { switcherValueChanged(); });
        setAccessoryView(m_switcher);
        break;
    case FollowedAccessory: {
        auto *followed = new pf::ImageView(QRectF(0, 0, 38, 44));
        followed->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_followed.png")));
        setAccessoryView(followed);
        break;
    }
    case FontSizeAccessory:
        // The font view places its buttons in its constructor from this frame: 185 is where the
        // third button ends, and a height of 35 puts them at top 0.
        m_fontSizeView = new JVSDFontSizeView(QRectF(0, 0, 185, 35));
        setAccessoryView(m_fontSizeView);
        break;
    case SpinnerAccessory:
        m_activityIndicator = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray);
        m_activityIndicator->setFrame(QRectF(0, 0, 50, 50));
        // Started at once, since the spinner stands for work already going on while it is shown.
        m_activityIndicator->startAnimating();
        setAccessoryView(m_activityIndicator);
        break;
    default: break;
    }
}

void JVSDSettingsViewCell::switcherValueChanged()
{
    // The new value isn't part of the notification; a receiver gets the cell and reads the switch
    // there.
    post(JVSDSettingsViewCellDidSwitch, this);
}

void JVSDSettingsViewCell::customInteractionDidTrigger()
{
    post(JVSDSettingsViewCellCustomInteractionDidTrigger, this);
}

void JVSDSettingsViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    // The looks without an icon have nothing more to adjust.
    if (!m_iconFrameView)
        return;
    // Half the width turns the square into a circle: 20.5 for the frame of 41, 20 for the picture
    // of 40. Clipping makes the contents follow that shape.
    m_iconFrameView->setCornerRadius(m_iconFrameView->bounds().width() / 2);
    m_iconFrameView->setClipsToBounds(true);
    m_iconView->setCornerRadius(m_iconView->bounds().width() / 2);
    m_iconView->setClipsToBounds(true);
    // The Icon look stops here: it has no subtitle label, which the lines below use.
    if (m_style != IconSubtitle)
        return;
    const QRectF frame = m_iconFrameView->frame();
    // Centres title and subtitle as one block on the icon. With the icon at 12 and 41 high, and
    // labels of 20 and 15, the title starts at 12 + (41 - 35) / 2 = 15.
    const qreal top = frame.top() + (frame.height() - m_titleLabel->frame().height() - m_subtitleLabel->frame().height()) / 2;
    m_titleLabel->setFrame(QRectF(QPointF(m_titleLabel->frame().x(), top), m_titleLabel->frame().size()));
    // Placed after the title has moved, because it starts at the title's new bottom, 35 in that
    // example.
    m_subtitleLabel->setFrame(QRectF(QPointF(m_subtitleLabel->frame().x(), m_titleLabel->frame().bottom()),
                                     m_subtitleLabel->frame().size()));
}
