#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace sample {

// One part of a multipart body; a part without a file name is a plain form field.
struct RecordedPart {
    QString name;
    QString fileName;
    QString contentType;
    QByteArray data;
};

// Everything a client sent in one request, kept so that tests can check it exactly.
struct RecordedRequest {
    using Pairs = QList<QPair<QString, QString>>;

    QString method;
    QString path;
    QString rawQuery;
    Pairs query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    Pairs form; // decoded fields of a form-encoded body
    QList<RecordedPart> parts;

    // Header lookup ignores case, as HTTP does; null when absent.
    QByteArray header(const QByteArray &name) const;
    QString queryValue(const QString &name) const;
    QString formValue(const QString &name) const;
    std::optional<RecordedPart> part(const QString &name) const;
    // A request parameter wherever the client put it: query, form body or multipart field.
    QString param(const QString &name) const;
    bool hasParam(const QString &name) const;
};

} // namespace sample
