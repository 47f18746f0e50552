#include "UICommon/Sheets/JurvanPSEPickerView.h"

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PickerView.h"

JurvanPSEPickerView::JurvanPSEPickerView(QWidget *parent)
    : JurvanPickerSelectionEmbeddedView(parent), m_pickerView(new pf::PickerView(this))
{
    setContentInset(QMarginsF(15, 0, 0, 0));
    textLabel()->setHidden(true);
    m_pickerView->setShowsSelectionIndicator(true);
}

void JurvanPSEPickerView::layoutSubviews()
{
    JurvanPickerSelectionEmbeddedView::layoutSubviews();
    const QRectF content = contentFrame();
    place(m_pickerView, QRectF(content.left(), content.top(), content.width(), kPickerHeight));
}
