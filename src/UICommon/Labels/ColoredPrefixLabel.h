#pragma once

#include "Platform/UI/Controls/Label.h"

#include <QColor>
#include <QString>

// A label whose text may open with a prefix in a colour of its own ("电话: " in grey before a
// number in the text colour): the one-font, two-colour text that cards show in place of an
// attributed string. The prefix sits on the first line of a left-aligned text; a text set later
// through setText shows in one colour again.
class ColoredPrefixLabel : public pf::Label
{
    Q_OBJECT

public:
    explicit ColoredPrefixLabel(QWidget *parent = nullptr);

    // Shows prefix + text, the prefix in prefixColor and the rest in the label's text colour.
    void setPrefixedText(const QString &prefix, const QColor &prefixColor, const QString &text);
    // The prefix's colour while the prefixed text is shown; invalid otherwise.
    QColor shownPrefixColor() const;
    qsizetype prefixLength() const { return m_prefix.size(); }

protected:
    void drawTextInRect(QPainter &painter, const QRectF &rect) override;

private:
    QString m_prefix;
    QColor m_prefixColor;
    QString m_prefixedText;
};
