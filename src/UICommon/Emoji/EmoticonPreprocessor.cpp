#include "UICommon/Emoji/EmoticonPreprocessor.h"

#include "Platform/UI/Controls/Font.h"
#include "UICommon/Emoticons/JurvanEmoticonBundle.h"
#include "UICommon/Emoticons/JurvanEmoticonManager.h"
#include "UIUtils/Text/InlineObjectMetrics.h"
#include "UIUtils/Text/ParagraphStyle.h"

#include <QRegularExpression>

namespace {

const QChar kPlaceholder(0xFFFC);

// A run of text up to and including the next code, or up to the end. The phone's engine ends
// the last run before a final line terminator ("\Z"); PCRE2's "\Z" knows only its own newline,
// so the terminators of the phone's engine are spelt out.
const QRegularExpression &runPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("(.*?)(\\[[a-zA-Z0-9\\x{4e00}-\\x{9fa5}]+\\]"
                       "|(?=(?:\\r\\n|[\\n\\r\\x{85}\\x{2028}\\x{2029}])?\\z))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// The runs as the phone's engine finds them: after an empty match it moves on by one character
// and never retries the same place for a longer match (which would pick up the final line break).
bool isLineTerminator(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x85) || c == QChar(0x2028) || c == QChar(0x2029);
}

// What the pattern makes of a text without a "[": one run, less a single final line break.
QString withoutFinalLineBreak(const QString &text)
{
    if (text.endsWith(QStringLiteral("\r\n")))
        return text.chopped(2);
    return !text.isEmpty() && isLineTerminator(text.back()) ? text.chopped(1) : text;
}

QStringList runsOf(const QString &text)
{
    // Most texts hold no code; the pattern would only find the end.
    if (!text.contains(u'['))
        return {withoutFinalLineBreak(text)};
    QStringList runs;
    qsizetype from = 0;
    while (from <= text.size()) {
        const QRegularExpressionMatch match = runPattern().match(text, from);
        if (!match.hasMatch())
            break;
        runs.append(match.captured(0));
        from = match.capturedEnd();
        if (match.capturedLength() == 0)
            from += (from + 1 < text.size() && text.at(from).isHighSurrogate() && text.at(from + 1).isLowSurrogate()) ? 2 : 1;
    }
    return runs;
}

} // namespace

EmoticonPreprocessor::EmoticonPreprocessor() : m_font(pf::Font::system(kDefaultFontSize)) {}

const JurvanEmoticonManager &EmoticonPreprocessor::emoticonManager() const
{
    return m_manager ? *m_manager : JurvanEmoticonManager::globalEmoticons();
}

QVariantMap EmoticonPreprocessor::stringAttributes()
{
    if (!m_stringAttributes)
        m_stringAttributes = QVariantMap{{AttributedText::FontAttribute, m_font},
                                         {AttributedText::ForegroundColorAttribute, m_textColor}};
    return *m_stringAttributes;
}

void EmoticonPreprocessor::clear()
{
    m_imageInfos.clear();
    m_plainRanges.clear();
}

void EmoticonPreprocessor::processText(const QString &text)
{
    const std::shared_ptr<const EmoticonPass> made = pass(text);
    m_attributedString = made->string;
    m_imageInfos += made->imageInfos;
    m_plainRanges += made->plainRanges;
}

EmoticonPassTerms EmoticonPreprocessor::terms()
{
    return {stringAttributes(), m_leading,         m_emoticons,
            m_emoticonWidth,    m_emoticonHeight, m_emoticonGap, emoticonManager().revision()};
}

