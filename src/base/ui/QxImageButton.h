#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QIcon>

#include <functional>

// A big button of an icon over a caption, as the main screen's three actions are: the icon is drawn in
// the tint (or in its own colours), both turn to the pressed colour while pressed, and the tap block runs
// when a press ends inside the button (or on Space). Owned by the screen that shows it.
class QxImageButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit QxImageButton(QWidget *parent = nullptr);

    // Replaces the tap block.
    void didTap(std::function<void()> block);

    QIcon image() const;
    void setImage(const QIcon &image);
    QString title() const;
    void setTitle(const QString &title);
    // The application's font when none is set.
    QFont titleFont() const;
    void setTitleFont(const QFont &font);
    Qt::Alignment textAlignment() const;
    void setTextAlignment(Qt::Alignment alignment);
    // The rest colour of icon and caption: the palette's text colour when none is set.
    QColor tintColor() const;
    void setTintColor(const QColor &color);
    // The pressed colour: the tint when none is set.
    QColor tintHightColor() const;
    void setTintHightColor(const QColor &color);
    // None: no background.
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    double imageMargin() const;
    void setImageMargin(double margin);
    double titleBottom() const;
    void setTitleBottom(double bottom);
    // At rest the icon takes the tint; when false it keeps its own colours (it takes the pressed colour
    // while pressed either way).
    bool enableImageTintColor() const;
    void setEnableImageTintColor(bool enable);

    // Where the caption and the icon go in the button's rectangle.
    QRectF titleRect() const;
    QRectF imageRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int captionHeight = 30;

    QColor restColor() const;

    std::function<void()> tap;
    QIcon icon;
    QString caption;
    QFont font;
    bool fontSet = false;
    Qt::Alignment alignment = Qt::AlignHCenter;
    QColor tint;
    QColor pressedTint;
    QColor background;
    double margin = 0;
    double bottom = 0;
    bool tintsImage = true;
};
