/*
 * Checks views from geometry to pixels: placement within a superview, layout scheduling, hit
 * testing, hierarchy edits and drawing. Small subclasses count layouts and draws, and an event
 * filter counts queued layout runs, so that tests can see work being skipped as well as done. The
 * drawing tests render a tree into an image and sample pixels whose colour depends on the
 * behaviour in question. Roots mostly live on the stack and own the subviews made with them as
 * parent, so those need no deletion.
 */
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewCompositor.h"
#include "Platform/UI/ViewRenderer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using pf::View;

namespace {

// Counts layouts and arranges nothing, so its own layout cannot ask for another.
class CountingView : public View
{
public:
    using View::View;
    int layouts = 0;

protected:
    void layoutSubviews() override { ++layouts; }
};

// Counts calls to draw() and paints nothing there. Its background colour still shows, because the
// fill is not painted by draw().
class DrawCountingView : public View
{
public:
    using View::View;
    int draws = 0;

protected:
    void draw(QPainter &) override { ++draws; }
};

// Counts the queued layout runs the event loop delivers.
class LayoutRunCounter : public QObject
{
public:
    // A filter on the application sees events for the objects of its thread before they do. Qt
    // drops the filter when this object is destroyed, so the counting ends with the test.
    LayoutRunCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int runs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A queued call arrives as a MetaCall event at its receiver, so one for the scheduler is
        // one queued run. A direct flush() sends no such event and is not counted.
        runs += event->type() == QEvent::MetaCall && qobject_cast<pf::LayoutScheduler *>(watched);
        // False lets the event go on; true would swallow it and the layout would never run.
        return false;
    }
};

} // namespace

TEST(ViewTest, SubviewsArePlacedRelativeToTheBoundsOrigin)
{
    View root(QRectF(0, 0, 320, 568));
    auto *child = new View(QRectF(10, 20, 100, 50), &root);
    EXPECT_EQ(child->superview(), &root);
    EXPECT_EQ(child->geometry(), QRect(10, 20, 100, 50));

    // Moving the bounds origin scrolls the content: the child's frame stays at y = 20, while its
    // widget goes to 20 - 15 = 5.
    root.setBounds(QRectF(0, 15, 320, 568));
    EXPECT_EQ(child->frame(), QRectF(10, 20, 100, 50));
    EXPECT_EQ(child->geometry(), QRect(10, 5, 100, 50));
}

TEST(ViewTest, HalfPointFramesKeepTheirFractionInsideTheWidget)
{
    View root(QRectF(0, 0, 320, 64));
    auto *line = new View(QRectF(0, 63.5, 320, 0.5), &root);
    // The line covers 63.5 to 64, but a widget takes whole pixels, so it gets pixel 63 and the
    // view's own origin lies half a point down inside it.
    EXPECT_EQ(line->geometry(), QRect(0, 63, 320, 1));
    EXPECT_EQ(line->pointToWidget(QPointF(0, 0)), QPointF(0, 0.5));
}

