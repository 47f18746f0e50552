#pragma once

#include "Platform/UI/View.h"

#include <QPointer>

namespace pf {

class Animation;

// The spinning wheel of twelve spokes. Hidden while stopped unless told otherwise. Subclasses
// that show something of their own override draw().
class ActivityIndicator : public View
{
    Q_OBJECT

public:
    enum class Style { WhiteLarge, White, Gray };

    explicit ActivityIndicator(Style style = Style::White, QWidget *parent = nullptr);
    explicit ActivityIndicator(const QRectF &frame, QWidget *parent = nullptr);
    ~ActivityIndicator() override;

    Style style() const { return m_style; }
    void setStyle(Style style);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setHidesWhenStopped(bool hides);

    virtual void startAnimating();
    virtual void stopAnimating();
    virtual bool isAnimating() const;

    // 37 points square for the large style, 20 otherwise.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void draw(QPainter &painter) override;

private:
    friend class SpinnerAnimation;
    void init(Style style);
    void setPhase(int phase);

    Style m_style = Style::White;
    QColor m_color;
    bool m_hidesWhenStopped = true;
    int m_phase = 0;
    QPointer<Animation> m_animation;
};

} // namespace pf
