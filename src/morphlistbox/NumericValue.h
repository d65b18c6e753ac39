#pragma once

#include <QStringView>

namespace morphlistbox {

// The numeric value of a text as the list control's numeric order and the RSS refresh counter read it:
// blanks, tabs and line feeds are skipped wherever they stand; then an optional sign, digits with at
// most one period and an optional exponent (E or D, optional sign, digits), read up to the first
// character that cannot continue the number; "&H" and "&O" read hexadecimal and octal integers. A text
// with no leading number is 0. A value too large for a double is +/-infinity (never an error).
double numericValue(QStringView text);

} // namespace morphlistbox
