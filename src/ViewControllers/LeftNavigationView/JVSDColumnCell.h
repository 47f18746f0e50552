#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"

#include <QPointer>

#include <memory>

class JurvanClip;

// A row of the drawer's column list, in three styles: a plain row, a row with a one-line
// description, a section header. It shows the column's new-content badge (a number in an orange
// circle, or a dot, by the column's badge style), an optional type icon at the left, and with
// selected style 1 the one check mark of the list on the selected row.
class JVSDColumnCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    enum Style { Plain = 0, WithDescription = 1, SectionHeader = 2 };

    static constexpr qreal kDefaultHeight = 45;
    static constexpr qreal kAbstractHeight = 51;
    static constexpr qreal kSectionHeaderHeight = 32;
    static constexpr qreal kEmptySectionHeaderHeight = 16;
    static constexpr qreal kBadgeSide = 20;
    static constexpr qreal kWideBadgeWidth = 28;

    JVSDColumnCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    static qreal heightForDefault() { return kDefaultHeight; }
    static qreal heightForAbstract() { return kAbstractHeight; }
    static qreal heightForSectionHeader() { return kSectionHeaderHeight; }
    static qreal heightForClip(const std::shared_ptr<JurvanClip> &clip);

    Style style() const { return m_style; }
    int selectedStyle() const { return m_selectedStyle; }
    void setSelectedStyle(int selectedStyle);
    std::shared_ptr<JurvanClip> clip() const { return m_clip; }
    void setClip(const std::shared_ptr<JurvanClip> &clip);

    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::Label *subtitleLabel() const { return m_subtitleLabel; }
    pf::Label *badgeLabel() const { return m_badgeLabel; }
    pf::View *badgeContainer() const { return m_badgeContainer; }
    pf::ImageView *badgeDot() const { return m_badgeDot; }
    // The type icon at the left (the phone's standard image view of a cell).
    pf::ImageView *imageView() const { return m_imageView; }
    // The list's one check mark, in the cell that shows it; nullptr when none does.
    static pf::View *checkmarkView();

    void setSelected(bool selected, bool animated = false) override;
    void setHighlighted(bool highlighted, bool animated = false) override;
    void changeBackgroundColor(const QColor &color);
    void reloadBadgeView();
    void setBadgeHidden(bool hidden);

protected:
    void layoutSubviews() override;

private:
    void buildTitle();
    void buildBadge();
    void installSelectedBackground();
    void takeCheckmark();
    void dropCheckmark();
    // As the phone does for a selected cell: the backgrounds over the selection clear.
    void showBackgroundsFor(bool marked);

    Style m_style;
    int m_selectedStyle = 0;
    QColor m_background;
    std::shared_ptr<JurvanClip> m_clip;
    QPointer<pf::Label> m_titleLabel;
    QPointer<pf::Label> m_subtitleLabel;
    QPointer<pf::View> m_badgeContainer;
    QPointer<pf::Label> m_badgeLabel;
    QPointer<pf::ImageView> m_badgeDot;
    QPointer<pf::ImageView> m_imageView;
};
