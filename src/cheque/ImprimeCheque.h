#pragma once
// The printing of a cheque's front along the path of the configured model,
// and of its back: fixed-column lines for the port printers, pieces for the
// Bematech driver, the laser page, or the component.
#include "cheque/ImpressorasCheque.h"
#include "cheque/uPaldor.h"

#include <QList>

namespace platform::report {
struct Report;
}

namespace cheque {

// The devices a print uses.
struct DispositivosCheque {
    PortaCheque &porta;
    NsCheq &nscheq;
    BemaDP &bema;
    ChequeComponente &componente;
    ImpressoraPaginas &paginas;
};

// The number in a text: from the right, the digits, the rightmost decimal
// comma and a leading sign ("R$ 1.234,56" gives 1234,56). Throws
// ConversionError when no digit is left.
Currency TextoParaValor(const QString &texto);

// x cut or filled with blanks to n characters.
QString Ajusta(const QString &x, int n);
// x, one blank and n asterisks, cut to n characters.
QString Completa(const QString &x, int n);

// "Janeiro" ... "Dezembro"; empty outside 1 to 12.
QString NomeDoMesCheque(int mes);

// What the four named paths share: the amount again in "#,##0.00", its
// words, and the date's day, month name and year.
struct TextosFrente {
    QString valor;   // V
    QString extenso; // T
    QString dia;
    QString mes;
    QString ano;
};
TextosFrente MontaTextosFrente(const ImpressaoCheque &i);

QStringList LinhasElgin(const ImpressaoCheque &i);
QStringList LinhasChronos(const ImpressaoCheque &i);
// The Bematech pieces, in windows-1252.
QList<QByteArray> PecasBematech(const ImpressaoCheque &i);

// The laser and inkjet page: 210 x 80 mm, one band 5 mm down, its variables set.
struct VariaveisLaser {
    QString valorMonetario;
    QString valorExtenso;
    QString credor;
    QString cidade;
    QString dia;
    QString mes;
    QString ano;
    QString ordenador;
    QString tesoureiro;
};
platform::report::Report PaginaLaser(const VariaveisLaser &v);
// The back as a page of text lines (Courier New).
platform::report::Report PaginaVerso(const QStringList &linhas);

// "Imprimir Frente" and "Imprimir Verso".
void ImprimeFrente(const ImpressaoCheque &i, DispositivosCheque &d);
void ImprimeVerso(const ImpressaoCheque &i, DispositivosCheque &d);

// Puts the printing on the cheque window, with this installation's devices.
void InstalaImpressaoCheque();

}
