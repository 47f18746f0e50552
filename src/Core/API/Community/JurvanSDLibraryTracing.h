#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>
#include <QStringList>

// Records sent for the server's statistics and device checks: the steps of the SMS flows, the
// device data of the fingerprint library, and the picture-upload token fetched by hand.
class JurvanSDLibraryTracing : public JurvanSDLibraryBase
{
public:
    // Indexed by the flow and step numbers the SMS screens keep.
    static inline const QStringList flowTypeString{QStringLiteral("register"), QStringLiteral("bind"),
                                                   QStringLiteral("forgetpassword"), QStringLiteral("coupon")};
    static inline const QStringList stateTypeString{QStringLiteral("start"), QStringLiteral("waitcode"),
                                                    QStringLiteral("waitupresult"), QStringLiteral("editdetail")};

    JurvanSDLibraryTracing() = delete;

    // One step of an SMS flow: "act" is "cancel" when the user left the flow there (result YES),
    // else "finish". Sent without a block. A flow or step number outside the tables sends nothing
    // and returns nullptr.
    static OperationPtr recordSMSFlow(qint32 flow, qint32 state, const QString &phoneNumber, bool result);
    // The data is required.
    static OperationPtr sendMFDeviceInfo(const QString &data, CompletionBlock completion);
    static OperationPtr getQiniuImageUploadTokenWithCompletionBlock(CompletionBlock completion);
};
