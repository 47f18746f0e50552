#include "UICommon/Input/SwitchCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/Images/HexColor.h"

namespace {

constexpr qreal kTitleLeft = 15;
constexpr qreal kSwitchRight = 305;
constexpr qreal kLineWidth = 320;
constexpr quint32 kTitleColor = 0x434343;

} // namespace

SwitchCell::SwitchCell(const QString &title, int seperatorStyle, QWidget *parent)
    : pf::View(QRectF(), parent), m_titleLabel(new pf::Label(this)), m_switcher(new pf::Switch)
{
    setBackgroundColor(Qt::white);
    m_titleLabel->setFont(pf::Font::system(17));
    m_titleLabel->setTextColor(pf::HexColor::fromRgb(kTitleColor));
    m_titleLabel->setText(title);
    m_titleLabel->sizeToFit();
    m_titleLabel->setCenter(QPointF(m_titleLabel->frame().width() / 2 + kTitleLeft, kRowHeight / 2));
    if (seperatorStyle & TopSeperator)
        m_topLine = makeLine(0);
    if (seperatorStyle & BottomSeperator)
        m_bottomLine = makeLine(kRowHeight);
    m_switcher->sizeToFit();
    addSubview(m_switcher);
    m_switcher->setCenter(QPointF(kSwitchRight - m_switcher->frame().width() / 2, kRowHeight / 2));
    m_switcher->addTarget(this, pf::Control::ValueChanged, [this](pf::Control *) { swictherChanged(); });
    setUserInteractionEnabled(true);
}

pf::View *SwitchCell::makeLine(qreal y)
{
    auto *line = new pf::View(QRectF(0, y, kLineWidth, 0.5), this);
    line->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    return line;
}

void SwitchCell::swictherChanged()
{
    if (m_block)
        m_block(this);
}

QSizeF SwitchCell::sizeThatFits(const QSizeF &size) const
{
    return QSizeF(size.width(), kRowHeight + (m_topLine ? 0.5 : 0) + (m_bottomLine ? 0.5 : 0));
}