// A text passed before under the same terms takes that pass.
std::shared_ptr<const EmoticonPass> EmoticonPreprocessor::pass(const QString &text)
{
    const EmoticonPassTerms passTerms = terms();
    if (std::shared_ptr<const EmoticonPass> kept = EmoticonPassCache::find(text, passTerms))
        return kept;
    // Every run takes the whole text's attributes over its own; set as each run is appended, so
    // that no pass over the finished runs merges them again.
    ParagraphStyle paragraph;
    paragraph.lineBreakMode = lineBreakModeFromUILineBreakMode(0);
    paragraph.lineSpacing = m_leading;
    QVariantMap whole = passTerms.attributes;
    whole.insert(AttributedText::ParagraphStyleAttribute, QVariant::fromValue(paragraph));

    auto made = std::make_shared<EmoticonPass>();
    for (const QString &run : runsOf(text))
        appendRun(*made, run, whole);
    made->string.append(QStringLiteral(" "), whole);
    EmoticonPassCache::insert(text, passTerms, made);
    return made;
}

// A run whose name no consulted set knows (or that holds no "[") stays plain text, code and all.
void EmoticonPreprocessor::appendRun(EmoticonPass &pass, const QString &run, const QVariantMap &whole) const
{
    const QStringList pieces = run.split(QLatin1Char('['));
    if (pieces.size() < 2) {
        appendPlain(pass, run, whole);
        return;
    }
    QString name = pieces.at(1);
    if (name.endsWith(QLatin1Char(']')))
        name.chop(1);
    const std::optional<Emoticon> emoticon = emoticonNamed(name);
    if (!emoticon) {
        appendPlain(pass, run, whole);
        return;
    }
    appendPlain(pass, pieces.at(0), whole);
    pass.imageInfos.append({{WidthKey, float(emoticon->width)},
                            {HeightKey, float(emoticon->height)},
                            {FileNameKey, emoticon->fileName},
                            {BundleIDKey, emoticon->bundleID},
                            {LocationKey, qulonglong(pass.string.length())}});
    const InlineObjectMetrics room{emoticon->width, emoticon->height, 0};
    QVariantMap placeholder{{AttributedText::InlineObjectAttribute, QVariant::fromValue(room)},
                            {AttributedText::ForegroundColorAttribute, QColor(Qt::transparent)}};
    placeholder.insert(whole);
    pass.string.append(QString(kPlaceholder), placeholder);
}

void EmoticonPreprocessor::appendPlain(EmoticonPass &pass, const QString &piece, const QVariantMap &whole)
{
    if (piece.isEmpty())
        return;
    pass.plainRanges.append({int(pass.string.length()), int(piece.size())});
    pass.string.append(piece, whole);
}

std::optional<EmoticonPreprocessor::Emoticon> EmoticonPreprocessor::emoticonNamed(const QString &name) const
{
    for (const QString &id : m_emoticons) {
        const JurvanEmoticonManager::BundlePtr bundle = emoticonManager().bundleWithId(id);
        if (!bundle)
            continue;
        const QString fileName = bundle->imageNameWithText(name);
        if (fileName.isNull())
            continue;
        const qreal width = m_emoticonWidth != 0 ? m_emoticonWidth : qreal(bundle->emoticonWidth());
        const qreal height = m_emoticonHeight != 0 ? m_emoticonHeight : qreal(bundle->emoticonHeight());
        return Emoticon{id, fileName, width + m_emoticonGap, height};
    }
    return std::nullopt;
}

pf::LineBreakMode EmoticonPreprocessor::lineBreakModeFromUILineBreakMode(qint64 mode)
{
    return mode >= 0 && mode <= 5 ? pf::LineBreakMode(mode) : pf::LineBreakMode::WordWrap;
}

TextCheckingResult::Types EmoticonPreprocessor::textCheckingTypes(quint64 dataDetectorType)
{
    TextCheckingResult::Types types = 0;
    if (dataDetectorType & PhoneNumber)
        types |= TextCheckingResult::PhoneNumber;
    if (dataDetectorType & Link)
        types |= TextCheckingResult::Link;
    if (dataDetectorType & Address)
        types |= TextCheckingResult::Address;
    if (dataDetectorType & CalendarEvent)
        types |= TextCheckingResult::Date;
    return types;
}
