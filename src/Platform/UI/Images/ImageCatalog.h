#pragma once

#include "Platform/UI/Images/Image.h"

#include <QHash>
#include <QMutex>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <future>
#include <memory>

namespace pf {

// Images of the application's resources by name. A name without a suffix means ".png"; on a
// screen of scale 2 the "@2x" file is preferred over the plain one. Folders are searched in order
// (a skin's folder goes before the resources), and every found image is kept for reuse.
class ImageCatalog
{
public:
    static ImageCatalog &shared();

    ImageCatalog();

    void setSearchFolders(const QStringList &folders);
    QStringList searchFolders() const;
    // Which files are preferred: the main screen's scale unless set.
    void setScreenScale(qreal scale);
    qreal screenScale() const;

    // A null image when no folder holds the name or the name tries to leave the folders.
    Image named(const QString &name);
    // The image by name if it has been read already, else a null image; never reads or waits.
    Image kept(const QString &name) const;
    // Starts reading a large image on a worker, for a screen that shows it a little later: `named`
    // then takes it from there, waiting only while the worker is reading it.
    void prefetch(const QString &name);
    // The file that `named` would read, and its scale; an empty path when there is none.
    QString pathForName(const QString &name, qreal *scale = nullptr) const;

private:
    struct Candidate
    {
        QString fileName;
        qreal scale;
    };
    // One read of a name, done by whoever claims it first (a worker or the caller of `named`).
    struct Reading
    {
        std::atomic_bool claimed = false;
        std::promise<Image> done;
        std::shared_future<Image> image = done.get_future().share();
    };
    QList<Candidate> candidatesFor(const QString &name) const;
    Image read(const QString &name, const std::shared_ptr<Reading> &reading);

    mutable QMutex m_mutex;
    QStringList m_folders;
    qreal m_screenScale;
    QHash<QString, Image> m_images;
    QHash<QString, std::shared_ptr<Reading>> m_readings;
    QThreadPool m_readers; // last: its end waits for the readings still under way
};

} // namespace pf
