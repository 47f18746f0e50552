// A forum post's body in the article container (text blocks, pictures from the sample server and
// the two link pills), scrolled inside a scroll view that drives the container's window; drawn to
// screenshots/ beside the test program for people to look at.
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Config/WelmAppHostInfo.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICommon/Containers/JVArticleContainerView.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/ParagraphStyle.h"
#include "ViewControllers/Article/ArticleDetail/ArticleHyperLinkView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTelLinkView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "support/LocalServer.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace {

using frametest::FrameTest;
using Element = JVArticleContainerView::Element;

// The post view's part: the container's window follows the scrolling.
class PostBody : public pf::ScrollViewDelegate
{
public:
    // Turns the scroll position into the container's own coordinates: with the container at y 12,
    // a content offset of 300 becomes 288. The new offset has to be set before the cells are
    // updated, because it decides which of them are needed.
    void scrollViewDidScroll(pf::ScrollView *scrollView) override
    {
        container->setOffset(scrollView->contentOffset().y() - container->frame().y());
        container->removeAndAddCellsIfNecessary();
    }
    // Not owned, and used without a null check, so it must be set before this object becomes a
    // scroll view's delegate.
    JVArticleContainerView *container = nullptr;
};

// The text colour is read from the current theme at this moment, so the theme has to be set before
// the paragraphs are made.
Element styledParagraph(const QString &text, bool bold = false)
{
    ParagraphStyle style;
    style.lineSpacing = 6;
    return AttributedText(text, {{AttributedText::FontAttribute, bold ? pf::Font::boldSystem(17) : pf::Font::system(16)},
                                 {AttributedText::ForegroundColorAttribute,
                                  JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("a"))},
                                 {AttributedText::ParagraphStyleAttribute, QVariant::fromValue(style)}});
}

Element picture(const QString &imageId, qreal height)
{
    auto *view = new JurvanImageView(QRectF(0, 0, JVArticleContainerView::contentWidth(), height));
    view->setImageId(imageId);
    // An element can be a text or a view. The guarded pointer does not own the view and turns null
    // if the view is destroyed.
    return QPointer<pf::View>(view);
}

Element linkElement(ArticleLinkView *view)
{
    // A link is measured here, before it goes into the container: at most the screen width less
    // 40, which is 280 on a 320 wide screen, and 24 high.
    view->setFrame(QRectF(QPointF(0, 0), view->sizeConstrainedTo(QSizeF(pf::Screen::main().bounds().width() - 40, 24))));
    return QPointer<pf::View>(view);
}

class ArticleBodyScreenshotTest : public FrameTest
{
protected:
    // The old image host is saved in the initialiser list, before the body points the host at the
    // local server.
    ArticleBodyScreenshotTest() : m_previousHost(WelmAppHostInfo::info().imageHost())
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        WelmAppHostInfo::info().setImageHost(server.host());
        pf::ImageLoader::Settings settings;
        // A cache folder of its own keeps these pictures apart from those of other tests.
        settings.cacheFolder = QDir(pf::AppFolders::cachesPath()).filePath(QStringLiteral("article-body-shots"));
        loader = std::make_unique<pf::ImageLoader>(settings);
        // Read before the replacement goes in, so that the destructor can put the old loader back.
        m_previousLoader = pf::ImageLoader::shared();
        pf::ImageLoader::setShared(loader.get());
    }
    ~ArticleBodyScreenshotTest() override
    {
        // The shared loader is a bare pointer to one this fixture owns. The destructor body runs
        // before the members are destroyed, so the pointer is moved back while that loader still
        // exists.
        pf::ImageLoader::setShared(m_previousLoader);
        WelmAppHostInfo::info().setImageHost(m_previousHost);
    }

    // Declared before the loader and therefore destroyed after it, so the loader does not outlive
    // the server it loads from.
    LocalServer server;
    std::unique_ptr<pf::ImageLoader> loader;

private:
    QString m_previousHost;
    pf::ImageLoader *m_previousLoader = nullptr;
};

