#pragma once

#include <QString>

#include <functional>
#include <memory>

class JurvanUser;
class WelmRequestOperation;

namespace pf {
class View;
} // namespace pf

// Taking a user off the block list, as every block list does it: the busy toast "取消中…" in the
// view, the request, then "取消成功" or "取消失败" for 2 seconds. The facade answers every call,
// one without a user id too (its missing-argument error), so the busy toast always ends.
class BlockListUnblocking
{
public:
    static inline const QString BusyText = QStringLiteral("取消中…");
    static inline const QString SucceededText = QStringLiteral("取消成功");
    static inline const QString FailedText = QStringLiteral("取消失败");
    static constexpr float kToastSeconds = 2;

    BlockListUnblocking() = delete;

    // `unblocked` runs on success before the result toast, only while the view lives. Nothing
    // happens for a null user.
    static std::shared_ptr<WelmRequestOperation> unblock(const std::shared_ptr<JurvanUser> &user, pf::View *view,
                                                         std::function<void()> unblocked);
};
