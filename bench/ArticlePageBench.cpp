// Two measures of the article screens, offscreen at scale 2, each against a plain Qt baseline in
// the same run:
// - opening an HTML article whose body is already at hand until its first frame is drawn, against
//   loading the same document into a bare QWebEngineView (target: at most 1.3 times);
// - scrolling a comment list of 500 comments by one screen per frame, against a QListView drawing
//   the same texts laid out once, as bench/TableScrollBench does (target: median at most 1.5 times).
// A frame counts as drawn when the page's second animation frame has run (the first was painted).

#include "Core/API/Hosts/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/ContentHost.h"
#include "Core/Config/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "PlatformWeb/WebEngineSetup.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/ArticleDetail/ArticleWebBody.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/CommentList/CommentListViewController.h"
#include "support/LocalServer.h"
#include "AppResources.h"
#include "BenchResult.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QWebEngineView>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kComments = 500;
constexpr qreal kScale = 2;
constexpr qreal kCommentRowHeight = 78;
const QSize kScreen(320, 568);
const QString kDrawnTitle = QStringLiteral("drawn");

// Thirty paragraphs and a script that marks the second animation frame in the title.
const QString &articleHtml()
{
    static const QString html = [] {
        QString body;
        for (int i = 0; i < 30; ++i)
            body += QStringLiteral("<p>第%1段：修缮了一年多的溪口老街终于重新开街，青石板路换了新的排水沟，"
                                   "两边的木门面重新刷了桐油，老字号的豆腐坊和打铁铺都回来了。</p>")
                        .arg(i + 1);
        return QStringLiteral("<body><div class=\"content\">%1</div><script>requestAnimationFrame(function () {"
                              " requestAnimationFrame(function () { document.title = '%2'; }); });</script></body>")
            .arg(body, kDrawnTitle);
    }();
    return html;
}

double waitMs(const QElapsedTimer &timer, const std::function<bool()> &done)
{
    while (!done() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return double(timer.nsecsElapsed()) / 1e6;
}

std::vector<double> pageOpenMs;
std::vector<double> bareOpenMs;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_ArticlePageOpen(benchmark::State &state)
{
    for (auto _ : state) {
        auto article = std::make_shared<JurvanArticle>();
        article->articleId = QStringLiteral("3102");
        article->title = QStringLiteral("云溪老街改造完工 这些新变化你注意到了吗");
        article->isHtmlContent = true;
        article->hasDetailInfoLoaded = true;
        article->content = articleHtml();
        pf::Window window;
        auto *page = new ArticleDetailViewController;
        page->setArticle(article);
        QElapsedTimer timer;
        timer.start();
        window.setRootViewController(new JurvanNavigationController(page));
        window.makeKeyAndVisible();
        const double ms = waitMs(timer, [page] { return page->webView() && page->webView()->title() == kDrawnTitle; });
        state.SetIterationTime(ms / 1e3);
        pageOpenMs.push_back(ms);
        JVSDUtilitiesToast::removeToastFromParentView();
    }
}

void BM_BareWebViewOpen(benchmark::State &state)
{
    for (auto _ : state) {
        QWebEngineView view;
        view.resize(kScreen);
        QElapsedTimer timer;
        timer.start();
        view.show();
        view.setHtml(articleHtml(), QUrl(QStringLiteral("http://%1/").arg(ContentHost::name())));
        const double ms = waitMs(timer, [&view] { return view.title() == kDrawnTitle; });
        state.SetIterationTime(ms / 1e3);
        bareOpenMs.push_back(ms);
    }
}

const QList<std::shared_ptr<JurvanAudioComment>> &comments()
{
    static const QList<std::shared_ptr<JurvanAudioComment>> list = [] {
        const QStringList texts{QStringLiteral("老街口那家豆浆油条，二十年的味道。"),
                                QStringLiteral("推荐东门菜市场旁的拌面，一碗八块，早上七点前去热乎的刚出锅。"),
                                QStringLiteral("周末带孩子去吃过，服务也好。")};
        QList<std::shared_ptr<JurvanAudioComment>> made;
        for (int i = 0; i < kComments; ++i) {
            auto comment = std::make_shared<JurvanAudioComment>();
            comment->commentId = QString::number(9000 + kComments - i);
            comment->commentUserId = QString::number(2001 + i % 8);
            comment->commentUserName = QStringLiteral("邻居%1").arg(i % 37);
            comment->commentText = texts[i % texts.size()];
            comment->createTimeInterval = 1716800000 - i * 300;
            made.append(comment);
        }
        return made;
    }();
    return list;
}

std::vector<double> listFrames;
std::vector<double> baselineFrames;

// One frame: move by a screen (back to the top past the end), then draw what shows.
void runFrames(benchmark::State &state, QWidget *widget, qreal maxOffset, const std::function<void(qreal)> &scroll,
               std::vector<double> &times)
{
    QImage image(widget->size() * kScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kScale);
    for (qreal warm = 0; warm <= maxOffset; warm += widget->height()) {
        scroll(warm);
        QPainter painter(&image);
        widget->render(&painter);
    }
    qreal offset = 0;
    for (auto _ : state) {
        offset = offset + widget->height() > maxOffset ? 0 : offset + widget->height();
        QElapsedTimer timer;
        timer.start();
        scroll(offset);
        QPainter painter(&image);
        widget->render(&painter);
        painter.end();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1e3);
        times.push_back(ms);
    }
}

