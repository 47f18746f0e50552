// Scrolls a message list of 500 rows (a text with emoticon codes cut to one line, up to four
// thumbnails, a detail line) built from JurvanCommentBriefsView in a table whose row heights come
// from measuring, and in the same run a QListView whose delegate paints the same texts and
// thumbnails, offscreen at scale 2. Each frame moves a quarter of a screen and is drawn; the
// medians of the frame times are printed with their ratio.

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/Comments/JurvanCommentBriefsView.h"
#include "UICommon/Images/JurvanExtendableImagesView.h"
#include "AppResources.h"
#include "BenchResult.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 500;
constexpr qreal kScale = 2;
constexpr qreal kInset = 15;
constexpr qreal kRowPadding = 10;
constexpr qreal kBriefsWidth = 320 - 2 * kInset;
constexpr int kThumbnail = 55;
constexpr int kThumbnailGap = 5;

struct Message
{
    QString text;
    QString detail;
    int images = 0;
};

const std::vector<Message> &messages()
{
    static const std::vector<Message> made = [] {
        const QStringList texts{QStringLiteral("邻居阿明赞了你的帖子[微笑]：周末的跳蚤市场真热闹"),
                                QStringLiteral("[大笑][大笑]你的评论被设为精彩评论，快去看看大家怎么说吧"),
                                QStringLiteral("小区物业回复了你：下周二停水的通知已经贴在电梯里了[汗]"),
                                QStringLiteral("你关注的川菜馆上新了[色]，凭此消息到店可享九折优惠"),
                                QStringLiteral("Anyone 知道附近哪里修自行车吗？[调皮] 评论里有人推荐了三家店")};
        std::vector<Message> list;
        for (int i = 0; i < kRows; ++i)
            list.push_back({texts.at(i % texts.size()) + QStringLiteral(" #%1").arg(i),
                            QStringLiteral("%1分钟前 · 来自 小区论坛").arg(i % 59 + 1), i % 5});
        return list;
    }();
    return made;
}

const std::vector<QImage> &thumbnails()
{
    static const std::vector<QImage> made = [] {
        std::vector<QImage> list;
        for (int i = 0; i < 4; ++i) {
            QImage image(int(kThumbnail * kScale), int(kThumbnail * kScale), QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor::fromHsv(40 + i * 70, 120, 220));
            QPainter painter(&image);
            painter.setPen(QPen(Qt::white, 6));
            painter.drawEllipse(image.rect().adjusted(20, 20, -20, -20));
            list.push_back(image);
        }
        return list;
    }();
    return made;
}

QList<JurvanExtendableImagesView::Picture> picturesOf(const Message &message)
{
    QList<JurvanExtendableImagesView::Picture> pictures;
    for (int i = 0; i < message.images; ++i)
        pictures.append(pf::Image(thumbnails().at(i), kScale));
    return pictures;
}

void fill(JurvanCommentBriefsView &briefs, const Message &message)
{
    briefs.setEmojiText(message.text);
    briefs.imagesView()->setImages(picturesOf(message));
    briefs.detailTextLabel()->setText(message.detail);
}

QImage canvas()
{
    QImage image(QSize(int(320 * kScale), int(568 * kScale)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kScale);
    return image;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

class BriefsCell : public pf::TableViewCell
{
public:
    explicit BriefsCell(const QString &identifier) : pf::TableViewCell(identifier)
    {
        briefs = new JurvanCommentBriefsView(QRectF(kInset, kRowPadding, kBriefsWidth, 0), contentView());
    }
    JurvanCommentBriefsView *briefs;
};

// Heights measured by one view kept for measuring, as the message screens do.
class BriefsList : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return kRows; }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &path) override
    {
        auto *cell = static_cast<BriefsCell *>(table->dequeueReusableCell(QStringLiteral("briefs")));
        if (!cell)
            cell = new BriefsCell(QStringLiteral("briefs"));
        fill(*cell->briefs, messages().at(size_t(path.row())));
        const qreal height = cell->briefs->sizeThatFits(QSizeF(kBriefsWidth, 0)).height();
        cell->briefs->setFrame(QRectF(kInset, kRowPadding, kBriefsWidth, height));
        cell->briefs->setNeedsLayout();
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &path) override
    {
        fill(m_measuring, messages().at(size_t(path.row())));
        return m_measuring.sizeThatFits(QSizeF(kBriefsWidth, 0)).height() + 2 * kRowPadding;
    }

