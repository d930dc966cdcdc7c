#pragma once
// Text, date and check-digit routines shared by the SIM exporters, checkers
// and importers. All are pure; positions in the comments count from 1.
#include <QDate>
#include <QDateTime>
#include <QString>

// --- Text fields -----------------------------------------------------------

// Pads text to width with fill: side "I" puts the fill on the left (after a
// leading "-", which stays first), any other side on the right. A text that
// is already as long as width, or an empty fill, comes back unchanged.
QString AlinhaTexto(int width, const QString &fill, const QString &text, const QString &side);

// Replaces each character equal to searched by replacement, scanning the
// original positions once from the left: of two adjacent matches removed by an
// empty replacement only the first goes. A searched text of more than one
// character never matches.
QString TrocaCaractere(const QString &text, const QString &searched, const QString &replacement);

// Only the characters 0-9, in order.
QString SoNumeros(const QString &text);

// Only digits, letters A-Z/a-z, Çç, the acute vowels, ÃÕãõâÂôÔêÊ and ",.-=; ".
QString RemoveCaracteresInvalidos(const QString &text);

// The text without any "0".
QString RetiraZeros(const QString &text);

// A non-empty value shorter than the template gets the template's leading
// characters in front, up to the template's length; otherwise unchanged.
QString CompletaComZeros(const QString &templ, const QString &value);

// --- Dates and months ------------------------------------------------------

// The last day of the date's month (the time of day is kept by the QDateTime form).
QDate UltimoDiaDoMes(const QDate &date);
QDateTime UltimoDiaDoMes(const QDateTime &dateTime);

// "dd/mm/yyyy" to yyyymmdd, taken from characters 7-10, 4-5 and 1-2 (the
// separators are not looked at). Empty text gives 0; picked characters that
// are not all digits throw ConversionError.
int DataParaInteiro(const QString &date);

// "01".."11" to the Portuguese month name; any other text gives "Dezembro".
QString NomeDoMes(const QString &month);

// --- Identification numbers ------------------------------------------------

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

// --- Processes and folders -------------------------------------------------

// True when a running process's executable (file name or full path) equals
// name, ignoring case.
bool ProcessoEmExecucao(const QString &name);

// Shows folder in the desktop's file manager; true when it was accepted.
bool AbrePastaNoExplorer(const QString &folder, bool withTree, bool asRoot);

// The text without blanks and control characters at both ends.
QString AparaBrancos(const QString &texto);

// A text without its trailing blanks: the database's VARCHAR comparison ignores them.
QString SemBrancosFinaisSim(const QString &texto);
