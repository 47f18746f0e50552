#include "UICommon/Sheets/JurvanPSHoursView.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UICommon/Sheets/JurvanPSEButtonView.h"
#include "UICommon/Sheets/JurvanPSEPickerView.h"
#include "UICommon/Sheets/JurvanPSESwitcherView.h"
#include "UICommon/Sheets/NSStringJurvanPSHoursView.h"
#include "UICommon/Sheets/UIPickerViewJurvanPSHoursView.h"

namespace {

QStringList twoDigitNumbers(int count)
{
    QStringList numbers;
    for (int n = 0; n < count; ++n)
        numbers.append(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    return numbers;
}

QString orMidnight(const QString &time)
{
    return time.isEmpty() ? JurvanPSHoursView::AllDayStarts : time;
}

QString orZero(const QString &part)
{
    return part.isNull() ? QStringLiteral("00") : part;
}

} // namespace

JurvanPSHoursView::JurvanPSHoursView(const QRectF &frame, QWidget *parent) : JurvanPickerSelectionView(frame, parent)
{
    headerView()->textLabel()->setText(QStringLiteral("营业时间"));
}

JurvanPSHoursView::JurvanPSHoursView(const QString &starts, const QString &ends, QWidget *parent)
    : JurvanPSHoursView(QRectF(), parent)
{
    if (starts == AllDayStarts && ends == AllDayEnds) {
        setEmbeddedViews({switcherEmbeddedViewWithSwitcherOn(true)});
        return;
    }
    setEmbeddedViews({switcherEmbeddedViewWithSwitcherOn(false), startsButtonEmbeddedViewWithTitle(orMidnight(starts)),
                      endsButtonEmbeddedViewWithTitle(orMidnight(ends))});
}

QString JurvanPSHoursView::starts() const
{
    return isSwitcherOn() ? AllDayStarts : JurvanPickerSelectionView::starts();
}

QString JurvanPSHoursView::ends() const
{
    return isSwitcherOn() ? AllDayEnds : JurvanPickerSelectionView::ends();
}

JurvanPSESwitcherView *JurvanPSHoursView::switcherEmbeddedViewWithSwitcherOn(bool on)
{
    JurvanPSESwitcherView *row = JurvanPickerSelectionView::switcherEmbeddedViewWithSwitcherOn(on);
    row->textLabel()->setText(QStringLiteral("全天"));
    return row;
}

JurvanPSEButtonView *JurvanPSHoursView::startsButtonEmbeddedViewWithTitle(const QString &title)
{
    JurvanPSEButtonView *row = JurvanPickerSelectionView::startsButtonEmbeddedViewWithTitle(title);
    row->textLabel()->setText(QStringLiteral("开始"));
    return row;
}

JurvanPSEButtonView *JurvanPSHoursView::endsButtonEmbeddedViewWithTitle(const QString &title)
{
    JurvanPSEButtonView *row = JurvanPickerSelectionView::endsButtonEmbeddedViewWithTitle(title);
    row->textLabel()->setText(QStringLiteral("结束"));
    return row;
}

JurvanPSEPickerView *JurvanPSHoursView::pickerEmbeddedViewWithString(const QString &value, bool animated)
{
    JurvanPSEPickerView *row = JurvanPickerSelectionView::pickerEmbeddedViewWithString(value, animated);
    UIPickerViewJurvanPSHoursView::selectTime(row->pickerView(), value, animated);
    return row;
}

const QList<QStringList> &JurvanPSHoursView::pickerViewDataSource() const
{
    static const QList<QStringList> wheels{twoDigitNumbers(24), twoDigitNumbers(60)};
    return wheels;
}

void JurvanPSHoursView::switcherChangedValue(pf::Switch *switcher)
{
    if (!switcher->isOn()) {
        insertEmbeddedViews({startsButtonEmbeddedViewWithTitle(DefaultStarts), endsButtonEmbeddedViewWithTitle(DefaultEnds)},
                            switcherEmbeddedView(), true);
        return;
    }
    removeButtonRows();
}

void JurvanPSHoursView::startsButtonTapped(pf::Button *)
{
    toggleWheelsBelowButtonRow(startsButtonEmbeddedView());
}

void JurvanPSHoursView::endsButtonTapped(pf::Button *)
{
    toggleWheelsBelowButtonRow(endsButtonEmbeddedView());
}

int JurvanPSHoursView::numberOfComponents(pf::PickerView *)
{
    return int(pickerViewDataSource().size());
}

int JurvanPSHoursView::numberOfRowsInComponent(pf::PickerView *, int)
{
    return kWheelRows;
}

QString JurvanPSHoursView::titleForRow(pf::PickerView *, int row, int component)
{
    if (component < 0 || component >= pickerViewDataSource().size() || row < 0)
        return {};
    const QStringList &values = pickerViewDataSource().at(component);
    return values.at(row % values.size());
}

void JurvanPSHoursView::didSelectRow(pf::PickerView *, int row, int component)
{
    JurvanPSEButtonView *edited = performedPickingEmbeddedView();
    if (!edited || row < 0)
        return;
    const QString current = edited->button()->title(pf::Button::Normal);
    QString title;
    if (component == 0)
        title = QStringLiteral("%1:%2").arg(titleForRow(nullptr, row, 0),
                                            orZero(NSStringJurvanPSHoursView::minuteString(current)));
    else if (component == 1)
        title = QStringLiteral("%1:%2").arg(orZero(NSStringJurvanPSHoursView::hourString(current)),
                                            titleForRow(nullptr, row, 1));
    else
        return;
    edited->button()->setTitle(title);
}
