#pragma once

#include <QList>

#include <optional>

// The first-in, first-out use of a list that the draft upload queue makes.
class NSMutableArrayQueueAdditions
{
public:
    NSMutableArrayQueueAdditions() = delete;

    template <class T>
    static void enqueue(QList<T> &list, T value)
    {
        list.append(std::move(value));
    }
    // Removes and answers the first element; nil when the list is empty.
    template <class T>
    static std::optional<T> dequeue(QList<T> &list)
    {
        if (list.isEmpty())
            return std::nullopt;
        return list.takeFirst();
    }
};
