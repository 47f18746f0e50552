#pragma once

#include "Platform/Foundation/Error.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// What "product/recommend" answers: taken ("code" the number 0), refused as repeated within the
// waiting days ("code" -9, a number or its text) with when the product was last recommended, or
// failed with the server's words.
struct ProductRecommendReply
{
    enum class Outcome { Succeeded, Repeated, Failed };

    Outcome outcome = Outcome::Failed;
    // Repeated: "time" in milliseconds (a number or its decimal text), to whole seconds in the
    // device's zone; none when it is missing or unreadable.
    std::optional<QDateTime> lastTime;
    // Failed: "message" read as text (a number too), also of a failed call's body; null when
    // there is none.
    QString message;

    static ProductRecommendReply ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
