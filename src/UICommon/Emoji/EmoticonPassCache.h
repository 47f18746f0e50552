#pragma once

#include "Platform/UI/Controls/TextLayout.h"
#include "UICommon/RichText/TextCheckingResult.h"
#include "UIUtils/Text/AttributedText.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

// What the emoticon pass made of one text: the attributed string, the image records and the
// plain pieces (EmoticonPreprocessor).
struct EmoticonPass
{
    AttributedText string;
    QList<QVariantMap> imageInfos;
    QList<pf::TextRange> plainRanges;
};

// Everything besides the text that the pass reads. The registry's revision stands for its sets,
// so that a set added later is never missed.
struct EmoticonPassTerms
{
    QVariantMap attributes;
    qreal leading = 0;
    QStringList emoticons;
    qreal emoticonWidth = 0;
    qreal emoticonHeight = 0;
    qreal emoticonGap = 0;
    quint64 registryRevision = 0;

    bool operator==(const EmoticonPassTerms &other) const = default;
};

// The passes made lately, shared by every emoji label of the thread: a reused row that shows a
// text again takes the string it had, and the labels after it find their layouts by that very
// string. Holds the passes of the last two thousand texts.
class EmoticonPassCache
{
public:
    static std::shared_ptr<const EmoticonPass> find(const QString &text, const EmoticonPassTerms &terms);
    static void insert(const QString &text, const EmoticonPassTerms &terms, std::shared_ptr<const EmoticonPass> pass);
};
