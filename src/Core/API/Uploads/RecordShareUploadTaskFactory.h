#pragma once

#include "Core/Model/Context/ShareUploadTaskFactory.h"

// The share task of each kind of sharable record: article, shop (a form on the wire) and coupon.
// Installed for the records at start-up.
class RecordShareUploadTaskFactory final : public ShareUploadTaskFactory
{
public:
    std::shared_ptr<JurvanShareUploadTask> makeTask(Kind kind, const QString &entityId,
                                                    const QString &itemId) const override;
};
