#pragma once

#include "Platform/Foundation/Coding.h"

#include <QList>
#include <QMetaType>

#include <memory>

class JurvanDraftImage;
class JurvanShop;

// A shop a merchant is creating or editing, not yet saved on the server: what the shop editor
// hands to its preview and to the shop's upload. The gallery travels beside the record, since
// it mixes pictures picked here (JurvanDraftImage) with pictures already on the server
// (JurvanImage), in display order; the record's own pics stay empty.
struct JurvanFormDraft
{
    std::shared_ptr<JurvanDraftImage> formDraftImage; // a newly picked shop picture; nil: kept
    std::shared_ptr<JurvanShop> virtualForm;
    QList<pf::CodingPtr> pics;
};

Q_DECLARE_METATYPE(std::shared_ptr<JurvanFormDraft>)
