#include "UICommon/Countdown/TimeIntervalCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/Countdown/JurvanCountdownTimer.h"
#include "UICommon/Countdown/JurvanTimeIntervalView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

const QColor kCaptionColor(207, 113, 2);
// (left, top, right, bottom)
const QMarginsF kTimeIntervalInsets(8, 9, 7, 11);
constexpr qreal kCaptionGap = 3;
constexpr qreal kFontSize = 12;
constexpr double kTickSeconds = 1.0;

QString twoDigits(qint64 value)
{
    return QString::asprintf("%02lld", static_cast<long long>(value));
}

} // namespace

TimeIntervalCellView::TimeIntervalCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_timeIntervalView(new JurvanTimeIntervalView(QRectF(), contentView()))
{
    setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::f));
    setContentInsets(kTimeIntervalInsets);
    setBetweenTextLabelsGap(kCaptionGap);
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);
    textLabel()->setTextColor(kCaptionColor);
    textLabel()->setFont(pf::Font::system(kFontSize));
    m_timeIntervalView->setFont(pf::Font::system(kFontSize));
}

TimeIntervalCellView::~TimeIntervalCellView()
{
    stopCounting();
}

void TimeIntervalCellView::setTitle(const QString &title, const QColor &textColor)
{
    // The label's colour goes into the text as it is set.
    textLabel()->setTextColor(textColor);
    textLabel()->setText(title);
}

void TimeIntervalCellView::setTimeIntervale(double seconds, const QColor &timeColor,
                                            const std::optional<QColor> &timeBackgroundColor, const QColor &unitColor)
{
    m_timeInterval = seconds;
    updateTimeIntervalViewWithInterval(seconds, timeColor, timeBackgroundColor, unitColor);
}

// From now to now plus the seconds is the seconds themselves: the split needs no dates, which
// keeps the tick free of time-zone arithmetic.
void TimeIntervalCellView::updateTimeIntervalViewWithInterval(double seconds, const QColor &timeTextColor,
                                                              const std::optional<QColor> &timeBackgroundColor,
                                                              const QColor &unitTextColor)
{
    m_timeIntervalView->setItems(
        itemsOfMilliseconds(std::llround(seconds * 1000), timeTextColor, timeBackgroundColor, unitTextColor));
}

void TimeIntervalCellView::setStartDate(const QDateTime &startDate, const QDateTime &endDate,
                                        const QColor &timeTextColor, const std::optional<QColor> &timeBackgroundColor,
                                        const QColor &unitTextColor)
{
    m_timeIntervalView->setItems(
        itemsOfStartDate(startDate, endDate, timeTextColor, timeBackgroundColor, unitTextColor));
}

QList<JurvanTimeIntervalItem> TimeIntervalCellView::itemsOfStartDate(const QDateTime &startDate,
                                                                     const QDateTime &endDate,
                                                                     const QColor &timeTextColor,
                                                                     const std::optional<QColor> &timeBackgroundColor,
                                                                     const QColor &unitTextColor)
{
    if (!startDate.isValid() || !endDate.isValid()) {
        keepColours(timeTextColor, timeBackgroundColor, unitTextColor);
        return {};
    }
    return itemsOfMilliseconds(startDate.msecsTo(endDate), timeTextColor, timeBackgroundColor, unitTextColor);
}

void TimeIntervalCellView::keepColours(const QColor &timeTextColor, const std::optional<QColor> &timeBackgroundColor,
                                       const QColor &unitTextColor)
{
    m_timeTextColor = timeTextColor;
    m_timeBackgroundColor = timeBackgroundColor;
    m_unitTextColor = unitTextColor;
}

// Asia/Shanghai keeps no daylight saving, so every calendar day there is 86,400 s and the
// calendar difference is the whole seconds between the dates, split.
QList<JurvanTimeIntervalItem> TimeIntervalCellView::itemsOfMilliseconds(qint64 milliseconds, const QColor &timeTextColor,
                                                                        const std::optional<QColor> &timeBackgroundColor,
                                                                        const QColor &unitTextColor)
{
    keepColours(timeTextColor, timeBackgroundColor, unitTextColor);
    const qint64 total = milliseconds / 1000;
    QList<JurvanTimeIntervalItem> items{{twoDigits(total / 86400), DayUnit},
                                        {twoDigits(total / 3600 % 24), ClockUnit},
                                        {twoDigits(total / 60 % 60), ClockUnit},
                                        {twoDigits(total % 60), QString()}};
    for (JurvanTimeIntervalItem &item : items) {
        item.timeTextColor = timeTextColor;
        item.unitTextColor = unitTextColor;
        if (timeBackgroundColor)
            item.timeBackgroundColor = *timeBackgroundColor;
    }
    return items;
}

void TimeIntervalCellView::startCounting()
{
    stopCounting();
    QPointer<TimeIntervalCellView> view(this);
    m_task = JurvanCountdownTimer::addTaskWithSpace(
        kTickSeconds, m_timeInterval,
        [view](JurvanCountdownTimerTask &task) {
            if (view)
                view->showRemain(task.remain());
        },
        [view](JurvanCountdownTimerTask &task) {
            if (view)
                view->countdownDidFinish(task.remain());
        });
}

void TimeIntervalCellView::stopCounting()
{
    JurvanCountdownTimer::sharedInstance().removeTask(m_task.lock().get());
    m_task.reset();
}

void TimeIntervalCellView::showRemain(double seconds)
{
    updateTimeIntervalViewWithInterval(seconds, m_timeTextColor, m_timeBackgroundColor, m_unitTextColor);
}

void TimeIntervalCellView::countdownDidFinish(double remain)
{
    showRemain(remain);
    if (TimeIntervalCellViewDelegate *cellDelegate = m_delegate.get())
        cellDelegate->timeIntervalCellViewTimerDidStop(this);
}

QSizeF TimeIntervalCellView::captionSize(qreal contentWidth) const
{
    const QSizeF natural = textLabel()->sizeThatFits(QSizeF(0, 0));
    return QSizeF(std::ceil(std::min(natural.width(), contentWidth)), std::ceil(natural.height()));
}

void TimeIntervalCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    const QSizeF caption = captionSize(content.width());
    textLabel()->setFrame(
        QRectF(QPointF(content.left() + std::round((content.width() - caption.width()) / 2), content.top()), caption));
    const QSizeF boxes = m_timeIntervalView->sizeThatFits(QSizeF(0, 0));
    m_timeIntervalView->setFrame(QRectF(QPointF(content.left() + std::round((content.width() - boxes.width()) / 2),
                                                content.bottom() - boxes.height()),
                                        boxes));
}

QSizeF TimeIntervalCellView::sizeThatFits(const QSizeF &) const
{
    const QSizeF natural = textLabel()->sizeThatFits(QSizeF(0, 0));
    const qreal captionHeight = std::ceil(natural.height());
    const QSizeF boxes = m_timeIntervalView->sizeThatFits(QSizeF(0, 0));
    qreal height = captionHeight;
    if (captionHeight > 0 && boxes.height() > 0)
        height += kCaptionGap;
    height += boxes.height();
    qreal width = std::max(std::ceil(natural.width()), boxes.width());
    if (width > 0)
        width += kTimeIntervalInsets.left() + kTimeIntervalInsets.right();
    if (height > 0)
        height += kTimeIntervalInsets.top() + kTimeIntervalInsets.bottom();
    return QSizeF(width, height);
}
