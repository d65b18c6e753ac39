/*
 * Turns the number an exception carries into a fixed English text; a number without a case of its
 * own, which the int constructor permits, gets the general text after the switch.
 */
#include "morphlistbox/ListBoxError.h"

namespace morphlistbox {

const char *ListBoxError::what() const noexcept
{
    switch (m_number) {
    case SubscriptOutOfRange:
        return "Subscript out of range";
    case FileNotFound:
        return "File not found";
    case SetNotSupportedAtRuntime:
        return "Set not supported at runtime";
    case SetNotPermitted:
        return "Set not permitted";
    case GetNotSupportedAtRuntime:
        return "Get not supported at runtime";
    case InvalidPicture:
        return "Invalid picture";
    }
    return "List control error";
}

} // namespace morphlistbox
