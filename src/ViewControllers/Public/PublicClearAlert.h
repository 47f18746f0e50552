#pragma once

#include <QString>

#include <functional>

namespace pf {
class AlertView;
}

// The question before a conversation is cleared ("清空" of the group menu, the settings screen):
// "否" does nothing, "是" goes on.
class PublicClearAlert
{
public:
    static inline const QString Message = QStringLiteral("确认清空所有消息吗？");
    static inline const QString NoTitle = QStringLiteral("否");
    static inline const QString YesTitle = QStringLiteral("是");

    PublicClearAlert() = delete;

    static pf::AlertView *show(std::function<void()> confirmed);
};
