#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/ViewRenderer.h"
#include "Platform/UI/Window.h"
#include "UiTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace pf;

namespace {

const QColor kBarColor(0xF7, 0xF7, 0xF7);
const QColor kHairline(0xC8, 0xC7, 0xCC);
const QColor kAccent(0xE8, 0x4C, 0x3D);

// Text drawn straight with a painter: the label control is not part of this layer.
class PaintedText : public View
{
public:
    PaintedText(const QRectF &frame, QString text, int pixelSize, QColor color, View *parent,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false)
        : View(frame, parent), m_text(std::move(text)), m_pixelSize(pixelSize), m_color(color),
          m_alignment(alignment), m_bold(bold)
    {
    }
    void setText(const QString &text)
    {
        m_text = text;
        update();
    }

protected:
    void draw(QPainter &painter) override
    {
        QFont font = painter.font();
        font.setPixelSize(m_pixelSize);
        font.setBold(m_bold);
        painter.setFont(font);
        painter.setPen(m_color);
        const QString shown = painter.fontMetrics().elidedText(m_text, Qt::ElideRight, int(bounds().width()));
        painter.drawText(bounds(), int(m_alignment), shown);
    }

private:
    QString m_text;
    int m_pixelSize;
    QColor m_color;
    Qt::Alignment m_alignment;
    bool m_bold;
};

class AvatarView : public View
{
public:
    AvatarView(const QRectF &frame, View *parent) : View(frame, parent) {}
    QColor colour;
    QString initial;

protected:
    void draw(QPainter &painter) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(bounds());
        QFont font = painter.font();
        font.setPixelSize(18);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(bounds(), Qt::AlignCenter, initial);
    }
};

struct Post {
    QString title;
    QString detail;
    QString time;
    QColor colour;
};

const QList<Post> &posts()
{
    static const QList<Post> list = {
        {"小区停车位调整通知", "物业服务中心 · 评论 32", "3分钟前", QColor(0x4A, 0x90, 0xE2)},
        {"周末亲子农场采摘活动报名", "社区活动 · 评论 18", "12分钟前", QColor(0x50, 0xB8, 0x6C)},
        {"二手婴儿推车转让，九成新", "跳蚤市场 · 评论 7", "半小时前", QColor(0xF5, 0xA6, 0x23)},
        {"东门菜市场新开了一家面包店", "美食分享 · 评论 45", "1小时前", QColor(0xE8, 0x4C, 0x3D)},
        {"求推荐靠谱的家电维修师傅", "邻里互助 · 评论 23", "2小时前", QColor(0x9B, 0x59, 0xB6)},
        {"本周六上午停水检修公告", "物业服务中心 · 评论 9", "3小时前", QColor(0x34, 0x98, 0xDB)},
        {"健身房会员卡优惠团购", "商家优惠 · 评论 51", "5小时前", QColor(0x1A, 0xBC, 0x9C)},
        {"晚饭后一起去湖边散步吗", "闲聊灌水 · 评论 66", "昨天", QColor(0xE6, 0x7E, 0x22)},
    };
    return list;
}

class PostCell : public TableViewCell
{
public:
    PostCell() : TableViewCell(QStringLiteral("post"))
    {
        setAccessoryType(AccessoryType::DisclosureIndicator);
        avatar = new AvatarView(QRectF(15, 12, 44, 44), contentView());
        title = new PaintedText(QRectF(70, 12, 200, 24), {}, 16, QColor(0x22, 0x22, 0x22), contentView());
        detail = new PaintedText(QRectF(70, 38, 150, 18), {}, 12, QColor(0x8E, 0x8E, 0x93), contentView());
        time = new PaintedText(QRectF(200, 38, 80, 18), {}, 12, QColor(0xB0, 0xB0, 0xB5), contentView(),
                               Qt::AlignRight | Qt::AlignVCenter);
    }
    void show(const Post &post)
    {
        avatar->colour = post.colour;
        avatar->initial = post.title.left(1);
        title->setText(post.title);
        detail->setText(post.detail);
        time->setText(post.time);
    }

    AvatarView *avatar;
    PaintedText *title, *detail, *time;
};

