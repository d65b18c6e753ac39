#pragma once

#include "core/EntryList.h"
#include "core/ListFile.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// The notes file: CR LF between lines on disk, "\n" in the text as the editor holds it.
// Lines joined by line breaks; lines before the first non-empty one are dropped, later empty lines
// (also a last one) stay. CR LF, a lone CR and a lone LF all end a line.
QString notesFromFile(const QByteArray &bytes);
// The text with CR LF between lines and one CR LF after it.
QByteArray notesFileBytes(const QString &text);
// A missing file gives empty notes.
QString loadNotes(const QString &path);
// Atomic: a failed save leaves the previous file whole.
bool saveNotes(const QString &path, const QString &text);

// The player's own files in the data folder: the server list (servlist.txt), the feed list
// (rsslist.txt) and the notes (notes.txt). Each is written only when its content changed since it was
// read or last written, so a file nobody changed is never touched.
class DataFiles final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DataFiles)
public:
    // What a save wrote and what it could not write, by path.
    struct SaveReport
    {
        QStringList written; // every file that now holds what the program holds
        QStringList failed;
        bool ok() const { return failed.isEmpty(); }
        // What the player reads: "Cannot write <path>, <path>".
        QString message() const;
    };

    explicit DataFiles(const QString &dataDir, QObject *parent = nullptr);

    EntryList &servers() { return *m_servers; }
    EntryList &feeds() { return *m_feeds; }
    QString notesPath() const { return m_notesPath; }
    // The data folder, and a file of the program's in it (friends.txt, history.sqlite).
    QString dataDir() const { return m_dataDir; }
    QString dataFile(const QString &name) const;

    // Reads the two lists from their files (a missing file is an empty list).
    void loadLists();
    // The notes as notes.txt holds them, once the editor has read them.
    void notesLoaded(const QString &text) { m_savedNotes = text; }
    // Writes each file whose content changed. `notes` is the text typed, or nothing while the notes
    // have not been read yet (then they are as the file has them).
    SaveReport saveChanged(const std::optional<QString> &notes);

private:
    QString m_dataDir;
    EntryList *m_servers;
    EntryList *m_feeds;
    StoredListFile m_serverFile;
    StoredListFile m_feedFile;
    QString m_notesPath;
    QString m_savedNotes; // the notes as notes.txt holds them
};

} // namespace core
