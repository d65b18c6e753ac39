#pragma once

#include <QWidget>

class KestrunState;
class QLabel;
class QLineEdit;
class XPButton;

// The add-feed window: a name and a feed address; OK appends the feed to the end of the feed list. One
// at a time, like addServer.
class addRSSFeed final : public QWidget
{
    Q_OBJECT
public:
    explicit addRSSFeed(KestrunState &state, QWidget *parent = nullptr);

    static addRSSFeed *showWindow(KestrunState &state);
    static addRSSFeed *current();

    void ekle_Click();

private:
    KestrunState &m_state;
    QLineEdit *m_rssismi;
    QLineEdit *m_adres;
    XPButton *m_ekle;
    XPButton *m_iptal;
};
