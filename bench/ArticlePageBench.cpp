// Two measures of the article screens, offscreen at scale 2, each against a plain Qt baseline in
// the same run:
// - opening an HTML article whose body is already at hand until its first frame is drawn, against
//   loading the same document into a bare QWebEngineView, the two opened in turns;
// - scrolling a comment list of 500 comments by one screen per frame, against a QListView drawing
//   the same rows (the same avatars, rounded once, and the same texts, laid out once, at the same
//   heights), as bench/TableScrollBench does, a frame of each in turns. The avatars come from the
//   local sample server through the image loader, as the list loads them.
// A frame counts as drawn when the page's second animation frame has run (the first was painted).
// The targets are in bench/targets.tsv.

#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/ContentHost.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "PlatformWeb/WebEngineSetup.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleWebBody.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "UICommon/Comments/JVSDCommentListCell.h"
#include "ViewControllers/Article/CommentList/CommentListViewController.h"
#include "support/LocalServer.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"
#include "ScrollFrames.h"
#include "TextListBaseline.h"
#include "AppResources.h"
#include "BenchResult.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QWebEngineView>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kComments = 500;
constexpr int kAuthors = 8;
constexpr qreal kScale = 2;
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

double openPage()
{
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
    JVSDUtilitiesToast::removeToastFromParentView();
    return ms;
}

double openBareWebView()
{
    QWebEngineView view;
    view.resize(kScreen);
    QElapsedTimer timer;
    timer.start();
    view.show();
    view.setHtml(articleHtml(), QUrl(QStringLiteral("http://%1/").arg(ContentHost::name())));
    return waitMs(timer, [&view] { return view.title() == kDrawnTitle; });
}

// The page and the bare view open in turns (which goes first alternating), so that both meet the
// same load on the machine, after one warm-up opening of each (the web engine's first start is
// not an article's opening); the time is the page's.
void BM_ArticleOpen(benchmark::State &state)
{
    openPage();
    openBareWebView();
    bool pageFirst = true;
    for (auto _ : state) {
        const double bareBefore = pageFirst ? 0 : openBareWebView();
        const double page = openPage();
        const double bare = pageFirst ? openBareWebView() : bareBefore;
        pageFirst = !pageFirst;
        state.SetIterationTime(page / 1e3);
        pageOpenMs.push_back(page);
        bareOpenMs.push_back(bare);
    }
    state.counters["page_ms"] = median(pageOpenMs);
    state.counters["bare_ms"] = median(bareOpenMs);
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
            comment->commentUserId = QString::number(2001 + i % kAuthors);
            comment->commentUserName = QStringLiteral("邻居%1").arg(i % 37);
            comment->commentUserImage = QStringLiteral("avatar.200.200.0.%1").arg(2001 + i % kAuthors);
            comment->userLevel = i % 9 + 1;
            comment->commentText = texts[i % texts.size()];
            comment->createTimeInterval = 1716800000 - i * 300;
            made.append(comment);
        }
        return made;
    }();
    return list;
}

FrameTimes listFrames;
FrameTimes baselineFrames;

// The avatars the list showed, by the author's picture id, for the baseline to draw the same.
QHash<QString, QImage> shownAvatars;

// Every avatar on screen shows its picture; each is kept for the baseline.
bool avatarsShown(const pf::TableView &table)
{
    for (pf::TableViewCell *cell : table.visibleCells()) {
        auto *row = qobject_cast<JVSDCommentListCell *>(cell);
        if (!row || !row->comment())
            continue;
        const QImage avatar = row->userImageView()->image().bitmap();
        if (avatar.isNull())
            return false;
        shownAvatars.insert(row->comment()->commentUserImage, avatar);
    }
    return true;
}

class CommentModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kComments; }
    QVariant data(const QModelIndex &, int) const override { return {}; }
};

