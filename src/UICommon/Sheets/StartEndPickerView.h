#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/Flow/JurvanFlowViewDataSource.h"
#include "UICommon/Sheets/StartEndPickerViewDelegate.h"

#include <QList>
#include <QPointer>

namespace pf {
class PickerViewDataSource;
class PickerViewDelegate;
} // namespace pf

class JurvanFlowView;
class JurvanPSEButtonView;
class JurvanPSEPickerView;

// A two-row form block for a start and an end value: each row shows a caption and the value as a
// tappable title; tapping a row opens wheels right under it, tapping it again closes them. The
// wheels come from subclasses (their data source and delegate). The rows are stacked by a flow
// view with hairlines between them; after each change the delegate hears the new height.
class StartEndPickerView : public pf::View, public JurvanFlowViewDataSource
{
    Q_OBJECT

public:
    enum PickerStatus { Closed = 0, PickingStart = 1, PickingEnd = 2 };

    explicit StartEndPickerView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~StartEndPickerView() override;

    StartEndPickerViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(StartEndPickerViewDelegate *delegate) { m_delegate = delegate; }
    JurvanFlowView *flowView() const { return m_flowView; }
    int pickerStatus() const { return m_pickerStatus; }

    // The rows, made on first use at the block's width.
    JurvanPSEButtonView *startsButtonEmbeddedView();
    JurvanPSEButtonView *endsButtonEmbeddedView();
    JurvanPSEPickerView *pickerEmbeddedView();

    void setPickerDataSource(pf::PickerViewDataSource *dataSource);
    void setPickerDelegate(pf::PickerViewDelegate *delegate);

    void setStartTitle(const QString &title);
    void setEndTitle(const QString &title);
    // The values are the rows' button titles.
    void setStartValue(const QString &value);
    void setEndValue(const QString &value);
    QString startValue() const;
    QString endValue() const;

    // Reloads the rows; a new height is told to the delegate.
    void reload();
    void startsButtonTapped();
    void endsButtonTapped();
    // Reloads every wheel and selects the rows given, from the first wheel on.
    void setPickerRowsSelected(const QList<int> &rows);
    // Closes the wheels without telling the delegate.
    void hidePicker();
    // The row shown at that place of the stack for the current status, or nullptr.
    pf::View *embedviewForRow(qint64 index);
    // The open row takes the value.
    void pickerValueChanged(const QString &value);

    // The given width and the rows' height with their hairlines.
    QSizeF sizeThatFits(const QSizeF &size) const override;

    qint64 numberOfViewsInFlowView(JurvanFlowView *flowView) override;
    pf::View *flowViewViewAtIndex(JurvanFlowView *flowView, qint64 index) override;

protected:
    // Run whenever the start / end row is tapped; subclasses show the row's value on the wheels.
    virtual void beginStartPicker() {}
    virtual void beginEndPicker() {}

private:
    JurvanPSEButtonView *makeButtonRow(void (StartEndPickerView::*tapped)());
    void rowTapped(PickerStatus status);
    // The flow view places a row by its offset frame: its fitting size at the block's width.
    void fitRow(pf::View *row);

    pf::DelegatePointer<StartEndPickerViewDelegate> m_delegate;
    JurvanFlowView *m_flowView;
    // Rows not shown have no superview; the block owns them.
    QPointer<JurvanPSEButtonView> m_startsButtonEmbeddedView;
    QPointer<JurvanPSEButtonView> m_endsButtonEmbeddedView;
    QPointer<JurvanPSEPickerView> m_pickerEmbeddedView;
    int m_pickerStatus = Closed;
};
