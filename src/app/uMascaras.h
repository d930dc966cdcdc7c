#pragma once
// Helpers shared by the windows of several subsystems.
#include <QString>
#include <QVariant>

// --- Text helpers ----------------------------------------------------------

// A plan-of-accounts code (digits) in the mask 9.9.9.9.9.99.99.99.99.99:
// missing places are blanks, the points are always there.
QString FormataConta(const QString &code);

// text repeated count times; empty for a count of 0 or less.
QString RepeteTexto(const QString &text, int count);

// The value as text with "0" in front up to width; a longer text is unchanged.
QString ZerosAEsquerda(const QVariant &value, int width);

// --- Check digits ----------------------------------------------------------

// PIS/PASEP/NIT: false for a text with a blank, or not 11 characters once
// trimmed; otherwise the 11th character must be the check digit of the first
// ten. Eleven zeros pass. A non-digit among them throws ConversionError.
bool ValidaPisNit(const QString &text);

// CNPJ: 14 characters, the last two the check digits of the first twelve;
// a run of one digit that is its own check digits (fourteen zeros) is refused.
// A non-digit among the first twelve throws ConversionError.
bool cgc(const QString &text);
