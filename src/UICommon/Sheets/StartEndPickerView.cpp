#include "UICommon/Sheets/StartEndPickerView.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PickerView.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "UICommon/Sheets/JurvanPSEButtonView.h"
#include "UICommon/Sheets/JurvanPSEPickerView.h"
#include "UICommon/Sheets/PickerDateWheels.h"

StartEndPickerView::StartEndPickerView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_flowView(new JurvanFlowView(bounds(), this))
{
    setClipsToBounds(true);
    setBackgroundColor(Qt::white);
    m_flowView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_flowView->setSeperatorDimension(0.5);
    m_flowView->setDataSource(this);
    m_flowView->reload();
}

StartEndPickerView::~StartEndPickerView()
{
    m_flowView->setDataSource(nullptr);
    for (pf::View *row : {static_cast<pf::View *>(m_startsButtonEmbeddedView.data()),
                          static_cast<pf::View *>(m_endsButtonEmbeddedView.data()),
                          static_cast<pf::View *>(m_pickerEmbeddedView.data())}) {
        if (row && !row->parent())
            delete row;
    }
}

void StartEndPickerView::fitRow(pf::View *row)
{
    UIViewFlowView::setOffsetFrame(row, QRectF(QPointF(0, 0), row->sizeThatFits(QSizeF(bounds().width(), 0))));
}

JurvanPSEButtonView *StartEndPickerView::makeButtonRow(void (StartEndPickerView::*tapped)())
{
    auto *row = new JurvanPSEButtonView;
    row->button()->addTarget(this, pf::Control::TouchUpInside, [this, tapped](pf::Control *) { (this->*tapped)(); });
    fitRow(row);
    return row;
}

JurvanPSEButtonView *StartEndPickerView::startsButtonEmbeddedView()
{
    if (!m_startsButtonEmbeddedView)
        m_startsButtonEmbeddedView = makeButtonRow(&StartEndPickerView::startsButtonTapped);
    return m_startsButtonEmbeddedView;
}

JurvanPSEButtonView *StartEndPickerView::endsButtonEmbeddedView()
{
    if (!m_endsButtonEmbeddedView)
        m_endsButtonEmbeddedView = makeButtonRow(&StartEndPickerView::endsButtonTapped);
    return m_endsButtonEmbeddedView;
}

JurvanPSEPickerView *StartEndPickerView::pickerEmbeddedView()
{
    if (!m_pickerEmbeddedView) {
        m_pickerEmbeddedView = new JurvanPSEPickerView;
        fitRow(m_pickerEmbeddedView);
    }
    return m_pickerEmbeddedView;
}

void StartEndPickerView::setPickerDataSource(pf::PickerViewDataSource *dataSource)
{
    pickerEmbeddedView()->pickerView()->setDataSource(dataSource);
}

void StartEndPickerView::setPickerDelegate(pf::PickerViewDelegate *delegate)
{
    pickerEmbeddedView()->pickerView()->setDelegate(delegate);
}

void StartEndPickerView::setStartTitle(const QString &title)
{
    startsButtonEmbeddedView()->textLabel()->setText(title);
}

void StartEndPickerView::setEndTitle(const QString &title)
{
    endsButtonEmbeddedView()->textLabel()->setText(title);
}

void StartEndPickerView::setStartValue(const QString &value)
{
    startsButtonEmbeddedView()->button()->setTitle(value);
    startsButtonEmbeddedView()->setNeedsLayout();
}

void StartEndPickerView::setEndValue(const QString &value)
{
    endsButtonEmbeddedView()->button()->setTitle(value);
    endsButtonEmbeddedView()->setNeedsLayout();
}

QString StartEndPickerView::startValue() const
{
    return m_startsButtonEmbeddedView ? m_startsButtonEmbeddedView->button()->title(pf::Button::Normal) : QString();
}

QString StartEndPickerView::endValue() const
{
    return m_endsButtonEmbeddedView ? m_endsButtonEmbeddedView->button()->title(pf::Button::Normal) : QString();
}

void StartEndPickerView::reload()
{
    const QSizeF before = m_flowView->contentSize();
    m_flowView->reload();
    const QSizeF after = m_flowView->contentSize();
    if (after != before) {
        if (StartEndPickerViewDelegate *delegate = m_delegate.get())
            delegate->pickerViewSizeChangedTo(this, after);
    }
}

void StartEndPickerView::rowTapped(PickerStatus status)
{
    StartEndPickerViewDelegate *delegate = m_delegate.get();
    if (m_pickerStatus == status) {
        m_pickerStatus = Closed;
        if (delegate)
            delegate->pickerViewWillEndPick(this);
    } else if (!delegate || delegate->pickerViewShouldBeginPick(this)) {
        // Without a form to ask, nothing stands in the way.
        m_pickerStatus = status;
        if (delegate)
            delegate->pickerViewWillStartPick(this);
    }
    if (status == PickingStart)
        beginStartPicker();
    else
        beginEndPicker();
    reload();
}

void StartEndPickerView::startsButtonTapped()
{
    rowTapped(PickingStart);
}

void StartEndPickerView::endsButtonTapped()
{
    rowTapped(PickingEnd);
}

void StartEndPickerView::setPickerRowsSelected(const QList<int> &rows)
{
    PickerDateWheels::selectRows(pickerEmbeddedView()->pickerView(), rows, true);
}

void StartEndPickerView::hidePicker()
{
    m_pickerStatus = Closed;
    reload();
}

pf::View *StartEndPickerView::embedviewForRow(qint64 index)
{
    // The wheels lie under the open row.
    switch (index) {
    case 0:
        return startsButtonEmbeddedView();
    case 1:
        if (m_pickerStatus == PickingStart)
            return pickerEmbeddedView();
        return endsButtonEmbeddedView();
    case 2:
        if (m_pickerStatus == PickingStart)
            return endsButtonEmbeddedView();
        if (m_pickerStatus == PickingEnd)
            return pickerEmbeddedView();
        return nullptr;
    default:
        return nullptr;
    }
}

void StartEndPickerView::pickerValueChanged(const QString &value)
{
    if (m_pickerStatus == PickingStart)
        setStartValue(value);
    else
        setEndValue(value);
}

QSizeF StartEndPickerView::sizeThatFits(const QSizeF &size) const
{
    return QSizeF(size.width(), m_flowView->contentSize().height());
}

qint64 StartEndPickerView::numberOfViewsInFlowView(JurvanFlowView *)
{
    return m_pickerStatus == Closed ? 2 : 3;
}

pf::View *StartEndPickerView::flowViewViewAtIndex(JurvanFlowView *, qint64 index)
{
    return embedviewForRow(index);
}
