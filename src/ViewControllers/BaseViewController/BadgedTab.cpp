/*
 * Adds two markers to a tab, a bubble with text and a plain dot, which are shown and hidden
 * independently of each other. setBadgeValue measures the text and sizes the bubble, while
 * layoutSubviews places the icon, both markers and the title from the tab's current width. The
 * bubble's size therefore comes from its text, and a layout pass keeps that size and its y but
 * sets its x anew.
 */
#include "ViewControllers/BaseViewController/BadgedTab.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"

#include <cmath>

namespace {

constexpr qreal kBubbleCap = 8;
constexpr qreal kBadgeFontSize = 12;
constexpr qreal kInitialBubbleSide = 17;
constexpr qreal kTallLabel = 17;

// Drops the fraction, as the layout rules say.
qreal whole(qreal value)
{
    return std::trunc(value);
}

} // namespace

BadgedTab::BadgedTab(QWidget *parent) : JVTab(parent)
{
    m_badgeContainer = new pf::View(QRectF(0, kBadgeTop, kInitialBubbleSide, kInitialBubbleSide));
    m_badgeContainer->setHidden(true);
    auto *bubble = new pf::ImageView(m_badgeContainer->bounds());
    bubble->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    // The 8-point caps keep the bubble's corners unstretched. At the initial side of 17 they leave
    // 17 - 16 = 1 point in the middle to stretch.
    bubble->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("tab_badge_large.png"))
                         .resizableWithCapInsets(QMarginsF(kBubbleCap, kBubbleCap, kBubbleCap, kBubbleCap)));
    m_badgeContainer->addSubview(bubble);
    m_badgeLabel = new pf::Label(m_badgeContainer->bounds());
    m_badgeLabel->setBackgroundColor(Qt::transparent);
    m_badgeLabel->setTextAlignment(pf::TextAlignment::Center);
    m_badgeLabel->setTextColor(Qt::white);
    m_badgeLabel->setFont(pf::Font::system(kBadgeFontSize));
    m_badgeContainer->addSubview(m_badgeLabel);
    addSubview(m_badgeContainer);

    m_badgeDot = new pf::ImageView(QRectF(0, kBadgeTop, kDotSide, kDotSide));
    m_badgeDot->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("tab_badge_icon.png")));
    m_badgeDot->setHidden(true);
    addSubview(m_badgeDot);
}

void BadgedTab::clearBadge()
{
    // Emptying the label matters for setBadgeValue, which skips measuring when the new text equals
    // the label's.
    m_badgeLabel->setText(QString());
    m_badgeContainer->setHidden(true);
    m_badgeDot->setHidden(true);
}

void BadgedTab::setBadgeValue(const QString &value)
{
    // A null value hides the bubble but leaves its text and size, so setting the same value again
    // just shows it. An empty value that is not null does not hide it.
    if (value.isNull()) {
        m_badgeContainer->setHidden(true);
        return;
    }
    if (value == m_badgeLabel->text()) {
        m_badgeContainer->setHidden(false);
        return;
    }
    m_badgeLabel->setText(value);
    m_badgeLabel->sizeToFit();
    const QSizeF label = m_badgeLabel->frame().size();
    // The text gets 2 points of room after its fraction is dropped, so a label 25.6 wide gives 27,
    // unless it is narrower than kBubbleMinimum - 2. A height of 18.4 gives 20, while one of 17 or
    // less takes the minimum.
    const qreal width = label.width() < kBubbleMinimum - 2 ? kBubbleMinimum : whole(label.width()) + 2;
    const qreal height = label.height() > kTallLabel ? whole(label.height()) + 2 : kBubbleMinimum;
    const qreal iconRight = imageView()->frame().right();
    // The integer halving keeps the offset whole: a bubble 27 wide starts 13 points left of the
    // icon's right edge.
    m_badgeContainer->setFrame(QRectF(iconRight - qreal(int(width) / 2), kBadgeTop, width, height));
    m_badgeLabel->setFrame(QRectF(0, whole((height - label.height()) * 0.5), width, label.height()));
    m_badgeContainer->setHidden(false);
}

void BadgedTab::showBadgeIcon(bool show)
{
    m_badgeDot->setHidden(!show);
}

void BadgedTab::layoutSubviews()
{
    JVTab::layoutSubviews();
    const qreal width = bounds().width();
    // The icon is placed first because the dot, the bubble and the title all take their positions
    // from its frame.
    imageView()->setFrame(QRectF(whole((width - kIconSide) * 0.5), kIconTop, kIconSide, kIconSide));
    const qreal iconRight = whole(imageView()->frame().right());
    m_badgeDot->setFrame(QRectF(iconRight, kIconTop, kDotSide, kDotSide));
    const QRectF badge = m_badgeContainer->frame();
    // The bubble starts at the icon's right edge, but a wide one is moved left so that it ends
    // kBadgeRightInset before the tab's edge.
    m_badgeContainer->setFrame(QRectF(qMin(iconRight, width - badge.width() - kBadgeRightInset), badge.y(),
                                      badge.width(), badge.height()));
    const QSizeF fit = titleLabel()->sizeThatFits(QSizeF(width, 20));
    // The title's size is rounded up so that its text is not cut off, and its position is rounded
    // down: a title 40.2 wide becomes 41, and in a tab 80 wide it starts at 19.
    const qreal titleWidth = std::ceil(fit.width());
    const qreal titleHeight = std::ceil(fit.height());
    titleLabel()->setFrame(QRectF(whole((width - titleWidth) * 0.5), imageView()->frame().bottom() + kTitleGap,
                                  titleWidth, titleHeight));
    // The dot is raised last, so it lies above the bubble when both are shown.
    bringSubviewToFront(m_badgeContainer);
    bringSubviewToFront(m_badgeDot);
}
