/*
 * Keeps a normal and a selected font beside the button's state and gives the label the matching
 * one whenever the selection changes.
 */
#include "ViewControllers/CommercialStreet/CommercialStreetToolbarItemView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

CommercialStreetToolbarItemView::CommercialStreetToolbarItemView(QWidget *parent) : pf::Button(parent)
{
    setBackgroundColor(Qt::transparent);
    setFont(pf::Font::system(15));
    setFont(pf::Font::boldSystem(17), Selected);
    for (State state : {Normal, Highlighted, Selected})
        setTitleColor(skinColor(SkinPalette::a), state);
    // setFont only stores, so the label needs its first font here.
    titleLabel()->setFont(m_font);
}

void CommercialStreetToolbarItemView::setTitle(const QString &title, State state)
{
    pf::Button::setTitle(title, state);
    // Whichever state was titled last also decides the selected title.
    pf::Button::setTitle(title, Selected);
}

void CommercialStreetToolbarItemView::setFont(const QFont &font, State state)
{
    if (state == Selected)
        m_selectedFont = font;
    else
        m_font = font;
}

void CommercialStreetToolbarItemView::setSelected(bool selected)
{
    pf::Button::setSelected(selected);
    titleLabel()->setFont(selected ? m_selectedFont : m_font);
    // The two fonts differ in width, so the title has to be laid out again.
    setNeedsLayout();
}
