#pragma once
// Check digits of the identification numbers: CPF, CNPJ, PIS/PASEP/NIT, the
// state tax registration and the state codes. Pure.
#include <QString>

// CPF: eleven digits with both check digits right, and not one of the
// repeated-digit numbers nor 12345678909.
bool ValidaCpf(const QString &text);

// PIS/PASEP/NIT as the SIM checker tests it: the 11th character is the check
// digit of the first ten; "00000000000" is refused; characters after the 11th
// are ignored. Empty text is false; a shorter text or a non-digit among the
// first eleven throws ConversionError.
bool ValidaPisNitSim(const QString &text);

// State tax registration of the given state code ("EX" for foreign entities).
// "ISENTO" and "EM ANDAMENTO" pass for any state. For "AP" the registration
// must be a plain number (it selects the rule by range), else ConversionError.
bool ValidaInscricaoEstadual(const QString &registration, const QString &state, bool skipPrefixRules);

// Position (from 1) of text in "AC,AM,RO,...,SC,EX"; 0 when absent or empty.
int ValidaUf(const QString &text);


// PIS/PASEP/NIT: false for a text with a blank, or not 11 characters once
// trimmed; otherwise the 11th character must be the check digit of the first
// ten. Eleven zeros pass. A non-digit among them throws ConversionError.
bool ValidaPisNit(const QString &text);

// CNPJ: 14 characters, the last two the check digits of the first twelve;
// a run of one digit that is its own check digits (fourteen zeros) is refused.
// A non-digit among the first twelve throws ConversionError.
bool cgc(const QString &text);
