#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace sample {

// A picture asked of the image host, in one of its URL forms:
//   "/<id>"                                  the picture as stored
//   "/<id>?imageView2/2/w/<W>/h/<H>"         scaled down to fit W x H (either may be left out)
//   "/img/<id>/<W>x<H>" and "/img/<id>/0"    the legacy host: cut to exactly W x H, or as stored
struct ImageRequest {
    QString id;
    int width = 0;  // 0: not constrained
    int height = 0;
    bool exact = false;

    static std::optional<ImageRequest> parse(const QString &path, const QString &rawQuery);
    // Ids are names, never paths: letters, digits and ". _ - @" only.
    static bool isValidId(const QString &id);

    QSize sizeFor(const QSize &stored) const;
};

} // namespace sample
