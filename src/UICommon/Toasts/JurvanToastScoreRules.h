#pragma once

#include <QString>

#include <functional>

// Score toasts: the rule's message and the points earned ("+5"), bouncing.
class JurvanToastScoreRules
{
public:
    using Completion = std::function<void()>;

    JurvanToastScoreRules() = delete;

    // A score of 0 or less shows nothing; the completion then runs before this returns.
    static void showAlertedToastWithTitle(const QString &title, qint32 score, double duration,
                                          const Completion &completion = {});
};