TEST_F(ArticleBodyScreenshotTest, APostBody)
{
    auto *screen = new pf::ViewController;
    showRoot(screen);
    pf::View *root = screen->view();
    root->setBackgroundColor(Qt::white);
    // Fills the screen below the 64 high bar: 64 + 504 = 568.
    auto *scroll = new pf::ScrollView(QRectF(0, 64, 320, 504), root);
    auto *bar = new JVNavigationBar(QRectF(0, 0, 320, 64), root);
    bar->setTitle(QStringLiteral("溪口老街重新开街啦"));

    // Nine elements in reading order: five paragraphs, two pictures and two links. The number of
    // paragraphs is checked further down against the number of text measurements.
    auto *container = new JVArticleContainerView(
        {styledParagraph(QStringLiteral("周末去溪口老街走了一圈"), true),
         styledParagraph(QStringLiteral("修缮了一年多的溪口老街终于重新开街。青石板路换了新的排水沟，两边的木门面也重新刷了桐油，"
                                        "老字号的豆腐坊和打铁铺都回来了。")),
         picture(QStringLiteral("portal.640.420.0.31"), 190),
         styledParagraph(QStringLiteral("早上八点多人还不多，豆浆五毛钱一碗，配一根现炸的油条，坐在河边的石凳上吃，特别舒服。")),
         linkElement(new ArticleTelLinkView(QStringLiteral("豆腐坊订餐 0599-1234567"), QStringLiteral("05991234567"))),
         styledParagraph(QStringLiteral("停车可以去镇政府旁边的新停车场，前两个小时免费。详细的开放时间见官方公告：")),
         linkElement(new ArticleHyperLinkView(QStringLiteral("溪口镇老街开放公告"), QStringLiteral("http://yunxi.example/xikou"))),
         picture(QStringLiteral("portal.640.480.0.32"), 218),
         styledParagraph(QStringLiteral("下周末还有非遗市集，想去的朋友可以在评论区约起来。"))});
    container->setOffsetThreshold(40);
    // Width and window height come before reloadData, which lays out the elements with them. The
    // window is as high as the visible part, not as the whole post. The content height is read
    // only after the reload, to size the frame.
    container->setWidth(JVArticleContainerView::contentWidth());
    container->setHeight(scroll->bounds().height());
    container->reloadData();
    container->setFrame(QRectF(15, 12, JVArticleContainerView::contentWidth(), container->contentHeight()));
    scroll->addSubview(container);
    // The extra 24 leaves 12 below the container to match the 12 above it.
    scroll->setContentSize(QSizeF(320, container->contentHeight() + 24));
    PostBody body;
    // Filled in before the delegate is set. The scroll that follows then calls PostBody and moves
    // the container's window.
    body.container = container;
    scroll->setDelegate(&body);
    // Scrolled down past the first picture, so that both link lines show.
    scroll->setContentOffset(QPointF(0, 300));

    ASSERT_TRUE(waitUntil([&] {
        // The views are looked up anew in each round, because scrolling adds and removes them. The
        // check for an empty list is needed since all_of is true for no elements.
        const auto images = container->findChildren<JurvanImageView *>();
        return !images.isEmpty() && std::all_of(images.begin(), images.end(), [](JurvanImageView *image) {
            return image->imageHasDisplayed();
        });
    }));
    // One measurement for each of the five paragraphs: neither the reload nor the scrolling may
    // measure a text again.
    EXPECT_EQ(container->textMeasurements(), 5) << "each block measured once";
    uitest::settle();
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(folder);
    EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(QStringLiteral("article-post-body.png"))));
    // Both link lines and the blocks around them show; the opening lines are scrolled away and
    // the last block is still below.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        &window(), {QStringLiteral("溪口老街重新开街啦"), QStringLiteral("早上八点多人还不多"), QStringLiteral("豆腐坊订餐 0599-1234567"),
                    QStringLiteral("停车可以去镇政府旁边的新停车场"), QStringLiteral("溪口镇老街开放公告")}));
    EXPECT_FALSE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("周末去溪口老街走了一圈")}));
    EXPECT_FALSE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("下周末还有非遗市集")}));
    // The delegate is a local object of this test, while the scroll view stays in the window after
    // the test body ends, so it must be detached first.
    scroll->setDelegate(nullptr);
}

} // namespace
