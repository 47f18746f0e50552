#pragma once

#include <QChar>
#include <QList>
#include <QString>

namespace pf {

// A date pattern in the Unicode notation ("yyyy-MM-dd HH:mm:ss"), split into fields and literal
// text. Letters repeat to give a field's width or form; text in single quotes is literal ("''"
// is a quote); any other character, ASCII letters of no field included, is literal.
class DatePattern
{
public:
    struct Token
    {
        QChar field; // null for literal text
        int width = 0;
        QString literal;

        bool isNumeric() const;
    };

    explicit DatePattern(const QString &pattern);

    const QList<Token> &tokens() const { return m_tokens; }

private:
    void appendLiteral(const QString &text);

    QList<Token> m_tokens;
};

} // namespace pf
