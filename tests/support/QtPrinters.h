#pragma once

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <ostream>

// Readable GoogleTest failure messages for Qt values, defined once for every test that includes
// a support header.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QColor &color, std::ostream *os)
{
    *os << color.name(QColor::HexArgb).toStdString();
}

inline void PrintTo(const QRectF &rect, std::ostream *os)
{
    *os << "QRectF(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ")";
}

inline void PrintTo(const QSizeF &size, std::ostream *os)
{
    *os << "QSizeF(" << size.width() << ", " << size.height() << ")";
}
