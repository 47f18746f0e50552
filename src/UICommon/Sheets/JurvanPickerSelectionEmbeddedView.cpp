#include "UICommon/Sheets/JurvanPickerSelectionEmbeddedView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"

#include <cmath>

JurvanPickerSelectionEmbeddedView::JurvanPickerSelectionEmbeddedView(QWidget *parent)
    : pf::View(parent), m_textLabel(new pf::Label(this))
{
    setBackgroundColor(Qt::white);
    m_textLabel->setFont(pf::Font::system(17));
    m_textLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a));
}

QSizeF JurvanPickerSelectionEmbeddedView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() == 0 ? pf::Screen::main().applicationFrame().width() : size.width();
    return QSizeF(width, rowHeight());
}

void JurvanPickerSelectionEmbeddedView::place(pf::View *view, const QRectF &frame)
{
    if (view->frame() != frame)
        view->setFrame(frame);
}

qreal JurvanPickerSelectionEmbeddedView::textWidth(const QString &text, const QFont &font)
{
    return std::ceil(NSStringMySizeWithFont::mySizeWithFont(text, font).width());
}

void JurvanPickerSelectionEmbeddedView::layoutSubviews()
{
    m_contentFrame = bounds().marginsRemoved(m_contentInset);
    const QString text = m_textLabel->text();
    place(m_textLabel, text.isEmpty() ? QRectF()
                                      : QRectF(m_contentInset.left(), m_contentInset.top(),
                                               std::min(textWidth(text, m_textLabel->font()), bounds().width()),
                                               std::ceil(pf::Font::lineHeight(m_textLabel->font()))));
}
