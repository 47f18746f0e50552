#pragma once

#include <QColor>
#include <QFlags>
#include <QList>
#include <QPainterPath>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <QVariant>
#include <QWidget>

#include "Platform/UI/ViewProperty.h"

class QPainter;

namespace pf {

class GestureRecognizer;
class ViewCompositor;

// The base of every view. Geometry is in points (Qt logical pixels) and kept as QRectF so that
// half-point hairlines survive; the widget geometry is the enclosing whole-pixel rectangle and
// painting is shifted by the fraction. A view's children are positioned relative to its bounds
// origin, which is how a scroll view scrolls.
//
// Differences from the phone worth knowing: children are always clipped to their parent's
// rectangle (Qt widgets cannot draw outside it), and the border is painted under the children.
class View : public QWidget
{
    Q_OBJECT

public:
    enum AutoresizingFlag {
        AutoresizingNone = 0,
        FlexibleLeftMargin = 1 << 0,
        FlexibleWidth = 1 << 1,
        FlexibleRightMargin = 1 << 2,
        FlexibleTopMargin = 1 << 3,
        FlexibleHeight = 1 << 4,
        FlexibleBottomMargin = 1 << 5,
    };
    Q_DECLARE_FLAGS(Autoresizing, AutoresizingFlag)

    explicit View(QWidget *parent = nullptr);
    explicit View(const QRectF &frame, QWidget *parent = nullptr);
    ~View() override;

    // Geometry. frame() is the transformed bounding box in the superview's coordinates, as on
    // the phone; with a transform set, prefer center() and bounds().
    QRectF frame() const;
    void setFrame(const QRectF &frame);
    QRectF bounds() const { return QRectF(m_boundsOrigin, m_frame.size()); }
    void setBounds(const QRectF &bounds);
    QPointF center() const { return m_frame.center(); }
    void setCenter(const QPointF &center);

    QTransform transform() const { return m_transform; }
    void setTransform(const QTransform &transform);

    Autoresizing autoresizingMask() const { return m_autoresizing; }
    void setAutoresizingMask(Autoresizing mask) { m_autoresizing = mask; }
    bool autoresizesSubviews() const { return m_autoresizesSubviews; }
    void setAutoresizesSubviews(bool on) { m_autoresizesSubviews = on; }

    // Appearance. An invalid colour is clear.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);
    // Our own flag, independent of whether the superview is shown (shadows QWidget's).
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    bool clipsToBounds() const { return m_clipsToBounds; }
    void setClipsToBounds(bool clips);
    // A layer mask: only the inside of the path (bounds coordinates) shows, subviews included.
    // An empty path masks nothing.
    QPainterPath maskPath() const { return m_maskPath; }
    void setMaskPath(const QPainterPath &path);

    // The shadow is drawn from the view's opaque pixels, blurred by the radius.
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &color);
    qreal shadowOpacity() const { return m_shadowOpacity; }
    void setShadowOpacity(qreal opacity);
    QSizeF shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(const QSizeF &offset);
    qreal shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(qreal radius);

    void setNeedsDisplay() { update(); }

    // Hidden as setHidden(true) hides (isHidden(), hit tests) but left shown to Qt and moved out
    // of the superview's sight: a reuse pool's view. It comes back with a new frame and
    // setHidden(false), without its whole subtree being hidden and shown again. Until then it
    // asks Qt for no repaints; setHidden(false) repaints it whole.
    void stow();

    // Identity.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // This view or the first descendant (depth first, front to back by subview order) with the tag.
    View *viewWithTag(int tag);

    // Touches. A view that does not take part in touches lets them through to what lies behind.
    bool isUserInteractionEnabled() const { return m_userInteractionEnabled; }
    void setUserInteractionEnabled(bool enabled);
    // The deepest visible, interactive view containing the point (in this view's bounds
    // coordinates), or nullptr.
    virtual View *hitTest(const QPointF &point);
    virtual bool pointInside(const QPointF &point) const;
    // The gesture system took over the touch that started on this view; controls drop their
    // highlight and send no action. The default passes it on to the superview, as the phone's
    // responder chain does.
    virtual void touchesCancelled();

