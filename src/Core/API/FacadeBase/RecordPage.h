#pragma once

#include <QList>
#include <QString>

#include <memory>

// One page of a cursor-paged list as its area's reader made it from an accepted reply: the
// records in server order and the page's "next" cursor as text (null when it named none).
template <class T>
struct RecordPage
{
    QList<std::shared_ptr<T>> records;
    QString next;
};
