#pragma once

#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class JurvanDraftImage;

// Sends pictures to the cloud store: an upload token from the platform's server (shared by all
// uploads to that store until it expires or the store refuses it), an image id
// "<target name>.<width>.<height>.0.<index>" per picture, and a multipart POST of the JPEG
// straight to the store's upload host. Several uploads travel at once. Nothing waits: an upload
// that needs a token waits for the one token request in flight, and its picture is encoded off
// the GUI thread. Called on the main thread.
class QNImageUploadService : public WelmHTTPRequestOperationManager
{
public:
    using ImageIdBlock = std::function<void(const OperationPtr &operation, const QString &imageId,
                                            const std::optional<pf::Error> &error)>;

    static inline const QString ErrorDomain = QStringLiteral("QNImageUploadServiceErrorDomain");
    static constexpr int NoTokenErrorCode = -1;
    static constexpr double JpegQuality = 0.85;

    explicit QNImageUploadService(const QUrl &uploadURL);
    ~QNImageUploadService() override;

    // The shared service. It sends to the host table's upload host as it stands at each upload
    // (the store's fixed host unless the table names another, as a local server does).
    static QNImageUploadService &defaultService();

    QUrl baseURL() const override;

    // Fetches a token now unless a valid one is held or one is on its way.
    void prepareToken();
    // The same after the API host moved: a token request still on its way is replaced by one
    // through the new host.
    void prepareTokenFromNewHost();
    bool hasValidToken() const;
    QString token() const { return m_token; }
    QString targetName() const { return m_targetName; }
    QDateTime timeExpired() const { return m_timeExpired; }

    // A new id for the picture; each call takes the next index. The id carries the picture's
    // size in pixels of the main screen, at its scale when the id is made.
    QString imageIdForImage(const QImage &image);

    // The operation always comes back; without a token (or without a picture) it ends with the
    // -1 error of ErrorDomain and nothing is sent. The blocks run on the main queue.
    OperationPtr uploadImage(const std::shared_ptr<JurvanDraftImage> &image, SuccessBlock success,
                             FailureBlock failure);
    OperationPtr uploadOriginImage(const QImage &image, SuccessBlock success, FailureBlock failure);
    // The same, handing over the stored image id (the reply's "key"; nil for a reply without one).
    OperationPtr uploadImage(const std::shared_ptr<JurvanDraftImage> &image, ImageIdBlock completion);
    OperationPtr uploadOriginImage(const QImage &image, ImageIdBlock completion);
    // Send the picture under a new id, or the given one, with the current token.
    OperationPtr realUploadImage(const std::shared_ptr<JurvanDraftImage> &image, SuccessBlock success,
                                 FailureBlock failure);
    OperationPtr realUploadOriginImage(const QImage &image, const QString &imageId, SuccessBlock success,
                                       FailureBlock failure);

    static pf::Error noTokenError();
    // The prepared picture of a draft image, else the one it shows.
    static QImage pictureOfDraftImage(const JurvanDraftImage &image);

private:
    using TokenWaiter = std::function<void(bool tokenReady)>;

    void whenTokenReady(TokenWaiter waiter);
    void tokenRequestEnded(const QJsonValue &reply, bool succeeded);
    bool storeToken(const QJsonValue &reply);
    OperationPtr pendingUpload(SuccessBlock success, FailureBlock failure);
    FailureBlock forgettingRefusedToken(FailureBlock failure);
    void sendWhenEncoded(const OperationPtr &operation, const QImage &image, const QString &imageId);
    WelmURLRequest uploadRequest(const QString &imageId, const QString &token, const QByteArray &jpeg) const;
    static std::pair<SuccessBlock, FailureBlock> imageIdBlocks(ImageIdBlock completion);

    bool m_followsHostTable = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QString m_token;
    QUrl m_tokenStore;
    QString m_targetName;
    QDateTime m_timeExpired;
    quint64 m_index = 0;
    OperationPtr m_tokenRequest;
    QUrl m_tokenRequestStore;
    QList<TokenWaiter> m_tokenWaiters;
};
