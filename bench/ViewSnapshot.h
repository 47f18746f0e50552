#pragma once

// What a laid-out view tree shows, kept as plain drawing: background fills, each label's lines as
// shown (ellipsis included) laid out once as QStaticText, and each picture scaled once to its
// shown size. A baseline list that draws a row from it with bare QPainter calls draws the very
// content our row draws (texts, fonts, colours, pictures, places); what differs is the machinery.

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"

#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTransform>

#include <variant>
#include <vector>

namespace bench {

class ViewSnapshot
{
public:
    ViewSnapshot() = default;
    // Every shown view in root, in drawing order, in root's coordinates.
    ViewSnapshot(const pf::View &root, qreal scale) : m_scale(scale) { take(root, root); }

    void draw(QPainter &painter, const QPointF &origin) const
    {
        for (const Item &item : m_items) {
            if (const auto *fill = std::get_if<Fill>(&item)) {
                painter.fillRect(fill->rect.translated(origin), fill->color);
            } else if (const auto *line = std::get_if<Line>(&item)) {
                painter.setFont(line->font);
                painter.setPen(line->color);
                painter.drawStaticText(line->at + origin, line->text);
            } else if (const auto *picture = std::get_if<Picture>(&item)) {
                painter.drawImage(picture->rect.topLeft() + origin, picture->image);
            }
        }
    }

private:
    struct Fill
    {
        QRectF rect;
        QColor color;
    };
    struct Line
    {
        QPointF at;
        QStaticText text;
        QFont font;
        QColor color;
    };
    struct Picture
    {
        QRectF rect;
        QImage image;
    };
    using Item = std::variant<Fill, Line, Picture>;

    void take(const pf::View &view, const pf::View &root)
    {
        if (view.isHidden() || view.alpha() <= 0 || view.bounds().isEmpty())
            return;
        const QRectF rect = view.convertRectTo(view.bounds(), &root);
        if (view.backgroundColor().alpha() > 0)
            m_items.push_back(Fill{rect, view.backgroundColor()});
        if (const auto *label = qobject_cast<const pf::Label *>(&view))
            takeLines(*label, rect);
        else if (const auto *imageView = qobject_cast<const pf::ImageView *>(&view))
            takePicture(*imageView, rect);
        for (const pf::View *child : view.subviews())
            take(*child, root);
    }

    void takeLines(const pf::Label &label, const QRectF &rect)
    {
        if (label.text().isEmpty())
            return;
        const auto layout = label.displayedLayout();
        const qreal lineHeight = pf::Font::lineHeight(label.font());
        const qreal top = rect.y() + (rect.height() - layout->size().height()) / 2;
        const QStringList lines = layout->lineTexts();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            Line line{{}, QStaticText(lines.at(i)), label.font(), label.textColor()};
            line.text.setTextFormat(Qt::PlainText);
            line.text.prepare(QTransform::fromScale(m_scale, m_scale), label.font());
            const qreal free = rect.width() - line.text.size().width();
            const qreal x = label.textAlignment() == pf::TextAlignment::Center ? free / 2
                            : label.textAlignment() == pf::TextAlignment::Right ? free
                                                                                 : 0;
            line.at = QPointF(rect.x() + x, top + qreal(i) * lineHeight);
            m_items.push_back(std::move(line));
        }
    }

    // Scaled and cut once as the view shows it (fill, fit or stretch), at the drawing's scale.
    void takePicture(const pf::ImageView &imageView, const QRectF &rect)
    {
        const QImage bitmap = imageView.image().bitmap();
        if (bitmap.isNull())
            return;
        QImage shown((rect.size() * m_scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
        shown.setDevicePixelRatio(m_scale);
        QPainter painter(&shown);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF size = bitmap.size();
        const QRectF area(QPointF(0, 0), rect.size());
        QSizeF drawn = rect.size();
        if (imageView.contentMode() == pf::ImageView::ContentMode::ScaleAspectFill)
            drawn = size.scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
        else if (imageView.contentMode() == pf::ImageView::ContentMode::ScaleAspectFit)
            drawn = size.scaled(rect.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(area.center() - QPointF(drawn.width(), drawn.height()) / 2, drawn), bitmap);
        painter.end();
        m_items.push_back(Picture{rect, shown});
    }

    qreal m_scale = 1;
    std::vector<Item> m_items;
};

} // namespace bench
