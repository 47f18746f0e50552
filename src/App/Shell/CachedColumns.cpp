/*
 * Reads the archived column list and feeds it through the parser that also serves server columns.
 */
#include "App/Shell/CachedColumns.h"

#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"

#include <QJsonArray>

QJsonValue CachedColumns::read()
{
    const QVariant archived =
        FeedArchive::read(FeedArchive::path(JurvanArchiveFolders::AppItems, JurvanSDLibraryColumns::ColumnArchiveName));
    // Undefined keeps "no archive" apart from an archived list that is empty, which comes back as
    // an empty array.
    if (archived.typeId() != QMetaType::QVariantList)
        return QJsonValue(QJsonValue::Undefined);
    return QJsonArray::fromVariantList(archived.toList());
}

bool CachedColumns::load()
{
    return JurvanSDLibraryColumns::clipsWithColumnsData(read(), false).has_value();
}
