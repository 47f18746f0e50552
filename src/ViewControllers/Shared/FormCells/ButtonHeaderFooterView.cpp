/*
 * Lays out a single button that fills the band inside the text insets. The size it asks for and
 * the button's frame both come from those insets, so changing them moves both.
 */
#include "ViewControllers/Shared/FormCells/ButtonHeaderFooterView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanSeparator.h"

ButtonHeaderFooterView::ButtonHeaderFooterView(const QRectF &frame, QWidget *parent)
    : SeparatorHeaderFooterView(frame, parent), m_button(new pf::Button(this))
{
    topSeparator()->setHidden(false);
    bottomSeparator()->setHidden(true);
    // The order is left, top, right, bottom: 10 at the sides, 30 above and below.
    setTextInset(QMarginsF(10, 30, 10, 30));
    m_button->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::f));
    m_button->titleLabel()->setFont(pf::Font::boldSystem(17));
    m_button->setClipsToBounds(true);
}

QSizeF ButtonHeaderFooterView::sizeThatFits(const QSizeF &) const
{
    return QSizeF(pf::Screen::main().applicationFrame().width(),
                  textInset().top() + kButtonHeight + textInset().bottom());
}

void ButtonHeaderFooterView::layoutSubviews()
{
    SeparatorHeaderFooterView::layoutSubviews();
    const QRectF frame = bounds().marginsRemoved(textInset());
    m_button->setFrame(frame);
    // Half the actual height keeps the ends round even if the band is given another height.
    m_button->setCornerRadius(frame.height() / 2);
}
