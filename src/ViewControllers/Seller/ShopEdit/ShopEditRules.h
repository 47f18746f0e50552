#pragma once

#include "Core/Model/GeoCoordinate.h"

#include <QString>

#include <memory>
#include <optional>

class JurvanClip;
class JurvanClipTag;
class JurvanFormContact;
class JurvanShop;

// The shop editor's rules, without widgets: which openings create and which edit, the checks of
// a shop record in their order, the location row's text, where a shop's first position comes
// from, which second-level column the record takes, the publish line, and which answer of
// "order/defaults" fills the form.
class ShopEditRules
{
public:
    static constexpr qsizetype kTitleLimit = 20;
    static constexpr int kMaxPictures = 8;
    static constexpr int kEditFlow = 20;

    static inline const QString NoPictureAlert = QStringLiteral("请选择店铺头像");
    static inline const QString NoContactNameAlert = QStringLiteral("请填写联系人名称");
    static inline const QString BadPhoneAlert =
        QStringLiteral("电话号码只允许输入阿拉伯数字、“-”号和空格，请输入有效电话号码");
    static inline const QString NoAddressAlert = QStringLiteral("请填写店铺地址");
    static inline const QString NoTitleAlert = QStringLiteral("请填写店铺名称");
    static inline const QString BadHoursAlert = QStringLiteral("请选择正确的店铺营业时间");
    static inline const QString NoLocationText = QStringLiteral("选择位置");
    // The tag that stands for the column itself; never sent as a tag.
    static inline const QString PlaceholderTagId = QStringLiteral("010");
    static inline const QString PlaceholderTagName = QStringLiteral("栏目首页");

    ShopEditRules() = delete;

    // Flow types 3, 12 and 32 make a new shop; any other edits one.
    static bool isCreatingFlow(int flowType);
    // The form edits when it was given a shop or opened from the management menu.
    static bool isEditing(bool hasUpdatingForm, int flowType) { return hasUpdatingForm || flowType == kEditFlow; }
    // The second-level row is offered only where its pick reaches the record: not under an
    // opener's column, and not when editing (an update sends no column).
    static bool showsTagRow(bool hasPostClip, bool editing) { return !hasPostClip && !editing; }

    static QString titleTooLongAlert();
    // The first failing check's alert, in the editor's order; nil when the record may go on.
    // Only a length of 0 counts as empty.
    static std::optional<QString> firstAlert(const JurvanShop &record);

    // "选择位置", or "已添加（N: 31.235, E: 121.474）" with the signs kept.
    static QString locationText(const std::optional<GeoCoordinate> &location);
    // The shop's own position when it has both halves, else the centre of its owner's region.
    static std::optional<GeoCoordinate> locationOfShop(const JurvanShop &shop);
    static std::optional<GeoCoordinate> regionCentreOf(const JurvanFormContact *contact);
    // "%f" of each half.
    static QString coordinateText(double value);

    // The shared tag "栏目首页" (id "010").
    static const std::shared_ptr<JurvanClipTag> &placeholderTag();
    // The record's tag: the one picked on the row when the row is shown ("010" meaning none),
    // else the one the opener gave.
    static QString recordTagId(bool tagRowShown, const JurvanClipTag *selectedTag, const QString &openerTagId);
    // "column/tag" when one of the column's valid tags has the id, else the column's name.
    static QString publishLineText(const JurvanClip &clip, const QString &tagId);

    static bool hasTags(const JurvanClip *clip);
};
