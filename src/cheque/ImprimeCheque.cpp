/*
 * Lays out the cheque's front and back for each kind of printer and sends them to the devices.
 * MontaTextosFrente turns the values shown in the window into the amount, words and date parts;
 * the line, piece and page builders place these in fixed columns or positions. ImprimeFrente and
 * ImprimeVerso choose the path from the configuration's flags and model, then drive the port, the
 * Bematech driver, the page queue or the component. InstalaImpressaoCheque must run before the
 * cheque window prints, since it registers these two functions with it.
 */
#include "cheque/ImprimeCheque.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/Report.h"
#include "platform/Text.h"
#include "platform/AmountInWords.h"

#include <QPageSize>

namespace cheque {

namespace {

const QChar LF(10);
const QChar ESC(27);
// A byte array, unlike LF and ESC, because it goes out as a whole piece through the Bematech
// driver.
const QByteArray CR("\r");

QString brancos(int n)
{
    return QString(n, u' ');
}

// The two signature lines of the text paths.
QString assinaturas(int margem, const QString &primeiro, const QString &segundo)
{
    return brancos(margem) + Ajusta(primeiro, 20) + u' ' + Ajusta(segundo, 20);
}

// 13 and 11 pixels at 96 dpi.
platform::report::Font arial(double pontos)
{
    // Only the size is set here; the family stays the default of Font.
    platform::report::Font f;
    f.size = pontos;
    return f;
}

using platform::report::Align;
using platform::report::Item;

Item texto(double esquerda, double topo, double largura, const QString &variavel, Align alinhamento = Align::Left,
           const QString &antes = {})
{
    // The variable is read when the report is rendered, after this function has returned, so the
    // lambda holds its own copies of the name and the prefix.
    return Item::computed(QRectF(esquerda, topo, largura, 5),
                          [variavel, antes](const platform::report::Context &c) {
                              return antes + c.variable(variavel).toString();
                          },
                          alinhamento)
        .withFont(arial(9.75));
}

}

// Reads the amount from right to left, so the last comma becomes the decimal point and earlier
// commas are dropped along with dots and other characters: "1.234,56" becomes "1234.56". A sign
// counts only as the very first character.
Currency TextoParaValor(const QString &texto)
{
    QString mantidos;
    bool separador = false;
    bool digito = false;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        const QChar c = texto.at(i);
        if (c >= u'0' && c <= u'9') {
            mantidos.prepend(c);
            digito = true;
        } else if (c == u',' && !separador) {
            mantidos.prepend(u'.');
            separador = true;
        } else if ((c == u'+' || c == u'-') && i == 0) {
            mantidos.prepend(c);
        }
    }
    // Without this test a text such as "," would go on as a bare decimal point.
    if (!digito)
        throw ConversionError(QStringLiteral("'%1' não é um valor válido").arg(texto));
    // Completes a point that has no digit on one side, before the conversion: "12," gives "12.0"
    // and "-,5" gives "-0.5".
    if (mantidos.endsWith(u'.'))
        mantidos += u'0';
    if (mantidos.startsWith(u'.') || mantidos.startsWith(QStringLiteral("-.")) || mantidos.startsWith(QStringLiteral("+.")))
        mantidos.insert(mantidos.indexOf(u'.'), u'0');
    if (mantidos.startsWith(u'+'))
        mantidos.remove(0, 1);
    return Currency::fromString(mantidos);
}

// The result is exactly n characters, cut or padded with blanks, so whatever follows on the line
// keeps its column.
QString Ajusta(const QString &x, int n)
{
    return x.left(n).leftJustified(n, u' ');
}

// Fills the rest of the line with asterisks after one blank: "DEZ" at 8 gives "DEZ ****". A longer
// text is cut at n even inside a word, and the callers with two lines continue from that character
// with mid(n). An empty text gives a blank and then asterisks.
QString Completa(const QString &x, int n)
{
    return (x + u' ' + QString(n, u'*')).left(n);
}

QString NomeDoMesCheque(int mes)
{
    static const QStringList nomes = {
        QStringLiteral("Janeiro"),  QStringLiteral("Fevereiro"), QStringLiteral("Março"),    QStringLiteral("Abril"),
        QStringLiteral("Maio"),     QStringLiteral("Junho"),     QStringLiteral("Julho"),    QStringLiteral("Agosto"),
        QStringLiteral("Setembro"), QStringLiteral("Outubro"),   QStringLiteral("Novembro"), QStringLiteral("Dezembro")};
    // Text that is no month number arrives as 0 from toInt and gives an empty name.
    return mes >= 1 && mes <= 12 ? nomes.at(mes - 1) : QString();
}

