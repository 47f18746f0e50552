/*
 * Checks how the native article body stacks its elements and which of them it keeps on screen.
 * Text and views go in as one list, the container works out a slot height per element on
 * reloadData, and a layout pass then adds the views whose slots lie near the visible window. New
 * elements need a reload, while a new offset needs just a layout pass.
 */
#include "ViewControllers/FrameTestSupport.h"

#include "Platform/UI/Controls/Font.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/RichText/RLBAttributedLabelSize.h"
#include "ViewControllers/Article/ArticleDetail/ArticleContainerView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTelLinkView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTextStyler.h"

namespace {

using frametest::FrameTest;
using Element = JVArticleContainerView::Element;

// One style run covers the text from 0 to its full length, so the given font size applies to the
// whole paragraph when it is measured.
Element sizedParagraph(const QString &text, qreal fontSize = 16)
{
    return ArticleTextStyler::attributedStringWithText(text, {{0, text.size(), ArticleTextStyler::defaultStyle(fontSize)}});
}

// The element holds a QPointer, which does not own the view and turns null if the view is deleted.
Element view(pf::View *made)
{
    return QPointer<pf::View>(made);
}

class ArticleContainerViewTest : public FrameTest
{
protected:
    // Width, height, offset and threshold are set before the reload, so its first result already
    // fits them. The default offset of -100 places the window's top above the first element.
    void show(std::vector<Element> elements, qreal offset = -100, qreal height = 400)
    {
        container.setWidth(320);
        container.setHeight(height);
        container.setOffset(offset);
        container.setOffsetThreshold(40);
        container.setElements(std::move(elements));
        container.reloadData();
    }

    ArticleContainerView container;
};

// Text is inset by 20 on both sides of 320, which leaves 280. Slots add up from the top: the text
// takes its height plus 10, the 100 high picture takes 115, and the pill after it therefore starts
// at text + 115 + 5.
TEST_F(ArticleContainerViewTest, TextStandsInTheColumnAndPicturesAndPillsSitFiveDown)
{
    const QString longLine(60, QChar(u'溪'));
    show({sizedParagraph(longLine), view(new JurvanImageView(QRectF(10, 10, 300, 100))),
          view(new ArticleTelLinkView(QStringLiteral("0576-8888 6000"), QStringLiteral("057688886000")))});

    pf::View *label = container.visibleViews().value(0);
    ASSERT_TRUE(qobject_cast<RLBAttributedLabel *>(label));
    EXPECT_EQ(label->frame().x(), 20);
    EXPECT_EQ(label->frame().width(), 280);
    const QSizeF measured = RLBAttributedLabelSize::attributedLabelSize(std::get<AttributedText>(container.elements()[0]));
    EXPECT_GT(measured.height(), 30) << "the long line wraps at 280";
    const float text = container.viewHeight()[0];
    // Slot heights are kept as float, so the expected value is narrowed the same way before an
    // exact comparison.
    EXPECT_EQ(text, float(measured.height() + 10));
    EXPECT_EQ(container.visibleViews().value(1)->frame().y(), text + 5);
    EXPECT_EQ(container.viewHeight()[2], 39);
    EXPECT_EQ(container.visibleViews().value(2)->frame().y(), text + 115 + 5);
}

TEST_F(ArticleContainerViewTest, AReloadAfterAFontChangeMovesWhatIsShown)
{
    show({sizedParagraph(QStringLiteral("第一段")), view(new pf::View(QRectF(0, 0, 320, 50)))});
    const qreal before = container.visibleViews().value(1)->frame().y();

    std::vector<Element> elements = container.elements();
    ArticleTextStyler::replaceFont(std::get<AttributedText>(elements[0]), pf::Font::system(30));
    container.setElements(std::move(elements));
    container.reloadData();
    EXPECT_GT(container.visibleViews().value(1)->frame().y(), before);
    // Two reloads with one paragraph make two measurements. The plain view is not measured as
    // text, and the layout passes in between must not measure again.
    EXPECT_EQ(container.textMeasurements(), 2);
}

// Slots are 100 high and the window is widened by the threshold of 40 at both ends. Offset -60
// with height 300 covers -100 to 280, which touches slots 0 to 2.
TEST_F(ArticleContainerViewTest, OnlyTheSlotsNearTheWindowAreShown)
{
    std::vector<Element> elements;
    for (int i = 0; i < 40; ++i)
        elements.push_back(view(new pf::View(QRectF(0, 0, 320, 100))));
    show(std::move(elements), -60, 300);
    EXPECT_EQ(container.visibleViews().keys(), (QList<qsizetype>{0, 1, 2}));

    // The offset alone moves nothing, so a layout pass is requested and run at once. The window is
    // now 960 to 1340, which takes in slots 9 to 13. The count of subviews shows that the earlier
    // ones were removed and not just hidden.
    container.setOffset(1000);
    container.setNeedsLayout();
    container.layoutIfNeeded();
    EXPECT_EQ(container.visibleViews().keys(), (QList<qsizetype>{9, 10, 11, 12, 13}));
    EXPECT_EQ(container.subviews().size(), 5);
}

} // namespace
