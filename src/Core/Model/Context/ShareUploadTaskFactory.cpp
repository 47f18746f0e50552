#include "Core/Model/Context/ShareUploadTaskFactory.h"

std::shared_ptr<JurvanShareUploadTask> ShareUploadTaskFactory::presetTask(Kind kind, const QString &entityId,
                                                                          const QString &itemId)
{
    const auto factory = installed();
    return factory ? factory->makeTask(kind, entityId, itemId) : nullptr;
}
