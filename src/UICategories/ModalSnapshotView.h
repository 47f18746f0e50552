#pragma once

#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"
#include "UICategories/ModalTilt.h"

#include <QPointer>

// A still picture of a screen standing in for it during the push-back and pop-front
// transitions, drawn in a tilt pose about its bottom centre. It belongs to the presentation of
// its companion (the presented screen's view): when the companion leaves this view's superview
// or is destroyed, the picture goes too, as the phone's presentation container takes it along.
class ModalSnapshotView : public pf::View
{
    Q_OBJECT

public:
    // One value for both transitions; no other view of a presentation carries it.
    static constexpr int kModalSnapshotTag = 0x4d534e50;

    ModalSnapshotView(const QRectF &frame, const pf::Image &snapshot, pf::View *companion);

    // The view drawn into a picture at the screen's scale, pending layout done first.
    static pf::Image snapshotOf(pf::View *view);

    const ModalTilt &tilt() const { return m_tilt; }
    void setTilt(const ModalTilt &tilt);

protected:
    void draw(QPainter &painter) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void companionLeft();

    pf::Image m_snapshot;
    ModalTilt m_tilt;
    // Held as a widget: its destroyed() comes from ~QWidget, when it is no longer a pf::View.
    QPointer<QWidget> m_companion;
};