// Throws ConversionError when the shown amount has no digit. The line and piece builders call this
// first, so the error comes before a port is touched.
TextosFrente MontaTextosFrente(const ImpressaoCheque &i)
{
    TextosFrente t;
    QString mostrado = i.valorMostrado;
    mostrado.remove(u'.');
    const Currency valor = TextoParaValor(mostrado);
    t.valor = valor.formatBr();
    // The words are made from the formatted amount, so they agree with the figures printed on the
    // cheque.
    t.extenso = ValorPorExtenso(TextoParaValor(t.valor), true);
    // The date parts are taken by position from dd/mm/yyyy: "05/03/2024" gives "05", "Março" and
    // "2024".
    t.dia = i.dataTexto.mid(0, 2);
    t.mes = NomeDoMesCheque(i.dataTexto.mid(3, 2).toInt());
    t.ano = i.dataTexto.mid(6, 4);
    return t;
}

// EnviaTextoPorta adds CR LF to each entry, so the LFs written here are extra line feeds. The
// words take 64 characters on each of two lines, the second starting at character 65. The seven
// LFs after the date move the paper down to the signatures.
QStringList LinhasElgin(const ImpressaoCheque &i)
{
    const TextosFrente t = MontaTextosFrente(i);
    return {
        ESC + QStringLiteral("P20") + brancos(60) + t.valor + LF + LF,
        brancos(14) + Completa(t.extenso, 64) + LF,
        brancos(3) + Completa(t.extenso.mid(64), 64) + LF,
        brancos(3) + i.favorecido + LF + LF,
        brancos(36) + Ajusta(i.cidade, 15) + u' ' + t.dia + u' ' + Ajusta(t.mes, 18) + t.ano + QString(7, LF),
        assinaturas(36, i.nome1, i.nome2),
        assinaturas(36, i.titulo1, i.titulo2),
    };
}

// Differs from the Elgin lines in the columns and in the amount, which has an entry of its own
// after the one with the escape sequence.
QStringList LinhasChronos(const ImpressaoCheque &i)
{
    const TextosFrente t = MontaTextosFrente(i);
    return {
        ESC + QStringLiteral("P20") + brancos(55) + LF + LF,
        brancos(68) + t.valor + LF,
        brancos(18) + Completa(t.extenso, 64) + LF,
        brancos(8) + Completa(t.extenso.mid(64), 64) + LF,
        brancos(8) + i.favorecido + LF + LF,
        brancos(43) + Ajusta(i.cidade, 15) + u' ' + t.dia + u' ' + Ajusta(t.mes, 18) + t.ano + QString(7, LF),
        assinaturas(36, i.nome1, i.nome2),
        assinaturas(36, i.titulo1, i.titulo2),
    };
}

// The driver writes the pieces as they are and adds no line end, so each CR has to be a piece of
// its own. The words take 72 characters a line here, and the texts are converted to bytes before
// the port is opened.
QList<QByteArray> PecasBematech(const ImpressaoCheque &i)
{
    const TextosFrente t = MontaTextosFrente(i);
    const auto ansi = [](const QString &s) { return platform::toAnsi(s); };
    QList<QByteArray> pecas = {
        CR,
        ansi(brancos(75) + u'(' + t.valor + u')'),
        CR,
        CR,
        ansi(brancos(18) + Completa(t.extenso, 72)),
        CR,
        ansi(brancos(6) + Completa(t.extenso.mid(72), 72)),
        CR,
        ansi(brancos(6) + i.favorecido),
        CR,
        ansi(brancos(43) + Ajusta(i.cidade, 17) + u' ' + t.dia + brancos(5) + Ajusta(t.mes, 18) + brancos(2) + t.ano),
    };
    for (int n = 0; n < 8; ++n)
        pecas << CR;
    pecas << ansi(assinaturas(45, i.nome1, i.nome2)) << ansi(assinaturas(45, i.titulo1, i.titulo2));
    return pecas;
}

