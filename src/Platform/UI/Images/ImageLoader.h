#pragma once

#include "Platform/Foundation/Error.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/Images/ImageDiskCache.h"
#include "Platform/UI/Images/ImageLoadOperation.h"
#include "Platform/UI/Images/ImageMemoryCache.h"

#include <QFlags>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace pf {

class ImageDownload;

struct ImageLoadResult
{
    enum class Source { None, Memory, Disk, Network };

    Image image;
    Error error;
    Source source = Source::None;

    bool succeeded() const { return !image.isNull(); }
};

// Loads remote images asynchronously: from memory, else from the disk cache, else over HTTP.
// Downloads are stored on disk as they came; decoding happens on worker threads at the size the
// caller will show, and decoded images are kept in memory under the URL and that size. Loads of
// the same URL share one download. Completions run on the GUI thread, one event-loop turn after
// the call at the earliest, and never after their operation was cancelled. GUI thread only.
class ImageLoader : public QObject
{
    Q_OBJECT
public:
    enum class Option { RetryFailed = 0x1 };
    Q_DECLARE_FLAGS(Options, Option)

    using Completion = std::function<void(const ImageLoadResult &result)>;
    // Bytes received so far and expected in all (-1 when the server does not say); called only
    // while the image is downloaded.
    using Progress = std::function<void(qint64 received, qint64 expected)>;

    struct Settings
    {
        QString cacheFolder;
        qint64 memoryCostBytes = 64LL * 1024 * 1024;
        ImageDiskCache::Limits diskLimits;
        int timeoutMs = 15000;
        // A reply announced or growing past this is dropped (ImageDownload): no image is worth
        // more memory than this.
        qint64 maxDownloadBytes = 32LL * 1024 * 1024;
    };

    static inline const QString ErrorDomain = QStringLiteral("pf.ImageLoader");
    enum ErrorCode { InvalidUrl = 1, DownloadFailed = 2, UndecodableData = 3, PreviouslyFailed = 4 };

    explicit ImageLoader(Settings settings, QObject *parent = nullptr);
    ~ImageLoader() override;

    // The loader the application's views use: one caching in "ImageCache" under the app's
    // Caches folder, unless the application installs its own.
    static ImageLoader *shared();
    static void setShared(ImageLoader *loader);

    static QString cacheKey(const QUrl &url);

    // Without RetryFailed, a URL whose earlier load failed fails again at once.
    ImageLoadOperation load(const QUrl &url, const ImageDecoder::Target &target, Options options,
                            Completion completion, Progress progress = {});
    // Brings the image's bytes into the disk cache (downloading them unless they are there) and
    // decodes nothing: a later load at any size finds them, and what is in memory stays.
    void prefetch(const QUrl &url);
    // What a load would find in memory right now; a null image otherwise.
    Image cachedImage(const QUrl &url, const ImageDecoder::Target &target) const;
    // Hands a result the caller already has (a picture shown from memory) to a completion as a
    // load would: a turn later, never after a cancel.
    ImageLoadOperation answerLater(ImageLoadResult result, Completion completion);
    // The image the disk cache holds under a key, decoded at full size on the calling thread (a
    // worker's job for anything but small images); null when there is none.
    Image diskImage(const QString &key) const;
    // Keeps an image under a key of the caller's, in memory and (encoded as PNG, off the GUI
    // thread) on disk when asked.
    void storeImage(const Image &image, const QString &key, bool toDisk);
    void clearDisk(std::function<void()> done = {});
    void removeExpiredFromDisk(std::function<void()> done = {});

    ImageMemoryCache &memoryCache() { return m_memory; }
    const ImageDiskCache &diskCache() const { return *m_disk; }

private:
    struct Waiter
    {
        ImageDecoder::Target target;
        Completion completion;
        std::shared_ptr<ImageLoadOperation::State> state;
        Progress progress;
    };
    struct Fetch
    {
        QUrl url;
        QList<Waiter> waiters;
        QNetworkReply *reply = nullptr;
        bool prefetch = false; // fetched for the disk even with nobody waiting
    };
    struct Mailbox;

    void startFetch(const QString &key, const QUrl &url);
    void onDiskRead(const QString &key, const QByteArray &data);
    void startDownload(const QString &key, Fetch &fetch);
    void onDownloadProgress(const QString &key, qint64 received, qint64 expected);
    void onDownloadFinished(const QString &key, QNetworkReply *reply, ImageDownload *download);
    void onDownloadChecked(const QString &key, const QByteArray &data, bool decodable);
    void decodeForWaiters(const QString &key, const QByteArray &data, ImageLoadResult::Source source);
    void onDecoded(const QString &key, const QString &memoryKey, const QList<Waiter> &waiters, const Image &image,
                   ImageLoadResult::Source source);
    void failFetch(const QString &key, const Error &error);
    void removeWaiter(const QString &key, const ImageLoadOperation::State *state);
    void deliverLater(Waiter waiter, ImageLoadResult result);
    static void deliver(const Waiter &waiter, const ImageLoadResult &result);
    void runInBackground(std::function<void()> work, std::function<void()> done);
    static QString memoryKey(const QString &key, const ImageDecoder::Target &target);

    Settings m_settings;
    ImageMemoryCache m_memory;
    std::shared_ptr<const ImageDiskCache> m_disk;
    QNetworkAccessManager *m_network;
    QHash<QString, Fetch> m_fetches;
    QSet<QString> m_failedKeys;
    std::shared_ptr<Mailbox> m_mailbox;
};

} // namespace pf

Q_DECLARE_OPERATORS_FOR_FLAGS(pf::ImageLoader::Options)
