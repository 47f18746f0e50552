/*
 * Holds one string in a plain aggregate; name starts out empty.
 */
#include <QString>

struct NoGuard
{
    QString name;
};
