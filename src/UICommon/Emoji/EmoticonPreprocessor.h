#pragma once

#include "Platform/UI/Controls/TextChangeFilter.h"
#include "Platform/UI/Controls/TextLayout.h"
#include "UICommon/Emoji/EmoticonPassCache.h"
#include "UICommon/RichText/TextCheckingResult.h"
#include "UIUtils/Text/AttributedText.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class JurvanEmoticonManager;

// Turns user text with emoticon codes ("[微笑]": a name of ASCII letters, digits and CJK
// ideographs U+4E00 to U+9FA5 in square brackets) into an attributed text for the rich-text
// label: every code whose name a consulted set knows becomes one U+FFFC placeholder as wide as
// the emoticon plus the gap and as tall as the emoticon, standing on the baseline, with an image
// record saying which picture goes there. Texts are cut into runs the way the phone's regular
// expression engine cut them: each run reaches up to and including the next code, and a single
// line break at the very end of the text belongs to no run and is dropped. The name of a run is
// taken after its first "[", so a stray bracket before a code leaves the code as plain text.
// The result always ends with one extra space.
//
// Links are not looked for here: the plain pieces of the text are recorded (plainRanges), and
// whoever shows the text runs the detector over them (LinkDetector, on the thread pool), so that
// nothing found spans a code or a piece. GUI thread.
class EmoticonPreprocessor
{
public:
    // Keys of an image record.
    static inline const QString WidthKey = QStringLiteral("width");       // float: emoticon width + gap
    static inline const QString HeightKey = QStringLiteral("height");     // float
    static inline const QString FileNameKey = QStringLiteral("fileName"); // the set's file for the name
    static inline const QString BundleIDKey = QStringLiteral("bundleID"); // the set that knew the name
    static inline const QString LocationKey = QStringLiteral("location"); // index of the placeholder

    // The phone's data-detector bits, as screens store them.
    enum DataDetectorType : quint64 { PhoneNumber = 1, Link = 2, Address = 4, CalendarEvent = 8 };

    static constexpr qreal kDefaultFontSize = 17;

    EmoticonPreprocessor();

    // The set ids to consult, in order of priority.
    QStringList emoticons() const { return m_emoticons; }
    void setEmoticons(const QStringList &ids) { m_emoticons = ids; }
    quint64 dataDetectorType() const { return m_dataDetectorType; }
    void setDataDetectorType(quint64 mask) { m_dataDetectorType = mask; }
    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color) { m_textColor = color; }
    qreal leading() const { return m_leading; }
    void setLeading(qreal leading) { m_leading = leading; }
    // 0: the set's own size.
    qreal emoticonWidth() const { return m_emoticonWidth; }
    void setEmoticonWidth(qreal width) { m_emoticonWidth = width; }
    qreal emoticonHeight() const { return m_emoticonHeight; }
    void setEmoticonHeight(qreal height) { m_emoticonHeight = height; }
    qreal emoticonGap() const { return m_emoticonGap; }
    void setEmoticonGap(qreal gap) { m_emoticonGap = gap; }
    // The process-wide registry unless given another.
    const JurvanEmoticonManager &emoticonManager() const;
    void setEmoticonManager(const JurvanEmoticonManager *manager) { m_manager = manager; }

    // Builds attributedString from the text and appends the text's image records and plain
    // pieces; the lists are not emptied first (clear does that).
    void processText(const QString &text);
    // Empties the records and the plain pieces; the string and the base attributes stay.
    void clear();

    const AttributedText &attributedString() const { return m_attributedString; }
    const QList<QVariantMap> &imageInfos() const { return m_imageInfos; }
    // Where in attributedString the plain text lies (every piece appended without a code).
    const QList<pf::TextRange> &plainRanges() const { return m_plainRanges; }

    // Font and colour of plain text, made from the font and colour set at their first use and
    // then kept.
    QVariantMap stringAttributes();
    void setStringAttributes(const QVariantMap &attributes) { m_stringAttributes = attributes; }

    // The label's line break mode of that number (0 to 5), word wrap for any other.
    static pf::LineBreakMode lineBreakModeFromUILineBreakMode(qint64 mode);
    // The text-checking types a data-detector mask asks for.
    static TextCheckingResult::Types textCheckingTypes(quint64 dataDetectorType);

private:
    struct Emoticon
    {
        QString bundleID;
        QString fileName;
        qreal width = 0;
        qreal height = 0;
    };

    std::optional<Emoticon> emoticonNamed(const QString &name) const;
    EmoticonPassTerms terms();
    std::shared_ptr<const EmoticonPass> pass(const QString &text);
    void appendRun(EmoticonPass &pass, const QString &run, const QVariantMap &whole) const;
    static void appendPlain(EmoticonPass &pass, const QString &piece, const QVariantMap &whole);

    QStringList m_emoticons;
    quint64 m_dataDetectorType = 0;
    QFont m_font;
    QColor m_textColor = Qt::black;
    qreal m_leading = 0;
    qreal m_emoticonWidth = 0;
    qreal m_emoticonHeight = 0;
    qreal m_emoticonGap = 0;
    const JurvanEmoticonManager *m_manager = nullptr;
    AttributedText m_attributedString;
    QList<QVariantMap> m_imageInfos;
    QList<pf::TextRange> m_plainRanges;
    std::optional<QVariantMap> m_stringAttributes;
};
