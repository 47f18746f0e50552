#include "sample/FormCodec.h"

namespace sample {

namespace {

QString decodeComponent(QByteArray text)
{
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

} // namespace

QList<QPair<QString, QString>> FormCodec::decode(const QByteArray &text)
{
    QList<QPair<QString, QString>> pairs;
    for (const QByteArray &field : text.split('&')) {
        if (field.isEmpty())
            continue;
        const qsizetype equals = field.indexOf('=');
        if (equals < 0)
            pairs.append({decodeComponent(field), QString()});
        else
            pairs.append({decodeComponent(field.left(equals)), decodeComponent(field.mid(equals + 1))});
    }
    return pairs;
}

} // namespace sample