// What a comment row shows, as the list's row shows it: the round avatar, the name, the level, the
// relative time and the text, laid out once, in the row's fonts and skin colours, at the row's
// height, with the separator below.
class CommentDelegate : public QStyledItemDelegate
{
public:
    CommentDelegate()
    {
        const QTransform scale = QTransform::fromScale(kScale, kScale);
        auto &skins = JurvanSDSkinManager::sharedInstance();
        m_nameColor = skins.getSkinColor(QStringLiteral("b"));
        m_timeColor = skins.getSkinColor(QStringLiteral("c"));
        m_textColor = skins.getSkinColor(QStringLiteral("a"));
        for (const auto &comment : comments()) {
            Row row{QStaticText(comment->commentUserName), QStaticText(QStringLiteral("Lv.%1").arg(comment->userLevel)),
                    QStaticText(UtilHelper::getArticleIntervalString(double(comment->createTimeInterval))),
                    QStaticText(comment->commentText), roundedAvatar(comment->commentUserImage),
                    JVSDCommentListCell::heightForCellWithComment(comment)};
            row.text.setTextWidth(JVSDCommentListCell::kTextWidth);
            row.name.prepare(scale, m_font);
            row.level.prepare(scale, m_levelFont);
            row.time.prepare(scale, m_smallFont);
            row.text.prepare(scale, m_font);
            m_rows.push_back(row);
        }
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const Row &row = m_rows[size_t(index.row())];
        const QPointF origin = option.rect.topLeft();
        painter->fillRect(option.rect, Qt::white);
        painter->drawPixmap(origin + QPointF(10, 10), row.avatar);
        painter->setFont(m_font);
        painter->setPen(m_nameColor);
        painter->drawStaticText(origin + QPointF(55, 10), row.name);
        painter->setFont(m_levelFont);
        painter->setPen(QColor(242, 87, 45));
        painter->drawStaticText(origin + QPointF(60 + row.name.size().width(), 12), row.level);
        painter->setFont(m_smallFont);
        painter->setPen(m_timeColor);
        painter->drawStaticText(origin + QPointF(option.rect.width() - 10 - row.time.size().width(), 12), row.time);
        painter->setFont(m_font);
        painter->setPen(m_textColor);
        painter->drawStaticText(origin + QPointF(55, 38), row.text);
        painter->fillRect(QRectF(55, option.rect.bottom() + 0.5, option.rect.width() - 55, 0.5), QColor(0xC8, 0xC7, 0xCC));
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return QSize(kScreen.width(), int(m_rows[size_t(index.row())].height));
    }

private:
    struct Row {
        QStaticText name, level, time, text;
        QPixmap avatar;
        qreal height = 0;
    };
    // The avatar rounded once, as a plain Qt list would keep it.
    static QPixmap roundedAvatar(const QString &id)
    {
        const QImage picture = shownAvatars.value(id);
        QPixmap rounded(QSize(35, 35) * kScale);
        rounded.setDevicePixelRatio(kScale);
        rounded.fill(Qt::transparent);
        QPainter painter(&rounded);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath circle;
        circle.addEllipse(QRectF(0, 0, 35, 35));
        painter.setClipPath(circle);
        painter.drawImage(QRectF(0, 0, 35, 35), picture);
        return rounded;
    }

    QFont m_font = pf::Font::system(15);
    QFont m_levelFont = pf::Font::boldSystem(12);
    QFont m_smallFont = pf::Font::system(12);
    QColor m_nameColor, m_timeColor, m_textColor;
    std::vector<Row> m_rows;
};

// The comment list and the QListView scrolled in turns, so a busy moment on the machine meets
// both. The avatars are loaded while a first pass shows each of the list's screens (loading is
// not scrolling); the QListView then draws the avatars the list showed.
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
    const qreal maxOffset = table->maximumContentOffset().y();
    std::function<void(qreal)> scroll = [table](qreal y) {
        table->setContentOffset(QPointF(0, y));
        pf::LayoutScheduler::flush();
    };
    int unloadedScreens = 0;
    const ScrollRun run{table->size(), kScale, qreal(table->height()), maxOffset,
                        [&] { unloadedScreens += !waitUntil([table] { return avatarsShown(*table); }, 5000); }};
    QImage loading = scrollFrameImage(run);
    warmScrollFrames(loading, table, run, scroll);
    state.counters["unloaded_screens"] = unloadedScreens;
    if (shownAvatars.size() != kAuthors) {
        state.SkipWithError("the list did not show every avatar");
        return;
    }
    CommentModel model;
    CommentDelegate delegate;
    textlist::ListBaseline list(&model, &delegate, QSize(kScreen.width(), kScreen.height() - 64 - 44),
                                textlist::ListBaseline::Rows::Varying);
    const auto [listFrame, baselineFrame] = runPairedScrollFrames(
        state, {table->size(), kScale, qreal(table->height()), 0, {}}, {table, maxOffset, scroll, &listFrames},
        {list.view(), list.maximumOffset(), [&list](qreal y) { list.scrollTo(y); }, &baselineFrames});
    saveFrameIfAsked("ARTICLE_PAGE_BENCH_FRAME", listFrame, table);
    saveFrameIfAsked("ARTICLE_PAGE_BENCH_FRAME", baselineFrame, list.view());
}

BENCHMARK(BM_ArticleOpen)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommentListScroll)->UseManualTime()->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pf::WebEngineSetup::prepareProcess();
    QApplication app(argc, argv);
    bench::useAppResources();
    TempDataRoot dataRoot;
    LocalServer server;
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
    WelmClientContext::install(std::make_shared<WelmAppClientContext>());
    JurvanHttpClient::setAPIHost(server.host());
    WelmAppHostInfo::info().setImageHost(server.host());
    ContentHost::setName(server.host());
    pf::ImageLoader::Settings settings;
    settings.cacheFolder = dataRoot.path() + QStringLiteral("/image-cache");
    auto loader = std::make_unique<pf::ImageLoader>(settings);
    pf::ImageLoader::setShared(loader.get());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!pageOpenMs.empty() && !bareOpenMs.empty()) {
        std::printf("\nopen to first frame (ms, median): page %.1f, bare web view %.1f, ratio %.2f\n",
                    median(pageOpenMs), median(bareOpenMs), median(pageOpenMs) / median(bareOpenMs));
        bench::printRatio("article_open", median(pageOpenMs) / median(bareOpenMs));
    }
    if (!listFrames.ms.empty() && !baselineFrames.ms.empty()) {
        const double ratio = listFrames.percentile(0.5) / baselineFrames.percentile(0.5);
        std::printf("comment list frame (ms, median): list %.3f, QListView %.3f, ratio %.2f\n",
                    listFrames.percentile(0.5), baselineFrames.percentile(0.5), ratio);
        bench::printRatio("comment_list_scroll", ratio);
    }
    pf::ImageLoader::setShared(nullptr);
    JurvanHttpClient::sharedClient().clearConnectionCache();
    return 0;
}
