#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace sample {

// The data-driven routes: "routes/api/clip/items.json" answers the path "/api/clip/items".
// Loaded once at start; request paths are only looked up here, never used as file names.
class RouteTable {
public:
    bool load(const QString &folder, QString *error);
    std::optional<QJsonObject> find(const QString &path) const;
    QStringList paths() const;

private:
    QHash<QString, QJsonObject> routes_;
};

} // namespace sample
