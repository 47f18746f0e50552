#include "UICommon/RichText/RichTextObjectLayout.h"

#include <QTextDocument>

RichTextObjectLayout::RichTextObjectLayout(QTextDocument *document) : QAbstractTextDocumentLayout(document)
{
    registerHandler(ObjectType, this);
}

void RichTextObjectLayout::draw(QPainter *, const PaintContext &) {}

int RichTextObjectLayout::hitTest(const QPointF &, Qt::HitTestAccuracy) const
{
    return -1;
}

int RichTextObjectLayout::pageCount() const
{
    return 1;
}

QSizeF RichTextObjectLayout::documentSize() const
{
    return {};
}

QRectF RichTextObjectLayout::frameBoundingRect(QTextFrame *) const
{
    return {};
}

QRectF RichTextObjectLayout::blockBoundingRect(const QTextBlock &) const
{
    return {};
}

void RichTextObjectLayout::documentChanged(int, int, int) {}

QSizeF RichTextObjectLayout::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    return {format.doubleProperty(WidthProperty),
            format.doubleProperty(AscentProperty) + format.doubleProperty(DescentProperty)};
}

void RichTextObjectLayout::drawObject(QPainter *, const QRectF &, QTextDocument *, int, const QTextFormat &) {}

void RichTextObjectLayout::resizeInlineObject(QTextInlineObject item, int, const QTextFormat &format)
{
    item.setWidth(format.doubleProperty(WidthProperty));
    item.setAscent(format.doubleProperty(AscentProperty));
    item.setDescent(format.doubleProperty(DescentProperty));
}

void RichTextObjectLayout::drawInlineObject(QPainter *, const QRectF &, QTextInlineObject, int, const QTextFormat &) {}
