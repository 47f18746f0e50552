#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QReadWriteLock>
#include <QString>

#include <functional>

namespace sample {

// The sample records by kind ("articles", "users", "posts" …), loaded at start and changed only
// by appends, updates and removals of the stateful routes. A collection is the file
// "<name>.json", followed by its parts "<name>.<part>.json" in the order of their part names, so
// records of one kind that are written differently (a hand-written list and a recipe) are still
// one collection that every route finds them in.
class Collections {
public:
    // Loads every "<name>.json" and "<name>.<part>.json" of the folder; false with a message
    // naming the bad file.
    bool load(const QString &folder, QString *error);

    QJsonArray all(const QString &name) const;
    // A fresh numeric id for a new record: one above every "id" any collection ever held, so a
    // record looked up by id in several collections (a voice clip, a floor) is never taken for
    // another.
    qint64 reserveId();
    // New records go first: lists show the newest at the top.
    void prepend(const QString &name, const QJsonObject &record);
    int removeIf(const QString &name, const std::function<bool(const QJsonObject &)> &doomed);
    enum class Placement { InPlace, ToTop };
    // Sets the fields of the changes on every matching record, in its place in the list or, as
    // the newest, moved to the top (the matching records keep their order). A dotted name
    // ("pay.result") changes that nested field and keeps its siblings. Answers how many matched.
    int updateIf(const QString &name, const std::function<bool(const QJsonObject &)> &matches,
                 const QJsonObject &changes, Placement placement = Placement::InPlace);

private:
    mutable QReadWriteLock lock_;
    QHash<QString, QJsonArray> records_;
    qint64 lastId_ = 0;
};

} // namespace sample
