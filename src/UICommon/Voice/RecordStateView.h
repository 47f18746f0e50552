#pragma once

#include "Platform/UI/View.h"

namespace pf {
class ImageView;
class Label;
} // namespace pf

// The panel in the middle of the window while the user holds to talk: a picture, the seconds
// recorded and a prompt. States: 0 new (counter only), 1 recording, 2 release to cancel.
class RecordStateView : public pf::View
{
    Q_OBJECT

public:
    enum State { Idle = 0, Recording = 1, ReleaseToCancel = 2 };
    static constexpr int MaximumDuration = 60;

    explicit RecordStateView(const QRectF &frame, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *durationLabel() const { return m_durationLabel; }
    pf::Label *textLabel() const { return m_textLabel; }
    int state() const { return m_state; }
    int duration() const { return m_duration; }

    // Seconds, shown as 12"; the counter stops at 60.
    void setDuration(int seconds);
    void setRecordState(int state);

private:
    pf::ImageView *m_imageView;
    pf::Label *m_durationLabel;
    pf::Label *m_textLabel;
    int m_state = Idle;
    int m_duration = 0;
};
