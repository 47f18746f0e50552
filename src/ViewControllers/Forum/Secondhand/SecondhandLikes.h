#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class JurvanArticle;

// The likes of a list's posts: a tap changes the post at once and sends it (ArticleLikeToggle,
// which never takes a count below 0); a refusal puts the post back and says so. While a post's
// like is on its way further taps on it are ignored, so a quick second tap cannot send an unlike
// behind the like. Without a network nothing changes. GUI thread.
class SecondhandLikes : public QObject
{
    Q_OBJECT

public:
    enum class Tap { Sent, Ignored, Offline };

    struct Handlers
    {
        // The post's like state or count changed: redraw it.
        std::function<void(const std::shared_ptr<JurvanArticle> &article)> changed;
        std::function<void(const QString &text)> toast;
    };

    static inline const QString OfflineText = QStringLiteral("您的网络不可用，请检查网络设置…");

    explicit SecondhandLikes(Handlers handlers, QObject *parent = nullptr);

    Tap tap(const std::shared_ptr<JurvanArticle> &article);
    bool isPending(const JurvanArticle &article) const;

private:
    Handlers m_handlers;
    QSet<QString> m_pending; // article ids
};
