#pragma once

#include <memory>
#include <optional>

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanClipTag;
class JurvanUser;

class DomValue;

// A column: one entry of the application's navigation, which names the screen that shows it.
class JurvanClip : public pf::Coding
{
public:
    using TagList = std::optional<QList<std::shared_ptr<JurvanClipTag>>>;

    QString imageId;
    QString memo;
    std::shared_ptr<JurvanUser> creator;
    QString background;
    QString desc;
    bool editable = false;
    QString icon;
    QString clipId; // number id; "(null)" when none
    QString name;
    std::optional<double> showOrder;
    std::optional<double> rectangleShowType;
    std::optional<double> type;
    qint32 layout = 0;
    std::optional<double> vip;
    QString role;
    qint32 badgeType = 0;
    QString badgeCount = QStringLiteral("0");
    TagList tags;
    QString url;
    std::optional<double> hpos;
    QString htext;
    bool following = false;
    bool contrib = false;
    qint32 sub = 0;
    std::optional<QJsonObject> params;

    // A column whose template gives no layout takes the application's default layout: the app
    // state's, or the one given.
    static std::shared_ptr<JurvanClip> fromDictionary(const QJsonValue &value);
    static std::shared_ptr<JurvanClip> fromDictionary(const QJsonValue &value, qint32 defaultLayoutType);
    static std::shared_ptr<JurvanClip> fromDictionary(const DomValue &value);
    // The layout bits of a server template index; 0 for an index outside the table.
    static qint32 layoutForTemplateIndex(qint64 index);
    // The frame's square navigation style is style 4: the configuration's, or the one given.
    static bool isSquareNaviStyle();
    static bool isSquareNaviStyle(qint32 naviStyle);
    // The icon of the More tab's location row.
    static QString imageForMoreTabOfLocation();
    static QString imageForMoreTabOfLocation(bool squareNaviStyle);

    qint32 streetType() const { return m_streetType; }
    // The column's type as a whole number; 0 when it has none.
    qint32 typeValue() const;
    bool noneAll() const;
    // The tags the tag bar shows: "全部内容" first unless noneAll.
    TagList validTags() const;
    // The screen class that shows the column; null when the column has no type. A type-6
    // column opens the conversation list or one conversation, as configured (or as given).
    QString viewControllerName() const;
    QString viewControllerName(bool showTasksListInPublic) const;
    qint32 badgeTypeForType() const;
    // Icon image names; null for the types without one.
    QString imageForTabNavi() const;
    QString imageForMoreTab() const;
    QString imageForMoreTabIfNeeded() const;
    QString imageForMoreTabIfNeeded(bool squareNaviStyle) const;
    QString imageForUserHome() const;

    bool operator==(const JurvanClip &other) const;
    // A plain column, also from a street column; creator and tags are shared.
    std::shared_ptr<JurvanClip> copy() const;
    QString description() const;

    QString codingClassName() const override { return QStringLiteral("JurvanClip"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

protected:
    template <class Reader>
    static void read(JurvanClip &clip, const Reader &reader, qint32 defaultLayoutType);

private:
    static const ArchiveKeys<JurvanClip> &archiveKeys();
    template <class Reader>
    static std::shared_ptr<JurvanClip> readFrom(const typename Reader::Value &value, qint32 defaultLayoutType);
    qint32 derivedLayout(qint64 templateIndex, qint32 defaultLayoutType) const;
    QString screenByLayout() const;

    qint32 m_streetType = 0;
};

// A column of the commercial street.
class SteetColumn : public JurvanClip
{
public:
    qint32 streetColumnType = 0; // not archived; 1 selects every street column

    static std::shared_ptr<SteetColumn> fromDictionary(const QJsonValue &value);
    static std::shared_ptr<SteetColumn> fromDictionary(const QJsonValue &value, qint32 defaultLayoutType);
    // "全部" with street column type 1 and nothing else set.
    static std::shared_ptr<SteetColumn> placeholderColumn();

    QString codingClassName() const override { return QStringLiteral("SteetColumn"); }
};
