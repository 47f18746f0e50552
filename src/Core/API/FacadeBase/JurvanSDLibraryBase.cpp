#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/SerialQueue.h"

JurvanOperationQueue &JurvanSDLibraryBase::sharedInstanceQueue()
{
    static JurvanOperationQueue queue(MaxConcurrentQueueOperations);
    return queue;
}

pf::SerialQueue &JurvanSDLibraryBase::ioQueue()
{
    static pf::SerialQueue queue;
    return queue;
}

void JurvanSDLibraryBase::addOperationToQueue(std::shared_ptr<JurvanOperation> operation)
{
    sharedInstanceQueue().addOperation(std::move(operation));
}

void JurvanSDLibraryBase::addLowPriorityOperationToQueue(std::shared_ptr<JurvanOperation> operation)
{
    operation->setQueuePriority(JurvanOperation::QueuePriorityLow);
    sharedInstanceQueue().addOperation(std::move(operation));
}

pf::Error JurvanSDLibraryBase::unsucceedError(const QString &description)
{
    return pf::Error::withDescription(JurvanUnsucceedErrorDomain, UnsucceedErrorCode, description);
}

QVariant JurvanSDLibraryBase::unsucceedErrorValue(const QString &description)
{
    return QVariant::fromValue(unsucceedError(description));
}

JurvanHttpClient &JurvanSDLibraryBase::client()
{
    return JurvanHttpClient::sharedClient();
}

std::pair<WelmRequestOperation::SuccessBlock, WelmRequestOperation::FailureBlock>
JurvanSDLibraryBase::legacyBlocks(LegacyConverter converter, LegacyCompletion completion)
{
    auto shared = std::make_shared<LegacyCompletion>(std::move(completion));
    WelmRequestOperation::SuccessBlock success = [shared, converter = std::move(converter)](
                                                     const OperationPtr &, const QJsonValue &reply) {
        QVariantMap result;
        converter(reply, result);
        if (*shared)
            (*shared)(result);
    };
    WelmRequestOperation::FailureBlock failure = [shared](const OperationPtr &, const pf::Error &error) {
        if (*shared)
            (*shared)({{ErrorKey, QVariant::fromValue(error)}});
    };
    return {std::move(success), std::move(failure)};
}

JurvanSDLibraryBase::OperationPtr JurvanSDLibraryBase::legacyGET(const QString &path, const QVariantMap &parameters,
                                                                 LegacyConverter converter,
                                                                 LegacyCompletion completion)
{
    auto [success, failure] = legacyBlocks(std::move(converter), std::move(completion));
    return client().GET(path, parameters, std::move(success), std::move(failure));
}

JurvanSDLibraryBase::OperationPtr JurvanSDLibraryBase::legacyPOST(const QString &path, const QVariantMap &parameters,
                                                                  LegacyConverter converter,
                                                                  LegacyCompletion completion)
{
    auto [success, failure] = legacyBlocks(std::move(converter), std::move(completion));
    return client().POST(path, parameters, std::move(success), std::move(failure));
}

JurvanSDLibraryBase::OperationPtr JurvanSDLibraryBase::legacySECPOST(const QString &path,
                                                                     const QVariantMap &parameters,
                                                                     LegacyConverter converter,
                                                                     LegacyCompletion completion)
{
    auto [success, failure] = legacyBlocks(std::move(converter), std::move(completion));
    return client().SECPOST(path, parameters, std::move(success), std::move(failure));
}

JurvanSDLibraryBase::LegacyCompletion JurvanSDLibraryBase::completionForTarget(LegacyTarget target)
{
    return [target = std::move(target)](QVariantMap result) {
        if (target.userInfo.isValid())
            result.insert(UserInfoKey, target.userInfo);
        pf::MainQueue::post([target, result] {
            if (target.target && target.action)
                target.action(result);
        });
    };
}

pf::Error JurvanSDLibraryBase::missingArgumentError()
{
    return unsucceedError(QStringLiteral("Missing required argument error!"));
}

JurvanSDLibraryBase::OperationPtr JurvanSDLibraryBase::refuseMissingArgument(CompletionBlock completion)
{
    if (completion)
        pf::MainQueue::post([completion = std::move(completion)] { completion(QJsonValue(), missingArgumentError()); });
    return nullptr;
}

JurvanSDLibraryBase::OperationPtr JurvanSDLibraryBase::refuseMissingArgument(ResultBlock result)
{
    if (result)
        pf::MainQueue::post([result = std::move(result)] { result(false, missingArgumentError()); });
    return nullptr;
}

JurvanSDLibraryBase::OperationPtr JurvanSDLibraryBase::refuseMissingArgument(LegacyCompletion completion)
{
    if (completion)
        pf::MainQueue::post([completion = std::move(completion)] {
            completion({{ErrorKey, QVariant::fromValue(missingArgumentError())}});
        });
    return nullptr;
}
