#pragma once

#include "Platform/UI/Controls/PickerViewDataSource.h"
#include "Platform/UI/Controls/PickerViewDelegate.h"
#include "UICommon/Sheets/PickerDateWheels.h"
#include "UICommon/Sheets/StartEndPickerView.h"

// What the date and the date-and-hour pickers share: their own date wheels under the open row.
// Opening a row shows its value on the wheels (a value that does not parse, or a year outside the
// wheel, leaves them as they are); turning a wheel writes the new value into the open row at once.
class StartEndDateWheelsView : public StartEndPickerView,
                               public pf::PickerViewDataSource,
                               public pf::PickerViewDelegate
{
    Q_OBJECT

public:
    PickerDateWheels &wheels() { return m_wheels; }

    // Shows the text's date on the wheels, up to the first part the wheels lack.
    void setPickerValue(const QString &value);

    int numberOfComponents(pf::PickerView *picker) override;
    int numberOfRowsInComponent(pf::PickerView *picker, int component) override;
    QString titleForRow(pf::PickerView *picker, int row, int component) override;
    void didSelectRow(pf::PickerView *picker, int row, int component) override;

protected:
    StartEndDateWheelsView(PickerDateWheels::Kind kind, const QRectF &frame, QWidget *parent);

    void beginStartPicker() override;
    void beginEndPicker() override;

private:
    PickerDateWheels m_wheels;
};
