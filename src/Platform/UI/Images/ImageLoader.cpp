/*
 * Takes a request through memory, disk and network, with file work and decoding on pool workers
 * and the bookkeeping on the GUI thread. load() answers from memory or from the failed keys, or
 * else adds a waiter to the key's entry in m_fetches; the first waiter starts a disk read, and
 * onDiskRead() goes on to decode or download. Downloaded bytes are checked and stored by a worker,
 * then decoded once per distinct size. Workers never touch the maps: they fill shared buffers and
 * return through the mailbox. Steps that resume a fetch look its key up again, since a cancel may
 * have removed it.
 */
#include "Platform/UI/Images/ImageLoader.h"

#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/HandedTask.h"
#include "Platform/UI/Images/ImageDownload.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThreadPool>

#include <cmath>
#include <mutex>

namespace pf {

// Workers hand results back through this: once the loader is gone, nothing is posted to it. A
// standard mutex, not Qt's, so that a thread sanitizer sees the loader's going.
struct ImageLoader::Mailbox
{
    std::mutex mutex;
    ImageLoader *loader = nullptr;

    // The lock spans the test and the posting, so the destructor cannot clear the pointer between
    // them. A task already queued is dropped by Qt when the loader is destroyed.
    void post(std::function<void()> task)
    {
        const std::lock_guard lock(mutex);
        if (loader)
            QMetaObject::invokeMethod(loader, HandedTask(std::move(task)), Qt::QueuedConnection);
    }
};

namespace {

// Turns null when the loader is destroyed, and shared() then makes a new one.
QPointer<ImageLoader> sharedLoader;

// A key's number: whole sizes (most are) as integers, which Qt writes far faster than doubles.
QString keyNumber(qreal value)
{
    // Negated so that NaN takes this branch too: converting NaN, or a value past qint64's range,
    // to an integer is undefined.
    if (!(std::abs(value) < 1e15))
        return QString::number(value);
    // 100.0 survives the round trip and gives "100"; 33.5 becomes 33, differs, and is written as a
    // double.
    const qint64 whole = qint64(value);
    return qreal(whole) == value ? QString::number(whole) : QString::number(value);
}

Error loaderError(int code, const QString &description, const QString &reason = {})
{
    return Error::withDescription(ImageLoader::ErrorDomain, code, description, reason);
}

bool isFetchable(const QUrl &url)
{
    const QString scheme = url.scheme();
    // QUrl keeps schemes in lower case, so an exact comparison is enough.
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

// m_settings is declared ahead of the members built from it, so it is filled by the time they read
// it.
ImageLoader::ImageLoader(Settings settings, QObject *parent)
    : QObject(parent),
      m_settings(std::move(settings)),
      m_memory(m_settings.memoryCostBytes),
      m_disk(std::make_shared<ImageDiskCache>(m_settings.cacheFolder, m_settings.diskLimits)),
      m_network(new QNetworkAccessManager(this)),
      m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->loader = this;
}

ImageLoader::~ImageLoader()
{
    // Waits for a worker that is posting right now; one that ends later finds null and drops its
    // result.
    const std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->loader = nullptr;
}

ImageLoader *ImageLoader::shared()
{
    if (!sharedLoader) {
        Settings settings;
        settings.cacheFolder = AppFolders::cachesPath() + QStringLiteral("/ImageCache");
        sharedLoader = new ImageLoader(settings, QCoreApplication::instance());
    }
    return sharedLoader;
}

// Takes no ownership and leaves the previous loader alive. After a null, the next shared() builds
// the default one.
void ImageLoader::setShared(ImageLoader *loader)
{
    sharedLoader = loader;
}

QString ImageLoader::cacheKey(const QUrl &url)
{
    // Writing a URL out is the costly part of finding a refilled row's picture, and a list shows
    // the same few addresses again and again.
    constexpr qsizetype kKept = 512;
    // One table per thread, so no lock is needed.
    thread_local QHash<QUrl, QString> written;
    if (const auto found = written.constFind(url); found != written.cend())
        return *found;
    if (written.size() >= kKept)
        written.clear();
    return *written.insert(url, url.toString(QUrl::FullyEncoded));
}

// A 100 by 80 target at scale 2 with fit gives "key|100x80@2fit". A target with neither width nor
// height gives the bare key, the one storeImage() files its images under.
QString ImageLoader::memoryKey(const QString &key, const ImageDecoder::Target &target)
{
    const QSizeF size = target.displaySize;
    if (size.width() <= 0 && size.height() <= 0)
        return key;
    // Asked for each row a list shows: one concatenation, where each arg() would copy the text again.
    return key + u'|' + keyNumber(size.width()) + u'x' + keyNumber(size.height()) + u'@'
        + keyNumber(target.screenScale) + (target.fit ? QStringLiteral("fit") : QString());
}

ImageLoadOperation ImageLoader::load(const QUrl &url, const ImageDecoder::Target &target, Options options,
                                     Completion completion, Progress progress)
{
    auto state = std::make_shared<ImageLoadOperation::State>();
    Waiter waiter{target, std::move(completion), state, std::move(progress)};
    const QString key = cacheKey(url);
    if (!isFetchable(url)) {
        deliverLater(std::move(waiter), {{}, loaderError(InvalidUrl, QStringLiteral("无效的图片地址")), {}});
        return ImageLoadOperation(state);
    }
    const Image cached = m_memory.image(memoryKey(key, target));
    if (!cached.isNull()) {
        deliverLater(std::move(waiter), {cached, {}, ImageLoadResult::Source::Memory});
        return ImageLoadOperation(state);
    }
    // Tested after memory, so an image stored since the failure is still handed out.
    if (m_failedKeys.contains(key) && !options.testFlag(Option::RetryFailed)) {
        deliverLater(std::move(waiter), {{}, loaderError(PreviouslyFailed, QStringLiteral("图片先前载入失败")), {}});
        return ImageLoadOperation(state);
    }
    // The callback lives inside the state, so a shared pointer here would form a cycle and leak
    // it. The raw one only identifies the waiter.
    state->onCancel = [self = QPointer<ImageLoader>(this), key, raw = state.get()] {
        if (self)
            self->removeWaiter(key, raw);
    };
    // Asked before operator[] creates the entry; afterwards the key would be found each time and
    // no fetch would start.
    const bool started = m_fetches.contains(key);
    m_fetches[key].waiters.append(std::move(waiter));
    if (!started)
        startFetch(key, url);
    return ImageLoadOperation(state);
}

// The state gets no onCancel: a cancel just marks it, and deliver() then skips the completion.
ImageLoadOperation ImageLoader::answerLater(ImageLoadResult result, Completion completion)
{
    auto state = std::make_shared<ImageLoadOperation::State>();
    deliverLater({{}, std::move(completion), state, {}}, std::move(result));
    return ImageLoadOperation(state);
}

void ImageLoader::prefetch(const QUrl &url)
{
    const QString key = cacheKey(url);
    if (!isFetchable(url) || m_fetches.contains(key))
        return;
    // The flag lets the fetch go on with no waiters, in onDiskRead() as in removeWaiter(). The
    // failed keys are not consulted, so a prefetch tries a failed address again.
    m_fetches[key].prefetch = true;
    startFetch(key, url);
}

Image ImageLoader::cachedImage(const QUrl &url, const ImageDecoder::Target &target) const
{
    return m_memory.image(memoryKey(cacheKey(url), target));
}

Image ImageLoader::diskImage(const QString &key) const
{
    const QByteArray data = m_disk->data(key);
    return data.isEmpty() ? Image() : ImageDecoder::decode(data, {});
}

void ImageLoader::storeImage(const Image &image, const QString &key, bool toDisk)
{
    if (image.isNull() || key.isEmpty())
        return;
    m_memory.insert(key, image);
    if (!toDisk)
        return;
    // The bitmap is taken on the calling thread; encoding and writing are the worker's. Sharing
    // ownership of the disk cache lets the job finish even after the loader is gone.
    runInBackground(
        [disk = m_disk, key, bitmap = image.uprightBitmap()] {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (bitmap.save(&buffer, "PNG"))
                disk->store(key, png);
        },
        {});
}

// Images in memory and the record of failed keys stay as they are.
void ImageLoader::clearDisk(std::function<void()> done)
{
    runInBackground([disk = m_disk] { disk->removeAll(); }, std::move(done));
}

void ImageLoader::removeExpiredFromDisk(std::function<void()> done)
{
    runInBackground([disk = m_disk] { disk->removeExpired(); }, std::move(done));
}

void ImageLoader::startFetch(const QString &key, const QUrl &url)
{
    m_fetches[key].url = url;
    // Shared by both steps without a lock: the worker is done writing before it posts the step
    // that reads.
    auto data = std::make_shared<QByteArray>();
    runInBackground(
        [disk = m_disk, key, data] {
            *data = disk->data(key);
            // A damaged file is dropped so that the image is fetched afresh.
            if (!data->isEmpty() && !ImageDecoder::canDecode(*data)) {
                disk->remove(key);
                data->clear();
            }
        },
        [this, key, data] { onDiskRead(key, *data); });
}

void ImageLoader::onDiskRead(const QString &key, const QByteArray &data)
{
    const auto fetch = m_fetches.find(key);
    if (fetch == m_fetches.end())
        return;
    // With no waiters left, only a prefetch that found nothing on disk goes on; bytes already
    // there are all it wanted.
    if (fetch->waiters.isEmpty() && (!data.isEmpty() || !fetch->prefetch)) {
        m_fetches.erase(fetch);
        return;
    }
    if (!data.isEmpty())
        decodeForWaiters(key, data, ImageLoadResult::Source::Disk);
    else
        startDownload(key, *fetch);
}

// The fetch is a reference into m_fetches, valid only while no entry is added or removed.
void ImageLoader::startDownload(const QString &key, Fetch &fetch)
{
    QNetworkRequest request(fetch.url);
    request.setTransferTimeout(m_settings.timeoutMs);
    request.setRawHeader("Accept", "image/*");
    fetch.reply = m_network->get(request);
    QNetworkReply *reply = fetch.reply;
    // A child of the reply, so the pointer captured below lives as long as the signals that use
    // it.
    auto *download = new ImageDownload(reply, m_settings.maxDownloadBytes);
    connect(reply, &QNetworkReply::finished, this, [this, key, reply, download] { onDownloadFinished(key, reply, download); });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, key, download](qint64 received, qint64 total) {
        if (!download->isTooLarge())
            onDownloadProgress(key, received, total);
    });
}

