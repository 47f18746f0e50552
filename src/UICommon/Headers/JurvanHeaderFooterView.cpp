#include "UICommon/Headers/JurvanHeaderFooterView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"

#include <cmath>

JurvanHeaderFooterView::JurvanHeaderFooterView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_textLabel(new pf::Label(this))
{
    JurvanSDSkinManager &skin = JurvanSDSkinManager::sharedInstance();
    m_textLabel->setFont(pf::Font::boldSystem(14));
    m_textLabel->setTextColor(skin.getSkinColor(SkinPalette::b));
    setBackgroundColor(skin.getSkinColor(SkinPalette::l));
}

QSizeF JurvanHeaderFooterView::defaultSize()
{
    static const QSizeF size = [] {
        JurvanHeaderFooterView prototype;
        prototype.textLabel()->setText(QStringLiteral("default默认"));
        prototype.sizeToFit();
        return prototype.frame().size();
    }();
    return size;
}

QSizeF JurvanHeaderFooterView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() == 0 ? pf::Screen::main().applicationFrame().width() : size.width();
    const qreal line = hasText() ? std::ceil(pf::Font::lineHeight(measuredFont())) : 0;
    return QSizeF(width, m_textInset.top() + line + m_textInset.bottom());
}

void JurvanHeaderFooterView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_textLabel->setBackgroundColor(color);
}

void JurvanHeaderFooterView::layoutSubviews()
{
    const QRectF frame = hasText() ? bounds().marginsRemoved(m_textInset) : QRectF();
    if (m_textLabel->frame() != frame)
        m_textLabel->setFrame(frame);
}

bool JurvanHeaderFooterView::hasText() const
{
    return !m_textLabel->text().isEmpty();
}

QFont JurvanHeaderFooterView::measuredFont() const
{
    return m_textLabel->font();
}
