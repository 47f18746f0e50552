#pragma once

#include "ViewControllers/UserHome/UserHomeRules.h"

#include <QJsonValue>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class JurvanUserScore;
class ReplyVerdict;
class WelmRequestOperation;

namespace pf {
class Error;
} // namespace pf

// The three counts the user's own home asks for on each appearance: the new messages, the score
// and the order counts. They go out together and each reply reaches its listener alone; a failed
// or unusable score or order count prints the failure block and reaches nobody, a failed message
// count is silent. After every reply, used or not, `answered` runs. GUI thread.
class UserHomeCounts : public QObject
{
    Q_OBJECT

public:
    struct Listener
    {
        std::function<void(const QString &badgeText)> messageBadge;
        std::function<void(const std::shared_ptr<JurvanUserScore> &score)> score;
        std::function<void(const UserHomeRules::AppCountsBadges &badges)> orderBadges;
        std::function<void()> answered;
    };

    explicit UserHomeCounts(Listener listener, QObject *parent = nullptr);

    // A message count still running is cancelled first.
    void start();
    void cancel();
    bool isRunning() const { return m_running != 0; }
    bool isAskingForOrderCounts() const { return m_running & int(Request::OrderCounts); }

private:
    using Operation = std::weak_ptr<WelmRequestOperation>;
    enum class Request { Messages = 1, Score = 2, OrderCounts = 4 };

    void askForMessages();
    void askForScore();
    void askForOrderCounts();
    void messagesDidArrive(const QVariantMap &result);
    void scoreDidArrive(const std::shared_ptr<JurvanUserScore> &score, const ReplyVerdict &verdict);
    void orderCountsDidArrive(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void didEnd(Request request, Operation &slot);

    Listener m_listener;
    Operation m_messagesOperation;
    Operation m_scoreOperation;
    Operation m_orderCountsOperation;
    int m_running = 0;
};
