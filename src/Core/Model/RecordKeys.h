#pragma once

#include <QString>

// The keys under which several records read their server dictionaries and archive their fields.
// A record whose key is its own keeps it in its file.
namespace RecordKeys {
inline const QString address = QStringLiteral("address");
inline const QString avatar = QStringLiteral("avatar");
inline const QString clipId = QStringLiteral("clipId");
inline const QString comments = QStringLiteral("comments");
inline const QString createTime = QStringLiteral("createTime");
inline const QString desc = QStringLiteral("desc");
inline const QString id = QStringLiteral("id");
inline const QString image = QStringLiteral("image");
inline const QString images = QStringLiteral("images");
inline const QString imageId = QStringLiteral("imageId");
inline const QString itemId = QStringLiteral("itemId");
inline const QString lat = QStringLiteral("lat");
inline const QString lbs = QStringLiteral("lbs");
inline const QString lng = QStringLiteral("lng");
inline const QString memo = QStringLiteral("memo");
inline const QString name = QStringLiteral("name");
inline const QString phone = QStringLiteral("phone");
inline const QString pin = QStringLiteral("pin");
inline const QString productId = QStringLiteral("productId");
inline const QString status = QStringLiteral("status");
inline const QString tel = QStringLiteral("tel");
inline const QString time = QStringLiteral("time");
inline const QString times = QStringLiteral("times");
inline const QString title = QStringLiteral("title");
inline const QString type = QStringLiteral("type");
inline const QString url = QStringLiteral("url");
inline const QString user = QStringLiteral("user");
inline const QString userId = QStringLiteral("userId");
} // namespace RecordKeys
