#include "ViewControllers/PersonalDetail/MessageSubjectFetches.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanOrder.h"
#include "Platform/Foundation/Error.h"
#include "UIUtils/FailureDiagnostic.h"

#include <QJsonObject>
#include <QPointer>

namespace {

// An error envelope would otherwise read as an empty article or order.
bool isFailure(const ReplyVerdict &verdict)
{
    const bool failed = verdict.error() || verdict.refused();
    if (failed)
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
    return failed;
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
                 [done = std::move(done)](const QJsonValue &reply, bool failed) {
                     auto article = failed ? nullptr : JurvanArticle::fromDictionary(reply);
                     if (article && article->formId.isEmpty())
                         article->loadDetailInfoWithDictionary(reply.toObject());
                     done(article);
                 });
}

MessageSubjectFetches::Start MessageSubjectFetches::fetchOrder(const QString &orderId, OrderDone done)
{
    return fetch(Kind::Order, orderId, &JurvanSDLibraryOrders::getOrderWithOrderId,
                 [done = std::move(done)](const QJsonValue &reply, bool failed) {
                     done(failed ? nullptr : JurvanOrder::fromDictionary(reply));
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
    const auto operations = m_operations.take(kind);
    for (const Running &running : operations) {
        if (running.operation)
            running.operation->cancel();
    }
}

// The answer frees the id it was started with, whatever it says: an id read back from a failed
// request's address could miss it and keep the subject locked.
MessageSubjectFetches::Start MessageSubjectFetches::fetch(Kind kind, const QString &id, const Request &request,
                                                          std::function<void(const QJsonValue &, bool)> done)
{
    if (id.isEmpty())
        return Start::NoId;
    if (isFetching(kind, id))
        return Start::AlreadyFetching;
    cancel(kind);
    const quint64 serial = ++m_serial;
    QPointer<MessageSubjectFetches> self(this);
    auto operation = request(id, ReplyVerdict::judging([self, kind, id, serial, done = std::move(done)](
                                     const ReplyVerdict &verdict) {
        if (!self || self->m_operations.value(kind).value(id).serial != serial)
            return;
        self->m_operations[kind].remove(id);
        done(verdict.reply(), isFailure(verdict));
    }));
    m_operations[kind].insert(id, {serial, operation});
    return Start::Started;
}
