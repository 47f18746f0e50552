#include "UICommon/Labels/JurvanTaglineLabel.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanSeparatorView.h"
#include "UIUtils/Drawing/PointRounding.h"

namespace {

JurvanSeparator *newLine(pf::View *parent)
{
    auto *line = new JurvanSeparator(QRectF(), parent);
    line->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k1));
    return line;
}

} // namespace

JurvanTaglineLabel::JurvanTaglineLabel(const QRectF &frame, QWidget *parent)
    : pf::Label(frame, parent), m_separatorLeft(newLine(this)), m_separatorRight(newLine(this))
{
    JurvanSDSkinManager &skin = JurvanSDSkinManager::sharedInstance();
    setBackgroundColor(skin.getSkinColor(SkinPalette::l));
    pf::Label::setTextAlignment(pf::TextAlignment::Center);
    setTextColor(skin.getSkinColor(SkinPalette::b));
    setFont(pf::Font::system(12));
}

QColor JurvanTaglineLabel::taglineBackgroundColor() const
{
    return m_separatorLeft->backgroundColor();
}

void JurvanTaglineLabel::setTaglineBackgroundColor(const QColor &color)
{
    m_separatorLeft->setBackgroundColor(color);
    m_separatorRight->setBackgroundColor(color);
}

void JurvanTaglineLabel::setText(const QString &text)
{
    pf::Label::setText(text);
    setNeedsLayout();
}

void JurvanTaglineLabel::setTextAlignment(pf::TextAlignment)
{
    pf::Label::setTextAlignment(pf::TextAlignment::Center);
}

void JurvanTaglineLabel::setNumberOfLines(int)
{
    pf::Label::setNumberOfLines(1);
}

QSizeF JurvanTaglineLabel::sizeThatFits(const QSizeF &) const
{
    return QSizeF(pf::Screen::main().applicationFrame().width(), kHeight);
}

void JurvanTaglineLabel::layoutSubviews()
{
    pf::Label::layoutSubviews();
    const QSizeF b = bounds().size();
    const qreal textWidth = PointRounding::up(pf::Label::sizeThatFits(b).width());
    const qreal lineWidth = (b.width() - textWidth - 40) * 0.5;
    const qreal y = (b.height() - JurvanSeparatorView::kHairline) * 0.5;
    m_separatorLeft->setFrame(QRectF(10, y, lineWidth, JurvanSeparatorView::kHairline));
    bringSubviewToFront(m_separatorLeft);
    m_separatorRight->setFrame(QRectF(b.width() - lineWidth - 10, y, lineWidth, JurvanSeparatorView::kHairline));
    bringSubviewToFront(m_separatorRight);
}
