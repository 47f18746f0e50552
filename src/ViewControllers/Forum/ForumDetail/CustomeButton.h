#pragma once

#include "Platform/UI/Controls/Control.h"
#include "Platform/UI/Images/Image.h"

#include <QColor>
#include <QString>

namespace pf {
class ImageView;
class Label;
class View;
} // namespace pf

// A menu item: an icon above a one-line caption (12 points, centred, cut at the tail), both
// centred in the button. Selected, it shows its selected icon, caption and colour where it has
// them, else the normal ones. A tap anywhere on it sends touch-up-inside once. GUI thread.
class CustomeButton : public pf::Control
{
    Q_OBJECT

public:
    // A null selected image name, title or an invalid colour: the normal one serves.
    CustomeButton(const QString &normalImage, const QString &selectedImage, const QString &normalTitle,
                  const QString &selectedTitle, const QColor &normalColor, const QColor &selectedColor,
                  QWidget *parent = nullptr);

    pf::View *contentView() const { return m_contentView; }
    pf::ImageView *icon() const { return m_icon; }
    pf::Label *label() const { return m_label; }

protected:
    void stateDidChange() override;
    void layoutSubviews() override;

private:
    void showLook();

    pf::View *m_contentView;
    pf::ImageView *m_icon;
    pf::Label *m_label;
    pf::Image m_normalImage;
    pf::Image m_selectedImage;
    QString m_normalText;
    QString m_selectedText;
    QColor m_normalColor;
    QColor m_selectedColor;
};
