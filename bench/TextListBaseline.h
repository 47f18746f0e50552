#pragma once

// The yardstick of the scrolling benchmarks: a QListView of 1,000 rows of three texts, each laid
// out once (QStaticText) and painted through a delegate, scrolled by one screen per frame. A
// benchmark that runs it beside its own view measures both in the same run, on the same load;
// one with other rows sets its own model and delegate in the same list (ListBaseline).

#include <QAbstractListModel>
#include <QColor>
#include <QFont>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QSize>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTransform>
#include <vector>

namespace textlist {

constexpr int kRows = 1000;
constexpr qreal kRowHeight = 68;
constexpr qreal kScale = 2;
constexpr QSize kViewport(320, 548);

// The three texts of a row, laid out once.
struct RowTexts {
    QStaticText title, detail, time;
};

struct Fonts {
    QFont title, small;
    Fonts()
    {
        title.setFamilies({QStringLiteral("Noto Sans CJK SC")});
        title.setPixelSize(16);
        small = title;
        small.setPixelSize(12);
    }
};

inline const Fonts &fonts()
{
    static const Fonts f;
    return f;
}

inline const std::vector<RowTexts> &rows()
{
    static const std::vector<RowTexts> texts = [] {
        std::vector<RowTexts> list(kRows);
        const QTransform scale = QTransform::fromScale(kScale, kScale);
        for (int i = 0; i < kRows; ++i) {
            list[size_t(i)].title = QStaticText(QStringLiteral("第%1条 小区停车位调整通知").arg(i + 1));
            list[size_t(i)].detail = QStaticText(QStringLiteral("物业服务中心 · 评论 %1").arg(i * 7 % 97));
            list[size_t(i)].time = QStaticText(QStringLiteral("%1分钟前").arg(i % 60 + 1));
            list[size_t(i)].title.prepare(scale, fonts().title);
            list[size_t(i)].detail.prepare(scale, fonts().small);
            list[size_t(i)].time.prepare(scale, fonts().small);
        }
        return list;
    }();
    return texts;
}

inline void paintRow(QPainter &painter, const QRectF &rect, const RowTexts &texts)
{
    painter.setFont(fonts().title);
    painter.setPen(QColor(0x22, 0x22, 0x22));
    painter.drawStaticText(rect.topLeft() + QPointF(15, 12), texts.title);
    painter.setFont(fonts().small);
    painter.setPen(QColor(0x8E, 0x8E, 0x93));
    painter.drawStaticText(rect.topLeft() + QPointF(15, 40), texts.detail);
    painter.drawStaticText(rect.topLeft() + QPointF(rect.width() - 75, 40), texts.time);
}

class ListModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kRows; }
    QVariant data(const QModelIndex &, int) const override { return {}; }
};

class ListDelegate : public QStyledItemDelegate
{
public:
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->fillRect(option.rect, Qt::white);
        paintRow(*painter, option.rect, rows()[size_t(index.row())]);
        painter->fillRect(QRectF(15, option.rect.bottom() + 0.5, option.rect.width() - 15, 0.5), QColor(0xC8, 0xC7, 0xCC));
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(kViewport.width(), int(kRowHeight));
    }
};

// A QListView painting its rows through a delegate, laid out and ready to scroll: the baseline
// set-up every scrolling benchmark shares. Rows of one height let the view skip asking each.
class ListBaseline
{
public:
    enum class Rows { Uniform, Varying };

    ListBaseline(QAbstractItemModel *model, QAbstractItemDelegate *delegate, QSize viewport = kViewport,
                 Rows rows = Rows::Uniform)
    {
        m_list.setFixedSize(viewport);
        m_list.setFrameShape(QFrame::NoFrame);
        m_list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        m_list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_list.setUniformItemSizes(rows == Rows::Uniform);
        m_list.setModel(model);
        m_list.setItemDelegate(delegate);
        m_list.ensurePolished();
        m_list.doItemsLayout();
    }
    QListView *view() { return &m_list; }
    qreal maximumOffset() const { return m_list.verticalScrollBar()->maximum(); }
    void scrollTo(qreal y) { m_list.verticalScrollBar()->setValue(int(y)); }

private:
    QListView m_list;
};

// The yardstick's model and delegate, made before the list that shows them.
struct TextListParts {
    ListModel model;
    ListDelegate delegate;
};

// The yardstick itself: the 1,000 rows of three texts.
class Baseline : private TextListParts, public ListBaseline
{
public:
    Baseline() : ListBaseline(&model, &delegate) {}
};

} // namespace textlist
