#pragma once

#include "Platform/UI/View.h"

#include <QColor>
#include <QSizeF>

#include <memory>

class JurvanKeyValueBriefsView;
class JurvanUserContact;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// The contact row of the post editors: the card of the contact the post carries, or the
// placeholder "添加联系电话" when it carries none, with a disclosure arrow.
class JurvanInsertContactView : public pf::View
{
    Q_OBJECT

public:
    static inline const QString Placeholder = QStringLiteral("添加联系电话");

    explicit JurvanInsertContactView(const QRectF &frame = {}, QWidget *parent = nullptr);

    const std::shared_ptr<JurvanUserContact> &userContact() const { return m_userContact; }
    // Shows the card (none shows the placeholder) and sizes the row to it.
    void setUserContact(const std::shared_ptr<JurvanUserContact> &contact);
    pf::Label *placeholderLabel() const { return m_placeholderLabel; }
    JurvanKeyValueBriefsView *userContactView() const { return m_userContactView; }
    pf::ImageView *accessoryImageView() const { return m_accessoryImageView; }

    // The row's, the placeholder's and the card's background.
    void setRowBackgroundColor(const QColor &color);
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanUserContact> m_userContact;
    JurvanKeyValueBriefsView *m_userContactView;
    pf::ImageView *m_accessoryImageView;
    pf::Label *m_placeholderLabel;
};
