// libFuzzer target for the sidebar's own files: the server and feed lists, the notes, the taunts and the
// friends.
// Loading and saving again gives the same content, and a file that is already in the saved form (one
// entry a line, CR LF) is written back byte for byte when nothing was edited.
#include "core/EntryList.h"
#include "core/Friends.h"
#include "core/ListFile.h"
#include "mainwindow/Notes.h"
#include "tools/TauntFile.h"

#include "FuzzSupport.h"

using namespace Qt::StringLiterals;

namespace {

void checkList(const QByteArray &bytes)
{
    EntryList list;
    core::parseListFile(bytes, list);
    const QByteArray saved = core::listFileBytes(list);
    EntryList again;
    core::parseListFile(saved, again);
    FUZZ_REQUIRE(again.count() == list.count());
    for (int i = 0; i < list.count(); ++i)
        FUZZ_REQUIRE(again.name(i) == list.name(i) && again.value(i) == list.value(i));
    FUZZ_REQUIRE(core::listFileBytes(again) == saved);
    // Saved form: "value|name" lines with CR LF, nothing else; ANSI text only.
    // A blank line is not in that form (the reader skips it); only the split after the last CR LF is empty.
    bool savedForm = bytes.endsWith("\r\n") && !bytes.startsWith("\xEF\xBB\xBF");
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; savedForm && i + 1 < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        savedForm = line.endsWith('\r') && line.count('\r') == 1 && line.contains('|') && line.size() > 1;
    }
    if (savedForm && core::decodeDataText(bytes) == QString::fromLatin1(bytes) && !bytes.contains('\0'))
        FUZZ_REQUIRE(saved == bytes);
}

void checkNotes(const QByteArray &bytes)
{
    const QString text = mainwindow::notesFromFile(bytes);
    const QByteArray saved = mainwindow::notesFileBytes(text);
    FUZZ_REQUIRE(mainwindow::notesFromFile(saved) == text);
    FUZZ_REQUIRE(mainwindow::notesFileBytes(mainwindow::notesFromFile(saved)) == saved);
}

void checkTaunts(const QByteArray &bytes)
{
    const tools::TauntLines read = tools::parseTaunts(bytes);
    std::array<QString, tools::kTauntCount> texts;
    for (int i = 0; i < tools::kTauntCount; ++i)
        texts[size_t(i)] = read.text(i);
    const tools::SerialisedTaunts saved = tools::serialiseTaunts(read, texts);
    FUZZ_REQUIRE(!saved.lossy);
    // Unedited lines keep their bytes; the file has the format's 36 lines.
    const tools::TauntLines back = tools::parseTaunts(saved.bytes);
    FUZZ_REQUIRE(back.count == tools::kTauntCount);
    for (int i = 0; i < read.count; ++i)
        FUZZ_REQUIRE(back.lines[size_t(i)] == read.lines[size_t(i)]);
}

// Any friends file comes back byte for byte; an added friend is one more name and changes no other line.
void checkFriends(const QByteArray &bytes)
{
    const core::FriendsFile file = core::FriendsFile::parse(bytes);
    FUZZ_REQUIRE(file.bytes() == bytes);
    const QStringList names = file.names();
    core::FriendsFile edited = file;
    if (edited.add(u"Ayla"_s)) {
        const core::FriendsFile again = core::FriendsFile::parse(edited.bytes());
        FUZZ_REQUIRE(again.names() == names + QStringList{u"Ayla"_s});
        FUZZ_REQUIRE(edited.bytes().startsWith(bytes)); // only added to
    }
    if (!names.isEmpty()) {
        edited = file;
        FUZZ_REQUIRE(edited.removeAt(0));
        FUZZ_REQUIRE(core::FriendsFile::parse(edited.bytes()).names() == names.mid(1));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    checkList(bytes);
    checkNotes(bytes);
    checkTaunts(bytes);
    checkFriends(bytes);
    return 0;
}
