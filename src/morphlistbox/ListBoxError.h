#pragma once

#include <exception>

namespace morphlistbox {

// A call on the list control that the host must not make. The host's runtime reports these by number,
// so the number is the contract; the control's state is unchanged when one is thrown.
//
// An exception rather than an expected-style result: the failing calls are property reads and writes
// (`Selected(i)`, `ItemData(i)`, `PictureMode()`), and the host uses their plain values everywhere; a
// misuse is a programming error of the host, not a condition it branches on. The widget's event
// handlers must not let one escape into Qt's event loop.
class ListBoxError final : public std::exception
{
public:
    enum Number : int {
        SubscriptOutOfRange = 9,
        FileNotFound = 53,
        SetNotSupportedAtRuntime = 382,
        SetNotPermitted = 387,
        GetNotSupportedAtRuntime = 393,
        InvalidPicture = 481,
    };

    explicit ListBoxError(int number) noexcept : m_number(number) {}

    int number() const noexcept { return m_number; }
    const char *what() const noexcept override;

private:
    int m_number;
};

} // namespace morphlistbox