void BM_CommentListScroll(benchmark::State &state)
{
    pf::Window window;
    auto *page = new CommentListViewController;
    page->setArticleId(QStringLiteral("3104"));
    page->setCommentsCount(kComments);
    page->setComments(comments());
    window.setRootViewController(new JurvanNavigationController(page));
    window.makeKeyAndVisible();
    pf::TableView *table = page->tableView();
    table->layoutIfNeeded();
    runFrames(state, table, table->maximumContentOffset().y(), [table](qreal y) {
        table->setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    }, listFrames);
}

class CommentModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kComments; }
    QVariant data(const QModelIndex &, int) const override { return {}; }
};

// The name, the time and the text of a comment, laid out once.
class CommentDelegate : public QStyledItemDelegate
{
public:
    CommentDelegate()
    {
        m_font.setFamilies({QStringLiteral("Noto Sans CJK SC")});
        m_font.setPixelSize(15);
        const QTransform scale = QTransform::fromScale(kScale, kScale);
        for (const auto &comment : comments()) {
            Texts texts{QStaticText(comment->commentUserName), QStaticText(QStringLiteral("5分钟前")),
                        QStaticText(comment->commentText)};
            texts.text.setTextWidth(255);
            for (QStaticText *text : {&texts.name, &texts.time, &texts.text})
                text->prepare(scale, m_font);
            m_texts.push_back(texts);
        }
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const Texts &texts = m_texts[size_t(index.row())];
        painter->fillRect(option.rect, Qt::white);
        painter->setFont(m_font);
        painter->setPen(QColor(0x88, 0x88, 0x88));
        painter->drawStaticText(option.rect.topLeft() + QPoint(55, 10), texts.name);
        painter->drawStaticText(option.rect.topLeft() + QPoint(250, 10), texts.time);
        painter->setPen(QColor(0x33, 0x33, 0x33));
        painter->drawStaticText(option.rect.topLeft() + QPoint(55, 35), texts.text);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(kScreen.width(), int(kCommentRowHeight));
    }

private:
    struct Texts {
        QStaticText name, time, text;
    };
    QFont m_font;
    std::vector<Texts> m_texts;
};

void BM_CommentListViewBaseline(benchmark::State &state)
{
    CommentModel model;
    CommentDelegate delegate;
    QListView list;
    list.setFixedSize(kScreen.width(), kScreen.height() - 64 - 44);
    list.setFrameShape(QFrame::NoFrame);
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setUniformItemSizes(true);
    list.setModel(&model);
    list.setItemDelegate(&delegate);
    list.ensurePolished();
    list.doItemsLayout();
    runFrames(state, &list, list.verticalScrollBar()->maximum(),
              [&list](qreal y) { list.verticalScrollBar()->setValue(int(y)); }, baselineFrames);
}

BENCHMARK(BM_ArticlePageOpen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWebViewOpen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommentListScroll)->UseManualTime()->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommentListViewBaseline)->UseManualTime()->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pf::WebEngineSetup::prepareProcess();
    QApplication app(argc, argv);
    bench::useAppResources();
    LocalServer server;
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
    WelmClientContext::install(std::make_shared<WelmAppClientContext>());
    JurvanHttpClient::setAPIHost(server.host());
    WelmAppHostInfo::info().setImageHost(server.host());
    ContentHost::setName(server.host());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!pageOpenMs.empty() && !bareOpenMs.empty()) {
        std::printf("\nopen to first frame (ms, median): page %.1f, bare web view %.1f, ratio %.2f (target <= 1.3)\n",
                    median(pageOpenMs), median(bareOpenMs), median(pageOpenMs) / median(bareOpenMs));
        bench::printRatio("article_open", median(pageOpenMs) / median(bareOpenMs));
    }
    if (!listFrames.empty() && !baselineFrames.empty()) {
        std::printf("comment list frame (ms, median): list %.3f, QListView %.3f, ratio %.2f (target <= 1.5)\n",
                    median(listFrames), median(baselineFrames), median(listFrames) / median(baselineFrames));
        bench::printRatio("comment_list_scroll", median(listFrames) / median(baselineFrames));
    }
    return 0;
}
