#pragma once

#include <QString>

namespace pf {
class View;
} // namespace pf

// The grey band above a conversation's messages on its first opening: an administrator's note,
// white, two lines at most. 320 × 44.
class PublicTipHeader
{
public:
    static constexpr qreal kHeight = 44;
    static constexpr qreal kWidth = 320;
    static inline const QString TipText =
        QStringLiteral("管理员提示：如果对方的消息对你造成骚扰，你可以点击头像前往个人主页，在页面底端点击\"屏蔽此人\"");

    PublicTipHeader() = delete;

    static pf::View *tipView();
};
