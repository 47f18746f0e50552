#pragma once

#include "Core/Config/ConfigTestSupport.h"
#include "Core/Skins/JurvanSDSkinManager.h"

#include <QColor>
#include <QDir>

// A temporary resource folder in which tests write colour tables and theme bundles.
class SkinTest : public ConfigTest
{
protected:
    // A table of one group holding the entries.
    static QVariantMap table(const QVariantMap &entries) { return {{"Group", entries}}; }

    void writeTable(const QString &folder, const QVariantMap &groups)
    {
        QDir().mkpath(folder);
        ASSERT_TRUE(pf::PropertyList::writeXmlFile(groups, QDir(folder).filePath("skinofDefaultModel.plist")));
    }
    void writeMainTable(const QVariantMap &groups) { writeTable(m_resources.path(), groups); }
    QString bundlePath(const QString &theme) const { return QDir(m_resources.path()).filePath(theme + ".bundle"); }
    void writeTheme(const QString &theme, const QVariantMap &groups) { writeTable(bundlePath(theme), groups); }

    static void expectRgb(const QColor &color, int red, int green, int blue, float alpha = 1.0f)
    {
        EXPECT_EQ(color.red(), red);
        EXPECT_EQ(color.green(), green);
        EXPECT_EQ(color.blue(), blue);
        EXPECT_NEAR(color.alphaF(), alpha, 0.01);
    }
    static void expectClear(const QColor &color) { EXPECT_EQ(color.alpha(), 0) << color.name(QColor::HexArgb).toStdString(); }
};
