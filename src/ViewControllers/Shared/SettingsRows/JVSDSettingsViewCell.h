#pragma once

#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Shared/SettingsRows/JVSDFontSizeView.h"

#include <QPointer>

namespace pf {
class ImageView;
class Label;
} // namespace pf

inline const QString JVSDSettingsViewCellDidSwitch = QStringLiteral("JVSDSettingsViewCellDidSwitch");
inline const QString JVSDSettingsViewCellCustomInteractionDidTrigger =
    QStringLiteral("JVSDSettingsViewCellCustomInteractionDidTrigger");

// The settings row in four layouts (0 plain, 1 subtitle, 2 icon, 3 icon and subtitle; any other
// style is plain), whose accessory may be a switch, a check mark, a followed mark, the font-size
// chooser or a spinner. It saves nothing: a user's switch change and a custom control's action
// are posted with the cell as object. GUI thread.
class JVSDSettingsViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    enum CellStyle { Default = 0, Subtitle = 1, Icon = 2, IconSubtitle = 3 };
    // Kinds beyond the platform's disclosure (1) and check mark (3).
    enum AccessoryKind { SwitchAccessory = 99, FollowedAccessory = 100, FontSizeAccessory = 101, SpinnerAccessory = 102 };

    JVSDSettingsViewCell(int cellStyle, const QString &reuseIdentifier);

    // 65 for the icon-and-subtitle style, 45 for every other.
    static qreal heightForCellStyle(int cellStyle);

    int cellStyle() const { return m_style; }
    // 1 and 3: the platform's marks; 99 to 102: a new accessory view of that kind; else none.
    void setAccessoryKind(int kind);
    void customInteractionDidTrigger();

    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::Label *subtitleLabel() const { return m_subtitleLabel; }
    pf::ImageView *iconView() const { return m_iconView; }
    pf::Switch *switcher() const { return m_switcher; }
    JVSDFontSizeView *fontSizeView() const { return m_fontSizeView; }
    pf::ActivityIndicator *activityIndicator() const { return m_activityIndicator; }

protected:
    void layoutSubviews() override;

private:
    void initForDefault();
    void initForSubtitle();
    void initForIcon();
    void initForIconSubtitle();
    void initIcon();
    pf::Label *makeLabel(const QRectF &frame, qreal fontSize, const QString &colorKey);
    void switcherValueChanged();

    int m_style;
    pf::Label *m_titleLabel = nullptr;
    pf::Label *m_subtitleLabel = nullptr;
    pf::View *m_iconFrameView = nullptr;
    pf::ImageView *m_iconView = nullptr;
    QPointer<pf::Switch> m_switcher;
    QPointer<JVSDFontSizeView> m_fontSizeView;
    QPointer<pf::ActivityIndicator> m_activityIndicator;
};
