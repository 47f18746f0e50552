#pragma once

#include "UICategories/UIImageQRCodeGenerator.h"

#include <QImage>
#include <QPainter>
#include <QString>

// Pictures of codes for the scanner's tests and benchmark: black on white, with a quiet zone.
namespace codepictures {

// The QR code of the text, each module `module` pixels.
inline QImage qrCode(const QString &text, int module = 6)
{
    const QImage code = UIImageQRCodeGenerator::qrImageWithString(text, QSizeF()).uprightBitmap();
    return code.scaled(code.size() * module, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// The EAN-13 bar code of twelve digits (the check digit is added), each module `module` pixels.
inline QImage ean13(const QString &twelveDigits, int module = 3, int height = 120)
{
    static const char *const left[2][10] = {
        {"0001101", "0011001", "0010011", "0111101", "0100011", "0110001", "0101111", "0111011", "0110111", "0001011"},
        {"0100111", "0110011", "0011011", "0100001", "0011101", "0111001", "0000101", "0010001", "0001001", "0010111"}};
    static const char *const parity[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                           "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += twelveDigits.at(i).digitValue() * (i % 2 ? 3 : 1);
    const QString digits = twelveDigits + QString::number((10 - sum % 10) % 10);
    QString bits = QStringLiteral("101");
    const int first = digits.at(0).digitValue();
    for (int i = 1; i <= 6; ++i)
        bits += QString::fromLatin1(left[parity[first][i - 1] == 'G'][digits.at(i).digitValue()]);
    bits += QStringLiteral("01010");
    for (int i = 7; i <= 12; ++i) {
        QString right = QString::fromLatin1(left[0][digits.at(i).digitValue()]);
        for (QChar &bit : right)
            bit = bit == u'1' ? u'0' : u'1';
        bits += right;
    }
    bits += QStringLiteral("101");
    const int quiet = 11 * module;
    QImage image(int(bits.size()) * module + 2 * quiet, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (qsizetype i = 0; i < bits.size(); ++i) {
        if (bits.at(i) == u'1')
            painter.fillRect(quiet + int(i) * module, quiet / 2, module, height - quiet, Qt::black);
    }
    return image;
}

// A camera frame of the size: grey-white, the pictures side by side in the middle.
inline QImage frame(const QSize &size, const QList<QImage> &pictures)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(235, 235, 230));
    QPainter painter(&image);
    int width = 0;
    for (const QImage &picture : pictures)
        width += picture.width() + 80;
    int x = (size.width() - width + 80) / 2;
    for (const QImage &picture : pictures) {
        painter.fillRect(QRect(QPoint(x - 20, (size.height() - picture.height()) / 2 - 20), picture.size() + QSize(40, 40)),
                         Qt::white);
        painter.drawImage(x, (size.height() - picture.height()) / 2, picture);
        x += picture.width() + 80;
    }
    return image;
}

} // namespace codepictures
