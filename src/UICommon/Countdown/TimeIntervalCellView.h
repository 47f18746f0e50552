#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "UICommon/Countdown/JurvanTimeIntervalItem.h"
#include "UICommon/Countdown/TimeIntervalCellViewDelegate.h"

#include <QColor>
#include <QDateTime>
#include <QList>

#include <memory>
#include <optional>

class JurvanCountdownTimerTask;
class JurvanTimeIntervalView;

// A caption centred over a row of four boxes (days, hours, minutes, seconds) that counts down
// once a second on the shared countdown service and tells its delegate when it reaches zero.
// One task at a time; the task goes with the view.
class TimeIntervalCellView : public JurvanCellView
{
    Q_OBJECT

public:
    static inline const QString DayUnit = QStringLiteral("天");
    static inline const QString ClockUnit = QStringLiteral(":");

    explicit TimeIntervalCellView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~TimeIntervalCellView() override;

    JurvanTimeIntervalView *timeIntervalView() const { return m_timeIntervalView; }
    TimeIntervalCellViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(TimeIntervalCellViewDelegate *delegate) { m_delegate = delegate; }
    double timeInterval() const { return m_timeInterval; }
    std::shared_ptr<JurvanCountdownTimerTask> task() const { return m_task.lock(); }
    QColor timeTextColor() const { return m_timeTextColor; }
    std::optional<QColor> timeBackgroundColor() const { return m_timeBackgroundColor; }
    QColor unitTextColor() const { return m_unitTextColor; }

    void setTitle(const QString &title, const QColor &textColor);
    // Keeps the seconds for the next countdown and shows them at once.
    void setTimeIntervale(double seconds, const QColor &timeColor, const std::optional<QColor> &timeBackgroundColor,
                          const QColor &unitColor);
    // The time from now to now plus the seconds (whole seconds).
    void updateTimeIntervalViewWithInterval(double seconds, const QColor &timeTextColor,
                                            const std::optional<QColor> &timeBackgroundColor,
                                            const QColor &unitTextColor);
    void setStartDate(const QDateTime &startDate, const QDateTime &endDate, const QColor &timeTextColor,
                      const std::optional<QColor> &timeBackgroundColor, const QColor &unitTextColor);
    // The four boxes of the difference in Asia/Shanghai's calendar, whole seconds; empty when a
    // date is missing. Keeps the colours for the ticks.
    QList<JurvanTimeIntervalItem> itemsOfStartDate(const QDateTime &startDate, const QDateTime &endDate,
                                                   const QColor &timeTextColor,
                                                   const std::optional<QColor> &timeBackgroundColor,
                                                   const QColor &unitTextColor);

    // Counts down from timeInterval, replacing a running countdown.
    void startCounting();
    void stopCounting();

    // The caption over the boxes with the insets; the given size is not read.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    QList<JurvanTimeIntervalItem> itemsOfMilliseconds(qint64 milliseconds, const QColor &timeTextColor,
                                                      const std::optional<QColor> &timeBackgroundColor,
                                                      const QColor &unitTextColor);
    void keepColours(const QColor &timeTextColor, const std::optional<QColor> &timeBackgroundColor,
                     const QColor &unitTextColor);
    void showRemain(double seconds);
    void countdownDidFinish(double remain);
    QSizeF captionSize(qreal contentWidth) const;

    JurvanTimeIntervalView *m_timeIntervalView;
    pf::DelegatePointer<TimeIntervalCellViewDelegate> m_delegate;
    std::weak_ptr<JurvanCountdownTimerTask> m_task;
    double m_timeInterval = 0;
    QColor m_timeTextColor;
    std::optional<QColor> m_timeBackgroundColor;
    QColor m_unitTextColor;
};
