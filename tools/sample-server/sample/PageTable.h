#pragma once

#include "sample/Reply.h"

#include <QHash>
#include <QString>

#include <optional>

namespace sample {

// The static web pages of the sample portal: "pages/web/links.html" answers the path
// "/web/links.html", with the content type its suffix names. Loaded once at start; request
// paths are only looked up here, never used as file names. A data folder without pages has none.
class PageTable {
public:
    bool load(const QString &folder, QString *error);
    std::optional<Reply> find(const QString &path) const;

private:
    QHash<QString, Reply> pages_;
};

} // namespace sample
