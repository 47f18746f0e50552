#pragma once

#include "Core/API/Transport/WelmRequestOperation.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class JurvanGatherAccount;

namespace pf {
class View;
} // namespace pf

// "account/info" for a shop, as the payout screens load it: busy toast "努力获取中…", then the
// account; a failed request, a reply other than a dictionary, or a non-zero "code" shows the
// server's message (else "获取数据失败") and delivers nothing, so the screen keeps what it had.
class SellerAccountFetch
{
public:
    using Done = std::function<void(const std::shared_ptr<JurvanGatherAccount> &account)>;

    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FetchFailedText = FetchTexts::Failed;

    SellerAccountFetch() = delete;

    // Done runs only with an account, and only while the context lives.
    static WelmRequestOperation::Ptr start(pf::View *toastView, QObject *context, const QString &shopId, Done done);
};
