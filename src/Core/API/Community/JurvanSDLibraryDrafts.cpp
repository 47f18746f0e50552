#include "Core/API/Community/JurvanSDLibraryDrafts.h"

#include "Core/API/Archives/PendingArchiveWrites.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/Foundation/Digest.h"
#include "Platform/Foundation/KeyedArchiver.h"

#include <QBuffer>
#include <QDir>
#include <QVariantList>

namespace {

constexpr qreal draftImageWidth = 640;

QString readyDraftFolder()
{
    const QString folder = JurvanSDLibraryDrafts::draftFolder();
    QDir().mkpath(folder);
    return folder;
}

} // namespace

QString JurvanSDLibraryDrafts::draftFolder()
{
    return QDir(pf::AppFolders::documentsPath()).filePath(QStringLiteral("Draft"));
}

QString JurvanSDLibraryDrafts::draftListPath(const QString &name)
{
    const QString appId = WelmAppInfoManager::defaultManager().appId();
    const QString fileName = name + QLatin1Char('_') + (appId.isNull() ? QStringLiteral("(null)") : appId);
    return pf::CheckedFileName::pathIn(draftFolder(), fileName);
}

JurvanSDLibraryDrafts::DraftList JurvanSDLibraryDrafts::localDraftsWithName(const QString &name)
{
    const QString path = draftListPath(name);
    DraftList drafts;
    if (path.isNull())
        return drafts;
    for (const QVariant &element : PendingArchiveWrites::unarchive(path).toList()) {
        if (auto draft = std::dynamic_pointer_cast<JurvanDraft>(element.value<pf::CodingPtr>()))
            drafts.append(std::move(draft));
    }
    return drafts;
}

void JurvanSDLibraryDrafts::saveDrafts(const DraftList &drafts, const QString &name)
{
    const QString path = draftListPath(name);
    if (path.isNull())
        return;
    QVariantList list;
    for (const auto &draft : drafts)
        list.append(QVariant::fromValue(pf::CodingPtr(draft)));
    readyDraftFolder();
    PendingArchiveWrites::write(path, pf::KeyedArchiver::archivedData(QVariant(list)));
}

void JurvanSDLibraryDrafts::removeDrafts(const QString &name)
{
    const QString path = draftListPath(name);
    if (!path.isNull() && QDir(draftFolder()).exists())
        PendingArchiveWrites::remove(path);
}

QString JurvanSDLibraryDrafts::draftImageNameForKey(const QString &key)
{
    return pf::Digest::md5Hex(key);
}

QString JurvanSDLibraryDrafts::saveDraftImage(const QImage &image, const QUrl &assetURL)
{
    if (assetURL.isEmpty() || image.isNull())
        return {};
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!UtilHelper::fitImageToMaxWidth(draftImageWidth, image).save(&buffer, "JPEG", 100) || jpeg.isEmpty())
        return {};
    const QString name = draftImageNameForKey(assetURL.toString(QUrl::FullyEncoded));
    if (!pf::AtomicFile::write(QDir(readyDraftFolder()).filePath(name), jpeg))
        return {};
    return name;
}

QImage JurvanSDLibraryDrafts::draftImageWithLocalName(const QString &name)
{
    const QString path = pf::CheckedFileName::pathIn(draftFolder(), name);
    return path.isNull() ? QImage() : QImage(path);
}
