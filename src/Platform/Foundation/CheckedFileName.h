#pragma once

#include <QString>

namespace pf {

// File names made from outside ids (server ids, theme names, task ids) pass through here before
// they touch the disk, so that an id can never point outside its folder.
class CheckedFileName
{
public:
    // False for the empty name, "." and "..", and names holding "/", "\" or NUL.
    static bool isValid(const QString &name);
    // folder/name, or a null QString when the name is not valid.
    static QString pathIn(const QString &folder, const QString &name);
};

} // namespace pf
