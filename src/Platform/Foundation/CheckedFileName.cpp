#include "Platform/Foundation/CheckedFileName.h"

#include <QDir>

namespace pf {

bool CheckedFileName::isValid(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString CheckedFileName::pathIn(const QString &folder, const QString &name)
{
    return isValid(name) ? QDir(folder).filePath(name) : QString();
}

} // namespace pf
