#include "UICategories/ModalSnapshotView.h"

#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewRenderer.h"

#include <QEvent>
#include <QPainter>

ModalSnapshotView::ModalSnapshotView(const QRectF &frame, const pf::Image &snapshot, pf::View *companion)
    : pf::View(frame), m_snapshot(snapshot), m_companion(companion)
{
    setTag(kModalSnapshotTag);
    setUserInteractionEnabled(false);
    if (companion) {
        companion->installEventFilter(this);
        connect(companion, &QObject::destroyed, this, &ModalSnapshotView::companionLeft);
    }
}

pf::Image ModalSnapshotView::snapshotOf(pf::View *view)
{
    const qreal scale = pf::Screen::main().scale();
    return pf::Image(pf::ViewRenderer::render(view, scale), scale);
}

void ModalSnapshotView::setTilt(const ModalTilt &tilt)
{
    if (tilt == m_tilt)
        return;
    m_tilt = tilt;
    update();
}

void ModalSnapshotView::draw(QPainter &painter)
{
    const QRectF rect = bounds();
    const QPointF anchor(rect.center().x(), rect.bottom());
    const QTransform aboutAnchor = QTransform::fromTranslate(-anchor.x(), -anchor.y())
        * m_tilt.transform() * QTransform::fromTranslate(anchor.x(), anchor.y());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(aboutAnchor, true);
    m_snapshot.draw(painter, rect);
    painter.restore();
}

bool ModalSnapshotView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_companion && event->type() == QEvent::ParentChange
        && m_companion->parentWidget() != parentWidget())
        companionLeft();
    return pf::View::eventFilter(watched, event);
}

void ModalSnapshotView::companionLeft()
{
    if (m_companion)
        m_companion->removeEventFilter(this);
    m_companion = nullptr;
    removeFromSuperview();
    deleteLater();
}
