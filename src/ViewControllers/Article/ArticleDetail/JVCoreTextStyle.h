#pragma once

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QString>

#include <optional>

// How a run of native article text looks: font, colour, underline, alignment, line heights, line
// spacing and paragraph insets. A value; copies are independent. ArticleTextStyler turns it into
// attributes. The default colour is the skin's "a", so a style is made on the GUI thread.
class JVCoreTextStyle
{
public:
    // The text alignments of the styles' tables (Core Text's numbering).
    enum Alignment : quint8 { Left = 0, Right = 1, Centre = 2, Justified = 3, Natural = 4 };

    static constexpr qreal kDefaultFontSize = 17;
    static inline const QString DefaultName = QStringLiteral("_default");

    JVCoreTextStyle();
    static JVCoreTextStyle styleWithName(const QString &name);

    bool isUnderLined() const { return m_underlined; }
    void setUnderlined(bool underlined) { m_underlined = underlined; }
    quint8 textAlignment() const { return m_textAlignment; }
    void setTextAlignment(quint8 alignment) { m_textAlignment = alignment; }
    bool applyParagraphStyling() const { return m_applyParagraphStyling; }
    void setApplyParagraphStyling(bool apply) { m_applyParagraphStyling = apply; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    // Held and copied; no attribute carries it.
    QString appendedCharacter() const { return m_appendedCharacter; }
    void setAppendedCharacter(const QString &character) { m_appendedCharacter = character; }
    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    qreal leading() const { return m_leading; }
    void setLeading(qreal leading) { m_leading = leading; }
    // 0: no limit.
    qreal maxLineHeight() const { return m_maxLineHeight; }
    void setMaxLineHeight(qreal height) { m_maxLineHeight = height; }
    qreal minLineHeight() const { return m_minLineHeight; }
    void setMinLineHeight(qreal height) { m_minLineHeight = height; }
    // Held and copied; no attribute carries the bullet fields.
    QString bulletCharacter() const { return m_bulletCharacter; }
    void setBulletCharacter(const QString &character) { m_bulletCharacter = character; }
    // The style's own font and colour while unset.
    QFont bulletFont() const { return m_bulletFont.value_or(m_font); }
    void setBulletFont(const QFont &font) { m_bulletFont = font; }
    QColor bulletColor() const { return m_bulletColor.value_or(m_color); }
    void setBulletColor(const QColor &color) { m_bulletColor = color; }
    // Left: both head indents; right: the tail indent; bottom: the space after the paragraph;
    // top: not used.
    QMarginsF paragraphInset() const { return m_paragraphInset; }
    void setParagraphInset(const QMarginsF &inset) { m_paragraphInset = inset; }
    // The bottom of the paragraph inset.
    qreal spaceBetweenParagraphs() const { return m_paragraphInset.bottom(); }
    void setSpaceBetweenParagraphs(qreal space) { m_paragraphInset.setBottom(space); }

private:
    bool m_underlined = false;
    quint8 m_textAlignment = Left;
    bool m_applyParagraphStyling = true;
    QString m_name = DefaultName;
    QString m_appendedCharacter = QStringLiteral("");
    QFont m_font;
    QColor m_color;
    qreal m_leading = 0;
    qreal m_maxLineHeight = 0;
    qreal m_minLineHeight = 0;
    QString m_bulletCharacter = QStringLiteral("•");
    std::optional<QFont> m_bulletFont;
    std::optional<QColor> m_bulletColor;
    QMarginsF m_paragraphInset;
};
