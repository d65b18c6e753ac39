#pragma once

#include <QAbstractButton>
#include <QColor>

// The gradient push button every window of kestrun uses. Click and MouseMove are the two events the
// windows listen to; the caption doubles as the accessible name.
class XPButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit XPButton(QWidget *parent = nullptr);
    XPButton(const QString &caption, QWidget *parent = nullptr);

    QString Caption() const;
    void setCaption(const QString &caption);

    void setColorBegin(const QColor &c);
    void setColorEnd(const QColor &c);
    void setForeColor(const QColor &c);

    QSize sizeHint() const override;

signals:
    void Click();
    void MouseMove(int button, int shift, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A caption wider than the button is drawn in a smaller font (see widgets::fittingFont), never cut.
    void fitCaption();

    QColor m_colorBegin;
    QColor m_colorEnd;
    QColor m_foreColor;
    bool m_hover = false;
    QFont m_fullFont; // the font given to the button, before any fitting
    bool m_fitting = false;
};
