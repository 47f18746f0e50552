/*
 * Sends three independent requests for the counts on a user's home and passes each usable reply to
 * its listener callback. Each reply handler first clears its request's bit in m_running through
 * didEnd, then hands over the value if there is one, and calls answered last. Inside answered,
 * isRunning therefore already leaves out the reply just handled. The listener's functions are
 * called without a check for empty ones, so all four must be set.
 */
#include "ViewControllers/UserHome/UserHomeCounts.h"

#include "Core/API/Community/JurvanSDLibraryUserCentre.h"
#include "Core/API/Community/JurvanSDLibraryUserPoints.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Feeds/JurvanSDLibraryContent.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanUserScore.h"
#include "UIUtils/FailureDiagnostic.h"

#include <QPointer>

UserHomeCounts::UserHomeCounts(Listener listener, QObject *parent) : QObject(parent), m_listener(std::move(listener))
{
}

void UserHomeCounts::start()
{
    askForMessages();
    askForScore();
    askForOrderCounts();
}

void UserHomeCounts::cancel()
{
    // Operations already released lock to null and are skipped. The bits in m_running are not
    // touched here; didEnd clears them when a reply handler runs.
    for (Operation *slot : {&m_messagesOperation, &m_scoreOperation, &m_orderCountsOperation})
        if (auto running = slot->lock())
            running->cancel();
}

void UserHomeCounts::askForMessages()
{
    // Cancelled before its slot is overwritten, since afterwards cancel could no longer reach it.
    if (auto running = m_messagesOperation.lock())
        running->cancel();
    // Set before the request goes out, so that even an immediate reply would find the bit and
    // clear it.
    m_running |= int(Request::Messages);
    QPointer<UserHomeCounts> self(this);
    m_messagesOperation = JurvanSDLibraryUserCentre::getMyMessageCountsWithUserInfo({}, [self](const QVariantMap &result) {
        if (self)
            self->messagesDidArrive(result);
    });
}

void UserHomeCounts::askForScore()
{
    m_running |= int(Request::Score);
    QPointer<UserHomeCounts> self(this);
    m_scoreOperation = JurvanSDLibraryUserPoints::getUserScoreWithCompletionBlock(
        ReplyReading::handing(&ReplyReading::record<JurvanUserScore>,
                              [self](const std::shared_ptr<JurvanUserScore> &score, const ReplyVerdict &verdict) {
                                  if (self)
                                      self->scoreDidArrive(score, verdict);
                              }));
}

void UserHomeCounts::askForOrderCounts()
{
    m_running |= int(Request::OrderCounts);
    QPointer<UserHomeCounts> self(this);
    m_orderCountsOperation = JurvanSDLibraryContent::getLatestAppCountsWithCompletionBlock(
        [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (self)
                self->orderCountsDidArrive(reply, error);
        });
}

void UserHomeCounts::messagesDidArrive(const QVariantMap &result)
{
    didEnd(Request::Messages, m_messagesOperation);
    // An error or a missing count skips messageBadge, so the listener's badge stays. An empty text
    // is passed on, as it means there is no count to show.
    if (!result.contains(JurvanSDLibraryUserCentre::ErrorKey))
        if (auto text = UserHomeRules::messageBadgeOfCountsReply(
                result.value(JurvanSDLibraryUserCentre::DataKey).value<QJsonValue>()))
            m_listener.messageBadge(*text);
    m_listener.answered();
}

void UserHomeCounts::scoreDidArrive(const std::shared_ptr<JurvanUserScore> &score, const ReplyVerdict &verdict)
{
    didEnd(Request::Score, m_scoreOperation);
    if (score)
        m_listener.score(score);
    else
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
    m_listener.answered();
}

void UserHomeCounts::orderCountsDidArrive(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    didEnd(Request::OrderCounts, m_orderCountsOperation);
    // With an error the reply is not parsed at all.
    if (const auto badges = error ? std::nullopt : UserHomeRules::badgesOfAppCountsReply(reply))
        m_listener.orderBadges(*badges);
    else
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(reply, error));
    m_listener.answered();
}

void UserHomeCounts::didEnd(Request request, Operation &slot)
{
    // With all three requests out m_running is 7; the end of the score request gives 7 & ~2 = 5,
    // leaving the other two marked.
    slot.reset();
    m_running &= ~int(request);
}
