#pragma once

#include "Platform/UI/Controls/Button.h"

#include <QFont>

// One page title of the street tab's switcher: 15-point text, 17-point bold while selected,
// both in skin colour "a".
class CommercialStreetToolbarItemView : public pf::Button
{
    Q_OBJECT

public:
    explicit CommercialStreetToolbarItemView(QWidget *parent = nullptr);

    QFont font() const { return m_font; }
    QFont selectedFont() const { return m_selectedFont; }
    // The title also serves the selected state.
    void setTitle(const QString &title, State state = Normal);
    // A font for the selected state becomes the selected font; any other the normal one.
    void setFont(const QFont &font, State state = Normal);
    void setSelected(bool selected);

private:
    QFont m_font;
    QFont m_selectedFont;
};
