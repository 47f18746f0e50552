#pragma once

#include <QString>

#include <functional>
#include <memory>

class ConversationSending;
class JurvanPublic;

namespace pf {
class ActionSheet;
class View;
} // namespace pf

// The sheet a failed message's retry mark opens: send it again, delete it, or cancel (the mark
// shows again).
class PublicRetrySheet
{
public:
    enum class Choice { Retry, Delete, Cancel };

    static inline const QString RetryTitle = QStringLiteral("重试");
    static inline const QString DeleteTitle = QStringLiteral("删除");
    static inline const QString CancelTitle = QStringLiteral("取消");

    PublicRetrySheet() = delete;

    // Shown in the view's window, without a title; chosen hears the button picked.
    static pf::ActionSheet *show(pf::View *view, std::function<void(Choice)> chosen);
    // Carries the choice out for the failed message.
    static void apply(Choice choice, ConversationSending &sending, const std::shared_ptr<JurvanPublic> &message);
};