class SampleScreen : public ViewController, public TableViewDataSource, public TableViewDelegate
{
protected:
    void loadView() override
    {
        auto *root = new View(Screen::main().bounds());
        root->setBackgroundColor(Qt::white);
        setView(root);

        auto *table = new TableView(QRectF(0, 64, 320, 568 - 64 - 49), TableView::Style::Plain, root);
        table->setRowHeight(68);
        table->setSeparatorInset(QMarginsF(70, 0, 0, 0));
        table->setDataSource(this);
        table->setDelegate(this);

        auto *bar = new View(QRectF(0, 0, 320, 64), root);
        bar->setBackgroundColor(kBarColor);
        new View(QRectF(0, 63.5, 320, 0.5), bar);
        bar->subviews().last()->setBackgroundColor(kHairline);
        new PaintedText(QRectF(60, 20, 200, 44), QStringLiteral("邻里圈"), 17, Qt::black, bar,
                        Qt::AlignCenter, true);
        new PaintedText(QRectF(10, 20, 60, 44), QStringLiteral("‹ 返回"), 16, kAccent, bar);
        new PaintedText(QRectF(250, 20, 60, 44), QStringLiteral("发布"), 16, kAccent, bar,
                        Qt::AlignRight | Qt::AlignVCenter);

        auto *toolbar = new View(QRectF(0, 568 - 49, 320, 49), root);
        toolbar->setBackgroundColor(kBarColor);
        auto *line = new View(QRectF(0, 0, 320, 0.5), toolbar);
        line->setBackgroundColor(kHairline);
        const QStringList items = {"首页", "论坛", "消息", "我的"};
        for (int i = 0; i < items.size(); ++i) {
            const QColor ink = i == 1 ? kAccent : QColor(0x92, 0x92, 0x92);
            auto *dot = new View(QRectF(i * 80 + 28, 6, 24, 24), toolbar);
            dot->setCornerRadius(6);
            dot->setBorderWidth(1.5);
            dot->setBorderColor(ink);
            new PaintedText(QRectF(i * 80, 31, 80, 14), items[i], 10, ink, toolbar, Qt::AlignCenter);
        }
    }

    int tableViewNumberOfRowsInSection(TableView *, int) override { return 40; }
    TableViewCell *tableViewCellForRowAtIndexPath(TableView *table, const IndexPath &path) override
    {
        auto *cell = static_cast<PostCell *>(table->dequeueReusableCell("post"));
        if (!cell)
            cell = new PostCell;
        cell->show(posts().at(path.row() % posts().size()));
        return cell;
    }
    qreal tableViewHeightForHeaderInSection(TableView *, int) override { return 28; }
    View *tableViewViewForHeaderInSection(TableView *, int) override
    {
        auto *header = new View(QRectF(0, 0, 320, 28));
        header->setBackgroundColor(QColor(0xEF, 0xEF, 0xF4));
        new PaintedText(QRectF(15, 0, 290, 28), QStringLiteral("今日热门"), 13, QColor(0x6D, 0x6D, 0x72),
                        header);
        return header;
    }
};

} // namespace

TEST(ScreenshotTest, SampleScreenRendersAsAPhoneScreen)
{
    Window window;
    auto *navigation = new NavigationController(new SampleScreen);
    window.setRootViewController(navigation);
    uitest::show(window);

    const QImage image = ViewRenderer::render(&window);
    ASSERT_EQ(image.size(), QSize(640, 1136));
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("ui-sample-screen.png");
    ASSERT_TRUE(ViewRenderer::writePng(&window, path));

    EXPECT_EQ(image.pixelColor(4, 100), kBarColor);           // the navigation bar
    EXPECT_EQ(image.pixelColor(4, 127), kHairline);           // its hairline, one pixel at 63.5
    EXPECT_EQ(image.pixelColor(4, 2 * 64 + 20), QColor(0xEF, 0xEF, 0xF4)); // the section header
    EXPECT_EQ(image.pixelColor(630, 2 * 150), QColor(Qt::white)); // a row
    EXPECT_EQ(image.pixelColor(4, 1136 - 20), kBarColor);     // the toolbar
    // Text was drawn (glyphs, not empty rows).
    int dark = 0;
    for (int x = 140; x < 400; ++x)
        dark += image.pixelColor(x, 2 * (64 + 28 + 24)).lightness() < 128 ? 1 : 0;
    EXPECT_GT(dark, 10);
}

// Test programs run side by side write the same picture files: one that reads a picture back
// while another rewrites it must still find a whole picture, never a half-written one.
TEST(ScreenshotTest, ARewrittenPictureReplacesTheFileInOneStep)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shot.png"));
    QWidget small;
    small.resize(10, 10);
    QWidget large;
    large.resize(30, 20);
    ASSERT_TRUE(ViewRenderer::writePng(&small, path, 1));
    QFile reader(path);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));

    ASSERT_TRUE(ViewRenderer::writePng(&large, path, 1));
    EXPECT_EQ(QImage::fromData(reader.readAll(), "PNG").size(), QSize(10, 10)) << "the reader's file was rewritten in place";
    EXPECT_EQ(QImage(path).size(), QSize(30, 20));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("shot.png")});
}
