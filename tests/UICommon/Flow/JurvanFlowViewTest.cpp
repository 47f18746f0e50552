#include "UICommon/Flow/JurvanFlowView.h"

#include "UICommon/Flow/JurvanFlowGeometry.h"
#include "UICommon/Flow/UIViewFlowView.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

struct FlowCase
{
    const char *name;
    bool vertical;
    qreal separator;
    QMarginsF insets;
    QList<QRectF> offsetFrames;
    QList<QRectF> frames;
    QList<QRectF> lines;
    QSizeF content;
};

TEST(JurvanFlowGeometryTest, PlacesViewsLinesAndContent)
{
    const QSizeF bounds(320, 400);
    const FlowCase cases[] = {
        {"three views down with hairlines", true, 0.5, {},
         {{0, 0, 320, 40}, {0, 0, 320, 50}, {0, 0, 320, 60}},
         {{0, 0, 320, 40}, {0, 40.5, 320, 50}, {0, 91, 320, 60}},
         {{0, 40, 320, 0.5}, {0, 90.5, 320, 0.5}},
         {320, 151}},
        {"offset origins and insets", true, 0, {8, 4, 8, 6},
         {{10, 5, 100, 20}, {0, 0, 50, 30}},
         {{18, 9, 100, 20}, {8, 29, 50, 30}},
         {},
         {320, 65}},
        {"rightward", false, 1, {2, 3, 4, 5},
         {{0, 0, 60, 20}, {0, 0, 70, 20}},
         {{2, 3, 60, 20}, {63, 3, 70, 20}},
         {{62, 0, 1, 400}},
         {137, 400}},
    };
    for (const FlowCase &c : cases) {
        const JurvanFlowGeometry flow(c.vertical, c.separator, c.insets);
        QPointF running = flow.start();
        QList<QRectF> frames;
        for (const QRectF &offset : c.offsetFrames) {
            frames.append(JurvanFlowGeometry::place(running, offset));
            running = flow.after(frames.last());
        }
        EXPECT_EQ(frames, c.frames) << c.name;
        for (int i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(flow.separatorLine(frames.at(i), bounds), c.lines.at(i)) << c.name;
        EXPECT_EQ(flow.contentSize(bounds, &frames.last()), c.content) << c.name;
        EXPECT_EQ(flow.contentSize(bounds, nullptr), bounds) << c.name;
    }
}

class Source : public JurvanFlowViewDataSource
{
public:
    qint64 numberOfViewsInFlowView(JurvanFlowView *) override { return views.size(); }
    pf::View *flowViewViewAtIndex(JurvanFlowView *, qint64 index) override { return views.at(index); }
    std::optional<QSizeF> contentSizeOfFlowView(JurvanFlowView *) override { return contentSize; }

    QList<pf::View *> views;
    std::optional<QSizeF> contentSize;
};

pf::View *block(qreal height)
{
    return new pf::View(QRectF(0, 0, 320, height));
}

TEST(JurvanFlowViewTest, ReloadPlacesTheSourcesViewsAndDropsTheOldOnes)
{
    JurvanFlowView flow(QRectF(0, 0, 320, 400));
    flow.setSeperatorDimension(0.5);
    Source source;
    source.views = {block(40), block(50), block(60)};
    flow.setDataSource(&source);
    flow.reload();
    flow.layoutIfNeeded();
    EXPECT_EQ(flow.seperatorLines().size(), 2);
    EXPECT_EQ(source.views.at(2)->frame(), QRectF(0, 91, 320, 60));
    EXPECT_EQ(flow.contentSize(), QSizeF(320, 151));

    QPointer<pf::View> dropped = source.views.takeFirst();
    flow.reload();
    EXPECT_EQ(dropped->superview(), nullptr);
    EXPECT_EQ(flow.seperatorLines().size(), 1);
    delete dropped;

    source.views.clear();
    flow.reload();
    EXPECT_TRUE(flow.seperatorLines().isEmpty());
    EXPECT_EQ(flow.contentSize(), QSizeF(320, 400));

    source.contentSize = QSizeF(10, 10); // the data source's answer wins, even when smaller
    flow.reload();
    EXPECT_EQ(flow.contentSize(), QSizeF(10, 10));
}

TEST(JurvanFlowViewTest, ReflowsFromAViewWhoseOffsetFrameChanged)
{
    JurvanFlowView flow(QRectF(0, 0, 320, 400));
    flow.setSeperatorDimension(0.5);
    Source source;
    source.views = {block(40), block(50), block(60)};
    flow.setDataSource(&source);
    flow.reload();

    UIViewFlowView::setOffsetFrame(source.views.at(1), QRectF(0, 0, 320, 80));
    flow.subViewOffsetFrameChanged(source.views.at(1));
    EXPECT_EQ(source.views.at(1)->frame(), QRectF(0, 40.5, 320, 80));
    EXPECT_EQ(source.views.at(2)->frame(), QRectF(0, 121, 320, 60));
    EXPECT_EQ(flow.seperatorLines().at(1)->frame(), QRectF(0, 120.5, 320, 0.5));
    EXPECT_EQ(flow.contentSize(), QSizeF(320, 181));

    pf::View stranger;
    flow.subViewOffsetFrameChanged(&stranger);
    EXPECT_EQ(flow.contentSize(), QSizeF(320, 181));
}

} // namespace
