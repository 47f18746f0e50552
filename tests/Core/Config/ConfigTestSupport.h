#pragma once

#include "Core/Config/BuildSettings.h"
#include "Core/Config/MainBundle.h"
#include "Platform/Foundation/PropertyList.h"
#include "support/TempDataRoot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QVariantMap>

// A temporary data root and resource folder for one test; a single-app build unless the test
// sets a portal id.
class ConfigTest : public ::testing::Test
{
protected:
    ConfigTest() : m_previousResources(MainBundle::resourceFolder())
    {
        MainBundle::setResourceFolder(m_resources.path());
    }
    ~ConfigTest() override
    {
        MainBundle::setResourceFolder(m_previousResources);
        BuildSettings::setPortalId(QString());
    }

    void writeResource(const QString &name, const QVariantMap &values)
    {
        ASSERT_TRUE(pf::PropertyList::writeXmlFile(values, QDir(m_resources.path()).filePath(name + ".plist")));
    }
    static QVariantMap readPlist(const QString &path) { return pf::PropertyList::readFile(path).toMap(); }
    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QJsonObject json(const char *text) { return QJsonDocument::fromJson(text).object(); }

    TempDataRoot m_root;
    QTemporaryDir m_resources;

private:
    QString m_previousResources;
};
