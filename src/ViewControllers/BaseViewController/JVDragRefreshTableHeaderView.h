#pragma once

#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"

#include <QPointer>

namespace pf {
class ScrollView;
class ValueAnimation;
} // namespace pf

class JVRefreshTableHeaderDelegate;

// The pull-to-refresh header, placed in a table above its content (defaultFrame). Let go with the
// table pulled to an offset of -39 or further and the delegate is asked to reload; the header then
// holds a top inset of 34 points until the delegate reports the end of the load.
class JVDragRefreshTableHeaderView : public pf::View
{
    Q_OBJECT

public:
    enum State { Pulling = 0, Normal = 1, Loading = 2 };

    static constexpr qreal kHeight = 34;
    static constexpr qreal kTriggerHeight = 39;
    static constexpr double kInsetInDuration = 0.2;
    static constexpr double kInsetOutDuration = 0.3;

    static QRectF defaultFrame() { return QRectF(0, -kHeight, 320, kHeight); }
    static qreal triggerHeight() { return kTriggerHeight; }

    explicit JVDragRefreshTableHeaderView(const QRectF &frame = defaultFrame(), QWidget *parent = nullptr);

    // Not owned.
    JVRefreshTableHeaderDelegate *delegate() const { return m_delegate; }
    void setDelegate(JVRefreshTableHeaderDelegate *delegate) { m_delegate = delegate; }

    State state() const { return m_state; }
    void setState(State state);
    pf::Label *statusLabel() const { return m_statusLabel; }

    // Each does nothing without a scroll view.
    void refreshScrollViewDidScroll(pf::ScrollView *scrollView);
    void refreshScrollViewDidEndDragging(pf::ScrollView *scrollView);
    void refreshScrollViewDataSourceDidFinishedLoading(pf::ScrollView *scrollView);

protected:
    void layoutSubviews() override;

private:
    bool delegateIsLoading();
    void animateTopInset(pf::ScrollView *scrollView, qreal top, double duration);

    JVRefreshTableHeaderDelegate *m_delegate = nullptr;
    State m_state = Normal;
    QPointer<pf::Label> m_statusLabel;
    QPointer<pf::ImageView> m_arrow;
    QPointer<pf::ActivityIndicator> m_spinner;
    QPointer<pf::ValueAnimation> m_insetAnimation;
};
