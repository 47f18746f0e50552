#include "UICommon/Labels/AttributedTextOnLabel.h"

#include "Platform/UI/Controls/Label.h"

#include <QColor>
#include <QFont>

void AttributedTextOnLabel::apply(pf::Label *label, const AttributedText &text)
{
    if (!label)
        return;
    if (!text.isEmpty()) {
        const QVariantMap attributes = text.attributesAt(0);
        const QVariant font = attributes.value(AttributedText::FontAttribute);
        if (font.canConvert<QFont>())
            label->setFont(font.value<QFont>());
        const QVariant color = attributes.value(AttributedText::ForegroundColorAttribute);
        if (color.canConvert<QColor>())
            label->setTextColor(color.value<QColor>());
    }
    label->setText(text.string());
}
