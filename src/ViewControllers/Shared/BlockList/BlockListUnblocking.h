#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class JurvanUser;
class WelmRequestOperation;

namespace pf {
class View;
} // namespace pf

// Taking a user off the block list, as every block list does it: the busy toast "取消中…" in the
// view, the request, then "取消成功" or "取消失败" for 2 seconds; putting one on it the same way
// with "拉黑中…", "拉黑成功" and "拉黑失败". The facade answers every call, one without a user id
// too (its missing-argument error), so the busy toast always ends.
class BlockListUnblocking
{
public:
    static inline const QString BusyText = QStringLiteral("取消中…");
    static inline const QString SucceededText = QStringLiteral("取消成功");
    static inline const QString FailedText = QStringLiteral("取消失败");
    static inline const QString BlockingBusyText = QStringLiteral("拉黑中…");
    static inline const QString BlockSucceededText = QStringLiteral("拉黑成功");
    static inline const QString BlockFailedText = QStringLiteral("拉黑失败");

    BlockListUnblocking() = delete;

    // `unblocked` runs on success before the result toast, only while the view lives. Nothing
    // happens for a null user.
    static std::shared_ptr<WelmRequestOperation> unblock(const std::shared_ptr<JurvanUser> &user, pf::View *view,
                                                         std::function<void()> unblocked);
    // The same for blocking the user; `blocked` runs on success.
    static std::shared_ptr<WelmRequestOperation> block(const std::shared_ptr<JurvanUser> &user, pf::View *view,
                                                       std::function<void()> blocked);

private:
    struct Texts {
        QString busy;
        QString succeeded;
        QString failed;
    };
    using Call = std::shared_ptr<WelmRequestOperation> (*)(const QString &userId, const QVariant &userInfo,
                                                           std::function<void(const QVariantMap &)> completion);
    static std::shared_ptr<WelmRequestOperation> change(Call call, const Texts &texts,
                                                        const std::shared_ptr<JurvanUser> &user, pf::View *view,
                                                        std::function<void()> changed);
};