void ImageLoader::onDownloadProgress(const QString &key, qint64 received, qint64 expected)
{
    const auto fetch = m_fetches.constFind(key);
    if (fetch == m_fetches.cend())
        return;
    // A copy: a progress block may cancel its own load, which changes the list.
    const QList<Waiter> waiters = fetch->waiters;
    for (const Waiter &waiter : waiters) {
        // An earlier callback in this loop may have cancelled a later waiter, which the copied
        // list still holds.
        if (waiter.progress && !waiter.state->cancelled)
            waiter.progress(received, expected);
    }
}

void ImageLoader::onDownloadFinished(const QString &key, QNetworkReply *reply, ImageDownload *download)
{
    // The reply is still emitting its signal, so it must not be deleted on the spot.
    reply->deleteLater();
    const auto fetch = m_fetches.find(key);
    // A cancelled download arrives here with its fetch erased, perhaps with a newer fetch under
    // the same key. Neither may be marked as failed.
    if (fetch == m_fetches.end() || fetch->reply != reply)
        return;
    // From here removeWaiter() finds no reply to abort and leaves the fetch in place, so the check
    // and the store run even if everyone cancels.
    fetch->reply = nullptr;
    // Taken before isTooLarge() is asked, because this last drain can itself pass the cap.
    auto data = std::make_shared<QByteArray>(download->takeBody());
    const bool tooLarge = download->isTooLarge();
    if (reply->error() != QNetworkReply::NoError || tooLarge) {
        // Network errors count as failures too. The mark stays until a later download of the key,
        // by RetryFailed or prefetch, proves decodable.
        m_failedKeys.insert(key);
        // Qt's words are English: they go to the reason, out of the text shown.
        failFetch(key, tooLarge ? loaderError(DownloadFailed, QStringLiteral("图片数据过大"))
                                : loaderError(DownloadFailed, QStringLiteral("图片下载失败"), reply->errorString()));
        return;
    }
    auto decodable = std::make_shared<bool>(false);
    runInBackground(
        [disk = m_disk, key, data, decodable] {
            *decodable = ImageDecoder::canDecode(*data);
            if (*decodable)
                disk->store(key, *data);
        },
        [this, key, data, decodable] { onDownloadChecked(key, *data, *decodable); });
}

