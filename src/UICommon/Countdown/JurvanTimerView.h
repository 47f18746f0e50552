#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/Countdown/JurvanTimerViewDelegate.h"
#include "UIUtils/Text/AttributedText.h"

#include <memory>

class JurvanCountdownTimerTask;
class RLBAttributedLabel;

namespace pf {
class Label;
} // namespace pf

// The 33-point bar of a flash-sale coupon that counts down once a second to the opening of the
// sale (type 0) or to its close (other types) as "01天02小时03分04秒", then shows a banner and
// tells its delegate. A new countdown replaces the running one; "Notification_CanaleTimer"
// stops it without a banner. The delegate is held without ownership.
class JurvanTimerView : public pf::View
{
    Q_OBJECT

public:
    static inline const QString CancelTimerNotification = QStringLiteral("Notification_CanaleTimer");
    static inline const QString StartCaption = QStringLiteral("距离开抢还有");
    static inline const QString EndCaption = QStringLiteral("距离结束还有");
    static inline const QString StartPrompt = QStringLiteral("还在愣什么，再不抢就没了！");
    static inline const QString EndPrompt = QStringLiteral("本次活动已结束");
    static constexpr qreal kHeight = 33;

    JurvanTimerView(const QRectF &frame, qint32 time, qint32 type, QWidget *parent = nullptr);
    ~JurvanTimerView() override;

    // "%02ld天%02ld小时%02ld分%02ld秒", the numbers red and bold 16, the units 11; the styles
    // follow the pieces, so a three-digit day count is coloured whole.
    static AttributedText remainingTimeText(qint64 seconds);

    // Starts counting down from the seconds, cancelling a countdown that runs.
    void loadTimerWithTime(qint64 seconds, qint32 type);
    void cancleTimer();
    bool isCounting() const;
    // The caption and the time together.
    void setLabelHidden(bool hidden);

    JurvanTimerViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanTimerViewDelegate *delegate) { m_delegate = delegate; }
    pf::View *countDownView() const { return m_countDownView; }
    pf::Label *strLabel() const { return m_strLabel; }
    RLBAttributedLabel *timeLabel() const { return m_timeLabel; }
    pf::Label *promptLabel() const { return m_promptLabel; }
    pf::Label *endPromptLabel() const { return m_endPromptLabel; }
    qint32 time() const { return m_time; }
    qint32 timerType() const { return m_timerType; }

private:
    void createUI();
    void showRemainingTime(qint64 seconds);
    void layoutCaptionAndTime();
    pf::Label *newPrompt(const QString &text, const QColor &background);
    void loadPromptLabel();
    void loadendPromptLabel();
    void showPrompt(pf::Label *prompt);

    pf::View *m_countDownView;
    pf::Label *m_strLabel = nullptr;
    RLBAttributedLabel *m_timeLabel = nullptr;
    pf::Label *m_promptLabel = nullptr;
    pf::Label *m_endPromptLabel = nullptr;
    std::weak_ptr<JurvanCountdownTimerTask> m_task;
    qint32 m_time;
    qint32 m_timerType;
    pf::DelegatePointer<JurvanTimerViewDelegate> m_delegate;
};
