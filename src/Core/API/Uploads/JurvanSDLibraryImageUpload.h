#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QDateTime>
#include <QSizeF>

// The facade's part of the picture upload: the upload-token request and the local image ids
// that stand for a picture until it is uploaded.
class JurvanSDLibraryImageUpload : public JurvanSDLibraryBase
{
public:
    // GET "upload/qiniu" through the shared client, built but not started.
    static OperationPtr qiniuImageUploadTokenOperation(WelmRequestOperation::SuccessBlock success,
                                                       WelmRequestOperation::FailureBlock failure);
    // "loc<seconds since 1970 without its point>.<width>.<height>.0.0", the size rounded.
    static QString localImageIdWithDate(const QDateTime &date, const QSizeF &size);
};