void ImageLoader::onDownloadChecked(const QString &key, const QByteArray &data, bool decodable)
{
    if (!decodable) {
        m_failedKeys.insert(key);
        failFetch(key, loaderError(UndecodableData, QStringLiteral("下载的数据不是图片")));
        return;
    }
    m_failedKeys.remove(key);
    // With no waiters, as after a plain prefetch, this just removes the fetch: no group forms and
    // nothing is decoded.
    if (m_fetches.contains(key))
        decodeForWaiters(key, data, ImageLoadResult::Source::Network);
}

void ImageLoader::decodeForWaiters(const QString &key, const QByteArray &data, ImageLoadResult::Source source)
{
    // The fetch ends here: later loads of the key start afresh and find the disk copy.
    const QList<Waiter> waiters = m_fetches.take(key).waiters;
    // Two waiters for 100x100@2 and one for 40x40@2 make two groups, so two decodes; the first
    // waiter's target stands for its group.
    QHash<QString, QList<Waiter>> bySize;
    for (const Waiter &waiter : waiters)
        bySize[memoryKey(key, waiter.target)].append(waiter);
    for (auto group = bySize.cbegin(); group != bySize.cend(); ++group) {
        auto image = std::make_shared<Image>();
        const ImageDecoder::Target target = group->first().target;
        runInBackground([data, target, image] { *image = ImageDecoder::decode(data, target); },
                        [this, key, memoryKey = group.key(), sameSize = group.value(), image, source] {
                            onDecoded(key, memoryKey, sameSize, *image, source);
                        });
    }
}

