#pragma once

#include <QJsonValue>

// Replies whose envelope says the server refused: a dictionary carrying a "result" or "code"
// other than 0. A record sent as the whole reply has neither, so it is not a refusal.
class JurvanServiceRefusal
{
public:
    JurvanServiceRefusal() = delete;

    static bool isRefusal(const QJsonValue &reply);
    // A dictionary that carries a "result" or "code" and no refusal: the server said yes.
    static bool isAcceptance(const QJsonValue &reply);
};
