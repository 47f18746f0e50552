#include "Core/API/Archives/JurvanArchiveFolders.h"

#include "Platform/Foundation/CheckedFileName.h"

#include <QStringList>

QString JurvanArchiveFolders::word(int kind)
{
    static const QStringList words{
        QStringLiteral("articles"), QStringLiteral("topics"),      QStringLiteral("audioComments"),
        QStringLiteral("feeds"),    QStringLiteral("clips"),       QStringLiteral("appItems"),
        QStringLiteral("publics"),  QStringLiteral("publicTasks"), QStringLiteral("SPCategories"),
        QStringLiteral("ServiceProviders"),
    };
    return kind >= 0 && kind < words.size() ? words.at(kind) : QString();
}

QString JurvanArchiveFolders::folderName(int kind, const QString &appId, const QString &parameter,
                                         const QString &userId)
{
    const QString kindWord = word(kind);
    if (kindWord.isEmpty())
        return QStringLiteral("");
    QStringList parts{appId, kindWord};
    if (kind >= Publics && !parameter.isEmpty())
        parts.append(parameter);
    if ((kind == Publics || kind == PublicTasks) && !userId.isNull())
        parts.append(userId);
    const QString name = parts.join(QLatin1Char('_'));
    return pf::CheckedFileName::isValid(name) ? name : QString();
}
