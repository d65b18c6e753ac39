#pragma once

#include <QLabel>
#include <QSet>
#include <QString>
#include <QStringList>

// Tells the player, without a box in the way of typing, which of the data files could not be saved.
// Each file is told once, when its saves start failing, and again only after a save of it succeeded
// in between. The notice lies over the foot of its window until every file saves again or the player
// clicks it away; what is told is also written to stderr.
class SaveFailureNotice final : public QLabel
{
    Q_OBJECT
public:
    explicit SaveFailureNotice(QWidget *window);

    // The outcome of one round of saves: the files written and the files that failed.
    void report(const QStringList &written, const QStringList &failed);
    // The files whose last save failed.
    QStringList failingFiles() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void place();

    QSet<QString> m_failing;
};
