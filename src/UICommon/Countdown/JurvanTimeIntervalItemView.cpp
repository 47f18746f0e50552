#include "UICommon/Countdown/JurvanTimeIntervalItemView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/Countdown/JurvanTimeIntervalItem.h"
#include "UICommon/Labels/JurvanTagLabel.h"

JurvanTimeIntervalItemView::JurvanTimeIntervalItemView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_intervalLabel(new JurvanTagLabel(QRectF(), this)), m_textLabel(new pf::Label(this))
{
    m_intervalLabel->setBackgroundColor(Qt::white);
    m_intervalLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a));
    m_intervalLabel->setFont(pf::Font::system(12));
    m_intervalLabel->setCornerRadius(2);
    // The box paints its own rounded fill; clipping to it would send the box through an offscreen
    // compositor on every frame the countdown shows.
    m_intervalLabel->setClipsToBounds(false);
    m_textLabel->setTextColor(Qt::white);
    m_textLabel->setFont(pf::Font::system(12));
}

void JurvanTimeIntervalItemView::setFont(const std::optional<QFont> &font)
{
    if (font == m_font)
        return;
    m_font = font;
    if (font) {
        m_intervalLabel->setFont(*font);
        m_textLabel->setFont(*font);
    }
    setNeedsLayout();
}

void JurvanTimeIntervalItemView::setItem(const JurvanTimeIntervalItem &item)
{
    m_intervalLabel->setText(item.timeString);
    m_textLabel->setText(item.unitString);
    m_intervalLabel->setTextColor(item.timeTextColor);
    m_intervalLabel->setBackgroundColor(item.timeBackgroundColor);
    m_textLabel->setTextColor(item.unitTextColor);
    setNeedsLayout();
}

QSizeF JurvanTimeIntervalItemView::numberSize() const
{
    return PointRounding::up(m_intervalLabel->sizeThatFits(QSizeF(0, 0)));
}

QSizeF JurvanTimeIntervalItemView::unitSize() const
{
    return PointRounding::up(m_textLabel->sizeThatFits(QSizeF(0, 0)));
}

qreal JurvanTimeIntervalItemView::boxWidth() const
{
    const qreal width = numberSize().width();
    return width > 0 ? width + m_intervalTextInsets.left() + m_intervalTextInsets.right() : 0;
}

void JurvanTimeIntervalItemView::layoutSubviews()
{
    const qreal box = boxWidth();
    m_intervalLabel->setFrame(QRectF(0, 0, box, numberSize().height()));
    m_textLabel->setFrame(QRectF(QPointF(box > 0 ? box + m_interstitialGap : 0, 0), unitSize()));
}

QSizeF JurvanTimeIntervalItemView::sizeThatFits(const QSizeF &) const
{
    const qreal box = boxWidth();
    const QSizeF unit = unitSize();
    const qreal gap = box > 0 && unit.width() > 0 ? m_interstitialGap : 0;
    return QSizeF(box + gap + unit.width(), std::max(numberSize().height(), unit.height()));
}
