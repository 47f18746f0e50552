#include "UICommon/Sheets/StartEndDateWheelsView.h"

StartEndDateWheelsView::StartEndDateWheelsView(PickerDateWheels::Kind kind, const QRectF &frame, QWidget *parent)
    : StartEndPickerView(frame, parent), m_wheels(kind)
{
    setPickerDataSource(this);
    setPickerDelegate(this);
}

void StartEndDateWheelsView::setPickerValue(const QString &value)
{
    setPickerRowsSelected(m_wheels.selectValue(value) ? m_wheels.leadingRowsOfSelection() : QList<int>());
}

void StartEndDateWheelsView::beginStartPicker()
{
    setPickerValue(startValue());
}

void StartEndDateWheelsView::beginEndPicker()
{
    setPickerValue(endValue());
}

int StartEndDateWheelsView::numberOfComponents(pf::PickerView *)
{
    return m_wheels.numberOfWheels();
}

int StartEndDateWheelsView::numberOfRowsInComponent(pf::PickerView *, int component)
{
    return int(m_wheels.wheel(component).size());
}

QString StartEndDateWheelsView::titleForRow(pf::PickerView *, int row, int component)
{
    return m_wheels.wheel(component).value(row);
}

void StartEndDateWheelsView::didSelectRow(pf::PickerView *picker, int, int component)
{
    const QString value = m_wheels.turnWheel(picker, component);
    if (!value.isNull())
        pickerValueChanged(value);
}
