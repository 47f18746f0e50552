#pragma once

#include "Core/Config/AppDelegateSharingObject.h"

#include <QString>
#include <QUrl>

// What one share carries, as the sharing screen makes it for the target the user picked. Each
// target reads only its own fields (ShareTargetRules says which); the rest stay empty.
struct ShareContent
{
    // WeChat and QQ: the message's link, title, words and picture.
    QString link;
    QString title;
    QString text;
    QString imageId;
    // What the chat platforms report back on, and what the vendors' compose screen shares.
    AppDelegateSharedEntity entity;
    // The text message as the composer gets it.
    QString smsBody;
    // The mail as the mail program gets it; empty when it would not fit in a mail link.
    QUrl mailLink;
    // The vendors' compose screen: its title (empty: named after the vendor) and the picture it
    // preselects.
    QString composeTitle;
    QString composeImageId;
    // The QR code the QR target shows; none: the target cannot go.
    QString qrCodeImageId;
    // The friend target: the buyer's discount code and the product it is for.
    QString discountCode;
    QString discountProductName;
};
