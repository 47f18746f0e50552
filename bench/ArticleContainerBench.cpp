// Scrolls a post body of 100 text blocks and 30 pictures in the article container, inside a
// scroll view that moves the container's window, and the same body in a QScrollArea of plain
// word-wrapped QLabels and picture labels, offscreen at scale 2, a frame of each in turns. A
// frame moves by a third of a screen and draws what shows. Pictures come from the sample server and are on
// screen before timing starts, as the baseline's are. Afterwards it counts how often the
// container measured a text block: once each is the target.

#include "Core/Config/WelmAppHostInfo.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "UICommon/Containers/JVArticleContainerView.h"
#include "UICommon/Images/JurvanImageView.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"
#include "ScrollAreaBody.h"
#include "ScrollFrames.h"
#include "AppResources.h"
#include "BenchResult.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kTexts = 100;
constexpr int kPictures = 30;
constexpr qreal kScale = 2;
const QSize kViewport(320, 504);
constexpr qreal kStep = 168;

using Block = bench::BodyBlock;

// 100 paragraphs of two to six lines with a picture after every third or fourth.
const std::vector<Block> &body()
{
    static const std::vector<Block> blocks = [] {
        const QStringList sentences{QStringLiteral("修缮了一年多的溪口老街终于重新开街，青石板路换了新的排水沟。"),
                                    QStringLiteral("两边的木门面重新刷了桐油，老字号的豆腐坊和打铁铺都回来了。"),
                                    QStringLiteral("早上八点多人还不多，豆浆五毛钱一碗，配一根现炸的油条。"),
                                    QStringLiteral("停车可以去镇政府旁边的新停车场，前两个小时免费。"),
                                    QStringLiteral("下周末还有非遗市集，想去的朋友可以在评论区约起来。")};
        std::vector<Block> list;
        int pictures = 0;
        for (int i = 0; i < kTexts; ++i) {
            QString text = QStringLiteral("%1. ").arg(i + 1);
            for (int s = 0; s <= i % 5; ++s)
                text += sentences.at((i + s) % sentences.size());
            list.push_back({text, 0, {}});
            if (pictures < kPictures && (i % 10 == 2 || i % 10 == 5 || i % 10 == 8)) {
                list.push_back({{}, qreal(150 + (pictures % 4) * 20), QStringLiteral("portal.640.480.0.%1").arg(200 + pictures)});
                ++pictures;
            }
        }
        return list;
    }();
    return blocks;
}

// The main text colour of the default skin.
QColor textColour()
{
    return QColor(0x33, 0x33, 0x33);
}

FrameTimes containerTimes;
FrameTimes areaTimes;
qint64 blocksMeasured = -1;

// The post view's part: the window follows the scrolling.
class Window : public pf::ScrollViewDelegate
{
public:
    explicit Window(JVArticleContainerView *container) : m_container(container) {}
    void scrollViewDidScroll(pf::ScrollView *scrollView) override
    {
        m_container->setOffset(scrollView->contentOffset().y() - m_container->frame().y());
        m_container->removeAndAddCellsIfNecessary();
    }

private:
    JVArticleContainerView *m_container;
};

// The container and the QScrollArea scrolled in turns, a frame of each.
void BM_ArticleContainerScroll(benchmark::State &state)
{
    LocalServer server;
    pf::ImageLoader::Settings settings;
    settings.cacheFolder = QDir::temp().filePath(QStringLiteral("article-container-bench"));
    pf::ImageLoader loader(settings);
    pf::ImageLoader::setShared(&loader);
    WelmAppHostInfo::info().setImageHost(server.host());

    const qreal width = JVArticleContainerView::contentWidth();
    std::vector<JVArticleContainerView::Element> elements;
    QList<JurvanImageView *> pictures;
    for (const Block &block : body()) {
        if (block.text.isEmpty()) {
            auto *picture = new JurvanImageView(QRectF(0, 0, width, block.pictureHeight));
            picture->setImageId(block.imageId);
            pictures << picture;
            elements.push_back(QPointer<pf::View>(picture));
        } else {
            elements.push_back(AttributedText(block.text, {{AttributedText::FontAttribute, pf::Font::system(16)},
                                                           {AttributedText::ForegroundColorAttribute, textColour()}}));
        }
    }
    pf::ScrollView scroll{QRectF(QPointF(), QSizeF(kViewport))};
    scroll.setBackgroundColor(Qt::white);
    auto *container = new JVArticleContainerView(std::move(elements));
    container->setWidth(width);
    container->setHeight(kViewport.height());
    container->setOffsetThreshold(40);
    container->reloadData();
    container->setFrame(QRectF(15, 0, width, container->contentHeight()));
    scroll.addSubview(container);
    scroll.setContentSize(QSizeF(kViewport.width(), container->contentHeight()));
    Window window(container);
    scroll.setDelegate(&window);
    const qreal maxOffset = container->contentHeight() - kViewport.height();
    const auto scrollTo = [&](qreal y) {
        scroll.setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    };
    // Every picture loads before timing, as the baseline's are in memory.
    for (qreal y = 0; y <= maxOffset; y += kStep) {
        scrollTo(y);
        waitUntil([&] { return std::all_of(pictures.begin(), pictures.end(), [](JurvanImageView *p) {
                           return !p->superview() || p->imageHasDisplayed();
                       }); },
                  5000);
    }
    QScrollArea area;
    bench::buildScrollAreaBody(area, kViewport, body(), JVArticleContainerView::contentWidth(), kScale,
                               pf::Font::system(16), textColour());
    area.show();
    QCoreApplication::processEvents();
    runPairedScrollFrames(state, {kViewport, kScale, kStep, 0, {}}, {&scroll, maxOffset, scrollTo, &containerTimes},
                          {&area, qreal(area.verticalScrollBar()->maximum()),
                           [&area](qreal y) { area.verticalScrollBar()->setValue(int(y)); }, &areaTimes});
    blocksMeasured = container->textMeasurements();
    scroll.setDelegate(nullptr);
    pf::ImageLoader::setShared(nullptr);
}

BENCHMARK(BM_ArticleContainerScroll)->UseManualTime()->Iterations(1500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    body();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (containerTimes.ms.empty() || areaTimes.ms.empty())
        return 0;
    std::printf("\nframe time (ms)           median    p99\n");
    std::printf("JVArticleContainerView  %7.3f %6.3f\n", containerTimes.percentile(0.5), containerTimes.percentile(0.99));
    std::printf("QScrollArea of QLabels  %7.3f %6.3f\n", areaTimes.percentile(0.5), areaTimes.percentile(0.99));
    std::printf("median ratio %.2f; text blocks measured %lld for %d blocks\n",
                containerTimes.percentile(0.5) / areaTimes.percentile(0.5), static_cast<long long>(blocksMeasured), kTexts);
    bench::printRatio("article_container_scroll", containerTimes.percentile(0.5) / areaTimes.percentile(0.5));
    bench::printRatio("article_container_measures_per_block", double(blocksMeasured) / kTexts);
    return 0;
}
