/*
 * Picks the editor's starting text and its progress text by whether the member function is open,
 * and trims typed text before sending.
 */
#include "ViewControllers/Seller/Member/MemberIntroRules.h"

#include "Core/Model/JurvanShop.h"

QString MemberIntroRules::initialText(const JurvanShop &shop)
{
    return shop.memberFunctionOpened ? shop.memberIntro : QString();
}

QString MemberIntroRules::textToSend(const QString &typed)
{
    return typed.trimmed();
}

QString MemberIntroRules::busyText(const JurvanShop &shop)
{
    return shop.memberFunctionOpened ? UpdatingText : OpeningText;
}
