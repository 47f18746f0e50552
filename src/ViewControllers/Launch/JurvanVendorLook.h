#pragma once

#include <QColor>
#include <QString>

// How a social vendor's sign-in row looks, by vendor id: the text button's title, the icon's
// image name and the colours of the icon part and the text part. An id without an entry (13
// included) has no title, no icon and clear colours.
struct JurvanVendorLook
{
    QString title;
    QString iconImageName;
    QColor iconColor = Qt::transparent;
    QColor textColor = Qt::transparent;

    static JurvanVendorLook forVendorId(qint32 vendorId);
};
