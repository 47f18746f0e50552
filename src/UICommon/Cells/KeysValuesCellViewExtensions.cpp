#include "UICommon/Cells/KeysValuesCellViewExtensions.h"

#include "Platform/UI/Controls/Label.h"
#include "UICommon/Labels/AttributedTextOnLabel.h"
#include "UIUtils/Text/AttributedText.h"

void KeysValuesCellViewExtensions::setTextOrAttributed(pf::Label *label, const QVariant &object)
{
    if (!label)
        return;
    if (object.metaType() == QMetaType::fromType<QString>())
        label->setText(object.toString());
    else if (object.metaType() == QMetaType::fromType<AttributedText>())
        AttributedTextOnLabel::apply(label, object.value<AttributedText>());
    else
        label->setText(QString());
}

bool KeysValuesCellViewExtensions::isText(const QVariant &object)
{
    return object.metaType() == QMetaType::fromType<QString>()
        || object.metaType() == QMetaType::fromType<AttributedText>();
}
