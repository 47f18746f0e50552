/*
 * Puts a variant's text into a label by its exact stored type, without conversion: a number or an
 * invalid variant fails both checks, so setTextOrAttributed empties the label and isText returns
 * false. A null label is ignored.
 */
#include "UICommon/Cells/KeysValuesCellViewExtensions.h"

#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/AttributedText.h"

void KeysValuesCellViewExtensions::setTextOrAttributed(RLBAttributedLabel *label, const QVariant &object)
{
    if (!label)
        return;
    if (object.metaType() == QMetaType::fromType<QString>())
        label->setText(object.toString());
    else if (object.metaType() == QMetaType::fromType<AttributedText>())
        label->setText(object.value<AttributedText>());
    else
        label->setText(QString());
}

bool KeysValuesCellViewExtensions::isText(const QVariant &object)
{
    return object.metaType() == QMetaType::fromType<QString>()
        || object.metaType() == QMetaType::fromType<AttributedText>();
}