TEST(ViewTest, AutoresizingSharesTheChangeAmongFlexibleParts)
{
    struct Case {
        View::Autoresizing mask;
        QRectF expected;
    };
    // The superview grows by 100 each way, and flexible parts share that by their old sizes. Left
    // margin 10 and width 100 take 10/110 and 100/110 of it; the top and bottom margins, 10 each,
    // take 50 each, which puts the top at 60.
    const Case cases[] = {
        {View::AutoresizingNone, QRectF(10, 10, 100, 40)},
        {View::FlexibleWidth, QRectF(10, 10, 200, 40)},
        {View::FlexibleLeftMargin, QRectF(110, 10, 100, 40)},
        {View::FlexibleWidth | View::FlexibleHeight, QRectF(10, 10, 200, 140)},
        {View::FlexibleTopMargin | View::FlexibleBottomMargin, QRectF(10, 60, 100, 40)},
        {View::FlexibleLeftMargin | View::FlexibleWidth, QRectF(10 + 100.0 * 10 / 110, 10, 100 + 100.0 * 100 / 110, 40)},
    };
    for (const Case &c : cases) {
        // A new tree for each mask, since resizing changes the child's frame and the next case has
        // to start from the same one.
        View root(QRectF(0, 0, 120, 60));
        auto *child = new View(QRectF(10, 10, 100, 40), &root);
        child->setAutoresizingMask(c.mask);
        root.setFrame(QRectF(0, 0, 220, 160));
        EXPECT_NEAR(child->frame().x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(child->frame().y(), c.expected.y(), 1e-9);
        EXPECT_NEAR(child->frame().width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(child->frame().height(), c.expected.height(), 1e-9);
    }
}

TEST(ViewTest, LayoutRunsOncePerEventLoopTurn)
{
    CountingView view(QRectF(0, 0, 100, 100));
    // Clears the layout asked for by construction, which would otherwise be counted with those
    // below.
    pf::LayoutScheduler::flush();
    view.layouts = 0;
    view.setFrame(QRectF(0, 0, 120, 100));
    view.setNeedsLayout();
    view.setFrame(QRectF(0, 0, 140, 100));
    // Two resizes and a request have only marked the view; nothing runs until the event loop
    // turns.
    EXPECT_EQ(view.layouts, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.layouts, 1);
    view.setFrame(QRectF(10, 0, 140, 100)); // a move is not a resize
    QCoreApplication::processEvents();
    EXPECT_EQ(view.layouts, 1);
}

// Frames flush their layout before the queued run comes: that run stays the one queued, however
// many frames ask, and a layout asked for after the last flush still runs on the next turn.
TEST(ViewTest, FlushedFramesQueueOneLayoutRun)
{
    CountingView view(QRectF(0, 0, 100, 100));
    pf::LayoutScheduler::flush();
    // Delivers the run queued at construction before the counter exists, so that it starts with
    // none on its way.
    QCoreApplication::processEvents();
    LayoutRunCounter counter;
    for (int frame = 1; frame <= 3; ++frame) {
        view.setFrame(QRectF(0, 0, 100 + frame, 100));
        // Lays the view out at once but leaves the queued run in place; the next frame must not
        // queue a second.
        pf::LayoutScheduler::flush();
    }
    view.setNeedsLayout();
    // Read after the request and before the event loop turns, so the one extra layout below
    // belongs to that request.
    const int flushed = view.layouts;
    QCoreApplication::processEvents();
    EXPECT_EQ(view.layouts, flushed + 1);
    // Three resized frames and the last request were served by a single queued run.
    EXPECT_EQ(counter.runs, 1);
}

TEST(ViewTest, HitTestSkipsHiddenTransparentAndNonInteractiveViews)
{
    View root(QRectF(0, 0, 200, 200));
    auto *back = new View(QRectF(0, 0, 100, 100), &root);
    // Same frame as the other, added later and so on top. Each check below gives it one reason to
    // be passed over, undoing the one before, so that only that reason can explain the result.
    auto *front = new View(QRectF(0, 0, 100, 100), &root);
    EXPECT_EQ(root.hitTest(QPointF(50, 50)), front);
    front->setHidden(true);
    EXPECT_EQ(root.hitTest(QPointF(50, 50)), back);
    front->setHidden(false);
    front->setAlpha(0);
    EXPECT_EQ(root.hitTest(QPointF(50, 50)), back);
    front->setAlpha(1);
    front->setUserInteractionEnabled(false);
    EXPECT_EQ(root.hitTest(QPointF(50, 50)), back);
    // No subview lies there, so the root answers for itself; a point outside the root answers
    // nothing.
    EXPECT_EQ(root.hitTest(QPointF(150, 150)), &root);
    EXPECT_EQ(root.hitTest(QPointF(250, 50)), nullptr);
}

TEST(ViewTest, ViewWithTagFindsSelfThenDescendantsInOrder)
{
    View root;
    auto *a = new View(&root);
    auto *b = new View(a);
    auto *c = new View(&root);
    // Two views share the tag: one deeper under the first child, one directly under the root.
    // Finding the deeper one shows that a child's whole subtree is searched before the next child.
    b->setTag(7);
    c->setTag(7);
    root.setTag(1);
    EXPECT_EQ(root.viewWithTag(1), &root);
    EXPECT_EQ(root.viewWithTag(7), b);
    EXPECT_EQ(root.viewWithTag(9), nullptr);
}

TEST(ViewTest, ConvertsPointsThroughBoundsAndTransforms)
{
    View root(QRectF(0, 0, 320, 568));
    auto *a = new View(QRectF(10, 10, 100, 100), &root);
    auto *b = new View(QRectF(5, 5, 20, 20), a);
    a->setBounds(QRectF(0, 30, 100, 100));
    // In each direction the way up takes off the bounds origin and adds the frame's: x is 5 - 0 +
    // 10 = 15 and y is 5 - 30 + 10 = -15.
    EXPECT_EQ(b->convertPointTo(QPointF(0, 0), &root), QPointF(15, -15));
    EXPECT_EQ(root.convertPointTo(QPointF(15, -15), b), QPointF(0, 0));

    a->setTransform(QTransform::fromScale(2, 2));
    // scaled about a's centre (60, 60); b's origin is (5, 5) in a, 45 left of and 75 above the
    // bounds centre (50, 80)
    EXPECT_EQ(b->convertPointTo(QPointF(0, 0), &root), QPointF(60 - 90, 60 - 150));
    // The 100-point square doubles around (60, 60), so it starts at 60 - 100 = -40. The bounds
    // origin has no part in this.
    EXPECT_EQ(a->frame(), QRectF(-40, -40, 200, 200));
}

TEST(ViewTest, TranslationMovesTheWidgetAndKeepsTheCentre)
{
    View root(QRectF(0, 0, 320, 568));
    auto *icon = new View(QRectF(100, 30, 10, 5), &root);
    icon->setTransform(QTransform::fromTranslate(0, 7));
    // The centre is the position before the transform, so it stays while the frame and the widget
    // move down by 7. That lets an identity transform bring the view back exactly.
    EXPECT_EQ(icon->center(), QPointF(105, 32.5));
    EXPECT_EQ(icon->frame(), QRectF(100, 37, 10, 5));
    EXPECT_EQ(icon->geometry().topLeft(), QPoint(100, 37));
    icon->setTransform(QTransform());
    EXPECT_EQ(icon->geometry().topLeft(), QPoint(100, 30));
}

TEST(ViewTest, HierarchyEditsKeepOrder)
{
    View root;
    auto *a = new View(&root);
    auto *b = new View(&root);
    auto *c = new View;
    root.insertSubviewBelow(c, b);
    // The list runs from back to front, so below means earlier and the front view is last.
    EXPECT_EQ(root.subviews(), (QList<View *>{a, c, b}));
    root.bringSubviewToFront(a);
    EXPECT_EQ(root.subviews(), (QList<View *>{c, b, a}));
    root.insertSubviewAbove(a, c);
    EXPECT_EQ(root.subviews(), (QList<View *>{c, a, b}));
    root.addSubview(&root); // a view cannot contain itself
    a->addSubview(&root);   // nor its ancestor
    EXPECT_EQ(root.superview(), nullptr);
    b->removeFromSuperview();
    EXPECT_EQ(root.subviews(), (QList<View *>{c, a}));
    EXPECT_EQ(b->superview(), nullptr);
    // Out of the hierarchy it has no owner any more; the others go with the root.
    delete b;
}

TEST(ViewTest, AlphaAndRoundedClippingAreComposited)
{
    View root(QRectF(0, 0, 40, 40));
    root.setBackgroundColor(Qt::white);
    auto *card = new View(QRectF(0, 0, 40, 40), &root);
    card->setCornerRadius(20);
    card->setClipsToBounds(true);
    // This square has no rounding of its own, so only the card's clipping can keep it out of the
    // corners.
    auto *fill = new View(QRectF(0, 0, 40, 40), card);
    fill->setBackgroundColor(Qt::black);
    card->setAlpha(0.5);

    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    // A colour the views do not use, so a spot the root failed to paint would show as red.
    image.fill(Qt::red);
    QPainter painter(&image);
    root.render(&painter);
    painter.end();
    // With radius 20 the 40-point card is a circle; this pixel lies about 26 points from its
    // centre.
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white)); // outside the rounded corner
    const QColor middle = image.pixelColor(20, 20);
    // Black at half strength over white leaves 127.5; the margin allows for rounding.
    EXPECT_NEAR(middle.red(), 128, 2);
}