private:
    JurvanCommentBriefsView m_measuring;
};

class MessageModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kRows; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(messages().at(size_t(index.row())).text) : QVariant();
    }
};

// Paints a row as the briefs view shows it: the text elided to one line, the thumbnails, the
// detail line (emoticon codes stay text, which only makes the list view's work lighter).
class MessageDelegate : public QStyledItemDelegate
{
public:
    MessageDelegate() : m_text(pf::Font::system(15)), m_detail(pf::Font::system(13)) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const Message &message = messages().at(size_t(index.row()));
        painter->fillRect(option.rect, Qt::white);
        qreal y = option.rect.top() + kRowPadding;
        const qreal x = option.rect.left() + kInset;
        painter->setFont(m_text.font);
        painter->setPen(QColor(51, 51, 51));
        const QString line = m_text.metrics.elidedText(message.text, Qt::ElideRight, int(kBriefsWidth));
        painter->drawText(QPointF(x, y + m_text.metrics.ascent()), line);
        y += m_text.metrics.height() + 2;
        for (int i = 0; i < message.images; ++i)
            painter->drawImage(QRectF(x + i * (kThumbnail + kThumbnailGap), y, kThumbnail, kThumbnail),
                               thumbnails().at(size_t(i)));
        if (message.images)
            y += kThumbnail + 6.5;
        painter->setFont(m_detail.font);
        painter->setPen(QColor(153, 153, 153));
        painter->drawText(QPointF(x, y + m_detail.metrics.ascent()), message.detail);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const Message &message = messages().at(size_t(index.row()));
        const qreal height = m_text.metrics.height() + (message.images ? 2 + kThumbnail + 8.5 : 5.5) +
                             m_detail.metrics.height() + 2 * kRowPadding;
        return QSize(320, int(std::ceil(height)));
    }

private:
    struct Face
    {
        explicit Face(const QFont &f) : font(f), metrics(f) {}
        QFont font;
        QFontMetricsF metrics;
    };
    Face m_text;
    Face m_detail;
};

// Frame times of scrolling from top to bottom a quarter screen at a time.
template <class Move>
std::vector<double> scroll(qreal contentHeight, qreal screen, Move move, QWidget &widget)
{
    QImage image = canvas();
    std::vector<double> times;
    for (qreal y = 0; y <= contentHeight - screen; y += screen / 4) {
        QElapsedTimer timer;
        timer.start();
        move(y);
        QPainter painter(&image);
        widget.render(&painter);
        painter.end();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return times;
}

std::vector<double> scrollBriefs()
{
    BriefsList list;
    pf::TableView table(QRectF(0, 0, 320, 504));
    table.setDataSource(&list);
    table.setDelegate(&list);
    table.reloadData();
    table.layoutIfNeeded();
    return scroll(
        table.contentSize().height(), 504,
        [&](qreal y) {
            table.setContentOffset(QPointF(0, y));
            table.layoutIfNeeded();
        },
        table);
}

std::vector<double> scrollListView()
{
    MessageModel model;
    MessageDelegate delegate;
    QListView view;
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setFrameShape(QFrame::NoFrame);
    view.setFixedSize(320, 504);
    // Laid out but not shown, as the table is: a frame is the move and the one render, with no
    // window backing store repainted on the side.
    view.ensurePolished();
    view.doItemsLayout();
    QScrollBar *bar = view.verticalScrollBar();
    return scroll(bar->maximum() + 504, 504, [&](qreal y) { bar->setValue(int(y)); }, view);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useAppResources();
    messages();
    thumbnails();
    std::vector<double> briefs;
    std::vector<double> listView;
    for (int run = 0; run < 3; ++run) {
        const std::vector<double> b = scrollBriefs();
        const std::vector<double> l = scrollListView();
        briefs.insert(briefs.end(), b.begin(), b.end());
        listView.insert(listView.end(), l.begin(), l.end());
    }
    const double ours = median(briefs);
    const double theirs = median(listView);
    std::printf("500 message rows scrolled a quarter screen per frame, median frame (ms)\n");
    std::printf("JurvanCommentBriefsView rows  %7.3f  (%zu frames)\n", ours, briefs.size());
    std::printf("QListView with a delegate     %7.3f  (%zu frames)  ratio %.2f (target <= 1.5)\n", theirs,
                listView.size(), theirs > 0 ? ours / theirs : 0.0);
    bench::printRatio("comment_briefs_scroll", theirs > 0 ? ours / theirs : 0.0);
    return 0;
}
