#pragma once

#include "Core/Model/Context/Installable.h"

#include <memory>

#include <QString>

// A task of the upload layer; records only hand it to the share screens.
class JurvanShareUploadTask;

// Makes the share upload task of a sharable record, preset with its ids, for the record's kind.
// The upload layer installs it; until then no task is made.
class ShareUploadTaskFactory : public Installable<ShareUploadTaskFactory>
{
public:
    enum class Kind { Article, Form, Coupon, Plugin };

    virtual ~ShareUploadTaskFactory() = default;

    virtual std::shared_ptr<JurvanShareUploadTask> makeTask(Kind kind, const QString &entityId,
                                                            const QString &itemId) const = 0;

    // The installed factory's task; nullptr when none is installed.
    static std::shared_ptr<JurvanShareUploadTask> presetTask(Kind kind, const QString &entityId,
                                                             const QString &itemId);
};
