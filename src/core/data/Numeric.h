#pragma once

#include <QString>

namespace veltramo {

// The program's single notion of "numeric": a decimal number with "." as separator, optional
// sign and surrounding blanks, as the C locale reads it. Every rule that says "numeric" uses these.
bool isNumeric(const QString &text);
// The value of a numeric text; 0 for any other text.
double numericValue(const QString &text);

// Rounding half to even, as the radio's rules require (not qRound, which rounds halves away).
double roundHalfEven(double value);
int roundHalfEvenInt(double value);

// Numbers formatted with the C locale and a fixed number of decimals ("000.000000" style).
QString formatFixed(double value, int integerDigits, int decimals);

} // namespace veltramo
