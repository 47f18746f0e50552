#include "UICommon/Labels/JurvanTagLabel.h"

#include "Platform/UI/Controls/Font.h"

JurvanTagLabel::JurvanTagLabel(const QRectF &frame, QWidget *parent) : pf::Label(frame, parent)
{
    setBackgroundColor(BadgeColor);
    setTextAlignment(pf::TextAlignment::Center);
    setTextColor(Qt::white);
    setFont(pf::Font::boldSystem(12));
    setCornerRadius(2.5);
    setClipsToBounds(true);
}