platform::report::Report PaginaLaser(const VariaveisLaser &v)
{
    platform::report::Report r;
    r.name = QStringLiteral("Cheque");
    r.pageSize = QPageSize(QSizeF(210, 80), QPageSize::Millimeter, QStringLiteral("Cheque"));
    r.margins = QMarginsF(0, 5, 0, 0);
    r.variables = {{QStringLiteral("VALOR_MONETARIO"), v.valorMonetario},
                   {QStringLiteral("VALOR_EXTENSO"), v.valorExtenso},
                   {QStringLiteral("CREDOR"), v.credor},
                   {QStringLiteral("CIDADE"), v.cidade},
                   {QStringLiteral("DIA"), v.dia},
                   {QStringLiteral("MES"), v.mes},
                   {QStringLiteral("ANO"), v.ano},
                   {QStringLiteral("ORDENADOR"), v.ordenador},
                   {QStringLiteral("TESOUREIRO"), v.tesoureiro}};
    // The band prints once for each row, so a single dummy row yields a single cheque. The texts
    // come from the variables, not from this row.
    platform::report::Rows linha(QStringList{QStringLiteral("LINHA")});
    linha.append({1});
    r.master.rows = linha;
    platform::report::Band &b = r.master.band;
    // Together with the top margin of 5 this stays within the page height of 80.
    b.height = 71;
    b.add(texto(143.4, 4.7, 30, QStringLiteral("VALOR_MONETARIO")));
    // The words get twice the height of the other texts, and their first line starts further right
    // through both the indent and the 14 blanks.
    b.add(Item::computed(QRectF(15, 11.9, 158, 10),
                         [](const platform::report::Context &c) {
                             return brancos(14) + c.variable(QStringLiteral("VALOR_EXTENSO")).toString();
                         })
              .withFont(arial(10))
              .withFirstLineIndent(23.3));
    b.add(texto(17.7, 24.9, 155, QStringLiteral("CREDOR"), Align::Left, brancos(11)));
    b.add(texto(88.5, 32.5, 30, QStringLiteral("CIDADE")));
    b.add(texto(123, 32.5, 5, QStringLiteral("DIA")));
    b.add(texto(137, 32.5, 30, QStringLiteral("MES"), Align::Center));
    b.add(texto(170.5, 32.5, 9, QStringLiteral("ANO"), Align::Right));
    // Name, rule and caption share the same left edge and width for each signature. The name's box
    // ends at 51.5 + 5 = 56.5, exactly where the rule is drawn.
    b.add(texto(68, 51.5, 51, QStringLiteral("ORDENADOR")));
    b.add(Item::rule(QRectF(68, 56.5, 51, 0)));
    b.add(texto(122, 51.5, 51, QStringLiteral("TESOUREIRO")));
    b.add(Item::rule(QRectF(122, 56.5, 51, 0)));
    b.add(Item::label(QRectF(68, 57.5, 51, 5), QStringLiteral("Ordenador"), Align::Center).withFont(arial(8.25)));
    b.add(Item::label(QRectF(122, 57.5, 51, 5), QStringLiteral("Tesoureiro"), Align::Center).withFont(arial(8.25)));
    return r;
}

platform::report::Report PaginaVerso(const QStringList &linhas)
{
    platform::report::Report r;
    r.name = QStringLiteral("Verso do Cheque");
    r.pageSize = QPageSize(QPageSize::A4);
    platform::report::Rows rows(QStringList{QStringLiteral("LINHA")});
    // Carriage returns are removed, so the line of LinhasVerso that holds only one becomes an
    // empty row and still takes up its height.
    for (const QString &l : linhas)
        rows.append({QString(l).remove(u'\r')});
    r.master.rows = rows;
    // A fixed-width font keeps the columns of the history lines aligned.
    platform::report::Font courier;
    courier.family = QStringLiteral("Courier New");
    courier.size = 10;
    r.master.band.height = 4.5;
    r.master.band.add(Item::field(QRectF(0, 0, 190, 4.5), QStringLiteral("LINHA")).withFont(courier));
    return r;
}