// A fully transparent view (a row's folded actions) costs no offscreen pass and shows nothing,
// shadow included; at any alpha above zero it is drawn again.
TEST(ViewTest, AFullyTransparentViewIsNotDrawn)
{
    View root(QRectF(0, 0, 40, 40));
    root.setBackgroundColor(Qt::white);
    auto *faded = new DrawCountingView(QRectF(5, 5, 30, 30), &root);
    faded->setBackgroundColor(Qt::black);
    // A strong shadow, so that the white pixel below shows it was left out too.
    faded->setShadowOpacity(1);
    faded->setAlpha(0);
    const QImage hidden = pf::ViewRenderer::render(&root, 1);
    EXPECT_EQ(faded->draws, 0);
    EXPECT_EQ(hidden.pixelColor(20, 20), QColor(Qt::white));

    faded->setAlpha(0.5);
    const QImage shown = pf::ViewRenderer::render(&root, 1);
    EXPECT_EQ(faded->draws, 1);
    // Half black over white alone gives about 128, and the shadow beneath only darkens it.
    EXPECT_LT(shown.pixelColor(20, 20).red(), 160); // half black over its own shadow
}

TEST(ViewTest, ShadowFallsOutsideTheViewByItsOffset)
{
    View root(QRectF(0, 0, 60, 60));
    root.setBackgroundColor(Qt::white);
    auto *card = new View(QRectF(10, 10, 30, 30), &root);
    card->setBackgroundColor(Qt::white);
    card->setShadowOpacity(1);
    card->setShadowOffset(QSizeF(0, 8));
    card->setShadowRadius(1);
    QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    root.render(&painter);
    painter.end();
    // The card ends at y = 40 and its shadow, 8 points lower, at about 48, so y = 44 shows the
    // shadow alone.
    EXPECT_LT(image.pixelColor(25, 44).lightness(), 128); // under the card: shadow
    EXPECT_EQ(image.pixelColor(25, 5), QColor(Qt::white)); // above it: none
    // The shadow also falls behind this point, but the card's own fill covers it.
    EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::white)); // the card itself
}

