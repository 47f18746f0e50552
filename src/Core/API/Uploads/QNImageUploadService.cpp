/*
 * Hands out an operation for each picture at once and starts it later, when a token is held and
 * the JPEG has been encoded. The usual path runs from uploadOriginImage() through whenTokenReady()
 * and sendWhenEncoded() to uploadRequest(); the overloads for draft images and id blocks only
 * adapt their arguments. The token, its store and its expiry are shared state, and uploads that
 * come during a fetch queue in m_tokenWaiters. Callbacks that may outlive the service hold a weak
 * pointer to m_alive and test it before touching a member.
 */
#include "Core/API/Uploads/QNImageUploadService.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Uploads/JurvanSDLibraryImageUpload.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Screen.h"

#include <QBuffer>

#include <cmath>
#include <limits>

namespace {

// A token is given up five minutes before the store would refuse it.
constexpr qint64 expirySafetyMargin = 300;
// What the store answers a token it does not know or no longer takes.
constexpr int refusedTokenStatus = 401;

// Runs on a background thread, so it uses nothing of the service but a constant: 0.85 times 100
// gives the quality of 85 that QImage::save() takes. A null image yields empty bytes.
QByteArray jpegData(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", static_cast<int>(QNImageUploadService::JpegQuality * 100));
    return data;
}

// The pixels of one side: points times the screen's scale, cut toward zero to 32 bits.
qint32 pixelLength(qreal points, qreal screenScale)
{
    // A side of 33.3 points at scale 2 makes 66.6 and is cut to 66.
    const double pixels = std::trunc(points * screenScale);
    // Converting NaN, an infinity or a number too large for qint32 would be undefined behaviour,
    // so such a side counts as 0.
    if (!std::isfinite(pixels) || std::abs(pixels) > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(pixels);
}

} // namespace

QNImageUploadService::QNImageUploadService(const QUrl &uploadURL) : WelmHTTPRequestOperationManager(uploadURL)
{
    setDefaultHeader(QStringLiteral("Accept"), QStringLiteral("application/json"));
    setDefaultHeader(QStringLiteral("Accept-Encoding"), QStringLiteral("gzip, deflate"));
}

QNImageUploadService::~QNImageUploadService()
{
    // Uploads still waiting for a token end as cancelled rather than never.
    m_alive.reset();
    // With m_alive already reset, a completion set off by cancel() finds its weak pointer empty
    // and leaves the dying service alone.
    if (m_tokenRequest)
        m_tokenRequest->cancel();
    // The waiters test m_alive before the flag they are given, so the false passed here does not
    // turn into the missing token error.
    for (const TokenWaiter &waiter : std::exchange(m_tokenWaiters, {}))
        waiter(false);
}

QNImageUploadService &QNImageUploadService::defaultService()
{
    // Never destroyed: uploads may still be ending while the process exits.
    static QNImageUploadService *const shared = [] {
        // The empty URL has no effect on baseURL(), which builds the address from the host table
        // once the flag below is set.
        auto *service = new QNImageUploadService(QUrl());
        service->m_followsHostTable = true;
        return service;
    }();
    return *shared;
}

// Worked out afresh on each call, which is how hasValidToken() and whenTokenReady() notice that
// the host table has changed.
QUrl QNImageUploadService::baseURL() const
{
    if (!m_followsHostTable)
        return WelmHTTPRequestOperationManager::baseURL();
    return QUrl(QStringLiteral("http://%1/").arg(WelmAppHostInfo::info().qnImageUploadHost()));
}

pf::Error QNImageUploadService::noTokenError()
{
    return pf::Error(ErrorDomain, NoTokenErrorCode);
}

bool QNImageUploadService::hasValidToken() const
{
    // A token is good only at the store it was fetched for: the host table may name another now.
    return !m_token.isEmpty() && pf::Clock::now() <= m_timeExpired && m_tokenStore == baseURL();
}

void QNImageUploadService::prepareToken()
{
    whenTokenReady({});
}

void QNImageUploadService::prepareTokenFromNewHost()
{
    // A request still on its way went to the host just left, which may never answer: whoever
    // waits for it waits for one to the new host instead.
    if (const OperationPtr stale = std::exchange(m_tokenRequest, {}))
        stale->cancel();
    whenTokenReady({});
}

// Runs the waiter before returning if a valid token is held; otherwise queues it and sees to it
// that a request for the current store is on its way. An empty waiter only sets off the fetch.
void QNImageUploadService::whenTokenReady(TokenWaiter waiter)
{
    if (hasValidToken()) {
        if (waiter)
            waiter(true);
        return;
    }
    if (waiter)
        m_tokenWaiters.append(std::move(waiter));
    // Of three uploads begun before the first answer, the first starts the request and the other
    // two return here, already queued.
    if (m_tokenRequest && m_tokenRequestStore == baseURL())
        return;
    // A request on its way for another store (the host table changed since) would bring a token
    // that this store refuses, or never come back: whoever waits, waits for this store's instead.
    if (const OperationPtr stale = std::exchange(m_tokenRequest, {}))
        stale->cancel();
    // Noted when the request leaves, because storeToken() ties the token to this store even if the
    // host table changes before the answer comes.
    m_tokenRequestStore = baseURL();
    const std::weak_ptr<bool> alive = m_alive;
    m_tokenRequest = JurvanSDLibraryImageUpload::qiniuImageUploadTokenOperation(
        [this, alive](const OperationPtr &operation, const QJsonValue &reply) {
            // The weak pointer must be tested first, as m_tokenRequest is a member. A request that
            // has been replaced no longer equals it, so its late answer or its cancellation cannot
            // end the waiters of the new one.
            if (alive.lock() && operation == m_tokenRequest)
                tokenRequestEnded(reply, true);
        },
        [this, alive](const OperationPtr &operation, const pf::Error &) {
            if (alive.lock() && operation == m_tokenRequest)
                tokenRequestEnded(QJsonValue(), false);
        });
    // Started only after m_tokenRequest is set: the callbacks compare against it and would ignore
    // an answer that came earlier.
    m_tokenRequest->start();
}

void QNImageUploadService::tokenRequestEnded(const QJsonValue &reply, bool succeeded)
{
    // The request is cleared and the waiters are taken out before any of them runs, so a waiter
    // that asks for a token again can queue and start a new request without changing the list
    // being walked.
    m_tokenRequest.reset();
    const bool tokenReady = succeeded && storeToken(reply);
    const QList<TokenWaiter> waiters = std::exchange(m_tokenWaiters, {});
    for (const TokenWaiter &waiter : waiters)
        waiter(tokenReady);
}

bool QNImageUploadService::storeToken(const QJsonValue &reply)
{
    const auto fields = JurvanAPIUtil::dictionaryOrNilOfData(reply);
    const QString token = fields ? JurvanAPIUtil::stringOrNilOfData(fields->value(QStringLiteral("token"))) : QString();
    // A reply without a token leaves nothing to upload with; the previous token stays.
    if (token.isEmpty())
        return false;
    const std::optional<double> expireSeconds =
        JurvanAPIUtil::numberOrNilOfData(fields->value(QStringLiteral("expireSeconds")));
    // A negative or absurd lifetime would keep a dead token forever; it counts as none.
    const qint64 seconds = expireSeconds && *expireSeconds > 0 && *expireSeconds < std::numeric_limits<qint32>::max()
                               ? static_cast<qint64>(*expireSeconds)
                               : 0;
    m_token = token;
    m_tokenStore = m_tokenRequestStore;
    m_targetName = JurvanAPIUtil::stringOrNilOfData(fields->value(QStringLiteral("targetName")));
    // A lifetime of 3600 seconds is kept for 3300. One of 300 or less leaves no room for the
    // margin and is used in full, and one counted as 0 ends on arrival, though the waiters already
    // queued still send with the token.
    m_timeExpired = pf::Clock::now().addSecs(seconds > expirySafetyMargin ? seconds - expirySafetyMargin : seconds);
    return true;
}

// The size follows the main screen rather than the file: 600 by 400 pixels at a device pixel ratio
// of 2 are 300 by 200 points, which a screen of scale 3 turns into 900 by 600. With the target
// name "abc" and index 0 the id is "abc.900.600.0.0".
QString QNImageUploadService::imageIdForImage(const QImage &image)
{
    const QSizeF points = QSizeF(image.size()) / image.devicePixelRatio();
    const qreal screenScale = pf::Screen::main().scale();
    const QString name = m_targetName.isNull() ? QStringLiteral("(null)") : m_targetName;
    return QStringLiteral("%1.%2.%3.0.%4")
        .arg(name)
        .arg(pixelLength(points.width(), screenScale))
        .arg(pixelLength(points.height(), screenScale))
        .arg(m_index++);
}

QImage QNImageUploadService::pictureOfDraftImage(const JurvanDraftImage &image)
{
    return image.image().isNull() ? image.showImage() : image.image();
}

// The caller needs its operation before the token and the JPEG exist, so it is made around a
// request that holds only the URL; startWithRequest() brings the real one later.
QNImageUploadService::OperationPtr QNImageUploadService::pendingUpload(SuccessBlock success, FailureBlock failure)
{
    WelmURLRequest placeholder;
    placeholder.request.setUrl(baseURL());
    return HTTPRequestOperationWithRequest(placeholder, std::move(success), forgettingRefusedToken(std::move(failure)));
}

QNImageUploadService::FailureBlock QNImageUploadService::forgettingRefusedToken(FailureBlock failure)
{
    // Kept, a token the store refuses would fail every upload until it expired; dropped, the next
    // upload fetches a new one.
    const std::weak_ptr<bool> alive = m_alive;
    return [this, alive, failure = std::move(failure)](const OperationPtr &operation, const pf::Error &error) {
        // The token is dropped before the caller's block runs, so a retry made inside that block
        // already fetches a new one.
        if (alive.lock() && operation->statusCode() == refusedTokenStatus)
            m_token.clear();
        if (failure)
            failure(operation, error);
    };
}

// A null pointer becomes a null picture, which uploadOriginImage() answers with a failed
// operation.
QNImageUploadService::OperationPtr QNImageUploadService::uploadImage(const std::shared_ptr<JurvanDraftImage> &image,
                                                                     SuccessBlock success, FailureBlock failure)
{
    return uploadOriginImage(image ? pictureOfDraftImage(*image) : QImage(), std::move(success), std::move(failure));
}

QNImageUploadService::OperationPtr QNImageUploadService::uploadOriginImage(const QImage &image, SuccessBlock success,
                                                                           FailureBlock failure)
{
    const OperationPtr operation = pendingUpload(std::move(success), std::move(failure));
    if (image.isNull()) {
        operation->failBeforeStart(noTokenError());
        return operation;
    }
    const std::weak_ptr<bool> alive = m_alive;
    // Runs within this call if a token is held, else when the token request ends. The operation
    // may have finished in between, by being cancelled for instance; then no index is used up and
    // nothing is encoded.
    whenTokenReady([this, alive, operation, image](bool tokenReady) {
        if (!alive.lock())
            operation->failBeforeStart(WelmURLError::cancelled(operation->url()));
        else if (!tokenReady)
            operation->failBeforeStart(noTokenError());
        else if (!operation->isFinished())
            sendWhenEncoded(operation, image, imageIdForImage(image));
    });
    return operation;
}

void QNImageUploadService::sendWhenEncoded(const OperationPtr &operation, const QImage &image,
                                           const QString &imageId)
{
    const std::weak_ptr<bool> alive = m_alive;
    // The token is copied as the encoding begins, so this upload keeps it even if m_token is
    // cleared or replaced meanwhile. The completion checks the service itself, so that the
    // operation is ended as cancelled when the service has gone.
    pf::BackgroundQueue::run([image] { return jpegData(image); }, pf::ContextGuard(),
                             [this, alive, operation, imageId, token = m_token](const QByteArray &jpeg) {
                                 if (alive.lock())
                                     operation->startWithRequest(uploadRequest(imageId, token, jpeg));
                                 else
                                     operation->failBeforeStart(WelmURLError::cancelled(operation->url()));
                             });
}

// Bypasses whenTokenReady(): whatever m_token holds is sent as it stands, so the caller has to
// make sure of a valid token first. The same goes for realUploadOriginImage().
QNImageUploadService::OperationPtr QNImageUploadService::realUploadImage(const std::shared_ptr<JurvanDraftImage> &image,
                                                                         SuccessBlock success, FailureBlock failure)
{
    const QImage picture = image ? pictureOfDraftImage(*image) : QImage();
    return realUploadOriginImage(picture, imageIdForImage(picture), std::move(success), std::move(failure));
}

QNImageUploadService::OperationPtr QNImageUploadService::realUploadOriginImage(const QImage &image,
                                                                               const QString &imageId,
                                                                               SuccessBlock success,
                                                                               FailureBlock failure)
{
    const OperationPtr operation = pendingUpload(std::move(success), std::move(failure));
    sendWhenEncoded(operation, image, imageId);
    return operation;
}

WelmURLRequest QNImageUploadService::uploadRequest(const QString &imageId, const QString &token,
                                                   const QByteArray &jpeg) const
{
    // The block refers to the JPEG by reference and so relies on being run before this function
    // returns.
    return requestSerializer().multipartFormRequest(
        baseURL(), {{QStringLiteral("key"), imageId}, {QStringLiteral("token"), token}},
        [&jpeg](WelmMultipartFormData &formData) {
            formData.appendPartWithFileData(jpeg, QStringLiteral("file"), QStringLiteral("fileName"),
                                            QStringLiteral("img/jpg"));
        });
}

std::pair<QNImageUploadService::SuccessBlock, QNImageUploadService::FailureBlock>
QNImageUploadService::imageIdBlocks(ImageIdBlock completion)
{
    // Without a completion both blocks stay empty; forgettingRefusedToken() still wraps the
    // failure block and skips the call to it.
    if (!completion)
        return {};
    // Both blocks need the same completion, and only one of them could take it by move, so they
    // share it.
    auto shared = std::make_shared<ImageIdBlock>(std::move(completion));
    // A reply without a "key" still ends here, with a null id and no error, so the completion has
    // to look at the id as well as the error.
    SuccessBlock success = [shared](const OperationPtr &operation, const QJsonValue &reply) {
        const auto fields = JurvanAPIUtil::dictionaryOrNilOfData(reply);
        (*shared)(operation, fields ? JurvanAPIUtil::stringOrNilOfData(fields->value(QStringLiteral("key"))) : QString(),
                  std::nullopt);
    };
    FailureBlock failure = [shared](const OperationPtr &operation, const pf::Error &error) {
        (*shared)(operation, QString(), error);
    };
    return {std::move(success), std::move(failure)};
}

QNImageUploadService::OperationPtr QNImageUploadService::uploadImage(const std::shared_ptr<JurvanDraftImage> &image,
                                                                     ImageIdBlock completion)
{
    auto [success, failure] = imageIdBlocks(std::move(completion));
    return uploadImage(image, std::move(success), std::move(failure));
}

QNImageUploadService::OperationPtr QNImageUploadService::uploadOriginImage(const QImage &image,
                                                                           ImageIdBlock completion)
{
    auto [success, failure] = imageIdBlocks(std::move(completion));
    return uploadOriginImage(image, std::move(success), std::move(failure));
}