void ImageLoader::onDecoded(const QString &key, const QString &memoryKey, const QList<Waiter> &waiters,
                            const Image &image, ImageLoadResult::Source source)
{
    ImageLoadResult result;
    if (image.isNull()) {
        // The mark is on the URL's key, not on the size, so loads at other sizes are refused as
        // well unless memory holds them.
        m_failedKeys.insert(key);
        result.error = loaderError(UndecodableData, QStringLiteral("图片数据无法解码"));
    } else {
        // Kept even if the waiters have all cancelled meanwhile; the next load at this size finds
        // it.
        m_memory.insert(memoryKey, image);
        result = {image, {}, source};
    }
    for (const Waiter &waiter : waiters)
        deliver(waiter, result);
}

void ImageLoader::failFetch(const QString &key, const Error &error)
{
    // take() removes the fetch before any completion runs, so one that loads the URL again starts
    // a new fetch instead of joining this dead one.
    for (const Waiter &waiter : m_fetches.take(key).waiters)
        deliver(waiter, {{}, error, {}});
}

void ImageLoader::removeWaiter(const QString &key, const ImageLoadOperation::State *state)
{
    const auto fetch = m_fetches.find(key);
    if (fetch == m_fetches.end())
        return;
    fetch->waiters.removeIf([state](const Waiter &waiter) { return waiter.state.get() == state; });
    if (!fetch->waiters.isEmpty() || !fetch->reply || fetch->prefetch)
        return;
    // Nobody waits any more: stop the download. A disk read still running ends on its own.
    QNetworkReply *reply = fetch->reply;
    // Erased before abort(), which reports finished at once: onDownloadFinished() would otherwise
    // find the fetch and record the cancel as a failure.
    m_fetches.erase(fetch);
    reply->abort();
}

// Queued on the loader itself, so the result is dropped if the loader is destroyed first.
void ImageLoader::deliverLater(Waiter waiter, ImageLoadResult result)
{
    QMetaObject::invokeMethod(
        this, [waiter = std::move(waiter), result = std::move(result)] { deliver(waiter, result); },
        Qt::QueuedConnection);
}

void ImageLoader::deliver(const Waiter &waiter, const ImageLoadResult &result)
{
    if (waiter.state->cancelled)
        return;
    // Set before the completion runs, so that a cancel from inside it does nothing.
    waiter.state->finished = true;
    waiter.state->onCancel = nullptr;
    if (waiter.completion)
        waiter.completion(result);
}

// Runs work on a pool thread, then done on the loader's thread. The job holds the mailbox instead
// of the loader, which may be gone by then; work must likewise own or share whatever it uses.
void ImageLoader::runInBackground(std::function<void()> work, std::function<void()> done)
{
    QThreadPool::globalInstance()->start(new PoolTask([work = std::move(work), done = std::move(done), mailbox = m_mailbox] {
        work();
        if (done)
            mailbox->post(done);
    }));
}

} // namespace pf
