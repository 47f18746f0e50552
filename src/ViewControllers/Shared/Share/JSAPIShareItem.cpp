/*
 * Turns a positional list of script parameters into a sharable item, decoding each used value once
 * on the way in so the getters return plain text.
 */
#include "ViewControllers/Shared/Share/JSAPIShareItem.h"

#include "Core/API/Uploads/JurvanShareWebItemUploadTask.h"

#include <QUrl>

std::shared_ptr<JSAPIShareItem> JSAPIShareItem::fromParameters(const QStringList &parameters)
{
    // Extra parameters are ignored.
    if (parameters.size() < kParameterCount)
        return nullptr;
    auto item = std::make_shared<JSAPIShareItem>();
    item->m_type = stringOrNil(parameters.at(0));
    item->m_entityId = stringOrNil(parameters.at(1));
    item->m_text = stringOrNil(parameters.at(2));
    item->m_url = stringOrNil(parameters.at(4));
    item->m_image = stringOrNil(parameters.at(5));
    return item;
}

QString JSAPIShareItem::stringOrNil(const QString &text)
{
    // Checked before decoding, and only an exact match counts.
    if (text == QStringLiteral("(null)"))
        return QString();
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString JSAPIShareItem::sharableText() const
{
    // Both values go in with one arg() call, so a "%2" inside the text is not taken for a place
    // marker.
    return QStringLiteral("%1 %2").arg(m_text, m_url);
}

std::optional<QStringList> JSAPIShareItem::sharableImageIds() const
{
    if (m_image.isNull())
        return std::nullopt;
    return QStringList {m_image};
}

std::shared_ptr<JurvanShareUploadTask> JSAPIShareItem::shareUploadTask() const
{
    auto task = std::make_shared<JurvanShareWebItemUploadTask>();
    // A null or non-numeric type becomes 0.
    task->itemType = m_type.toInt();
    return task;
}
