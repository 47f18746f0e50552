#pragma once

#include <QJsonValue>

// The column list the last start-up stored ("user_appItems" in the column-list archive folder),
// which builds the first root before the server answers, and stands in when a start-up reply
// brings no columns. GUI thread: the lists it fills live in the application state.
class CachedColumns
{
public:
    CachedColumns() = delete;

    // The archived array; undefined when there is none or it does not read as a list.
    static QJsonValue read();
    // Fills the application state's column lists from the archive (without writing it again);
    // whether there were columns.
    static bool load();
};
