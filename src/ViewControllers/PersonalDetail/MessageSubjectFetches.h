#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class JurvanArticle;
class JurvanOrder;
class ReplyVerdict;

// The message centre's fetches of what a message is about (an article's body, an order), one
// subject of a kind at a time: the same subject asked again while it comes starts nothing,
// another one cancels it. Every answer, failed or not, frees the id it was started with. GUI
// thread.
class MessageSubjectFetches : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Article, Order };
    enum class Start { Started, AlreadyFetching, NoId };

    // The record, or null for a failed request or a reply that carries none (an error envelope
    // would otherwise read as an empty article or order).
    using ArticleDone = std::function<void(const std::shared_ptr<JurvanArticle> &article)>;
    using OrderDone = std::function<void(const std::shared_ptr<JurvanOrder> &order)>;

    explicit MessageSubjectFetches(QObject *parent = nullptr);
    ~MessageSubjectFetches() override;

    Start fetchArticle(const QString &articleId, ArticleDone done);
    Start fetchOrder(const QString &orderId, OrderDone done);
    bool isFetching(Kind kind, const QString &id) const;
    // Cancels every fetch; their answers are dropped.
    void cancelAll();

private:
    using Completion = JurvanSDLibraryBase::CompletionBlock;
    using Request = std::function<JurvanSDLibraryBase::OperationPtr(const QString &id, Completion completion)>;

    Start fetch(Kind kind, const QString &id, const Request &request,
                std::function<void(const ReplyVerdict &verdict)> done);
    void cancel(Kind kind);

    struct Running
    {
        quint64 serial = 0;
        JurvanSDLibraryBase::OperationPtr operation;
    };

    QHash<Kind, QHash<QString, Running>> m_operations;
    quint64 m_serial = 0;
};
