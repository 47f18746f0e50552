#include "Platform/UI/Images/ImageCatalog.h"

#include "Platform/UI/Screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>

namespace pf {

namespace {

bool isSafeName(const QString &name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.contains(QLatin1Char('\\')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral("..")) && !parts.contains(QString());
}

} // namespace

ImageCatalog &ImageCatalog::shared()
{
    static ImageCatalog catalog;
    return catalog;
}

ImageCatalog::ImageCatalog() : m_screenScale(Screen::main().scale())
{
    if (QCoreApplication::instance())
        m_folders = {QCoreApplication::applicationDirPath() + QStringLiteral("/resources")};
}

void ImageCatalog::setSearchFolders(const QStringList &folders)
{
    QMutexLocker lock(&m_mutex);
    m_folders = folders;
    m_images.clear();
    m_readings.clear();
}

QStringList ImageCatalog::searchFolders() const
{
    QMutexLocker lock(&m_mutex);
    return m_folders;
}

void ImageCatalog::setScreenScale(qreal scale)
{
    QMutexLocker lock(&m_mutex);
    m_screenScale = scale;
    m_images.clear();
    m_readings.clear();
}

qreal ImageCatalog::screenScale() const
{
    QMutexLocker lock(&m_mutex);
    return m_screenScale;
}

Image ImageCatalog::named(const QString &name)
{
    std::shared_ptr<Reading> reading;
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_images.constFind(name);
        if (found != m_images.cend())
            return *found;
        reading = m_readings.value(name);
        if (!reading) {
            reading = std::make_shared<Reading>();
            m_readings.insert(name, reading);
        }
    }
    if (reading->claimed.exchange(true))
        return reading->image.get();
    return read(name, reading);
}

Image ImageCatalog::kept(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    return m_images.value(name);
}

void ImageCatalog::prefetch(const QString &name)
{
    auto reading = std::make_shared<Reading>();
    {
        QMutexLocker lock(&m_mutex);
        if (m_images.contains(name) || m_readings.contains(name))
            return;
        m_readings.insert(name, reading);
    }
    m_readers.start([this, name, reading] {
        if (!reading->claimed.exchange(true))
            read(name, reading);
    });
}

Image ImageCatalog::read(const QString &name, const std::shared_ptr<Reading> &reading)
{
    qreal scale = 1.0;
    const QString path = pathForName(name, &scale);
    const Image image = path.isEmpty() ? Image() : Image::fromFile(path, scale);
    {
        QMutexLocker lock(&m_mutex);
        // Folders or scale changed meanwhile: the reading is no longer this catalog's to keep.
        if (m_readings.value(name) == reading) {
            m_readings.remove(name);
            if (!image.isNull())
                m_images.insert(name, image);
        }
    }
    reading->done.set_value(image);
    return image;
}

QString ImageCatalog::pathForName(const QString &name, qreal *scale) const
{
    if (!isSafeName(name))
        return {};
    const QList<Candidate> candidates = candidatesFor(name);
    for (const QString &folder : searchFolders()) {
        for (const Candidate &candidate : candidates) {
            const QString path = folder + QLatin1Char('/') + candidate.fileName;
            if (QFileInfo(path).isFile()) {
                if (scale)
                    *scale = candidate.scale;
                return path;
            }
        }
    }
    return {};
}

QList<ImageCatalog::Candidate> ImageCatalog::candidatesFor(const QString &name) const
{
    static const QRegularExpression scaleSuffix(QStringLiteral("@([23])x$"));
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("png") : info.suffix();
    QString base = info.suffix().isEmpty() ? name : name.left(name.size() - suffix.size() - 1);

    const QRegularExpressionMatch explicitScale = scaleSuffix.match(base);
    if (explicitScale.hasMatch())
        return {{base + QLatin1Char('.') + suffix, explicitScale.captured(1).toDouble()}};

    QList<Candidate> candidates;
    if (screenScale() >= 2.0)
        candidates.append({base + QStringLiteral("@2x.") + suffix, 2.0});
    candidates.append({base + QLatin1Char('.') + suffix, 1.0});
    return candidates;
}

} // namespace pf
