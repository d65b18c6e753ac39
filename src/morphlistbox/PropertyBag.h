#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <map>
#include <optional>

namespace morphlistbox {

// A font as the form stores it. The widget turns it into a QFont; the model only keeps and compares it.
struct FontDesc
{
    QString name;
    double size = 8.25; // points, kept to 4 decimals like the form's currency value
    int charset = 0;
    int weight = 400;
    bool underline = false;
    bool italic = false;
    bool strikethrough = false;

    bool operator==(const FontDesc &) const = default;
};

// The keyed store the control's properties are saved to and loaded from. Keys are property names
// matched without regard to case; the spelling first written is the one kept. Values are held as text
// (the form file's own form); typed reads of a missing or unreadable value return the caller's default,
// so a damaged form can never stop a window from loading. Typed writes store nothing when the value
// equals the default, and remove an earlier value then.
class PropertyBag final
{
public:
    bool contains(QStringView key) const;
    // The stored text, or a null string when the key is absent.
    QString value(QStringView key) const;
    void setValue(const QString &key, const QString &text);
    void remove(QStringView key);
    // Keys in their stored spelling, in order of first writing.
    QStringList keys() const;
    qsizetype size() const { return qsizetype(m_values.size()); }
    bool isEmpty() const { return m_values.empty(); }

    qint32 readLong(QStringView key, qint32 def) const;
    qint16 readInteger(QStringView key, qint16 def) const;
    quint32 readColour(QStringView key, quint32 def) const;
    float readSingle(QStringView key, float def) const;
    bool readBool(QStringView key, bool def) const;
    QString readString(QStringView key, const QString &def) const;
    FontDesc readFont(QStringView key, const FontDesc &def) const;
    // A missing, empty or undecodable picture reads as the default.
    QImage readPicture(QStringView key, const QImage &def) const;

    void writeLong(const QString &key, qint32 v, qint32 def);
    void writeInteger(const QString &key, qint16 v, qint16 def);
    void writeColour(const QString &key, quint32 v, quint32 def);
    void writeSingle(const QString &key, float v, float def);
    void writeBool(const QString &key, bool v, bool def);
    void writeString(const QString &key, const QString &v, const QString &def);
    void writeFont(const QString &key, const FontDesc &v, const FontDesc &def);
    // Pictures compare by content; a null picture is "none".
    void writePicture(const QString &key, const QImage &v, const QImage &def);

    // Text forms, shared with the form file: colours "&H00BBGGRR&", Booleans "-1"/"0",
    // fonts "Name,size,charset,weight,underline,italic,strikethrough", pictures base64 PNG.
    static QString colourText(quint32 v);
    static QString fontText(const FontDesc &f);
    static std::optional<FontDesc> parseFont(QStringView text);

private:
    struct Entry
    {
        QString key;
        QString text;
        quint64 order;
    };
    std::map<QString, Entry> m_values; // by lower-cased key
    quint64 m_nextOrder = 0;
};

// The saved data of a form's controls: one property bag per control name (names matched without
// regard to case). Text form, UTF-8:
//   ; comment
//   [List1]
//   _extentx = 3916
//   arrowupcolor = &H00FFFFFF&
// A value with surrounding blanks, a line break or a leading double quote is written in double quotes
// with \" \\ \n \r \t escapes.
class FormData final
{
public:
    static FormData parse(const QByteArray &text);
    QByteArray serialize() const;

    // Null when the form holds no control of that name.
    const PropertyBag *control(QStringView name) const;
    PropertyBag &control(const QString &name); // created when absent
    QStringList controlNames() const;

private:
    struct Entry
    {
        QString name;
        PropertyBag bag;
        quint64 order;
    };
    std::map<QString, Entry> m_controls;
    quint64 m_nextOrder = 0;
};

// Resource path of the main window's stored list properties (src/mainwindow/frmMain.lists), as the main
// window embeds it.
inline constexpr QStringView kMainFormListsResource = u":/mainwindow/frmMain.lists";

// The stored properties of one of the main window's lists ("List1", "cboAddress", "lstHeadlines",
// "List1IPport", "RssAdresler"), read from the form data at `path` (a file or a ":/" resource).
// Empty when the file cannot be read or does not name the list.
std::optional<PropertyBag> loadFormListProperties(QStringView listName,
                                                  const QString &path = kMainFormListsResource.toString());

} // namespace morphlistbox
