#pragma once

#include "Platform/UI/Images/Image.h"
#include "UIUtils/Text/AttributedText.h"

#include <QColor>
#include <QString>

#include <memory>
#include <optional>

// One mainland carrier as the SMS registration shows it: its colour, icon and name, the SMS text
// to send (WelmAppInfoManager's smsAuthCode) and its receiving number, both read when the item
// is made and possibly absent.
class CarrierItem
{
public:
    QColor color;
    pf::Image image;
    QString name;
    QString authCode;
    QString authNumber;

    static std::shared_ptr<CarrierItem> chinaMobileItem();
    static std::shared_ptr<CarrierItem> chinaUnicomItem();
    static std::shared_ptr<CarrierItem> chinaTelcomItem();

    // "发送短信 " (skin "b") and the SMS text (skin "d"); none without the text.
    std::optional<AttributedText> attributedTextOfAuthCode() const;
    // "到 " (skin "b") and the number (skin "a"); none without the number.
    std::optional<AttributedText> attributedTextOfAuthNumber() const;

private:
    static std::shared_ptr<CarrierItem> item(const QColor &color, const QString &imageName, const QString &name,
                                             const QString &authNumber);
};
