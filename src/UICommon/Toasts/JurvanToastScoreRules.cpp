#include "UICommon/Toasts/JurvanToastScoreRules.h"

#include "UICommon/Toasts/JurvanToast.h"

void JurvanToastScoreRules::showAlertedToastWithTitle(const QString &title, qint32 score, double duration,
                                                      const Completion &completion)
{
    if (score <= 0) {
        if (completion)
            completion();
        return;
    }
    JurvanToast::showAlertedToastWithTitle(title, QStringLiteral("+%1").arg(score), QString(), duration, completion);
}
