#include "Core/Skins/JurvanSDSkinManager.h"

#include "Core/Config/MainBundle.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/UI/Images/HexColor.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QString tableFileName()
{
    return JurvanSDSkinManager::ColorTableName + QStringLiteral(".plist");
}

QVariant readTableIn(const QString &folder)
{
    if (folder.isNull())
        return {};
    const QString path = QDir(folder).filePath(tableFileName());
    return QFileInfo(path).isFile() ? pf::PropertyList::readFile(path) : QVariant();
}

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

QColor clearColor()
{
    return QColor(Qt::transparent);
}

} // namespace

JurvanSDSkinManager &JurvanSDSkinManager::sharedInstance()
{
    static JurvanSDSkinManager manager;
    return manager;
}

JurvanSDSkinManager::JurvanSDSkinManager()
{
    setUp(readTableIn(MainBundle::resourceFolder()));
}

void JurvanSDSkinManager::setTheme(const QString &theme)
{
    m_resourceBundle = resourceBundleForTheme(theme.isNull() ? NilTheme : theme);
    m_skinColorsDict.reset();
    setupColorDict();
}

QColor JurvanSDSkinManager::getSkinColor(const QString &key)
{
    return getSkinColor(key, 1.0f);
}

QColor JurvanSDSkinManager::getSkinColor(const QString &key, float alpha)
{
    return colorForKey(key, alpha).value_or(clearColor());
}

QColor JurvanSDSkinManager::getSkinColor(const QString &key, const QString &)
{
    return getSkinColor(key);
}

QColor JurvanSDSkinManager::getSkinColor(const QString &key, const QString &, float alpha)
{
    return getSkinColor(key, alpha);
}

QColor JurvanSDSkinManager::getSkinColorDefaultValue(const QString &key, quint64 defaultValue)
{
    return colorForKey(key, 1.0f).value_or(pf::HexColor::fromRgb(quint32(defaultValue & 0xFFFFFF)));
}

QColor JurvanSDSkinManager::backGroundColor()
{
    if (!m_backGroundColor)
        m_backGroundColor = getSkinColor(GlobalBackGroundKey);
    return *m_backGroundColor;
}

QColor JurvanSDSkinManager::backGroundColorWithAlpha(float alpha)
{
    return getSkinColor(GlobalBackGroundKey, alpha);
}

QString JurvanSDSkinManager::getHtmlContentStyle()
{
    return getSkinColorString(HtmlStyleNameKey);
}

QString JurvanSDSkinManager::resourceBundleForTheme(const QString &theme)
{
    // Theme names arrive from the server's build parameters.
    const QString path = pf::CheckedFileName::pathIn(MainBundle::resourceFolder(), theme + QStringLiteral(".bundle"));
    return !path.isNull() && QFileInfo(path).isDir() ? path : QString();
}

QString JurvanSDSkinManager::resourceBundle()
{
    if (m_resourceBundle.isNull())
        m_resourceBundle = resourceBundleForTheme(FallbackTheme);
    return m_resourceBundle;
}

const QVariantMap &JurvanSDSkinManager::skinColorsDict()
{
    if (!m_skinColorsDict)
        setupColorDict();
    return *m_skinColorsDict;
}

void JurvanSDSkinManager::setupColorDict()
{
    m_skinColorsDict = QVariantMap();
    setUp(readTableIn(resourceBundle()));
}

void JurvanSDSkinManager::setUp(const QVariant &groups)
{
    if (groups.typeId() != QMetaType::QVariantMap)
        return;
    QVariantMap table;
    const QVariantMap groupMap = groups.toMap();
    for (const QVariant &group : groupMap) {
        if (group.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap entries = group.toMap();
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
            table.insert(entry.key(), entry.value());
    }
    m_skinColorsDict = table;
}

QString JurvanSDSkinManager::getSkinColorString(const QString &key)
{
    const QVariant value = skinColorsDict().value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

bool JurvanSDSkinManager::isHexTypeColor(const QString &text)
{
    return text.size() == 6 && std::all_of(text.begin(), text.end(), isHexDigit);
}

QColor JurvanSDSkinManager::colorFromHexString(const QString &text, float alpha)
{
    return pf::HexColor::fromRgb(text.toUInt(nullptr, 16), alpha);
}

std::optional<QColor> JurvanSDSkinManager::colorForKey(const QString &key, float alpha)
{
    const QString text = getSkinColorString(key);
    if (!isHexTypeColor(text))
        return std::nullopt;
    return colorFromHexString(text, alpha);
}
