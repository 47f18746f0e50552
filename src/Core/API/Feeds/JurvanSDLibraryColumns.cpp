/*
 * Distributes the server's column array over the lists of the application state. Every readable
 * entry becomes a clip, slotOf chooses its list from the navigation style and the clip's type and
 * position, and the entry point then stores the lists one after another, posting notifications
 * between the writes. The personal lists are cut from the More list, so they can only be filled
 * after it. The Square tab's query reads the same array with a filter of its own.
 */
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Archives/JurvanSDLibraryArchives.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/API/Archives/PendingArchiveWrites.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QJsonArray>

#include <algorithm>

namespace {

enum class Slot { None, Main, Tab, More };

constexpr qint64 forumType = 4;
constexpr qint64 searchType = 5;
constexpr qint64 typeSevenColumn = 7;
constexpr qint64 settingsType = 13;
constexpr qint64 scannerType = 16;
constexpr qint64 shareColumnType = 20;
// The limit is inclusive: type 21 can still be placed, type 22 and above cannot.
constexpr qint64 firstIgnoredType = 22;
constexpr qint32 squareStyle = 4;

// A clip without a type reads as type 0, so it is placed like an ordinary column instead of being
// dropped.
qint64 typeOf(const JurvanClip &clip)
{
    return JsonNumber::toInt64(clip.type.value_or(0));
}

// A missing position reads as 0, which under the tab styles means the main list, not a tab.
qint64 hposOf(const JurvanClip &clip)
{
    return JsonNumber::toInt64(clip.hpos.value_or(0));
}

// Another style places no column (nor finds the forum).
bool knownStyle(qint32 style)
{
    return style >= 0 && style <= squareStyle;
}

bool isTabStyle(qint32 style)
{
    return style == 3 || style == squareStyle;
}

// Styles 3 and 4: a position from 1 to 9 is a tab, any other non-zero position the More tab.
Slot tabStyleSlot(qint64 type, qint64 hpos)
{
    if (hpos == 0)
        return type == shareColumnType ? Slot::None : Slot::Main;
    // The share column never becomes a tab: at position 5 it falls through to More, and at
    // position 0 it has already been left out above. Positions outside the range, such as 10 or
    // -1, also end in More.
    if (hpos >= 1 && hpos <= 9 && type != shareColumnType)
        return Slot::Tab;
    return Slot::More;
}

Slot slotOf(qint32 style, const JurvanClip &clip)
{
    const qint64 type = typeOf(clip);
    // Tested before the style, so no style can place these types.
    if (type >= firstIgnoredType)
        return Slot::None;
    switch (style) {
    case 0:
        return type == shareColumnType ? Slot::None : Slot::Main;
    case 1:
    case 2:
        // These styles ignore the position: a clip at position 5 joins the main list just like one
        // at 0.
        return type == searchType || type == typeSevenColumn || type == shareColumnType ? Slot::None : Slot::Main;
    case 3:
        return tabStyleSlot(type, hposOf(clip));
    case squareStyle:
        // Differs from style 3 only in leaving out type 7, whatever its position.
        return type == typeSevenColumn ? Slot::None : tabStyleSlot(type, hposOf(clip));
    default:
        return Slot::None;
    }
}

struct PlacedColumns
{
    JurvanAppStatus::ClipList main;
    JurvanAppStatus::ClipList tabs;
    JurvanAppStatus::ClipList more;
    std::shared_ptr<JurvanClip> forum; // the last forum column, placed or not
};

// Each list keeps the server's order. Sorting is left to the caller, because storePersonalColumns
// needs the More list as it arrived.
PlacedColumns placeColumns(const QJsonArray &columnsData, qint32 style)
{
    PlacedColumns placed;
    if (!knownStyle(style))
        return placed;
    for (const QJsonValue &element : columnsData) {
        auto clip = JurvanClip::fromDictionary(element);
        if (!clip)
            continue;
        switch (slotOf(style, *clip)) {
        case Slot::Main:
            placed.main.append(clip);
            break;
        case Slot::Tab:
            placed.tabs.append(clip);
            break;
        case Slot::More:
            placed.more.append(clip);
            break;
        case Slot::None:
            break;
        }
        if (typeOf(*clip) == forumType)
            placed.forum = clip;
    }
    return placed;
}

// Works on its own copy of the list, so the caller's order survives. The sort is stable: positions
// 3, 1, 3 become 1, 3, 3 with the two threes still in server order.
JurvanAppStatus::ClipList sortedByPosition(JurvanAppStatus::ClipList clips)
{
    std::stable_sort(clips.begin(), clips.end(), [](const auto &a, const auto &b) { return hposOf(*a) < hposOf(*b); });
    return clips;
}

// Compares the clips themselves and not the pointers, so separate objects that equal the column go
// too.
void removeEqualColumns(JurvanAppStatus::ClipList &clips, const JurvanClip &column)
{
    clips.removeIf([&column](const std::shared_ptr<JurvanClip> &clip) { return *clip == column; });
}

} // namespace

