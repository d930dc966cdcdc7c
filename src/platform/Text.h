#pragma once
// Text routines shared by every file writer, checker and importer. All are
// pure; positions in the comments count from 1.
#include <QString>
#include <QVariant>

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

// The text without blanks and control characters at both ends.
QString AparaBrancos(const QString &texto);

// A text without its trailing blanks: the database's VARCHAR comparison ignores them.
QString SemBrancosFinaisSim(const QString &texto);

// Each of the 28 letters of "àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ" replaced by its plain
// letter; every other character unchanged.
QString RemoveAcentos(const QString &text);

// text repeated count times; empty for a count of 0 or less.
QString RepeteTexto(const QString &text, int count);

// The value as text with "0" in front up to width; a longer text is unchanged.
QString ZerosAEsquerda(const QVariant &value, int width);
