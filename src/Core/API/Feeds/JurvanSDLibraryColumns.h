#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanClip;

inline const QString TabMoreClipsDidChangeNotification = QStringLiteral("TabMoreClipsDidChangeNotification");
inline const QString UserHomeClipsDidChangeNotification = QStringLiteral("UserHomeClipsDidChangeNotification");

// The column lists of the navigation frame, made from the server's column array (start-up,
// "user/me", login, binding and logout replies). Which list a column joins depends on the
// configured navigation style: 0 drawer, 1 and 2 tile grid, 3 tab bar, 4 tab bar with a user
// home. GUI thread only: the lists live in the application state and the change notifications
// reach screens synchronously.
class JurvanSDLibraryColumns : public JurvanSDLibraryBase
{
public:
    using ClipList = QList<std::shared_ptr<JurvanClip>>;

    static inline const QString ColumnArchiveName = QStringLiteral("user_appItems");

    // Fills the application state's column lists, the forum column, posts the column-change
    // notifications and, when asked, archives the raw array for the next cold start. Answers the
    // main column list; nil, changing nothing, when the data is not a non-empty array.
    static std::optional<ClipList> clipsWithColumnsData(const QJsonValue &columnsData, bool archiveData);
    static std::optional<ClipList> clipsWithColumnsData(const QJsonValue &columnsData)
    {
        return clipsWithColumnsData(columnsData, true);
    }
    // The Square tab's columns, in server order, touching no shared state; nil unless an array.
    static std::optional<ClipList> tabBarNaviClipsWithColumnsData(const QJsonValue &columnsData);

private:
    static void storePersonalColumns(const ClipList &moreInServerOrder);
    static void archiveColumnsData(const QJsonValue &columnsData);
};
