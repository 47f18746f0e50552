#pragma once

#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/View.h"
#include "UIUtils/Text/AttributedText.h"

#include <QColor>
#include <QFont>
#include <QList>

// One line of an attributed text: each run in its own font and colour (the label's where the
// run sets none), all on one baseline, measured once when the text is set. Serves the short
// styled lines (counters, countdown digits); several-line attributed texts are the attributed
// label's. The line is centred vertically and placed by the alignment; it is not cut.
class AttributedLineLabel : public pf::View
{
    Q_OBJECT

public:
    explicit AttributedLineLabel(QWidget *parent = nullptr);

    const AttributedText &attributedText() const { return m_text; }
    void setAttributedText(const AttributedText &text);
    QString text() const { return m_text.string(); }
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    pf::TextAlignment textAlignment() const { return m_alignment; }
    void setTextAlignment(pf::TextAlignment alignment);

    // The line's width and height in whole points, whatever the given size.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void draw(QPainter &painter) override;

private:
    struct PlacedRun
    {
        QString text;
        QFont font;
        QColor color;
        qreal advance = 0;
    };

    void layOut();

    AttributedText m_text;
    QFont m_font;
    QColor m_textColor = Qt::black;
    pf::TextAlignment m_alignment = pf::TextAlignment::Left;
    QList<PlacedRun> m_runs;
    qreal m_width = 0;
    qreal m_ascent = 0;
    qreal m_descent = 0;
};
