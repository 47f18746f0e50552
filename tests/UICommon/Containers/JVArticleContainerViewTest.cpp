#include "UICommon/Containers/JVArticleContainerView.h"

#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/RichText/RLBAttributedLabelSize.h"

#include "UICommon/UICommonTestSupport.h"
#include "Platform/UI/LayoutScheduler.h"
#include "support/WaitUntil.h"

#include <cmath>

namespace {

using Element = JVArticleContainerView::Element;

class ArticleContainerTest : public ShippedResourcesTest
{
protected:
    // A text block whose size was measured before.
    static Element measuredText(const QString &text, qreal height)
    {
        AttributedText block(text);
        RLBAttributedLabelSize::setAttributedLabelSize(block, QSizeF(290, height));
        return block;
    }
    static Element image(qreal height)
    {
        auto *view = new JurvanImageView(QRectF(0, 0, 290, height));
        view->setImageId(QStringLiteral("portal.640.480.0.7"));
        return QPointer<pf::View>(view);
    }
    static QList<RLBAttributedLabel *> labels(const JVArticleContainerView &container)
    {
        QList<RLBAttributedLabel *> found;
        for (pf::View *view : container.subviews()) {
            if (auto *label = qobject_cast<RLBAttributedLabel *>(view))
                found << label;
        }
        return found;
    }
};

TEST_F(ArticleContainerTest, AnEmptyBodyHasNothing)
{
    JVArticleContainerView container;
    container.reloadData();
    container.setHeight(400);
    container.setWidth(290);
    container.removeAndAddCellsIfNecessary();
    container.layoutIfNeeded();
    EXPECT_EQ(container.contentHeight(), 0);
    EXPECT_TRUE(container.subviews().isEmpty());
    EXPECT_EQ(container.viewAtIndex(0), nullptr);
}

TEST_F(ArticleContainerTest, SlotsPlaceTextsAndImages)
{
    std::vector<Element> elements{measuredText("第一段", 40.7), measuredText("第二段", 20), image(100)};
    JVArticleContainerView container(std::move(elements));
    container.reloadData();
    EXPECT_EQ(container.viewHeight(), std::vector<float>({float(40.7 + 25), 30, 115}));
    EXPECT_DOUBLE_EQ(container.contentHeight(), double(float(40.7 + 25)) + 30 + 115);
    EXPECT_EQ(container.textMeasurements(), 0) << "sizes kept with the texts are not measured again";

    container.layoutIfNeeded();
    ASSERT_EQ(container.visibleViews().size(), 3);
    pf::View *first = container.visibleViews().value(0);
    EXPECT_EQ(first->frame(), QRectF(0, 0, JVArticleContainerView::contentWidth(), 40)) << "height cut to whole points";
    EXPECT_EQ(container.visibleViews().value(1)->frame().y(), container.yPos()[1]);
    EXPECT_EQ(container.visibleViews().value(2)->frame().y(), container.yPos()[2] + 5) << "images sit 5 points down";
}

TEST_F(ArticleContainerTest, EachTextIsMeasuredOnce)
{
    std::vector<Element> elements;
    for (int i = 0; i < 5; ++i)
        elements.push_back(AttributedText(QStringLiteral("溪口老街的清晨，一碗热腾腾的豆浆。第%1段").arg(i)));
    JVArticleContainerView container(std::move(elements));
    container.reloadData();
    container.reloadData();
    container.layoutIfNeeded();
    container.relayoutViews();
    EXPECT_EQ(container.textMeasurements(), 5);
    const QSizeF kept = RLBAttributedLabelSize::attributedLabelSize(std::get<AttributedText>(container.elements()[0]));
    EXPECT_GT(kept.height(), 0);
    EXPECT_EQ(kept.width(), std::ceil(kept.width()));
}

TEST_F(ArticleContainerTest, ANewListTakesTheOldViewsAway)
{
    JVArticleContainerView container({measuredText("旧一", 30), measuredText("旧二", 30), image(60)});
    container.reloadData();
    container.layoutIfNeeded();
    ASSERT_EQ(container.subviews().size(), 3);

    std::vector<Element> longer;
    for (int i = 0; i < 8; ++i)
        longer.push_back(measuredText(QStringLiteral("新%1").arg(i), 20));
    container.setElements(std::move(longer));
    EXPECT_TRUE(container.subviews().isEmpty()) << "the old list's views go first";
    container.reloadData();
    container.layoutIfNeeded();
    EXPECT_EQ(container.yPos().size(), 8u);
    EXPECT_EQ(container.viewHeight().size(), 8u);
    QStringList shown;
    for (RLBAttributedLabel *label : labels(container))
        shown << label->text();
    shown.sort();
    EXPECT_EQ(shown, QStringList({"新0", "新1", "新2", "新3", "新4", "新5", "新6", "新7"}));
    EXPECT_DOUBLE_EQ(container.contentHeight(), 7 * 45 + 30);
}

TEST_F(ArticleContainerTest, OnlySlotsInTheWindowHoldViews)
{
    std::vector<Element> elements;
    for (int i = 0; i < 100; ++i)
        elements.push_back(measuredText(QStringLiteral("段落%1").arg(i), 50)); // slots of 75
    QPointer<pf::View> picture = std::get<QPointer<pf::View>>(image(85));        // 1485-1585, after a 60

    elements.insert(elements.begin() + 20, picture);
    JVArticleContainerView container(std::move(elements));
    container.setWidth(290);
    container.setHeight(400);
    container.setOffsetThreshold(40);
    container.reloadData();

    // The window 0-440 (400 and the margin below) meets slots 0 to 5 (375-450).
    container.layoutIfNeeded();
    EXPECT_EQ(container.visibleViews().keys(), QList<qsizetype>({0, 1, 2, 3, 4, 5}));
    const qsizetype labelsMade = labels(container).size();

    // 1060-1540: slots 14 (1050-1125) to the picture at 20.
    container.setOffset(1100);
    container.removeAndAddCellsIfNecessary();
    EXPECT_EQ(container.visibleViews().firstKey(), 14);
    EXPECT_EQ(container.visibleViews().lastKey(), 20);
    EXPECT_EQ(container.visibleViews().value(20), picture.data()) << "the image is its own view";
    EXPECT_EQ(container.subviews().size(), container.visibleViews().size());
    EXPECT_EQ(container.reusableViewsWithReuseIdentifier("RLBAttributedLabel").size() + labels(container).size(),
              labelsMade)
        << "the labels that left the window showed the new slots";

    container.setOffset(0);
    container.removeAndAddCellsIfNecessary();
    EXPECT_EQ(picture->superview(), nullptr) << "an image out of the window only leaves the container";
    container.setOffset(1100);
    container.removeAndAddCellsIfNecessary();
    EXPECT_EQ(picture->superview(), &container) << "the same image comes back";
    EXPECT_EQ(picture->frame().y(), container.yPos()[20] + 5);
}

// A slot at the window's edge whose view lies just outside it (a picture sits 5 points down in its
// slot) keeps its view: a pass over an unchanged window changes nothing and asks for no other, so
// an idle page lays nothing out.
TEST_F(ArticleContainerTest, AnUnchangedWindowAsksForNoFurtherLayout)
{
    std::vector<Element> elements;
    for (int i = 0; i < 40; ++i)
        elements.push_back(measuredText(QStringLiteral("段落%1").arg(i), 50)); // slots of 75
    elements.insert(elements.begin() + 20, image(85));                         // 1485-1585, its view from 1490
    JVArticleContainerView container(std::move(elements));
    container.setWidth(290);
    container.setHeight(400);
    container.setOffsetThreshold(40);
    container.reloadData();
    for (const qreal offset : {1047.0, 1046.0, 0.0, 1500.0}) {
        SCOPED_TRACE(offset);
        container.setOffset(offset); // with 1047 the window ends at 1487, inside the picture's slot
        container.setNeedsLayout();
        processEventsFor(50);
        const quint64 before = pf::LayoutScheduler::layoutsRun();
        const auto placed = container.visibleViews();
        processEventsFor(200);
        EXPECT_EQ(pf::LayoutScheduler::layoutsRun(), before);
        EXPECT_EQ(container.visibleViews(), placed);
    }
}

} // namespace
