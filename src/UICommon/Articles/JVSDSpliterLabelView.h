#pragma once

#include "Platform/UI/View.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

namespace pf {
class Label;
} // namespace pf

// One line of a left text, a splitter and a right text side by side ("新华社  /  科技"), each label
// as wide as its own text; the right one is cut at the view's right edge. The splitter shows only
// while both sides have text. A right text set while there is no left text shrinks the view to
// its width.
class JVSDSpliterLabelView : public pf::View
{
    Q_OBJECT

public:
    explicit JVSDSpliterLabelView(const QRectF &frame = {}, QWidget *parent = nullptr);

    void setLeftText(const QString &text);
    void setSpliterText(const QString &text);
    void setRightText(const QString &text);
    QString leftText() const { return m_leftText; }
    QString spliterText() const { return m_spliterText; }
    QString rightText() const { return m_rightText; }

    // The left and right labels' font (not measured again); the splitter follows it two points
    // larger unless it has a font of its own.
    void setFont(const QFont &font);
    void setSpliterFont(const QFont &font);
    // The font set, or the system font 12.
    QFont currentFont() const;
    QFont spliterFont() const;

    void setTextColor(const QColor &color);
    void setLeftTextColor(const QColor &color);
    void setSpliterTextColor(const QColor &color);
    void setRightTextColor(const QColor &color);
    QColor textColor() const { return m_textColor; }

    // The view's and its three labels'.
    void setBackgroundColor(const QColor &color);

    // The splitter after the left text, the right text after it (cut to the view), the splitter
    // centred on the left text's line.
    void resetViewFrame();

    pf::Label *leftLabel() const { return m_leftLabel; }
    pf::Label *spliterLabel() const { return m_spliterLabel; }
    pf::Label *rightLabel() const { return m_rightLabel; }

private:
    pf::Label *newLabel();
    // The label keeps its origin and takes the text's one-line size in the font.
    static void sizeToText(pf::Label *label, const QString &text, const QFont &font);
    void updateSpliter();

    pf::Label *m_leftLabel;
    pf::Label *m_spliterLabel;
    pf::Label *m_rightLabel;
    QString m_leftText;
    QString m_spliterText;
    QString m_rightText;
    std::optional<QFont> m_font;
    std::optional<QFont> m_spliterFont;
    QColor m_textColor;
};
