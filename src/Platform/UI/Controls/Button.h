#pragma once

#include "Platform/UI/Controls/Control.h"
#include "Platform/UI/Images/RemoteImageSlot.h"

#include <QHash>
#include <QMarginsF>

#include <memory>

namespace pf {

class ImageView;
class Label;

// A button with a title, an image and a background image for each state (normal, highlighted,
// selected, disabled, and their combinations); a state without its own value shows the normal
// one. The image and the title stand side by side, placed by the content alignment, moved by
// their insets. A custom button (the default) darkens its images while highlighted; a system
// button has the tint-coloured title that fades while highlighted.
class Button : public Control
{
    Q_OBJECT

public:
    enum class Type { Custom, System };

    explicit Button(QWidget *parent = nullptr);
    explicit Button(const QRectF &frame, QWidget *parent = nullptr);
    explicit Button(Type type, QWidget *parent = nullptr);
    ~Button() override;

    Type buttonType() const { return m_type; }

    void setTitle(const QString &title, State state = Normal);
    QString title(State state) const;
    QString currentTitle() const { return lookUp(m_titles, state()); }
    void setTitleColor(const QColor &color, State state = Normal);
    QColor titleColor(State state) const;
    QColor currentTitleColor() const;
    void setImage(const Image &image, State state = Normal);
    Image image(State state) const { return m_images.value(int(state)); }
    Image currentImage() const { return lookUp(m_images, state()); }
    void setBackgroundImage(const Image &image, State state = Normal);
    Image backgroundImage(State state) const { return m_backgrounds.value(int(state)); }
    Image currentBackgroundImage() const { return lookUp(m_backgrounds, state()); }

    // Remote images for a state, with the placeholder shown meanwhile.
    void loadImage(const RemoteImageSlot::Request &request, State state = Normal);
    void loadBackgroundImage(const RemoteImageSlot::Request &request, State state = Normal);

    QMarginsF contentEdgeInsets() const { return m_contentInsets; }
    void setContentEdgeInsets(const QMarginsF &insets);
    QMarginsF titleEdgeInsets() const { return m_titleInsets; }
    void setTitleEdgeInsets(const QMarginsF &insets);
    QMarginsF imageEdgeInsets() const { return m_imageInsets; }
    void setImageEdgeInsets(const QMarginsF &insets);
    bool adjustsImageWhenHighlighted() const { return m_adjustsWhenHighlighted; }
    void setAdjustsImageWhenHighlighted(bool adjusts);
    bool adjustsImageWhenDisabled() const { return m_adjustsWhenDisabled; }
    void setAdjustsImageWhenDisabled(bool adjusts);
    QColor tintColor() const { return m_tintColor; }
    void setTintColor(const QColor &color);

    // The title's font and line settings are the label's; its text and colour follow the state.
    Label *titleLabel() const { return m_titleLabel; }
    ImageView *imageView() const { return m_imageView; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

    virtual QRectF backgroundRectForBounds(const QRectF &bounds) const;
    virtual QRectF contentRectForBounds(const QRectF &bounds) const;
    virtual QRectF titleRectForContentRect(const QRectF &contentRect) const;
    virtual QRectF imageRectForContentRect(const QRectF &contentRect) const;

protected:
    void stateDidChange() override;
    void layoutSubviews() override;
    void draw(QPainter &painter) override;

private:
    template <typename T>
    static T lookUp(const QHash<int, T> &values, State state)
    {
        const auto found = values.constFind(int(state));
        return found != values.cend() ? *found : values.value(int(Normal));
    }
    void init(Type type);
    void updateLook();
    // Whether the look of the current state is borrowed from the normal state and should be
    // darkened (highlighted) or faded (disabled).
    bool adjustsBorrowedImage(const QHash<int, Image> &images) const;
    Image adjusted(const Image &image, const QHash<int, Image> &images) const;
    QSizeF titleSize(qreal maxWidth) const;
    QSizeF imageSize(const QSizeF &available) const;
    // The left edge of the image-and-title group in the content rectangle.
    qreal groupLeft(const QRectF &content) const;
    RemoteImageSlot &remoteSlot(QHash<int, std::shared_ptr<RemoteImageSlot>> &loads, State state);

    Type m_type = Type::Custom;
    QHash<int, QString> m_titles;
    QHash<int, QColor> m_titleColors;
    QHash<int, Image> m_images;
    QHash<int, Image> m_backgrounds;
    QHash<int, std::shared_ptr<RemoteImageSlot>> m_imageLoads;
    QHash<int, std::shared_ptr<RemoteImageSlot>> m_backgroundLoads;
    QMarginsF m_contentInsets;
    QMarginsF m_titleInsets;
    QMarginsF m_imageInsets;
    bool m_adjustsWhenHighlighted = true;
    bool m_adjustsWhenDisabled = true;
    QColor m_tintColor{0, 122, 255};
    Label *m_titleLabel;
    ImageView *m_imageView;
    Image m_shownBackground;
};

} // namespace pf
