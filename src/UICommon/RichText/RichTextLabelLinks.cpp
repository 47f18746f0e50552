#include "UICommon/RichText/RichTextLabelLinks.h"

TextCheckingResultPtr RichTextLabelLinks::linkAt(const QList<TextCheckingResultPtr> &links, qsizetype index)
{
    for (auto it = links.crbegin(); it != links.crend(); ++it) {
        if ((*it)->contains(index))
            return *it;
    }
    return nullptr;
}

QList<TextCheckingResult> RichTextLabelLinks::fromLinkAttribute(const AttributedText &text)
{
    QList<TextCheckingResult> links;
    if (!text.hasAttribute(AttributedText::LinkAttribute))
        return links;
    const QList<AttributedText::Run> runs = text.runs();
    for (qsizetype i = 0; i < runs.size();) {
        const QVariant link = runs.at(i).attributes.value(AttributedText::LinkAttribute);
        qsizetype next = i + 1;
        while (next < runs.size() && link.isValid() && runs.at(next).attributes.value(AttributedText::LinkAttribute) == link)
            ++next;
        if (link.isValid()) {
            const QUrl url = link.userType() == QMetaType::QUrl ? link.toUrl() : QUrl(link.toString());
            const qsizetype end = runs.at(next - 1).location + runs.at(next - 1).text.size();
            links.append(TextCheckingResult::linkResult({int(runs.at(i).location), int(end - runs.at(i).location)}, url));
        }
        i = next;
    }
    return links;
}

AttributedText RichTextLabelLinks::withAttributes(AttributedText text, const QList<TextCheckingResult> &links,
                                                  const QVariantMap &attributes)
{
    for (const TextCheckingResult &link : links)
        text.addAttributes(attributes, link.range.location, link.range.length);
    return text;
}

AttributedText RichTextLabelLinks::showingActive(AttributedText text, const TextCheckingResult &link,
                                                 const QVariantMap &activeAttributes)
{
    const qsizetype last = qsizetype(link.range.location) + link.range.length - 1;
    if (link.range.length > 0 && link.range.location >= 0 && last < text.length())
        text.addAttributes(activeAttributes, link.range.location, link.range.length);
    return text;
}

AttributedText RichTextLabelLinks::relooked(AttributedText text, const QList<TextCheckingResultPtr> &links,
                                            const QVariantMap &removed, const QVariantMap &added)
{
    for (const TextCheckingResultPtr &link : links) {
        for (const QString &key : removed.keys())
            text.removeAttribute(key, link->range.location, link->range.length);
        text.addAttributes(added, link->range.location, link->range.length);
    }
    return text;
}
