#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Coupon/JurvanCouponFlashsaleViewDelegate.h"

#include <QDateTime>
#include <QList>

class JurvanPSESwitcherView;
class JurvanPSETimeView;
class JurvanSeparator;

namespace pf {
class Switch;
} // namespace pf

// The flash-sale row of the coupon form: the switch "抢购" and, while it is on, the start
// "开抢时间" as a date button and a time button. The row is as tall as its visible rows; a tap
// on the switch shows or hides the start with a fade, a change made in code at once. Locked
// (user interaction off), it reads "抢购（不可修改）" in grey and nothing in it responds.
class JurvanCouponFlashsaleView : public pf::View
{
    Q_OBJECT

public:
    static inline const QString SwitcherTitle = QStringLiteral("抢购");
    static inline const QString LockedSwitcherTitle = QStringLiteral("抢购（不可修改）");
    static inline const QString TimeTitle = QStringLiteral("开抢时间");
    static constexpr double kFadeSeconds = 0.3;
    static constexpr qreal kInsetSeparatorLeft = 15;

    explicit JurvanCouponFlashsaleView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanCouponFlashsaleViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanCouponFlashsaleViewDelegate *delegate) { m_delegate = delegate; }

    pf::View *wrapperView() const { return m_wrapperView; }
    JurvanPSESwitcherView *switcherView() const { return m_switcherView; }
    JurvanPSETimeView *timeView() const { return m_timeView; }
    JurvanSeparator *topSeparator() const { return m_topSeparator; }
    JurvanSeparator *bottomSeparator() const { return m_bottomSeparator; }
    pf::Switch *switcher() const;

    // The start, to the minute, as the time row shows it.
    QDateTime date() const;
    void setDate(const QDateTime &date);
    QString dateString() const;
    void setDateString(const QString &dateString);

    // Sets the switch in code: the start shows or hides at once.
    void setSwitcherOn(bool on);
    void setTimeViewHidden(bool hidden, bool animated);
    void setUserInteractionEnabled(bool enabled);

    // The given width (the application frame's when 0) and the visible rows' heights; a size
    // other than the current one is told to the delegate first.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    void flashsaleSwitcherValueChanged();
    void layoutInsetSeparators();
    // Sized for the start row shown or not, told to the delegate first.
    QSizeF fittedSize(qreal width, bool timeShown) const;
    void fitToSize(bool timeShown);

    pf::DelegatePointer<JurvanCouponFlashsaleViewDelegate> m_delegate;
    pf::View *m_wrapperView;
    JurvanPSESwitcherView *m_switcherView;
    JurvanPSETimeView *m_timeView;
    JurvanSeparator *m_topSeparator;
    JurvanSeparator *m_bottomSeparator;
    QList<JurvanSeparator *> m_insetSeparators;
};
