#pragma once

#include <QAbstractTextDocumentLayout>
#include <QTextObjectInterface>

// The document layout of a rich-text document. It lays nothing out (RichTextLayout places the
// lines itself); it is there so that Qt treats each U+FFFC carrying an inline object as an object
// and asks here for its room: the width, ascent and descent the format carries. An object with no
// room given takes none. Objects draw nothing: whoever shows the text puts the images over them.
class RichTextObjectLayout : public QAbstractTextDocumentLayout, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int ObjectType = QTextFormat::UserObject + 1;
    enum Property { WidthProperty = QTextFormat::UserProperty + 1, AscentProperty, DescentProperty };

    explicit RichTextObjectLayout(QTextDocument *document);

    void draw(QPainter *painter, const PaintContext &context) override;
    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    void resizeInlineObject(QTextInlineObject item, int position, const QTextFormat &format) override;
    void drawInlineObject(QPainter *painter, const QRectF &rect, QTextInlineObject object, int position,
                          const QTextFormat &format) override;
};
