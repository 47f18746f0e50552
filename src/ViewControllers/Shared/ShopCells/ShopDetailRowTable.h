#pragma once

#include "UIUtils/Text/AttributedText.h"

#include <QList>
#include <QString>
#include <QStringList>

class JurvanShop;

// The rows of a shop page's header, as index-aligned lists: each row's title, plain and
// attributed description, card style and card accessory. The head row (the shop itself) carries
// the favourite accessory, which no other row uses; the picture row exists only for a shop with
// pictures. Built from the shop alone, so the rules are tested without a view.
class ShopDetailRowTable
{
public:
    // Card styles and accessories of the shop card, by the numbers the card uses.
    enum Style { StyleDefault = 0, StyleBanner2 = 3, StyleGallery = 5 };
    enum Accessory {
        AccessoryNone = 0,
        AccessoryFollowed = 1,
        AccessoryUnfollowed = 2,
        AccessoryMessage = 3,
        AccessoryPhone = 4,
        AccessoryDisclosure = 5,
        AccessoryLocation = 6,
    };
    static constexpr qint64 kMaxShownTimes = 9999;

    QStringList titles;
    QStringList descriptions;
    // Empty for rows whose detail shows the plain description.
    QList<AttributedText> attributedDescriptions;
    QList<int> styles;
    QList<int> accessoryTypes;

    // No shop gives no rows.
    static ShopDetailRowTable forShop(const JurvanShop *shop, bool liked);
    // The same for a shop whose gallery travels beside the record (a draft's).
    static ShopDetailRowTable forShop(const JurvanShop *shop, bool liked, bool hasPictures);

    static bool hasPictures(const JurvanShop *shop);
    // Row builders; a null shop gives empty texts of the right count.
    static QStringList titlesWithFormOrDraft(const JurvanShop *shop, bool hasPictures);
    static QStringList descriptionsWithFormOrDraft(const JurvanShop *shop, bool hasPictures);
    static QList<AttributedText> attributedDescriptionsWithFormOrDraft(const JurvanShop *shop, bool hasPictures);
    static QList<int> stylesWithHasPictures(bool hasPictures);
    static QList<int> accessoryTypesWithLiked(bool liked, bool hasPictures, bool locatable, bool messagable,
                                              bool telephonable);
    // "拨打%ld次" up to 9999, "拨打9999+次" above; null below 1. `times` is read as its leading integer.
    static QString timesStringWithTimes(const QString &times);

    int count() const { return int(titles.size()); }
    // The row with the favourite accessory; -1 without rows.
    int headRowIndex() const;

private:
    static AttributedText nameWithBracket(const QString &name, const QString &bracketed);
};