// The four flags are tested before the component because items 9 to 12 also carry
// ModeloChq::Bematech and would otherwise reach it as that model. Each path builds its texts
// before it opens a port, so an amount that cannot be read leaves the port untouched.
void ImprimeFrente(const ImpressaoCheque &i, DispositivosCheque &d)
{
    const ConfiguracaoCheque &c = i.configuracao;
    const auto linhasNaPorta = [&](const QStringList &linhas) {
        d.nscheq.ChangePort(0);
        d.nscheq.SendBank(QByteArrayLiteral("001"));
        // Called once, ahead of the loop: it empties a file port, and a call for each line would
        // leave only the last one. The port itself is opened and closed again for every line.
        d.porta.iniciaImpressao(c.porta);
        for (const QString &linha : linhas)
            EnviaTextoPortaComPausa(d.porta, linha, c.porta);
    };
    if (c.elgin) {
        linhasNaPorta(LinhasElgin(i));
        return;
    }
    if (c.bematechVarneo) {
        const QList<QByteArray> pecas = PecasBematech(i);
        d.bema.IniciaPorta(c.porta);
        for (const QByteArray &peca : pecas)
            d.bema.ImprimeTexto(peca, 1);
        d.bema.FechaPorta();
        return;
    }
    if (c.laserJato) {
        const TextosFrente t = MontaTextosFrente(i);
        // The values are matched to the fields of VariaveisLaser by position alone; two texts
        // swapped here would still compile.
        platform::report::Report pagina = PaginaLaser({t.valor, Completa(t.extenso, 72), i.favorecido, i.cidade,
                                                       t.dia, t.mes, t.ano, i.nome1, i.nome2});
        d.paginas.imprime(pagina);
        return;
    }
    if (c.chronos) {
        linhasNaPorta(LinhasChronos(i));
        return;
    }
    // Reached by items 0 to 8 and by -1. The component outlives this call, so each field is set
    // again and nothing remains from the cheque before.
    ChequeComponente &k = d.componente;
    k.modelo = c.modelo;
    k.textoModelo = c.textoModelo();
    k.porta = c.porta;
    k.banco = i.banco;
    k.valor = TextoParaValor(i.valorMostrado);
    k.favorecido = i.favorecido;
    k.cidade = i.cidade;
    // A text that does not match the pattern gives an invalid date, and ComponenteCheque then
    // leaves day, month and year empty.
    k.data = QDate::fromString(i.dataTexto, QStringLiteral("dd/MM/yyyy"));
    // The carriage return separates the names from the titles; ComponenteCheque splits the text
    // there for its two signature lines.
    k.observacao = i.nome1 + brancos(3) + i.nome2 + u'\r' + i.titulo1 + brancos(4) + i.titulo2;
    k.ImprimeCheque();
}

// The Elgin and laser flags must be tested before the model, since both items carry
// ModeloChq::Bematech and would be caught by that test.
void ImprimeVerso(const ImpressaoCheque &i, DispositivosCheque &d)
{
    const ConfiguracaoCheque &c = i.configuracao;
    if (c.elgin) {
        d.porta.iniciaImpressao(c.porta);
        for (const QString &linha : i.linhasVerso)
            EnviaTextoPortaComPausa(d.porta, brancos(3) + linha, c.porta);
        // The form feed goes out as an entry of its own after the last line, to eject the page.
        EnviaTextoPortaComPausa(d.porta, QString(QChar(12)), c.porta);
        return;
    }
    if (c.laserJato) {
        platform::report::Report pagina = PaginaVerso(i.linhasVerso);
        d.paginas.imprime(pagina);
        return;
    }
    // Besides items 3 and 4 this takes "Bematech Varneo" and "Chronos", items 9 and 12, as
    // defineItem gives them the Bematech model.
    if (c.modelo == ModeloChq::Bematech || c.modelo == ModeloChq::Chronos) {
        TPaldor paldor(d.porta);
        paldor.Porta = c.porta;
        d.porta.iniciaImpressao(paldor.Porta);
        // Of the items that get here, only "chqChronos" keeps its accents.
        const bool semAcentos = c.modelo == ModeloChq::Bematech;
        for (const QString &linha : i.linhasVerso)
            paldor.EnviaTexto(u' ' + (semAcentos ? RemoveAcentos(linha) : linha));
        return;
    }
    ChequeComponente &k = d.componente;
    // The back needs just these three fields; the others keep what the last front left in them.
    k.modelo = c.modelo;
    k.textoModelo = c.textoModelo();
    k.porta = c.porta;
    k.ImprimeVerso(i.linhasVerso);
}

void InstalaImpressaoCheque()
{
    // The member order matters: bema refers to porta, componente to fila, and dispositivos to all
    // of them, so each must be declared after what it refers to.
    struct Instalados {
        PortaCheque porta;
        NsCheqAusente nscheq;
        BemaDPNaPorta bema{porta};
        FilaPadrao fila;
        ComponenteCheque componente{fila};
        DispositivosCheque dispositivos{porta, nscheq, bema, componente, fila};
    };
    // Static, because the registered functions use these devices long after this call has
    // returned. They are built once, at the first call.
    static Instalados instalados;
    TfrmPaldor::registraImpressao([](const ImpressaoCheque &i) { ImprimeFrente(i, instalados.dispositivos); },
                                  [](const ImpressaoCheque &i) { ImprimeVerso(i, instalados.dispositivos); });
}

}
