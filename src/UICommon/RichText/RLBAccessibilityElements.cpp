#include "UICommon/RichText/RLBAccessibilityElements.h"

#include "UICommon/RichText/RLBAttributedLabel.h"

#include <QLocale>

QString RLBAccessibilityElements::valueOf(const TextCheckingResult &link)
{
    switch (link.resultType) {
    case TextCheckingResult::Date: return QLocale().toString(link.date, QLocale::LongFormat);
    case TextCheckingResult::Link: return link.url.toString();
    case TextCheckingResult::PhoneNumber: return link.phoneNumber;
    default: return {};
    }
}

QList<RLBAccessibilityElement> RLBAccessibilityElements::elementsFor(const RLBAttributedLabel &label)
{
    QList<RLBAccessibilityElement> elements;
    const QString text = label.text();
    for (const TextCheckingResultPtr &link : label.links()) {
        const QString characters = text.mid(link->range.location, link->range.length);
        if (characters.isEmpty())
            continue;
        RLBAccessibilityElement element;
        element.label = characters;
        const QString value = valueOf(*link);
        if (value != characters)
            element.value = value;
        element.frame = label.convertRectTo(label.boundingRectForCharacterRange(link->range), nullptr);
        element.isLink = true;
        element.link = link;
        elements.append(element);
    }
    RLBAccessibilityElement whole;
    whole.label = label.accessibleName().isEmpty() ? text : label.accessibleName();
    whole.hint = label.accessibleDescription();
    whole.frame = label.convertRectTo(label.bounds(), nullptr);
    elements.append(whole);
    return elements;
}
