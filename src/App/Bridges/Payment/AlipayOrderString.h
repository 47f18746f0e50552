#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

// The order string a payment is started with, from the server's parameter list: each element's
// "k" and "v" as k="v", the pairs joined by "&", in the list's order. An element that is not a
// dictionary with a text (or number) "k" and "v" is left out. Any thread.
class AlipayOrderString
{
public:
    AlipayOrderString() = delete;

    static QList<QPair<QString, QString>> pairsFromParams(const QVariantList &params);
    static QString fromParams(const QVariantList &params);
};
