#pragma once

// The plain Qt way to show a post body, the baseline of the body benchmarks: a QScrollArea whose
// column holds a word-wrapped QLabel per paragraph and a label with a ready pixmap per picture
// (filled, decoded and scaled beforehand), 15 points in from each side, 10 apart.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

namespace bench {

struct BodyBlock {
    QString text;   // empty for a picture
    qreal pictureHeight = 0;
    QString imageId;
};

// The pictures of the body in order, each the column's width and its block's height, filled, at
// the scale given: what a decoder would have made of them.
inline std::vector<QPixmap> scrollAreaBodyPictures(const std::vector<BodyBlock> &blocks, qreal width, qreal scale)
{
    std::vector<QPixmap> pictures;
    for (const BodyBlock &block : blocks) {
        if (!block.text.isEmpty())
            continue;
        QImage picture(QSize(int(width), int(block.pictureHeight)) * scale, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((int(pictures.size()) * 37) % 360, 90, 220));
        picture.setDevicePixelRatio(scale);
        pictures.push_back(QPixmap::fromImage(picture));
    }
    return pictures;
}

// The pictures come ready (scrollAreaBodyPictures), one for each picture block, in order.
inline void buildScrollAreaBody(QScrollArea &area, QSize viewport, const std::vector<BodyBlock> &blocks,
                                const std::vector<QPixmap> &pictures, qreal width, const QFont &font,
                                const QColor &colour)
{
    area.setFixedSize(viewport);
    area.setFrameShape(QFrame::NoFrame);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    content->setStyleSheet(QStringLiteral("background: white"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(15, 0, 15, 0);
    column->setSpacing(10);
    size_t n = 0;
    for (const BodyBlock &block : blocks) {
        auto *label = new QLabel;
        if (block.text.isEmpty()) {
            label->setPixmap(pictures.at(n++));
        } else {
            label->setText(block.text);
            label->setWordWrap(true);
            label->setFont(font);
            label->setStyleSheet(QStringLiteral("color: %1").arg(colour.name()));
            label->setFixedWidth(int(width));
        }
        column->addWidget(label);
    }
    area.setWidget(content);
    area.setWidgetResizable(true);
    area.ensurePolished();
    area.widget()->adjustSize();
}

// The same with its pictures made here.
inline void buildScrollAreaBody(QScrollArea &area, QSize viewport, const std::vector<BodyBlock> &blocks, qreal width,
                                qreal scale, const QFont &font, const QColor &colour)
{
    buildScrollAreaBody(area, viewport, blocks, scrollAreaBodyPictures(blocks, width, scale), width, font, colour);
}

} // namespace bench
