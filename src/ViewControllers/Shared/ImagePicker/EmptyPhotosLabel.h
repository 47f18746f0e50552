#pragma once

#include "Platform/UI/Controls/Label.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"

#include <QRectF>
#include <QString>

// The picker's word for a library or album without photos: the shared empty-content prompt,
// centred in the area the photos would fill, hidden until the screen knows there are none.
namespace EmptyPhotosLabel {

inline const QString Text = QStringLiteral("没有照片");

inline pf::Label *make(const QRectF &area)
{
    pf::Label *label = JVSDUtilitiesAlerts::noncontentPromptLabel();
    label->setText(Text);
    label->setFrame(area);
    return label;
}

} // namespace EmptyPhotosLabel
