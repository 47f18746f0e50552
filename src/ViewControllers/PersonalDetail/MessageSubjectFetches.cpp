/*
 * Runs article and order requests through one common path, fetch, and gives each caller a record
 * or null. The two public starters wrap the caller's callback so that it receives the record taken
 * out of the verdict. Running requests sit in m_operations by kind and id, each with a serial
 * number, and an answer is delivered only while its own serial is still stored there. Cancelling
 * removes the entry, which is what silences a late answer.
 */
#include "ViewControllers/PersonalDetail/MessageSubjectFetches.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Feeds/ArticleBodyReply.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanOrder.h"
#include "Platform/Foundation/Error.h"
#include "UIUtils/FailureDiagnostic.h"

#include <QPointer>

namespace {

// A reply that is neither failed nor refused prints nothing, even if it turns out to carry no
// record.
void printSubjectFailure(const ReplyVerdict &verdict)
{
    if (verdict.error() || verdict.refused())
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
}

} // namespace

MessageSubjectFetches::MessageSubjectFetches(QObject *parent) : QObject(parent) {}

MessageSubjectFetches::~MessageSubjectFetches()
{
    cancelAll();
}

MessageSubjectFetches::Start MessageSubjectFetches::fetchArticle(const QString &articleId, ArticleDone done)
{
    return fetch(Kind::Article, articleId, &JurvanSDLibraryArticles::getNoCachingArticleBodyOfId,
                 [done = std::move(done)](const ReplyVerdict &verdict) {
                     done(ArticleBodyReply::carriedArticleOf(verdict));
                 });
}

MessageSubjectFetches::Start MessageSubjectFetches::fetchOrder(const QString &orderId, OrderDone done)
{
    return fetch(Kind::Order, orderId, &JurvanSDLibraryOrders::getOrderWithOrderId,
                 [done = std::move(done)](const ReplyVerdict &verdict) {
                     done(ReplyReading::carriedRecordOf<JurvanOrder>(verdict));
                 });
}

bool MessageSubjectFetches::isFetching(Kind kind, const QString &id) const
{
    return m_operations.value(kind).contains(id);
}

void MessageSubjectFetches::cancelAll()
{
    cancel(Kind::Article);
    cancel(Kind::Order);
}

void MessageSubjectFetches::cancel(Kind kind)
{
    // The entries leave the table before anything is cancelled, so an answer set off by cancel()
    // finds serial 0, which no request has, and is dropped.
    const auto operations = m_operations.take(kind);
    for (const Running &running : operations) {
        if (running.operation)
            running.operation->cancel();
    }
}

// The answer frees the id it was started with, whatever it says: an id read back from a failed
// request's address could miss it and keep the subject locked.
MessageSubjectFetches::Start MessageSubjectFetches::fetch(Kind kind, const QString &id, const Request &request,
                                                          std::function<void(const ReplyVerdict &)> done)
{
    if (id.isEmpty())
        return Start::NoId;
    if (isFetching(kind, id))
        return Start::AlreadyFetching;
    cancel(kind);
    // The id alone can't tell two requests apart: A starts as 1, B replaces it as 2, A is asked
    // again as 3. A late answer to the first A finds 3 and is ignored.
    const quint64 serial = ++m_serial;
    QPointer<MessageSubjectFetches> self(this);
    auto operation = request(id, ReplyVerdict::judging([self, kind, id, serial, done = std::move(done)](
                                     const ReplyVerdict &verdict) {
        if (!self || self->m_operations.value(kind).value(id).serial != serial)
            return;
        // Freed before done runs, so the callback may ask for the same id again.
        self->m_operations[kind].remove(id);
        printSubjectFailure(verdict);
        done(verdict);
    }));
    m_operations[kind].insert(id, {serial, operation});
    return Start::Started;
}
