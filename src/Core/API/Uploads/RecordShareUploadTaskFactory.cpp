/*
 * Makes the share task that fits a kind of record, fills in its ids, and installs itself as the
 * factory behind ShareUploadTaskFactory while the program's statics are set up.
 */
#include "Core/API/Uploads/RecordShareUploadTaskFactory.h"

#include "Core/API/Uploads/JurvanShareArticleUploadTask.h"
#include "Core/API/Uploads/JurvanShareCouponUploadTask.h"
#include "Core/API/Uploads/JurvanShareFormUploadTask.h"
#include "Core/API/Uploads/JurvanSharePluginUploadTask.h"

namespace {

// Nothing reads this constant; it exists for its initialiser, which runs install() once.
[[maybe_unused]] const bool recordShareUploadTaskFactoryInstalled = [] {
    ShareUploadTaskFactory::install(std::make_shared<RecordShareUploadTaskFactory>());
    return true;
}();

std::shared_ptr<JurvanShareUploadTask> taskOfKind(ShareUploadTaskFactory::Kind kind)
{
    // Having no default lets the compiler warn when a new kind has no case here. A value outside
    // the enum falls through to null, which makeTask() hands on without setting ids.
    switch (kind) {
    case ShareUploadTaskFactory::Kind::Article:
        return std::make_shared<JurvanShareArticleUploadTask>();
    case ShareUploadTaskFactory::Kind::Form:
        return std::make_shared<JurvanShareFormUploadTask>();
    case ShareUploadTaskFactory::Kind::Coupon:
        return std::make_shared<JurvanShareCouponUploadTask>();
    case ShareUploadTaskFactory::Kind::Plugin:
        return std::make_shared<JurvanSharePluginUploadTask>();
    }
    return nullptr;
}

} // namespace

std::shared_ptr<JurvanShareUploadTask> RecordShareUploadTaskFactory::makeTask(Kind kind, const QString &entityId,
                                                                              const QString &itemId) const
{
    auto task = taskOfKind(kind);
    if (task) {
        task->entityId = entityId;
        task->itemId = itemId;
    }
    return task;
}
