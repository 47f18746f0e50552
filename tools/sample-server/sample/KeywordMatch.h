#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace sample {

class TemplateRenderer;

// A page's "matching": {"text": EXPR, "fields": [...]}, the way a search ranks: only the records
// whose listed text fields hold the text (ignoring case) are kept, those matched in an earlier
// field first (a title before a body), otherwise in their order. Without a text, nothing is kept.
class KeywordMatch {
public:
    KeywordMatch(const QJsonObject &options, const TemplateRenderer &renderer);

    QJsonArray ranked(const QJsonArray &records) const;

private:
    // The index of the first field that holds the text; -1 for none.
    qsizetype rank(const QJsonObject &record) const;

    QString text_;
    QStringList fields_;
};

} // namespace sample
