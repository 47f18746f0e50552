#pragma once

#include "UICommon/Cells/JurvanCellView.h"

#include <QPointF>
#include <QString>

namespace pf {
class View;
} // namespace pf

// A dark, half-transparent strip of white text with a close button, laid over a screen at a point
// and faded in and out. One shared strip serves the application; with the remembered flags a
// screen shows its tip once per installation. GUI thread.
class TooltipCellView : public JurvanCellView
{
    Q_OBJECT

public:
    static constexpr qint64 kAccessoryClose = 109;
    static inline const QString CloseImageName = QStringLiteral("icon_close_tooltipCellView");

    explicit TooltipCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The shared strip, made again when the screen it lay on took it down.
    static TooltipCellView *sharedInstance();
    static void showWithText(const QString &text, pf::View *view, const QPointF &origin);
    static void dismissShared();
    static void setHasShown(bool shown, const QString &key);
    static bool hasShowForKey(const QString &key);

    // Only the width counts (0: the screen's): the text's height within the width less the
    // insets, plus the insets; 0 without text.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    // Moves into the view at the point (one strip, wherever it lay) and fades in.
    void showInView(pf::View *view, const QPointF &origin);
    // Fades out and, when the fade runs its course, leaves its view.
    void dismiss();

    QSizeF accessorySize() const override;
    void reloadAccessoryButton() override;
    void accessoryButtonTapped(pf::Button *button) override;

protected:
    void layoutSubviews() override;
};