std::optional<JurvanSDLibraryColumns::ClipList>
JurvanSDLibraryColumns::clipsWithColumnsData(const QJsonValue &columnsData, bool archiveData)
{
    if (!columnsData.isArray() || columnsData.toArray().isEmpty())
        return std::nullopt;
    const qint32 style = WelmAppInfoManager::defaultManager().naviStyle();
    // From here the old lists are replaced even if nothing was placed: a style outside 0 to 4
    // leaves them empty and the forum unset.
    const PlacedColumns placed = placeColumns(columnsData.toArray(), style);
    auto &status = JurvanAppStatus::sharedInstance();
    status.hasForum = placed.forum != nullptr;
    status.forumClip = placed.forum;
    status.userColumns.clear();
    status.userColumns.append(placed.main);
    auto &center = pf::NotificationCenter::defaultCenter();
    // At this point the main columns and the forum are new, while the tab and More lists still
    // hold their earlier contents. An observer that reads those must wait for the later
    // notifications.
    center.post(ClipCountsDidChangeNotification);
    status.userTabColumns = sortedByPosition(placed.tabs);
    status.userTabMoreColumns = sortedByPosition(placed.more);
    // Must follow the line above, since it starts from the stored, sorted More list. The unsorted
    // list is passed as well, because the last column of a type in server order is the one chosen.
    storePersonalColumns(placed.more);
    const bool square = style == squareStyle;
    // With style 4 the payload leaves out the columns moved to the personal row: More types 16, 5
    // and 8 give a payload with type 8 alone. Other styles send the whole More list.
    center.post(TabMoreClipsDidChangeNotification,
                CodingList::toVariantList(square ? status.personalMoreColumns : status.userTabMoreColumns));
    if (square)
        center.post(UserHomeClipsDidChangeNotification);
    // The raw array is archived, not the placed lists, so columns without a slot are kept and can
    // be placed anew under another style.
    if (archiveData)
        archiveColumnsData(columnsData);
    return placed.main;
}

// The scanner, search and settings columns of the More tab move to the user's personal row.
void JurvanSDLibraryColumns::storePersonalColumns(const ClipList &moreInServerOrder)
{
    auto &status = JurvanAppStatus::sharedInstance();
    // A later clip of the same type replaces an earlier one. With scanners A and then B, B joins
    // the personal row and A stays in More unless it equals B.
    std::shared_ptr<JurvanClip> scanner, search, settings;
    for (const auto &clip : moreInServerOrder) {
        const qint64 type = typeOf(*clip);
        if (type == scannerType)
            scanner = clip;
        else if (type == searchType)
            search = clip;
        else if (type == settingsType)
            settings = clip;
    }
    ClipList personal;
    // A copy, so the full More list in the state keeps the columns removed here.
    ClipList personalMore = status.userTabMoreColumns;
    // This fixed order is the order of the personal row, whatever positions the clips carry.
    for (const auto &column : {scanner, search, settings}) {
        if (!column)
            continue;
        personal.append(column);
        removeEqualColumns(personalMore, *column);
    }
    status.personalColumns = personal;
    status.personalMoreColumns = personalMore;
}

void JurvanSDLibraryColumns::archiveColumnsData(const QJsonValue &columnsData)
{
    const QString path = JurvanArchiveFiles::pathIn(
        JurvanSDLibraryArchives::filePathForArchivedObject(JurvanArchiveFolders::AppItems), ColumnArchiveName);
    // A null path means there is nowhere to write, and the array is then not archived.
    if (!path.isNull())
        PendingArchiveWrites::write(path,
                                    pf::KeyedArchiver::archivedData(QVariant(columnsData.toArray().toVariantList())));
}

std::optional<JurvanSDLibraryColumns::ClipList>
JurvanSDLibraryColumns::tabBarNaviClipsWithColumnsData(const QJsonValue &columnsData)
{
    if (!columnsData.isArray())
        return std::nullopt;
    ClipList clips;
    const qint32 style = WelmAppInfoManager::defaultManager().naviStyle();
    // An empty list, unlike the nil above, tells the caller that the data was an array but this
    // style has no Square columns.
    if (!isTabStyle(style))
        return clips;
    for (const QJsonValue &element : columnsData.toArray()) {
        auto clip = JurvanClip::fromDictionary(element);
        // Close to the Main slot but not the same test: a share column at position 0 passes here,
        // while slotOf gives it no slot.
        if (!clip || typeOf(*clip) >= firstIgnoredType || hposOf(*clip) != 0)
            continue;
        if (style == squareStyle && typeOf(*clip) == typeSevenColumn)
            continue;
        clips.append(std::move(clip));
    }
    return clips;
}
