#pragma once

#include "Platform/UI/View.h"

#include <QtGlobal>

namespace pf {
class Button;
} // namespace pf

// Three buttons "小" "中" "大" that choose the article font size (14, 16, 20) and store it at once.
// `fontSize` is what the owner last set; a tap recolours the buttons and stores the size. GUI
// thread.
class JVSDFontSizeView : public pf::View
{
    Q_OBJECT

public:
    explicit JVSDFontSizeView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // 14 → 0, 15 to 19 → 1, 20 → 2, anything else → 1.
    static int fontSizeToTag(qint64 fontSize);
    // 0 → 14, 1 → 16, 2 → 20, anything else → 16.
    static qint64 tagToFontSize(int tag);

    qint64 fontSize() const { return m_fontSize; }
    // An equal size changes nothing.
    void setFontSize(qint64 fontSize);
    void setSelectedButtonWithFontSize(qint64 fontSize);
    void fontSizeButtonTapped(pf::Button *button);
    QList<pf::Button *> buttons() const { return m_buttons; }

private:
    qint64 m_fontSize = 0;
    QList<pf::Button *> m_buttons;
};
