#pragma once

#include <functional>

namespace platform {

// Runs a last save when the program is ended by exit() from inside a library, past every save of its
// own: Qt calls exit(1) on the GUI thread when the X server goes away ("The X11 connection broke"),
// and the notes typed since the last pause would be lost. While this object lives, such an exit runs
// `save` once; a normal end (this object gone first) runs nothing. One at a time per program.
class SaveAtExit final
{
public:
    explicit SaveAtExit(std::function<void()> save);
    ~SaveAtExit();
    SaveAtExit(const SaveAtExit &) = delete;
    SaveAtExit &operator=(const SaveAtExit &) = delete;
};

} // namespace platform
