#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace sample {

// Decodes "a=1&b=x%20y" as browsers and form serializers write it ("+" stands for a space).
class FormCodec {
public:
    static QList<QPair<QString, QString>> decode(const QByteArray &text);
};

} // namespace sample
