#include "UICommon/Cells/JurvanActionCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICategories/UIViewFrameIfChanged.h"
#include "UICommon/Cells/JurvanSeparatorView.h"
#include "UIUtils/Drawing/PointRounding.h"

namespace {

pf::View *newHairline(pf::View *parent, bool hidden)
{
    auto *line = new pf::View(parent);
    line->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    line->setHidden(hidden);
    return line;
}

} // namespace

JurvanActionCellView::JurvanActionCellView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_contentView(new pf::View(this)), m_textLabel(new pf::Label(m_contentView)),
      m_accessoryImageView(new pf::ImageView(this)), m_topSeparator(newHairline(this, true)),
      m_bottomSeparator(newHairline(this, false))
{
    setBackgroundColor(Qt::white);
    setClipsToBounds(true);
    m_textLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a));
    m_textLabel->setFont(pf::Font::boldSystem(17));
    m_accessoryImageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
}

void JurvanActionCellView::setSeparatorHidden(bool hidden)
{
    m_separatorHidden = hidden;
    m_topSeparator->setHidden(hidden);
    m_bottomSeparator->setHidden(hidden);
}

void JurvanActionCellView::setAccessoryType(qint64 type)
{
    if (type == m_accessoryType)
        return;
    m_accessoryType = type;
    m_accessoryImageView->setImage(accessoryImage());
    setNeedsLayout();
}

void JurvanActionCellView::setTextInset(const QMarginsF &inset)
{
    if (inset == m_textInset)
        return;
    m_textInset = inset;
    setNeedsLayout();
}

void JurvanActionCellView::setSeparatorInset(const QMarginsF &inset)
{
    if (inset == m_separatorInset)
        return;
    m_separatorInset = inset;
    setNeedsLayout();
}

void JurvanActionCellView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_textLabel->setBackgroundColor(color);
}

QSizeF JurvanActionCellView::accessorySize() const
{
    return m_accessoryType == kAccessoryDisclosureIndicator || m_accessoryType > 4 ? QSizeF(11, 17) : QSizeF(0, 0);
}

pf::Image JurvanActionCellView::accessoryImage() const
{
    return m_accessoryType == kAccessoryDisclosureIndicator ? UIImageThemes::imageWithCurrentThemeNamed(DisclosureImageName)
                                                            : pf::Image();
}

void JurvanActionCellView::layoutSubviews()
{
    const QRectF b = bounds();
    const QSizeF accessory = accessorySize();
    UIViewFrameIfChanged::set(m_accessoryImageView,
                              QRectF(b.width() - accessory.width() - 10, (b.height() - accessory.height()) * 0.5,
                                     accessory.width(), accessory.height()));
    const qreal lineX = m_separatorInset.left();
    const qreal lineWidth = b.width() - m_separatorInset.left() - m_separatorInset.right();
    const qreal hairline = JurvanSeparatorView::kHairline;
    UIViewFrameIfChanged::set(m_topSeparator, QRectF(lineX, b.y(), lineWidth, hairline));
    UIViewFrameIfChanged::set(m_bottomSeparator, QRectF(lineX, b.height() - hairline, lineWidth, hairline));
    UIViewFrameIfChanged::set(m_contentView, QRectF(b.x(), b.y(), b.width() - accessory.width() - 10, b.height()));
    const QSizeF content = m_contentView->bounds().size();
    UIViewFrameIfChanged::set(m_textLabel,
                              QRectF(m_textInset.left(), m_textInset.top(),
                                     content.width() - m_textInset.left() - m_textInset.right(),
                                     content.height() - m_textInset.top() - m_textInset.bottom()));
}

QSizeF JurvanActionCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal w = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    return QSizeF(w, PointRounding::up(pf::Font::lineHeight(m_textLabel->font())) + m_textInset.top()
                         + m_textInset.bottom());
}
