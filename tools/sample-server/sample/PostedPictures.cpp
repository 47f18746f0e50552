#include "sample/PostedPictures.h"

#include "sample/ImageService.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace sample {

namespace {

const QRegularExpression &postedPictureLine()
{
    static const QRegularExpression line(QStringLiteral(R"(\[image=([^\]\s]+)\])"));
    return line;
}

const QString contentPictureTag = QStringLiteral("##jurvanImageTag##");

} // namespace

QString PostedPictures::markedText(const QString &postedText)
{
    QString marked = postedText;
    return marked.replace(postedPictureLine(), contentPictureTag + QStringLiteral("\\1") + contentPictureTag);
}

QJsonArray PostedPictures::pictures(const QString &postedText)
{
    QJsonArray pictures;
    auto matches = postedPictureLine().globalMatch(postedText);
    while (matches.hasNext()) {
        const QString id = matches.next().captured(1);
        const QSize size = ImageService::sizeInId(id);
        pictures.append(QJsonObject{{QStringLiteral("imageId"), id},
                                    {QStringLiteral("width"), size.width()},
                                    {QStringLiteral("height"), size.height()}});
    }
    return pictures;
}

} // namespace sample
