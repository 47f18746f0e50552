#include "Core/API/Uploads/JurvanSDLibraryImageUpload.h"

#include <cmath>

JurvanSDLibraryImageUpload::OperationPtr
JurvanSDLibraryImageUpload::qiniuImageUploadTokenOperation(WelmRequestOperation::SuccessBlock success,
                                                           WelmRequestOperation::FailureBlock failure)
{
    JurvanHttpClient &sharedClient = client();
    return sharedClient.HTTPRequestOperationWithRequest(
        sharedClient.requestWithMethod("GET", QStringLiteral("upload/qiniu"), {}), std::move(success),
        std::move(failure));
}

QString JurvanSDLibraryImageUpload::localImageIdWithDate(const QDateTime &date, const QSizeF &size)
{
    const double seconds = static_cast<double>(date.toMSecsSinceEpoch()) / 1000.0;
    const QString secondsText =
        QString::number(seconds, 'f', QLocale::FloatingPointShortest).remove(QLatin1Char('.'));
    const auto rounded = [](qreal length) { return std::lround(static_cast<float>(length)); };
    return QStringLiteral("loc%1.%2.%3.0.0").arg(secondsText).arg(rounded(size.width())).arg(rounded(size.height()));
}
