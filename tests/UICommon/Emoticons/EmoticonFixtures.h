#pragma once

#include "Core/Config/MainBundle.h"
#include "Platform/Foundation/PropertyList.h"
#include "support/ResourceFolder.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

// Emoticon sets written into a temporary resource folder, which is the application's resource
// folder while the fixture lives.
class EmoticonFixtures
{
public:
    EmoticonFixtures() : m_previous(MainBundle::resourceFolder()) { MainBundle::setResourceFolder(m_dir.path()); }
    ~EmoticonFixtures() { MainBundle::setResourceFolder(m_previous); }
    EmoticonFixtures(const EmoticonFixtures &) = delete;
    EmoticonFixtures &operator=(const EmoticonFixtures &) = delete;

    QString resources() const { return m_dir.path(); }

    // A set's property list with its grid.
    static QVariantMap setList(const QString &type, const QStringList &texts, const QVariantMap &files,
                               const QString &image = {}, int columns = 7, int rows = 3, int size = 30)
    {
        QVariantList textArray;
        for (const QString &text : texts)
            textArray.append(text);
        QVariantMap list{{"emoticon_width", size},  {"emoticon_height", size}, {"emoticon_columns", columns},
                         {"emoticon_rows", rows},   {"emoticon_x", 13},        {"emoticon_y", 16},
                         {"emoticon_gap_x", 14},    {"emoticon_gap_y", 16},    {"emoticon_text_array", textArray},
                         {"emoticon_file", files},  {"emotionID", "own"}};
        if (!type.isNull())
            list.insert("emoticon_type", type);
        if (!image.isNull())
            list.insert("emoticon_image", image);
        return list;
    }

    // "<name>.bundle" in the folder (the resources unless given) with its list, "<file>@2x.png"
    // pictures, plain "<file>.png" pictures and "<file>.gif" stickers.
    void writeBundle(const QString &name, const QVariantMap &list, const QStringList &doublePngs,
                     const QStringList &plainPngs = {}, const QStringList &gifs = {}, const QString &folder = {})
    {
        QDir bundle(QDir(folder.isNull() ? resources() : folder).filePath(name + ".bundle"));
        ASSERT_TRUE(QDir().mkpath(bundle.path()));
        ASSERT_TRUE(pf::PropertyList::writeXmlFile(list, bundle.filePath("emoticon.plist")));
        for (const QString &file : doublePngs)
            ASSERT_TRUE(picture(Qt::yellow, 60).save(bundle.filePath(file + "@2x.png")));
        for (const QString &file : plainPngs)
            ASSERT_TRUE(picture(Qt::gray, 30).save(bundle.filePath(file + ".png")));
        for (const QString &file : gifs)
            ASSERT_TRUE(QFile::copy(testsupport::resourcesFolder() + QStringLiteral("/sticker_bubble.bundle/sticker_01.gif"),
                                    bundle.filePath(file + ".gif")));
    }

    void writeSetIndex(const QVariantList &entries)
    {
        ASSERT_TRUE(pf::PropertyList::writeXmlFile(entries, QDir(resources()).filePath("emoticons.plist")));
    }

    static QVariantMap entry(const QVariant &name, const QVariant &position, const QVariant &id)
    {
        QVariantMap entry;
        for (const auto &[key, value] : {std::pair{"name", name}, std::pair{"bundle_pos", position}, std::pair{"id", id}}) {
            if (value.isValid())
                entry.insert(key, value);
        }
        return entry;
    }

private:
    static QImage picture(const QColor &colour, int pixels)
    {
        QImage image(pixels, pixels, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    }

    QTemporaryDir m_dir;
    QString m_previous;
};