// The drawer's centre slides with its shadow: an opaque view that only casts a shadow is blurred
// once, not at every frame, and its shadow follows it.
TEST(ViewTest, ASlidingOpaqueViewKeepsItsBlurredShadow)
{
    View root(QRectF(0, 0, 120, 60));
    root.setBackgroundColor(Qt::white);
    auto *card = new View(QRectF(10, 10, 30, 30), &root);
    card->setBackgroundColor(Qt::white);
    auto *content = new View(QRectF(5, 5, 10, 10), card);
    content->setBackgroundColor(Qt::blue);
    card->setShadowOpacity(1);
    card->setShadowOffset(QSizeF(0, 8));
    card->setShadowRadius(1);
    // The count runs on for the whole process, so only its growth during this test says anything.
    const int blursBefore = pf::ViewCompositor::shadowBlurs();
    for (const qreal x : {10.0, 40.5, 70.25}) { // at fractions too, as in a slide
        SCOPED_TRACE(x);
        // Position alone changes. The size and shadow settings stay, which is what lets one
        // blurred shadow serve again.
        card->setFrame(QRectF(x, 10, 30, 30));
        QImage image(120, 60, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        root.render(&painter);
        painter.end();
        EXPECT_LT(image.pixelColor(int(x) + 15, 44).lightness(), 128); // under the card: shadow
        // The content lies 5 to 15 points right of the card's left edge, so 10 points in stays
        // inside it at each fraction.
        EXPECT_EQ(image.pixelColor(int(x) + 10, 20), QColor(Qt::blue)); // its content, drawn over it
        EXPECT_EQ(image.pixelColor(int(x) + 15, 5), QColor(Qt::white)); // above it: none
    }
    EXPECT_EQ(pf::ViewCompositor::shadowBlurs() - blursBefore, 1);
}

// A table's rows cover it with their opaque fills: the table is not painted under them, nor the
// window background under the table.
TEST(ViewTest, AViewCoveredByOpaqueSubviewsIsNotPaintedUnderThem)
{
    DrawCountingView table(QRectF(0, 0, 100, 80));
    table.setBackgroundColor(Qt::white);
    for (int row = 0; row < 2; ++row)
        (new View(QRectF(0, row * 40, 100, 40), &table))->setBackgroundColor(Qt::blue);
    table.show(); // Qt counts only shown subviews as covering
    const QImage covered = pf::ViewRenderer::render(&table, 2);
    EXPECT_EQ(table.draws, 0);
    // At scale 2 this pixel is the point (50, 50), inside the second row.
    EXPECT_EQ(covered.pixelColor(100, 100), QColor(Qt::blue));

    // The last row now ends at 70, leaving the table's lowest 10 points bare. Pixel row 150 is
    // point 75, within that strip.
    table.subviews().constLast()->setFrame(QRectF(0, 40, 100, 30));
    const QImage uncovered = pf::ViewRenderer::render(&table, 2);
    EXPECT_EQ(table.draws, 1);
    EXPECT_EQ(uncovered.pixelColor(100, 150), QColor(Qt::white));
}

// Rounded fills are rasterised once and copied: what shows must be what filling the rounded path
// shows, for every size, colour and scale, however many fills were made before.
TEST(ViewTest, RoundedFillsShowAsTheRoundedPathAtEveryScale)
{
    struct Fill
    {
        QRectF frame;
        qreal radius;
        QColor colour;
    };
    // The first two share size and radius but not colour, so a stored fill looked up by shape
    // alone would show wrongly. Radii of 9.5 and 25 are half the height: a pill and a circle. Two
    // colours are translucent, so blending is compared too.
    const Fill fills[] = {{QRectF(4, 4, 60, 19), 9.5, QColor(0, 0, 0, 26)},
                          {QRectF(70, 4, 60, 19), 9.5, QColor(200, 30, 30)},
                          {QRectF(4, 30, 20, 18), 2, QColor(116, 69, 32)},
                          {QRectF(30, 30, 50, 50), 25, QColor(40, 120, 200, 200)}};
    for (const qreal scale : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        View root(QRectF(0, 0, 140, 90));
        root.setBackgroundColor(QColor(250, 135, 0));
        // The reference has as many device pixels as the rendered view; the pixel ratio lets the
        // painter go on working in points.
        QImage expected(QSize(140, 90) * scale, QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(scale);
        expected.fill(QColor(250, 135, 0));
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (const Fill &fill : fills) {
            auto *view = new View(fill.frame, &root);
            view->setBackgroundColor(fill.colour);
            view->setCornerRadius(fill.radius);
            painter.setBrush(fill.colour);
            painter.drawRoundedRect(fill.frame, fill.radius, fill.radius);
        }
        painter.end();
        // Brought to the reference's format, so that channel values compare alike.
        const QImage shown = pf::ViewRenderer::render(&root, scale).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(shown.size(), expected.size());
        int worst = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
                // Keeps the largest difference in any colour channel, so a single bad pixel cannot
                // vanish in an average.
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        // Two steps of 255 leave room for rounding in the blending, but not for an edge of another
        // shape.
        EXPECT_LE(worst, 2);
    }
}

// What does not cover its whole pixels with an opaque fill leaves what is under it showing: the
// red superview shows beside a blue subview that sits on half points, is rounded, translucent or
// smaller. Drawn at scale 2, where a half point is one device pixel.
TEST(ViewTest, WhatLiesUnderASubviewThatDoesNotCoverItShows)
{
    struct Case
    {
        const char *name;
        QRectF frame;
        qreal cornerRadius;
        QPoint redPixel;
        QPoint bluePixel;
    };
    // Sample points are device pixels at scale 2, chosen on either side of an edge. A top of 10.5
    // starts at pixel 21, so 20 is red and 21 blue; a bottom of 50.5 ends before 101, so 100 is
    // blue and 101 red.
    const Case cases[] = {
        {"top on a half point", QRectF(0, 10.5, 100, 40), 0, QPoint(50, 20), QPoint(50, 21)},
        {"height of a half point more", QRectF(0, 10, 100, 40.5), 0, QPoint(50, 101), QPoint(50, 100)},
        {"left on a half point", QRectF(10.5, 10, 40, 40), 0, QPoint(20, 50), QPoint(21, 50)},
        {"rounded", QRectF(0, 10, 100, 40), 10, QPoint(0, 20), QPoint(100, 50)},
        {"narrower", QRectF(0, 0, 50, 80), 0, QPoint(150, 80), QPoint(50, 80)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        View root(QRectF(0, 0, 100, 80));
        root.setBackgroundColor(Qt::red);
        auto *cell = new View(c.frame, &root);
        cell->setBackgroundColor(Qt::blue);
        cell->setCornerRadius(c.cornerRadius);
        const QImage image = pf::ViewRenderer::render(&root, 2);
        EXPECT_EQ(image.pixelColor(c.redPixel), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(c.bluePixel), QColor(Qt::blue));
    }
    // Here the subview covers the root wholly and only its opacity differs, so one blended pixel
    // decides.
    for (const bool translucentView : {true, false}) {
        SCOPED_TRACE(translucentView ? "translucent view" : "translucent colour");
        View root(QRectF(0, 0, 100, 80));
        root.setBackgroundColor(Qt::red);
        auto *cell = new View(QRectF(0, 0, 100, 80), &root);
        // An alpha of 128 out of 255 is close to the view alpha of 0.5, so both ways should leave
        // about 127 of red and 128 of blue.
        cell->setBackgroundColor(translucentView ? QColor(Qt::blue) : QColor(0, 0, 255, 128));
        cell->setAlpha(translucentView ? 0.5 : 1);
        const QColor blend = pf::ViewRenderer::render(&root, 2).pixelColor(100, 80);
        EXPECT_NEAR(blend.red(), 127, 2);
        EXPECT_NEAR(blend.blue(), 128, 2);
    }
}
