/*
 * Reads a navigation column from JSON or a DOM value, derives its layout and badge, and answers
 * which screen and icons belong to it. Every reading path ends in the read template, which fills
 * the raw fields and computes the derived ones in a fixed order, because layout and badge depend
 * on the type. Screen and icon lookups go through one static table keyed by type, with the layout
 * as fallback for the screen. Archiving stores most raw fields, and decoding rebuilds the badge.
 * Overloads without an explicit setting take it from the current AppContext.
 */
#include "Core/Model/JurvanClip.h"

#include <array>

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Context/AppContext.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordDescription.h"
#include "Core/Model/DomRecordReader.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"

// SteetColumn inherits the archive methods of JurvanClip, so both classes are written with the
// same key table.
PF_REGISTER_CODING(JurvanClip)
PF_REGISTER_CODING(SteetColumn)

namespace {

// One row of the type table below. A null icon pointer means the type has no icon for that place.
struct Entry
{
    qint32 type;
    const char *screen; // nullptr: by layout
    const char *tabIcon;
    const char *moreTabIcon;
    const char *userHomeIcon;
};

// Indexed by the server's template number: 2 gives 18 and 6 gives 64. Index 5 holds 0, which
// derivedLayout treats as no layout and replaces with the default. The order of the entries is
// therefore part of the server protocol.
constexpr std::array<qint32, 9> templateLayouts{1, 10, 18, 34, 4, 0, 64, 128, 256};
// Indexed by column type, so it covers types 0 to 11: type 4 gives 1 and type 5 gives 0. Types
// beyond the end get 0 from badgeTypeForType. Inserting an entry in the middle would shift the
// badge of each later type.
constexpr std::array<qint32, 12> badgeTypes{2, 0, 2, 0, 1, 0, 1, 0, 0, 0, 0, 1};
// The two screens a type-6 column can open; viewControllerName picks between them before it looks
// at the table, so the screen in the type-6 row is not what decides.
const QString conversationScreen = QStringLiteral("PublicViewController");
const QString conversationListScreen = QStringLiteral("PublicTaskListViewController");

// Keeps a null pointer as a null string. It serves the screen names as well as the icons.
QString imageName(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// The column type table; a type missing here shows by layout and has no icons.
const Entry columnTypes[] = {
    {0, nullptr, "tab_article.png", "tab_more_article", nullptr},
    {1, "JVSDExternalViewController", "tab_plugins", "tab_more_plugins", nullptr},
    {2, nullptr, nullptr, nullptr, nullptr},
    {3, nullptr, "tab_liked.png", "tab_more_like", nullptr},
    {4, "ForumViewController", "tab_contribute.png", "tab_more_contribute", nullptr},
    {5, "SearchArticlesViewController", "tab_search.png", "tab_more_search", "icon_userHome_search"},
    {6, "PublicViewController", "tab_message.png", "tab_more_message", nullptr},
    {10, "JurvanDeliverPostViewController", "tab_post.png", "tab_more_contribute", nullptr},
    {11, "JVNavigationBarViewController", "tab_photo.png", "tab_more_photo", nullptr},
    {12, "TabNaviFeedsViewController", "tab_article.png", "tab_more_article", nullptr},
    {13, "SettingsViewController", "tab_setting.png", "tab_more_setting", "icon_userHome_setting"},
    {14, "UserHomeViewController", "tab_me.png", "tab_more_me", nullptr},
    {15, "JurvanDeliverPostViewController", "tab_post.png", "tab_more_post", nullptr},
    {16, "CodeScannerViewController", "tab_scan.png", "tab_more_scan", "icon_userHome_scan"},
    {17, "CreateFormViewController", "tab_postForm.png", "tab_more_postForm", nullptr},
    {18, "SquareViewController", nullptr, nullptr, nullptr},
    // The service providers' bell, which their screen shows as its own tab icon, so that the
    // column's row in the More tab is not the only one without an icon.
    {19, "SPCategoryViewController", "tab_sp.png", "tab_sp", nullptr},
    {20, nullptr, "tab_share", "tab_more_share", nullptr},
    {21, "CommercialStreetColumnViewController", nullptr, nullptr, nullptr},
};

// Finds the row for a type, or nullptr when the column has no type or the table lacks it. The
// missing type is tested first because converting it to 0 would wrongly match the row of type 0.
const Entry *columnType(const std::optional<double> &type)
{
    if (!type)
        return nullptr;
    const qint32 value = JsonNumber::toInt32(*type);
    for (const Entry &entry : columnTypes) {
        if (entry.type == value)
            return &entry;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<JurvanClip> JurvanClip::fromDictionary(const QJsonValue &value)
{
    // The application's default layout is looked up at the moment of reading; a later change does
    // not touch columns that were already built.
    return fromDictionary(value, AppContext::current().defaultLayoutType());
}

std::shared_ptr<JurvanClip> JurvanClip::fromDictionary(const QJsonValue &value, qint32 defaultLayoutType)
{
    return readFrom<RecordReader>(value, defaultLayoutType);
}

std::shared_ptr<JurvanClip> JurvanClip::fromDictionary(const DomValue &value)
{
    return readFrom<DomRecordReader>(value, AppContext::current().defaultLayoutType());
}

// Shared by the JSON and DOM entry points, which differ only in the Reader that guards and reads
// the value. A value the guard rejects yields nullptr. The template is defined in this source
// file, so another file cannot instantiate it for a further reader.
template <class Reader>
std::shared_ptr<JurvanClip> JurvanClip::readFrom(const typename Reader::Value &value, qint32 defaultLayoutType)
{
    const auto dictionary = Reader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    auto clip = std::make_shared<JurvanClip>();
    read(*clip, Reader(*dictionary), defaultLayoutType);
    return clip;
}

// Fills an existing object instead of creating one, so that SteetColumn can reuse it for its base
// part. The statements are partly order dependent: type must be set before layout and badgeType
// are derived, and params before the street type is taken from it.
template <class Reader>
void JurvanClip::read(JurvanClip &clip, const Reader &reader, qint32 defaultLayoutType)
{
    clip.imageId = reader.string(QStringLiteral("image"));
    clip.memo = reader.string(QStringLiteral("memo"));
    clip.creator = reader.template record<JurvanUser>(QStringLiteral("creator"));
    clip.background = reader.string(QStringLiteral("bg"));
    clip.desc = reader.string(QStringLiteral("desc"));
    clip.editable = reader.numberToInt(QStringLiteral("editable")) != 0;
    clip.icon = reader.string(QStringLiteral("icon"));
    // If itemId is present it wins, whatever its value, and clipId is not consulted.
    clip.clipId = reader.numberId(reader.contains(QStringLiteral("itemId")) ? QStringLiteral("itemId")
                                                                           : QStringLiteral("clipId"));
    clip.name = reader.string(QStringLiteral("name"));
    clip.showOrder = reader.number(QStringLiteral("showOrder"));
    clip.rectangleShowType = reader.number(QStringLiteral("showType"));
    clip.type = reader.number(QStringLiteral("type"));
    // Uses clip.type from the line above. Moved before it, each new column would count as type 0
    // and take a template layout even if its type has none.
    clip.layout = clip.derivedLayout(reader.numberToInteger(QStringLiteral("template")), defaultLayoutType);
    clip.vip = reader.number(QStringLiteral("vip"));
    clip.role = reader.string(QStringLiteral("role"));
    // Also depends on clip.type being set already.
    clip.badgeType = clip.badgeTypeForType();
    clip.tags = JurvanClipTag::tagsWithArray(reader.json(QStringLiteral("tags")));
    clip.url = reader.string(QStringLiteral("url"));
    clip.hpos = reader.number(QStringLiteral("hpos"));
    clip.htext = reader.string(QStringLiteral("htext"));
    clip.following = reader.numberToBool(QStringLiteral("following"));
    clip.contrib = reader.numberToPositive(QStringLiteral("contrib"));
    clip.sub = reader.numberToInt(QStringLiteral("sub"));
    clip.params = reader.jsonDictionary(QStringLiteral("params"));
    // The params are a JSON object whichever Reader is in use, hence the plain RecordReader.
    // Without params the street type stays 0.
    if (clip.params)
        clip.m_streetType = RecordReader(*clip.params).stringToInt(QStringLiteral("streetType"));
}

// The range check comes before the cast to size_t, since a negative index would otherwise turn
// into a huge one. Index 8 is the last valid one and gives 256.
qint32 JurvanClip::layoutForTemplateIndex(qint64 index)
{
    if (index < 0 || index >= qint64(templateLayouts.size()))
        return 0;
    return templateLayouts[size_t(index)];
}

// Only article-like columns read their template.
qint32 JurvanClip::derivedLayout(qint64 templateIndex, qint32 defaultLayoutType) const
{
    // A column without a type counts as kind 0 here and so reads its template too. For example,
    // type 0 with template 6 gets layout 64, type 0 with template 5 gets the default layout, and
    // type 4 gets 0 whatever its template.
    const qint32 kind = typeValue();
    if (kind != 0 && kind != 2 && kind != 3 && kind != 11)
        return 0;
    const qint32 templateLayout = layoutForTemplateIndex(templateIndex);
    return templateLayout != 0 ? templateLayout : defaultLayoutType;
}

bool JurvanClip::isSquareNaviStyle()
{
    return isSquareNaviStyle(AppContext::current().naviStyle());
}

bool JurvanClip::isSquareNaviStyle(qint32 naviStyle)
{
    return naviStyle == 4;
}

QString JurvanClip::imageForMoreTabOfLocation()
{
    return imageForMoreTabOfLocation(isSquareNaviStyle());
}

QString JurvanClip::imageForMoreTabOfLocation(bool squareNaviStyle)
{
    return squareNaviStyle ? QStringLiteral("tab_more_loc") : QStringLiteral("tab_more_loc_gray");
}

// A missing type and a real type 0 look the same here. Callers that must tell them apart, such as
// viewControllerName and badgeTypeForType, test the optional itself.
qint32 JurvanClip::typeValue() const
{
    return JsonNumber::toInt32(type.value_or(0.0));
}

// The flag sits inside params and counts only when it reads as exactly 1; absent or empty params
// mean false.
bool JurvanClip::noneAll() const
{
    if (!params || params->isEmpty())
        return false;
    return RecordReader(*params).stringToInt(QStringLiteral("noneAll")) == 1;
}

// With noneAll the server's tags are returned untouched, which may be no list at all. Otherwise
// the result always has a list: three server tags give four entries, and no tags give the home tag
// alone. The tags member is not changed.
JurvanClip::TagList JurvanClip::validTags() const
{
    if (noneAll())
        return tags;
    QList<std::shared_ptr<JurvanClipTag>> shown{JurvanClipTag::homeTag()};
    if (tags)
        shown += *tags;
    return shown;
}

QString JurvanClip::viewControllerName() const
{
    return viewControllerName(AppContext::current().showTasksListInPublic());
}

QString JurvanClip::viewControllerName(bool showTasksListInPublic) const
{
    // Comes before the switch, so a column without a type has no screen even if its sub value
    // would name one.
    if (!type)
        return QString();
    // The sub value takes precedence over the type: a type-5 column with sub 1 opens the store
    // list, not the search screen. Values other than 1 to 5 fall through to the type.
    switch (sub) {
    case 1:
        return QStringLiteral("JurvanStoreListViewController");
    case 2:
        return QStringLiteral("JurvanServiceProviderListViewController");
    case 3:
        return QStringLiteral("CouponFeedListViewController");
    case 4:
    case 5:
        return QStringLiteral("CommercialColumnViewController");
    default:
        break;
    }
    if (typeValue() == 6)
        return showTasksListInPublic ? conversationListScreen : conversationScreen;
    const Entry *entry = columnType(type);
    // Both an unknown type and a known one without a screen, such as 0 or 20, are shown by layout.
    return entry && entry->screen ? imageName(entry->screen) : screenByLayout();
}

// Only three layouts have screens of their own; the rest, including 0, end at the general feed
// screen.
QString JurvanClip::screenByLayout() const
{
    if (layout == 64)
        return QStringLiteral("JurvanSecondhandViewController");
    if (layout == 128 || layout == 256)
        return QStringLiteral("JurvanFeedForumViewController");
    return QStringLiteral("FeedsViewController");
}

// Checks the optional as well as the range, because typeValue turns a missing type into 0 and that
// would pick the badge of type 0, which is 2.
qint32 JurvanClip::badgeTypeForType() const
{
    const qint32 kind = typeValue();
    if (!type || kind < 0 || kind >= qint32(badgeTypes.size()))
        return 0;
    return badgeTypes[size_t(kind)];
}

QString JurvanClip::imageForTabNavi() const
{
    const Entry *entry = columnType(type);
    return entry ? imageName(entry->tabIcon) : QString();
}

QString JurvanClip::imageForMoreTab() const
{
    const Entry *entry = columnType(type);
    return entry ? imageName(entry->moreTabIcon) : QString();
}

QString JurvanClip::imageForMoreTabIfNeeded() const
{
    return imageForMoreTabIfNeeded(isSquareNaviStyle());
}

// The square navigation style shows the More tab icons, the other styles the ordinary tab icons.
// For type 4 that is "tab_more_contribute" against "tab_contribute.png".
QString JurvanClip::imageForMoreTabIfNeeded(bool squareNaviStyle) const
{
    return squareNaviStyle ? imageForMoreTab() : imageForTabNavi();
}

QString JurvanClip::imageForUserHome() const
{
    const Entry *entry = columnType(type);
    return entry ? imageName(entry->userHomeIcon) : QString();
}

// Compares a selection of fields, not the whole record. Columns that differ only in icon, url,
// params, showOrder or role, for instance, are equal, so this is no test for whether a column
// needs saving again.
bool JurvanClip::operator==(const JurvanClip &other) const
{
    using U = JVSDUtilities;
    return this == &other
        || (U::isString(clipId, other.clipId) && U::isString(name, other.name)
            && U::isString(imageId, other.imageId) && U::isString(memo, other.memo)
            && U::isString(background, other.background) && U::isString(desc, other.desc)
            && U::isNumber(type, other.type) && layout == other.layout && editable == other.editable
            && U::isClass(creator, other.creator) && U::isString(badgeCount, other.badgeCount)
            && badgeType == other.badgeType && U::isClass(tags, other.tags) && U::isNumber(hpos, other.hpos)
            && U::isString(htext, other.htext) && sub == other.sub);
}

// The cast limits the copy to the JurvanClip part, so the street column type of a SteetColumn is
// dropped. The street type is reset as well, while params, from which it was read, are copied.
std::shared_ptr<JurvanClip> JurvanClip::copy() const
{
    auto clip = std::make_shared<JurvanClip>(static_cast<const JurvanClip &>(*this));
    clip->m_streetType = 0;
    return clip;
}

QString JurvanClip::description() const
{
    using RecordDescription::text;
    // All values go into one arg call, which replaces the placeholders in a single pass; a name
    // containing "%3" is therefore printed as it is.
    return QStringLiteral("<%1: %2; clipId = %3; name: %4; imageId: %5; icon: %6; JVSDColumnTypes: %7>")
        .arg(codingClassName(), RecordDescription::address(this), text(clipId), text(name), text(imageId),
             text(icon), RecordDescription::number(type));
}

// The table is built once, on first use, and serves both encoding and decoding. The key strings
// are the stored format: renaming one makes the field unreadable in archives already written.
// badgeType, badgeCount and the street type have no key; initWithCoder sets them.
const ArchiveKeys<JurvanClip> &JurvanClip::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanClip>;
    static const Keys keys{
        Keys::string(QStringLiteral("imageId"), &JurvanClip::imageId),
        Keys::string(QStringLiteral("memo"), &JurvanClip::memo),
        Keys::object(QStringLiteral("creator"), &JurvanClip::creator),
        Keys::string(QStringLiteral("background"), &JurvanClip::background),
        Keys::string(QStringLiteral("description"), &JurvanClip::desc),
        Keys::boolean(QStringLiteral("editable"), &JurvanClip::editable),
        Keys::string(QStringLiteral("icon"), &JurvanClip::icon),
        Keys::string(QStringLiteral("clipId"), &JurvanClip::clipId),
        Keys::string(QStringLiteral("name"), &JurvanClip::name),
        Keys::number(QStringLiteral("showOrder"), &JurvanClip::showOrder),
        Keys::number(QStringLiteral("rectangleShowType"), &JurvanClip::rectangleShowType),
        Keys::number(QStringLiteral("type"), &JurvanClip::type),
        Keys::custom(
            QStringLiteral("layout"), ArchiveKind::Integer,
            [](const JurvanClip &clip, pf::KeyedArchiver &coder, const QString &key) {
                coder.encodeInteger(key, clip.layout);
            },
            [](JurvanClip &clip, const pf::KeyedUnarchiver &coder, const QString &key) {
                // Narrowed to 32 bits with the same conversion that typeValue uses.
                clip.layout = JsonNumber::toInt32(double(coder.decodeInteger(key)));
            }),
        Keys::number(QStringLiteral("vip"), &JurvanClip::vip),
        Keys::string(QStringLiteral("role"), &JurvanClip::role),
        Keys::list(QStringLiteral("tags"), &JurvanClip::tags),
        Keys::string(QStringLiteral("url"), &JurvanClip::url),
        Keys::number(QStringLiteral("hpos"), &JurvanClip::hpos),
        Keys::string(QStringLiteral("htext"), &JurvanClip::htext),
        Keys::boolean(QStringLiteral("following"), &JurvanClip::following),
        Keys::boolean(QStringLiteral("contrib"), &JurvanClip::contrib),
        Keys::int32(QStringLiteral("sub"), &JurvanClip::sub),
        Keys::dictionary(QStringLiteral("params"), &JurvanClip::params),
    };
    return keys;
}

void JurvanClip::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

// The badge is computed after decoding because it needs the decoded type. Badge count and street
// type are set explicitly, so values the object held before do not survive.
void JurvanClip::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
    badgeType = badgeTypeForType();
    badgeCount = QStringLiteral("0");
    m_streetType = 0;
}

std::shared_ptr<SteetColumn> SteetColumn::fromDictionary(const QJsonValue &value)
{
    return fromDictionary(value, AppContext::current().defaultLayoutType());
}

// Repeats the guard of readFrom because that one creates a plain JurvanClip. Only the inherited
// fields are read; streetColumnType keeps its initial 0 and is left to the caller.
std::shared_ptr<SteetColumn> SteetColumn::fromDictionary(const QJsonValue &value, qint32 defaultLayoutType)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    auto column = std::make_shared<SteetColumn>();
    read(*column, RecordReader(*dictionary), defaultLayoutType);
    return column;
}

// As the column has no type, viewControllerName returns a null string for it; it is an entry to
// choose, not one that opens a screen.
std::shared_ptr<SteetColumn> SteetColumn::placeholderColumn()
{
    auto column = std::make_shared<SteetColumn>();
    column->streetColumnType = 1;
    column->name = QStringLiteral("全部");
    return column;
}
