#include "sample/CollectionGenerator.h"

#include <QRegularExpression>

#include <algorithm>

namespace sample {

namespace {

QString fillText(const QString &text, qint64 n)
{
    static const QRegularExpression modulo(QStringLiteral("\\{n%(\\d+)\\}"));
    QString filled = text;
    filled.replace(QStringLiteral("{n}"), QString::number(n));
    QRegularExpressionMatch match;
    while ((match = modulo.match(filled)).hasMatch()) {
        const qint64 k = qMax<qint64>(1, match.captured(1).toLongLong());
        filled.replace(match.capturedStart(), match.capturedLength(), QString::number((n - 1) % k + 1));
    }
    return filled;
}

// Bounded so that a mistyped count cannot make the server build gigabytes.
QString repeatedText(const QJsonObject &repeat, qint64 n)
{
    const qint64 copies = std::clamp<qint64>(qint64(repeat.value("$repeat").toDouble()), 0, 100000);
    const QString text = fillText(repeat.value("text").toString(), n);
    QString repeated = fillText(repeat.value("before").toString(), n);
    repeated.reserve(qsizetype(copies) * text.size());
    for (qint64 i = 1; i <= copies; ++i)
        repeated += QString(text).replace(QStringLiteral("{i}"), QString::number(i));
    return repeated + fillText(repeat.value("after").toString(), n);
}

QJsonValue fill(const QJsonValue &value, qint64 n)
{
    if (value.isString())
        return fillText(value.toString(), n);
    if (value.isArray()) {
        QJsonArray filled;
        for (const QJsonValue &entry : value.toArray())
            filled.append(fill(entry, n));
        return filled;
    }
    if (value.isObject() && value.toObject().contains("$repeat"))
        return repeatedText(value.toObject(), n);
    if (value.isObject()) {
        QJsonObject filled;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            filled.insert(it.key(), fill(it.value(), n));
        return filled;
    }
    return value;
}

} // namespace

bool CollectionGenerator::isRecipe(const QJsonObject &document)
{
    return document.value("generate").isDouble() && document.value("kinds").isArray()
        && !document.value("kinds").toArray().isEmpty();
}

QJsonArray CollectionGenerator::generate(const QJsonObject &recipe)
{
    const qint64 count = std::clamp<qint64>(qint64(recipe.value("generate").toDouble()), 0, 100000);
    const QJsonArray kinds = recipe.value("kinds").toArray();
    const QJsonObject counters = recipe.value("counters").toObject();
    QJsonArray records = recipe.value("records").toArray();
    for (qint64 n = 1; n <= count; ++n) {
        QJsonObject record = fill(kinds.at(int((n - 1) % kinds.size())), n).toObject();
        for (auto it = counters.begin(); it != counters.end(); ++it) {
            const QJsonArray startAndStep = it.value().toArray();
            record.insert(it.key(), qint64(startAndStep.at(0).toDouble()) + (n - 1) * qint64(startAndStep.at(1).toDouble()));
        }
        records.append(record);
    }
    return records;
}

} // namespace sample