    // Recognisers belong to the view (Qt parent) until removed; after removal the caller owns
    // them.
    void addGestureRecognizer(GestureRecognizer *recognizer);
    void removeGestureRecognizer(GestureRecognizer *recognizer);
    QList<GestureRecognizer *> gestureRecognizers() const;
    // Asked before any recogniser seeing this view's touches recognises: the recogniser's own
    // view and the touched view may refuse.
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer *recognizer);

    // Layout: layoutSubviews() runs after a size change or setNeedsLayout(), once per
    // event-loop turn, parents before children.
    void setNeedsLayout();
    // Lays out this view and then its whole subtree.
    void layoutIfNeeded();
    // Lays out this view alone: the scheduler's road, where every view that needs layout is
    // pending by itself, so no subtree is walked.
    void layoutSelfIfNeeded();
    bool needsLayout() const { return m_needsLayout; }
    virtual QSizeF sizeThatFits(const QSizeF &size) const;
    void sizeToFit();

    // Hierarchy; subviews are ordered back to front. After removeFromSuperview() the caller owns
    // the view.
    void addSubview(View *view);
    void insertSubview(View *view, int index);
    void insertSubviewBelow(View *view, View *sibling);
    void insertSubviewAbove(View *view, View *sibling);
    void bringSubviewToFront(View *view);
    void sendSubviewToBack(View *view);
    void removeFromSuperview();
    QList<View *> subviews() const;
    View *superview() const;
    bool isDescendantOf(const View *view) const;

    // Coordinate conversion between views of one window (nullptr: the top-level widget).
    QPointF convertPointTo(const QPointF &point, const View *view) const;
    QPointF convertPointFrom(const QPointF &point, const View *view) const;
    QRectF convertRectTo(const QRectF &rect, const View *view) const;
    QRectF convertRectFrom(const QRectF &rect, const View *view) const;
    // Between this view's bounds coordinates and its superview's (the parent widget's pixels
    // when the parent is not a view).
    QPointF pointToSuperview(const QPointF &point) const;
    QPointF pointFromSuperview(const QPointF &point) const;
    // Widget pixels of this view to and from its bounds coordinates.
    QPointF pointFromWidget(const QPointF &widgetPoint) const { return widgetPoint + m_widgetOrigin; }
    QPointF pointToWidget(const QPointF &point) const { return point - m_widgetOrigin; }

protected:
    virtual void layoutSubviews() {}
    // Drawing above the background, in bounds coordinates. Overrides do not call this one: that it
    // ran tells the view it draws nothing of its own.
    virtual void draw(QPainter &painter)
    {
        Q_UNUSED(painter);
        m_drawsContent = false;
    }
    // Whether draw() already drew the border, so it is not stroked again over it.
    virtual bool drawsBorder() const { return false; }
    virtual void didMoveToSuperview() {}
    virtual void didAddSubview(View *subview) { Q_UNUSED(subview); }
    // The bounds origin moved (scrolling); the default moves the subviews.
    virtual void boundsOriginDidChange() {}

    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class ViewCompositor;
    friend class ViewAnimation;
    friend class RotationAnimation;
    // Sets a property as an animation frame does: without being recorded or cancelling.
    void applyAnimatedValue(ViewProperty property, const QVariant &value);
    void applyFrame(const QRectF &frame);
    void applyBounds(const QRectF &bounds);
    void applyCenter(const QPointF &center);
    void applyAlpha(qreal alpha);
    void applyTransform(const QTransform &transform);
    void applyBackgroundColor(const QColor &color);
    void applyGeometry();
    void repositionSubviews();
    void frameSizeDidChange(const QSizeF &oldSize);
    void autoresizeSubviews(const QSizeF &oldSize);
    void updateCompositor();
    void updateOpaquePainting();
    void updateMouseTransparency();
    void attach(View *view, int index);
    QPointF pointFromTopLevel(QPointF point) const;
    QPointF pointToTopLevel(QPointF point) const;

    QRectF m_frame;           // untransformed, in the superview's bounds coordinates
    QPointF m_boundsOrigin;
    QPointF m_widgetOrigin;   // bounds coordinates of widget pixel (0, 0)
    bool m_wholePixels = false; // the frame covers its widget's pixels exactly
    QTransform m_transform;
    Autoresizing m_autoresizing = AutoresizingNone;
    bool m_autoresizesSubviews = true;

    QColor m_backgroundColor;
    qreal m_alpha = 1.0;
    bool m_hidden = false;
    bool m_stowed = false;
    bool m_drawsContent = true; // until the default draw() has run
    qreal m_cornerRadius = 0;
    qreal m_borderWidth = 0;
    QColor m_borderColor = Qt::black;
    bool m_clipsToBounds = false;
    QPainterPath m_maskPath;
    QColor m_shadowColor = Qt::black;
    qreal m_shadowOpacity = 0;
    QSizeF m_shadowOffset {0, -3};
    qreal m_shadowRadius = 3;

    int m_tag = 0;
    bool m_userInteractionEnabled = true;
    bool m_needsLayout = false;
    ViewCompositor *m_compositor = nullptr;
    QList<QPointer<GestureRecognizer>> m_recognizers;
};

} // namespace pf

Q_DECLARE_OPERATORS_FOR_FLAGS(pf::View::Autoresizing)
