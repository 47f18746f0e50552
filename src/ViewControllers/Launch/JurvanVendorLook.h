#pragma once

#include <QColor>
#include <QString>

// How a social vendor's sign-in row looks, by vendor id: the text button's title, the icon's
// image name (or, for a vendor without an icon picture, a glyph) and the colours of the icon part
// and the text part. Every vendor the page offers has an entry, so no offered button is blank;
// an unknown id has no title, no icon and clear colours.
struct JurvanVendorLook
{
    QString title;
    QString iconImageName;
    QString iconText;
    QColor iconColor = Qt::transparent;
    QColor textColor = Qt::transparent;

    static JurvanVendorLook forVendorId(qint32 vendorId);
};
