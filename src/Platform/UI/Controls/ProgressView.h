#pragma once

#include "Platform/UI/Controls/ImageView.h"

namespace pf {

// A thin bar showing progress from 0 to 1 over its track.
class ProgressView : public View
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 2;

    explicit ProgressView(QWidget *parent = nullptr);
    explicit ProgressView(const QRectF &frame, QWidget *parent = nullptr);

    qreal progress() const { return m_progress; }
    // Clamped to 0…1.
    void setProgress(qreal progress, bool animated = false);
    QColor progressTintColor() const { return m_bar->backgroundColor(); }
    void setProgressTintColor(const QColor &color);
    QColor trackTintColor() const { return backgroundColor(); }
    void setTrackTintColor(const QColor &color);
    // Images replace the colours; stretchable images stretch along the bar.
    void setProgressImage(const Image &image);
    void setTrackImage(const Image &image);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    void init();
    QRectF barFrame() const;

    qreal m_progress = 0;
    ImageView *m_track;
    ImageView *m_bar;
};

} // namespace pf
