#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/Config/AppStatusStorage.h"
#include "Core/Model/Support/DraftFolder.h"

#include <memory>

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

class JurvanDraft;

// The draft box on the device: named lists of drafts per application, and the pictures that
// draft images keep until they are uploaded, in the folder "Draft" of the Documents folder.
// List operations run on the GUI thread; list writes land off it, in call order, and a read
// right after a save sees the saved list. Picture operations may run on any thread.
class JurvanSDLibraryDrafts : public JurvanSDLibraryBase
{
public:
    using DraftList = QList<std::shared_ptr<JurvanDraft>>;

    static inline const QString AllDraftsName = AppStatusStorage::AllDraftsName;
    static inline const QString ArticleDraftsName = AppStatusStorage::ArticleDraftsName;
    static inline const QString PostDraftsName = AppStatusStorage::PostDraftsName;
    static inline const QString ConfirmDraftsName = AppStatusStorage::ConfirmDraftsName;
    static inline const QString ZonePostDraftsName = AppStatusStorage::ZonePostDraftsName;

    JurvanSDLibraryDrafts() = delete;

    static QString draftFolder() { return DraftFolder::path(); }
    // "<name>_<application id>" in the draft folder; nil when the id cannot name a file.
    static QString draftListPath(const QString &name);

    // Empty when the list was never saved or its file cannot be read.
    static DraftList localDraftsWithName(const QString &name);
    static void saveDrafts(const DraftList &drafts, const QString &name);
    static void removeDrafts(const QString &name);

    static DraftList localDrafts() { return localDraftsWithName(AllDraftsName); }
    static void saveDrafts(const DraftList &drafts) { saveDrafts(drafts, AllDraftsName); }
    static void removeDrafts() { removeDrafts(AllDraftsName); }
    static DraftList articleDrafts() { return localDraftsWithName(ArticleDraftsName); }
    static void saveArticleDrafts(const DraftList &drafts) { saveDrafts(drafts, ArticleDraftsName); }
    static void removeArticleDrafts() { removeDrafts(ArticleDraftsName); }
    static DraftList postDrafts() { return localDraftsWithName(PostDraftsName); }
    static void savePostDrafts(const DraftList &drafts) { saveDrafts(drafts, PostDraftsName); }
    static void removePostDrafts() { removeDrafts(PostDraftsName); }
    static DraftList confirmDrafts() { return localDraftsWithName(ConfirmDraftsName); }
    static void saveConfirmDrafts(const DraftList &drafts) { saveDrafts(drafts, ConfirmDraftsName); }
    static void removeConfirmDrafts() { removeDrafts(ConfirmDraftsName); }
    static DraftList zonePostDrafts() { return localDraftsWithName(ZonePostDraftsName); }
    static void saveZonePostDrafts(const DraftList &drafts) { saveDrafts(drafts, ZonePostDraftsName); }
    static void removeZonePostDrafts() { removeDrafts(ZonePostDraftsName); }

    // The pictures of draft images, kept by DraftFolder.
    static QString draftImageNameForKey(const QString &key) { return DraftFolder::imageNameForKey(key); }
    static QString saveDraftImage(const QImage &image, const QUrl &assetURL)
    {
        return DraftFolder::saveImage(image, assetURL);
    }
    static QImage draftImageWithLocalName(const QString &name) { return DraftFolder::imageWithLocalName(name); }
};
