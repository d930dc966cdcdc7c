#pragma once
// The text form of the SIM cover letter: texts placed by copy, line and
// column (counted from 1), composed into the bytes of the file. Each line is
// built left to right: a text at column C pads the line so far with blanks to
// C - 1 characters, or cuts it there, and is appended, so a later text cuts
// what an earlier one put at or beyond its column. Every copy but the last is
// followed by empty lines up to line 66; lines end in CR LF.
//
// The letter's fixed texts are code page 860 bytes, its variable texts
// windows-1252 bytes; every byte then passes one fold: a windows-1252
// accented letter becomes its plain letter and the bytes of §, ¼, ½ and ¾ a
// blank (so the code page 860 "º" turns blank and its letters stay).
#include <QByteArray>
#include <QString>
#include <vector>

// A text in code page 860 (the Portuguese letters, "º" and "ª"; other
// characters outside ASCII become "?").
QByteArray Cp860(const QString &texto);
// A text in windows-1252.
QByteArray Ansi(const QString &texto);
// The fold applied to every byte of the file.
QByteArray DobraAcentosOficio(const QByteArray &bytes);

class CompositorTextoOficio {
public:
    // Places the bytes of a text; false (nothing placed) for a column before 1.
    bool texto(int via, int linha, int coluna, const QByteArray &bytes);
    // A value right-aligned in its width with blanks on the left (a longer
    // value whole).
    bool numero(int via, int linha, int coluna, int largura, const QString &valor);

    int quantidade() const { return int(m_textos.size()); }
    // The file: copies in order, each from its line 1.
    QByteArray conteudo() const;

    static constexpr int LinhasPorVia = 66;

private:
    struct Texto {
        int via, linha, coluna;
        QByteArray bytes;
    };
    std::vector<Texto> m_textos;
};
