#include "UICommon/Sheets/JurvanPSDateView.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/Controls/Switch.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UICommon/Sheets/JurvanPSEButtonView.h"
#include "UICommon/Sheets/JurvanPSEPickerView.h"
#include "UICommon/Sheets/JurvanPSESwitcherView.h"

JurvanPSDateView::JurvanPSDateView(const QRectF &frame, QWidget *parent) : JurvanPickerSelectionView(frame, parent)
{
    headerView()->textLabel()->setText(QStringLiteral("优惠券有效期"));
}

JurvanPSESwitcherView *JurvanPSDateView::switcherEmbeddedViewWithSwitcherOn(bool on)
{
    JurvanPSESwitcherView *row = JurvanPickerSelectionView::switcherEmbeddedViewWithSwitcherOn(on);
    row->textLabel()->setText(QStringLiteral("不限时间"));
    return row;
}

JurvanPSEButtonView *JurvanPSDateView::startsButtonEmbeddedViewWithTitle(const QString &title)
{
    JurvanPSEButtonView *row = JurvanPickerSelectionView::startsButtonEmbeddedViewWithTitle(title);
    row->textLabel()->setText(QStringLiteral("开始时间"));
    return row;
}

JurvanPSEButtonView *JurvanPSDateView::endsButtonEmbeddedViewWithTitle(const QString &title)
{
    JurvanPSEButtonView *row = JurvanPickerSelectionView::endsButtonEmbeddedViewWithTitle(title);
    row->textLabel()->setText(QStringLiteral("结束时间"));
    return row;
}

JurvanPSEPickerView *JurvanPSDateView::pickerEmbeddedViewWithString(const QString &value, bool animated)
{
    // Selected before the wheels are first filled, so that the first date shown fixes the years.
    // A title that does not parse shows the wheels as they were, selecting nothing.
    const bool parsed = m_wheels.selectValue(value);
    JurvanPSEPickerView *row = JurvanPickerSelectionView::pickerEmbeddedViewWithString(value, animated);
    PickerDateWheels::selectRows(row->pickerView(), parsed ? m_wheels.rowsOfSelection() : QList<int>(), animated);
    return row;
}

void JurvanPSDateView::setStartsDate(const QDateTime &starts, const QDateTime &ends, bool animated)
{
    m_startsDate = starts;
    m_endsDate = ends;
    if (!starts.isValid() && !ends.isValid()) {
        setEmbeddedViews({switcherEmbeddedViewWithSwitcherOn(true)}, animated);
        return;
    }
    // An invalid date writes as the empty title.
    const auto title = [this](const QDateTime &date) { return date.isValid() ? m_wheels.stringFromDate(date) : QString(""); };
    setEmbeddedViews({switcherEmbeddedViewWithSwitcherOn(false), startsButtonEmbeddedViewWithTitle(title(starts)),
                      endsButtonEmbeddedViewWithTitle(title(ends))},
                     animated);
}

QDateTime JurvanPSDateView::startsAsDate() const
{
    return m_wheels.dateFromString(starts());
}

QDateTime JurvanPSDateView::endsAsDate() const
{
    return m_wheels.dateFromString(ends());
}

QString JurvanPSDateView::todayText() const
{
    return m_wheels.stringFromDate(pf::Clock::now());
}

void JurvanPSDateView::switcherChangedValue(pf::Switch *switcher)
{
    if (switcher->isOn()) {
        removeButtonRows();
        return;
    }
    // Today in both rows; the dates given before are not brought back.
    const QString today = todayText();
    insertEmbeddedViews({startsButtonEmbeddedViewWithTitle(today), endsButtonEmbeddedViewWithTitle(today)},
                        switcherEmbeddedView(), true);
}

void JurvanPSDateView::startsButtonTapped(pf::Button *)
{
    toggleWheelsBelowButtonRow(startsButtonEmbeddedView());
}

void JurvanPSDateView::endsButtonTapped(pf::Button *)
{
    toggleWheelsBelowButtonRow(endsButtonEmbeddedView());
}

int JurvanPSDateView::numberOfComponents(pf::PickerView *)
{
    return m_wheels.numberOfWheels();
}

int JurvanPSDateView::numberOfRowsInComponent(pf::PickerView *, int component)
{
    return int(m_wheels.wheel(component).size());
}

QString JurvanPSDateView::titleForRow(pf::PickerView *, int row, int component)
{
    return m_wheels.wheel(component).value(row);
}

void JurvanPSDateView::didSelectRow(pf::PickerView *picker, int, int component)
{
    const QString value = m_wheels.turnWheel(picker, component);
    if (JurvanPSEButtonView *edited = performedPickingEmbeddedView(); edited && !value.isNull())
        edited->button()->setTitle(value);
}
