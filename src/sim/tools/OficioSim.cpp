/*
 * Builds the delivery letter of a SIM competence in three forms: a column-positioned text file, a
 * printed list of the registered files, and the two-copy letter of the Contas de Governo.
 * MontaDadosOficioSim gathers the data from the context, the database and the settings into one
 * DadosOficioSim, and the three outputs read from it. The text letter goes through compoe, which
 * places both copies on one composer, and is then either returned as bytes or written to the
 * output folder. The two reports share variaveisOficio and linhasDeArquivo, and read their file
 * rows straight from SIM_ARQUIVOS instead of using the two blocks held in the data.
 */
#include "OficioSim.h"

#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "sim/core/SimConferencia.h"
#include "sim/core/SimContexto.h"
#include "platform/Dates.h"
#include "sim/tools/TextoOficioSim.h"

#include <QDir>
#include <QFile>
#include <algorithm>

using namespace platform::report;

namespace {

// A null or missing person code gives an empty name without a query, so a signature left blank in
// the register prints as blank.
QString nomeDaPessoa(platform::Database &db, const QVariant &codigo)
{
    if (!codigo.isValid() || codigo.isNull())
        return QString();
    return db.scalar(QStringLiteral("SELECT PESNOME FROM PESSOA WHERE PESCOD = :PARAM1"), {{"PARAM1", codigo}})
        .toString();
}

// Indexed with month() - 1, so a caller must check that the date is valid first: an invalid QDate
// has month 0 and would ask for index -1.
const QStringList &mesesMinusculos()
{
    static const QStringList meses = {
        QStringLiteral("janeiro"), QStringLiteral("fevereiro"), QStringLiteral("março"), QStringLiteral("abril"),
        QStringLiteral("maio"), QStringLiteral("junho"), QStringLiteral("julho"), QStringLiteral("agosto"),
        QStringLiteral("setembro"), QStringLiteral("outubro"), QStringLiteral("novembro"), QStringLiteral("dezembro")};
    return meses;
}

// A letter that opens the label part of ORDEM.
bool letraDeRotulo(const QString &ordem)
{
    // ORDEM carries its label from the fourth character on, so a text of three characters or fewer
    // has none and index 3 must not be read.
    if (ordem.size() < 4)
        return false;
    const QChar c = ordem.at(3);
    if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
        return true;
    // Accented letters lie outside the two ASCII ranges above and have to be listed one by one; a
    // label opening with a letter that is not in this list is not printed.
    return QStringLiteral("áéíóúÁÉÍÓÚÃÕãõâÂôÔêÊ").contains(c);
}

// The heading is padded to 98 characters so that "Somatório" ends where the amounts end. The left
// part has 41 characters and the right part 9, which leaves 48 blanks between them. Written from
// column 9 it runs to column 106, the last column of the 14-wide amount slot that starts at 93.
// The dashed line of cabecalho has the same width.
const QString CabecalhoArquivos = [] {
    const QString inicio = QStringLiteral("Nºlin. Arquivo.grupo Descrição do arquivo");
    const QString fim = QStringLiteral("Somatório");
    return inicio + QString(98 - inicio.size() - fim.size(), QLatin1Char(' ')) + fim;
}();

// The order F, D, I, R, N must match the contagens array in compoe, which pairs label and count by
// index over exactly five entries.
const QStringList RotulosLicitacao = {
    QStringLiteral("F (Dispensa de licitação, lei no. 8666, art.24, incisos I e II)"),
    QStringLiteral("D (Dispensa de licitação, EXCETO incisos I e II, art.24, lei no. 8666)"),
    QStringLiteral("I (Inexigibilidade de licitação)"),
    QStringLiteral("R (Ata de registro de preços)"),
    QStringLiteral("N (Processo licitatório)"),
};

// The letter of one copy placed on the composer.
class ViaOficio {
public:
    // Holds a reference to the composer, so the composer must outlive it. A null fora means that
    // refused names are not collected.
    ViaOficio(CompositorTextoOficio &c, int via, QStringList *fora) : c(c), via(via), fora(fora) {}

    // The letter mixes two encodings: the fixed wording is written in code page 860 and the values
    // from the database in ANSI. Text sent through the wrong one of these two methods would get
    // wrong accents.
    void fixo(int linha, int coluna, const QString &t) { c.texto(via, linha, coluna, Cp860(t)); }
    void variavel(int linha, int coluna, const QString &t) { c.texto(via, linha, coluna, Ansi(t)); }
    // Takes text that is already encoded, for lines that join fixed wording, values and printer
    // control bytes in one run.
    void bytes(int linha, int coluna, const QByteArray &b) { c.texto(via, linha, coluna, b); }
    void numero(int linha, int coluna, int largura, const QString &v) { c.numero(via, linha, coluna, largura, v); }
    // A name centred in the 50-character slot that starts at the column.
    void centrado(int linha, int inicio, const QString &t)
    {
        // A name of 20 characters in the slot at column 9 starts at 9 + 15 = 24. One longer than
        // 50 gives a negative half and starts left of the slot: 60 characters start at 9 - 5 = 4.
        const int coluna = inicio + (50 - int(t.size())) / 2;
        // Both copies place the same names, so the contains check keeps a refused text from being
        // reported twice. This is the only method here that looks at the composer's answer.
        if (!c.texto(via, linha, coluna, Ansi(t)) && fora && !fora->contains(t))
            *fora << t;
    }
    void arquivo(int linha, const ArquivoOficioSim &a)
    {
        variavel(linha, 9, a.linhas);
        variavel(linha, 16, a.arquivo);
        variavel(linha, 29, a.nome.left(68));
        numero(linha, 93, 14, a.somatorio);
        // The dash and the label are written only when the fourth character of ORDEM is a letter;
        // the three characters before it are never printed.
        if (letraDeRotulo(a.ordem)) {
            fixo(linha, 108, QStringLiteral("-"));
            variavel(linha, 110, a.ordem.mid(3, 30));
        }
    }
    void cabecalho(int linha)
    {
        fixo(linha, 9, CabecalhoArquivos);
        fixo(linha + 1, 9, QString(98, QLatin1Char('-')));
    }

private:
    CompositorTextoOficio &c;
    int via;
    QStringList *fora;
};

// Places both copies on a single composer, each addressed by its own number. Line numbers are
// absolute down to the first block of files; from there on they are offsets from L and E, the
// lines that follow the rows of blocks A and B. A longer file list therefore pushes the rest of
// the letter down.
CompositorTextoOficio compoe(const DadosOficioSim &d, QStringList *fora)
{
    CompositorTextoOficio c;
    const AssinaturasOficioSim &a = d.assinaturas;
    // The competence is MMYYYY: "032024" gives month "03" and year "2024".
    const QString mes = d.competencia.left(2), ano = d.competencia.mid(2, 4);
    // Same order as RotulosLicitacao, since the loop below uses one index for both.
    const int contagens[5] = {d.processos.f, d.processos.d, d.processos.i, d.processos.r, d.processos.n};
    for (int n = 1; n <= 2; ++n) {
        ViaOficio v(c, n, fora);
        v.fixo(6, 118, QString::number(n) + QStringLiteral("a. VIA"));
        v.fixo(7, 116, QStringLiteral("Pag.: 001"));
        v.fixo(9, 2, QStringLiteral("Ofício no. ______/____ "));
        v.variavel(9, 93, d.municipio + QStringLiteral(", ") + DataLongaOficioSim(d.data) + QStringLiteral("."));
        v.fixo(12, 9, QStringLiteral("SENHOR PRESIDENTE,"));
        const int tamanho = int(d.municipio.size());
        // A = (28 - length) / 2 truncated toward zero, B = A (+1 for an odd
        // length); a count that is not positive writes no blank.
        const int metade = (28 - tamanho) / 2;
        // A municipality name of 9 letters gives 9 blanks before and 10 after, 28 characters in
        // all, so the words that follow start in the same column for names of up to 28 letters.
        // Without the clamp a longer name would ask for a negative number of blanks.
        const int antes = std::max(0, metade);
        const int depois = std::max(0, metade + tamanho % 2);
        v.bytes(14, 9,
                Cp860(QStringLiteral("Envio  ao  T.C.M.  o  conteúdo  da  documentação  do  município  de"))
                    + QByteArray(antes, ' ') + Ansi(d.municipio) + QByteArray(depois, ' ')
                    + Cp860(QStringLiteral("através  de  arquivos")));
        v.fixo(15, 2,
               QStringLiteral("digitais gravados em mídia eletrônica, em  conformidade  com o artigo  42 da  "
                              "Constituição  Estadual. As  mídias  originais"));
        v.fixo(16, 2,
               QStringLiteral("e as cópias de segurança, em igual quantidade, identificadas, respectivamente, por "
                              "ORIGINAL e BACKUP,  armazenam o seguinte "));
        v.fixo(17, 2, QStringLiteral("conteúdo:   (PGI v.5.1.8)"));
        v.fixo(19, 2,
               QStringLiteral("OBS.: Envio do tipo ACRÉSCIMO DE REGISTROS  (conforme o Manual do SIM 2013, item 4.7)"));
        v.fixo(21, 9, QStringLiteral("a) Arquivos Básicos e de Orçamento do Município:"));
        v.cabecalho(23);
        int linha = 25;
        for (const ArquivoOficioSim &r : d.blocoA)
            v.arquivo(linha++, r);
        const int L = linha;
        v.bytes(L + 2, 9,
                Cp860(QStringLiteral("b) Arquivos Relacionados com a Documentação Mensal de "))
                    + Ansi(NomeDoMes(mes) + QStringLiteral(" de ") + ano));
        v.cabecalho(L + 4);
        linha = L + 6;
        for (const ArquivoOficioSim &r : d.blocoB)
            v.arquivo(linha++, r);
        // First line after block B; everything down to the address is placed relative to it, so a
        // line added to the closing part means shifting the offsets after it.
        const int E = linha;
        v.fixo(E + 1, 9,
               QStringLiteral("PROCESSOS ADMINISTRATIVO PARA AQUISIÇÃO DE BENS E SERVIÇOS EM NOTAS DE EMPENHOS:"));
        for (int k = 0; k < 5; ++k) {
            // Padding the label to 76 characters puts the dash at column 85 on each of the five
            // lines, whatever the length of the label.
            v.fixo(E + 2 + k, 9, RotulosLicitacao[k].leftJustified(76, QLatin1Char(' ')) + QStringLiteral("-"));
            // The copies place the count differently: the first in columns 93 to 106, under the
            // amounts, the second in columns 75 to 84, just before the dash.
            v.numero(E + 2 + k, n == 1 ? 93 : 75, n == 1 ? 14 : 10, FormataContagemSim(contagens[k]));
        }
        v.fixo(E + 8, 9,
               QStringLiteral("c) Unidades Administrativas Municipais representadas na documentação descriminada "
                              "acima:"));
        v.variavel(E + 9, 9, d.nomeEntidade);
        // Expanded print around the lot value.
        v.bytes(E + 11, 9, Cp860(QStringLiteral("d) Valor do Lote: ")) + QByteArray(1, '\x0E'));
        // The label has 18 characters and the control byte takes one more position, so from column
        // 9 they fill up to 27 and the value starts at 28. Its 18 positions end at 45, which
        // leaves 46 for the closing byte. A change to the label's length must move both.
        v.numero(E + 11, 28, 18, d.lote.formatBr());
        // Ends the expanded print; the value has to stand between the two control bytes on this
        // line.
        v.bytes(E + 11, 46, QByteArray(1, '\x14'));
        v.fixo(E + 13, 9,
               QStringLiteral("Finalmente, atesto a legitimidade, veracidade e tempestividade das informações dos "
                              "arquivos digitais, constantes nos"));
        v.fixo(E + 14, 9, QStringLiteral("disquetes aqui relacionados."));
        v.fixo(E + 16, 54, QStringLiteral("Cordialmente,"));
        // Two signature rules of 50 dashes, 9 blanks apart: columns 9 to 58 and 68 to 117. The
        // centred names below use the same starts, 9 and 68, so rule and slots must move together.
        v.fixo(E + 18, 9, QString(50, QLatin1Char('-')) + QString(9, QLatin1Char(' ')) + QString(50, QLatin1Char('-')));
        v.fixo(E + 19, 4,
               QString(20, QLatin1Char(' ')) + QStringLiteral("Assessoria Contábil") + QString(37, QLatin1Char(' '))
                   + QStringLiteral("Assessoria de Informática"));
        v.centrado(E + 20, 9, a.contador + QStringLiteral(" - CRC ") + a.crc);
        v.centrado(E + 20, 68, a.analista);
        v.centrado(E + 21, 9, a.empresaContabil);
        v.centrado(E + 21, 68, a.empresaInformatica);
        v.fixo(E + 23, 38, QString(50, QLatin1Char('-')));
        v.centrado(E + 24, 38, a.responsavel);
        v.centrado(E + 25, 38, a.cargo);
        v.fixo(E + 27, 9, QStringLiteral("Exmo. Sr."));
        v.bytes(E + 28, 9, Cp860(QStringLiteral("Conselheiro Presidente Dr. ")) + Ansi(a.presidente));
        v.fixo(E + 29, 9, QStringLiteral("Tribunal de Contas dos Municípios do Estado do Ceara"));
        // value() gives an empty text when the address has fewer than two lines, where at() would
        // fail.
        v.variavel(E + 30, 9, d.endereco.value(0));
        v.variavel(E + 31, 9, d.endereco.value(1));
    }
    return c;
}

// Variables common to both reports, with amounts and counts already formatted as text. A report
// may replace one afterwards, as viaContasGoverno does with LOTE.
Variables variaveisOficio(const DadosOficioSim &d)
{
    const AssinaturasOficioSim &a = d.assinaturas;
    Variables v;
    v[QStringLiteral("ENTNOME")] = d.nomeEntidade;
    v[QStringLiteral("MUNICIPIO")] = d.municipio;
    v[QStringLiteral("LOTE")] = d.lote.formatBr();
    v[QStringLiteral("CONTADOR")] = a.contador;
    v[QStringLiteral("CRC")] = a.crc;
    v[QStringLiteral("INFORMATICA")] = a.empresaInformatica;
    v[QStringLiteral("ANALISTA")] = a.analista;
    v[QStringLiteral("RESPONSAVEL")] = a.responsavel;
    v[QStringLiteral("CARGO")] = a.cargo;
    v[QStringLiteral("CONTABILIDADE")] = a.empresaContabil;
    v[QStringLiteral("CONSELHEIRO")] = a.presidente;
    v[QStringLiteral("LICF")] = FormataContagemSim(d.processos.f);
    v[QStringLiteral("LICD")] = FormataContagemSim(d.processos.d);
    v[QStringLiteral("LICI")] = FormataContagemSim(d.processos.i);
    v[QStringLiteral("LICR")] = FormataContagemSim(d.processos.r);
    v[QStringLiteral("LICN")] = FormataContagemSim(d.processos.n);
    // Declared empty here and filled for each row by the beforeRow callback of linhasDeArquivo.
    v[QStringLiteral("Nordem")] = QString();
    return v;
}

// The key is compared as text and may be a competence or a bare year: the file list passes
// "032024", the Contas de Governo letter "2011". Both blocks come in one list, A before B, since
// the query orders by BLOCO first.
Rows registroDoMesAno(platform::Database &db, const QString &mesano)
{
    auto q = db.query(QStringLiteral("SELECT LINHAS, ARQUIVO, NOME, SOMATORIO, ORDEM FROM SIM_ARQUIVOS "
                                     "WHERE MESANO = :PARAM1 ORDER BY BLOCO, ORDEM"));
    q.bind(QStringLiteral("PARAM1"), mesano).exec();
    return Rows::fromQuery(q);
}

// The file rows of both reports: LINHAS, ARQUIVO, NOME, SOMATORIO right-aligned
// and the label part of ORDEM (characters 4 to 43).
void linhasDeArquivo(Report &r, const Rows &rows, const QString &fonte, double tamanho)
{
    // The label is derived per row because the register keeps it inside ORDEM. A row whose ORDEM
    // has three characters or fewer sets an empty text, which also clears the label of the row
    // before.
    r.master.rows = rows;
    r.master.beforeRow = [](Context &c) {
        c.variables[QStringLiteral("Nordem")] = c.field("ORDEM").toString().mid(3, 40);
        return true;
    };
    const Font f{tamanho, false, false, fonte};
    r.master.band.height = 4.5;
    r.master.band.add(Item::field({0, 0, 14, 4.5}, QStringLiteral("LINHAS"), Align::Right).withFont(f));
    r.master.band.add(Item::field({16, 0, 28, 4.5}, QStringLiteral("ARQUIVO")).withFont(f));
    r.master.band.add(Item::field({45, 0, 85, 4.5}, QStringLiteral("NOME")).withFont(f));
    r.master.band.add(Item::field({131, 0, 30, 4.5}, QStringLiteral("SOMATORIO"), Align::Right).withFont(f));
    r.master.band.add(Item::variable({163, 0, 33, 4.5}, QStringLiteral("Nordem")).withFont(f));
}

const double LarguraCarta = 195.9;   // Letter width less the 10 mm margins

// Builds one copy of the letter; the two copies differ only in the variable named in the heading.
// The opening of the letter belongs to the page header, the files are the master rows, and the lot
// value, signatures and addressee form the summary.
Report viaContasGoverno(const DadosOficioSim &d, const Rows &rows, bool segunda)
{
    Report r;
    r.name = QStringLiteral("Ofício Contas de Governo");
    r.pageSize = QPageSize(QPageSize::Letter);
    r.variables = variaveisOficio(d);
    r.variables[QStringLiteral("VIA")] = QStringLiteral("1ª Via");
    r.variables[QStringLiteral("VIA2")] = QStringLiteral("2ª Via");
    // Replaces the amount set by variaveisOficio with that of a default Currency, so this letter
    // does not show d.lote.
    r.variables[QStringLiteral("LOTE")] = Currency().formatBr();
    const Font courier{10, false, false, QStringLiteral("Courier New")};
    const Font arial{10, false, false, QStringLiteral("Arial")};
    const double W = LarguraCarta;

    r.pageHeader.add(Item::variable({0, 0, W, 5}, segunda ? QStringLiteral("VIA2") : QStringLiteral("VIA"), Align::Right).withFont(courier));
    r.pageHeader.add(Item::pageNumber({0, 5, W, 5}).withFont(courier));

    static const char16_t *meses[] = {u"jan", u"fev", u"mar", u"abr", u"mai", u"jun",
                                      u"jul", u"ago", u"set", u"out", u"nov", u"dez"};
    // The validity test also protects the index into meses. 5 March 2024 gives "05 mar 2024"; an
    // invalid date leaves only the municipality and the comma.
    const QString data = d.data.isValid() ? QStringLiteral("%1 %2 %3")
                                                .arg(d.data.day(), 2, 10, QLatin1Char('0'))
                                                .arg(QString::fromUtf16(meses[d.data.month() - 1]))
                                                .arg(d.data.year())
                                          : QString();
    // The letter's opening stays with the copy's heading.
    Band &t = r.pageHeader;
    t.add(Item::label({0, 12, 80, 5}, QStringLiteral("Ofício Nº ________/____")).withFont(courier));
    t.add(Item::label({80, 12, W - 80, 5}, d.municipio + QStringLiteral(",") + data, Align::Right).withFont(courier));
    t.add(Item::label({0, 20, W, 5}, QStringLiteral("           SENHOR PRESIDENTE,")).withFont(courier));
    t.add(Item::label({0, 30, W, 5},
                      QStringLiteral("           Envio  ao  T.C.M.  o  conteúdo  da  documentação  do  município  de  ")
                          + d.municipio
                          + QStringLiteral(" através de arquivos digitais gravados em mídia eletrônica, em  conformidade  "
                                           "com o artigo  42 da  Constituição  Estadual e Instrução Normativa  No. "
                                           "01/2010  do  TCM. As  mídias  originais  e as cópias de segurança, em igual "
                                           "quantidade, identificadas, respectivamente, por ORIGINAL e BACKUP,  "
                                           "armazenam o seguinte  conteúdo: (PGI Contas de Governo - v.1.1)"))
              .withFont(courier)
              .stretched());
    t.add(Item::label({0, 54, W, 4},
                      QStringLiteral(" OBS.: Envio do tipo AJUSTE (ACRÉSCIMO DE REGISTROS)  (conforme o Manual do SIM "
                                     "Contas de Governo 2011, item 3.7 )"))
              .withFont({8, false, false, QStringLiteral("Courier New")}));
    t.add(Item::label({0, 60, W, 5},
                      QStringLiteral("        a) Arquivos Relacionados com as Contas de Governo do exerc¡cio de 2011:"))
              .withFont(arial));
    t.add(Item::label({0, 68, 14, 5}, QStringLiteral("Nº lin."), Align::Right).withFont(courier));
    t.add(Item::label({16, 68, 28, 5}, QStringLiteral("Arquivo.grupo")).withFont(courier));
    t.add(Item::label({45, 68, 85, 5}, QStringLiteral("Descrição do arquivo")).withFont(courier));
    t.add(Item::label({131, 68, 30, 5}, QStringLiteral("Somatório"), Align::Right).withFont(courier));
    t.add(Item::rule({0, 74, W, 0}));
    // Has to cover the lowest item of the heading, the rule at 74; the file rows come after this
    // band.
    t.height = 75;

    linhasDeArquivo(r, rows, QStringLiteral("Courier New"), 9);

    Band &s = r.summary;
    // Centres a text within the given width. Passing the x and width of a signature rule, such as
    // 5 and 85, keeps the names centred under it.
    auto centro = [&](double x, double y, double w, const QString &texto) {
        s.add(Item::label({x, y, w, 5}, texto, Align::Center).withFont(courier));
    };
    const AssinaturasOficioSim &a = d.assinaturas;
    s.add(Item::label({0, 4, 40, 5}, QStringLiteral("b) Valor do Lote:")).withFont(arial));
    s.add(Item::variable({40, 4, 40, 5}, QStringLiteral("LOTE")).withFont({10, true, false, QStringLiteral("Arial")}));
    s.add(Item::label({0, 12, W, 5},
                      QStringLiteral("         Finalmente, atesto a legitimidade, veracidade e tempestividade das "
                                     "informações dos arquivos digitais, constantes nos disquetes aqui relacionados."))
              .withFont(courier)
              .stretched());
    centro(0, 24, W, QStringLiteral("Cordialmente,"));
    s.add(Item::rule({5, 42, 85, 0}));
    s.add(Item::rule({105, 42, 85, 0}));
    centro(5, 43, 85, QStringLiteral(" Assessoria Contábil"));
    centro(5, 48, 85, a.empresaContabil);
    centro(5, 53, 85, a.contador + QStringLiteral(" - ") + a.crc);
    centro(105, 43, 85, QStringLiteral(" Assessoria de Informática"));
    centro(105, 48, 85, a.analista);
    centro(105, 53, 85, a.empresaInformatica);
    s.add(Item::rule({55, 72, 85, 0}));
    centro(55, 73, 85, a.responsavel);
    centro(55, 78, 85, a.cargo);
    s.add(Item::label({0, 90, W, 5}, QStringLiteral("Exmo. Sr.")).withFont(courier));
    s.add(Item::label({0, 95, W, 5}, QStringLiteral("Conselheiro Presidente Dr. ") + a.presidente + QStringLiteral(" "))
              .withFont(courier));
    s.add(Item::label({0, 100, W, 5}, QStringLiteral("Tribunal de Contas dos Municípios do Estado do Ceará"))
              .withFont(courier));
    s.add(Item::label({0, 105, W, 5}, d.endereco.value(0)).withFont(courier));
    s.add(Item::label({0, 110, W, 5}, d.endereco.value(1)).withFont(courier));
    // The last address line starts at 110 and is 5 high, so it ends at 115, inside the band.
    s.height = 116;
    return r;
}

}

// Uses the first signature row by ASSCOD and the first entity by ENTCOD. If either table is empty,
// the fields it would fill keep their defaults and no error is raised.
AssinaturasOficioSim CarregaAssinaturasOficioSim(platform::Database &db)
{
    AssinaturasOficioSim a;
    auto q = db.query(QStringLiteral("SELECT FIRST 1 ASSGESTORRESP, ASSCONTADOR, ASSEMPRESACONTABIL, ASSASSESSORRESP, "
                                     "ASSEMPRESAINFOR, ASSCRC FROM ASSINATURASIM ORDER BY ASSCOD"));
    q.exec();
    if (q.next()) {
        // The codes are all read from the row before nomeDaPessoa runs its own queries, so nothing
        // depends on q staying on its row meanwhile.
        const QVariant gestor = q.value("ASSGESTORRESP"), contador = q.value("ASSCONTADOR"),
                       empresa = q.value("ASSEMPRESACONTABIL"), assessor = q.value("ASSASSESSORRESP"),
                       informatica = q.value("ASSEMPRESAINFOR");
        a.crc = q.text("ASSCRC");
        a.empresaContabil = nomeDaPessoa(db, empresa);
        a.contador = nomeDaPessoa(db, contador);
        a.empresaInformatica = nomeDaPessoa(db, informatica);
        a.analista = nomeDaPessoa(db, assessor);
        a.responsavel = nomeDaPessoa(db, gestor);
    }
    auto e = db.query(QStringLiteral("SELECT FIRST 1 ENTTITULO, ENTPRESIDENTETCM FROM ENTIDADE ORDER BY ENTCOD"));
    e.exec();
    if (e.next()) {
        a.cargo = e.text("ENTTITULO");
        a.presidente = e.text("ENTPRESIDENTETCM");
    }
    return a;
}

// Stores names, not person codes. Of these columns CarregaAssinaturasOficioSim reads back only
// ENTPRESIDENTETCM and ENTTITULO; the other values it takes from ASSINATURASIM and PESSOA. The
// responsavel is not stored here.
void GravaAssinaturasOficioSim(platform::Database &db, const AssinaturasOficioSim &a)
{
    db.exec(QStringLiteral("UPDATE ENTIDADE SET ENTAMPESACONTABIL = :PARAM1, ENTCONTADOR = :PARAM2, ENRCRC = :PARAM3, "
                           "ENTEMPRESAINFORMATICA = :PARAM4, ENTANALISTA = :PARAM5, ENTPRESIDENTETCM = :PARAM6, "
                           "ENTTITULO = :PARAM7"),
            {{"PARAM1", a.empresaContabil},
             {"PARAM2", a.contador},
             {"PARAM3", a.crc},
             {"PARAM4", a.empresaInformatica},
             {"PARAM5", a.analista},
             {"PARAM6", a.presidente},
             {"PARAM7", a.cargo}});
}

// One grouped query gives a row per process type found in the competence. A type without rows
// keeps the initial value of its counter, and a type other than the five letters is ignored.
ProcessosLicitacaoSim ContaProcessosLicitacaoSim(platform::Database &db, const QString &competencia)
{
    ProcessosLicitacaoSim p;
    auto q = db.query(QStringLiteral("SELECT NE_TIPO_PROCESSO_LICITACAO AS T, COUNT(*) AS N FROM SIM_NE601 "
                                     "WHERE NE_COMPETENCIA = :C GROUP BY NE_TIPO_PROCESSO_LICITACAO"));
    q.bind(QStringLiteral("C"), competencia).exec();
    while (q.next()) {
        // Trimmed so that a value padded with blanks still equals its one-letter code.
        const QString tipo = q.text("T").trimmed();
        const int n = int(q.integer("N"));
        if (tipo == QLatin1String("F"))
            p.f = n;
        else if (tipo == QLatin1String("D"))
            p.d = n;
        else if (tipo == QLatin1String("I"))
            p.i = n;
        else if (tipo == QLatin1String("R"))
            p.r = n;
        else if (tipo == QLatin1String("N"))
            p.n = n;
    }
    return p;
}

// In SQL a null compared with <> is unknown, which would drop the row; COALESCE turns a null
// CODARQ into an empty text so that the row passes the filter. The values are taken as text, ready
// to be placed in the letter.
std::vector<ArquivoOficioSim> ArquivosOficioSim(platform::Database &db, const QString &competencia,
                                                const QString &bloco)
{
    // A row without a record code is listed too; only the lock row is left out.
    auto q = db.query(QStringLiteral("SELECT LINHAS, ARQUIVO, NOME, SOMATORIO, ORDEM FROM SIM_ARQUIVOS "
                                     "WHERE MESANO = :PARAM1 AND BLOCO = :PARAM2 AND COALESCE(CODARQ, '') <> :PARAM3 "
                                     "ORDER BY BLOCO, ORDEM"));
    q.bind(QStringLiteral("PARAM1"), competencia)
        .bind(QStringLiteral("PARAM2"), bloco)
        .bind(QStringLiteral("PARAM3"), QStringLiteral("000"))
        .exec();
    std::vector<ArquivoOficioSim> lista;
    while (q.next())
        lista.push_back({q.text("LINHAS"), q.text("ARQUIVO"), q.text("NOME"), q.text("SOMATORIO"), q.text("ORDEM")});
    return lista;
}

// Gives two lines in any case, since each setting has its own default; the letters read them by
// index 0 and 1.
QStringList EnderecoTribunalSim()
{
    const platform::IniFile ini(platform::settingsFilePath());
    return {ini.value(QStringLiteral("Sim"), QStringLiteral("EnderecoTribunal1"),
                      QStringLiteral("Rua Sena Madureira, 1047 - Centro")),
            ini.value(QStringLiteral("Sim"), QStringLiteral("EnderecoTribunal2"), QStringLiteral("Fortaleza - CE"))};
}

// Does not set lote: the text letter and the LOTE variable print whatever value that field holds
// when they are built.
DadosOficioSim MontaDadosOficioSim(const SimContexto &ctx, platform::Database &db, const QString &nomeEntidade,
                                   const AssinaturasOficioSim &assinaturas, const QDate &data)
{
    DadosOficioSim d;
    d.municipio = ctx.NomeMunicipio;
    d.competencia = ctx.Competencia;
    d.nomeEntidade = nomeEntidade;
    d.data = data;
    d.assinaturas = assinaturas;
    d.processos = ContaProcessosLicitacaoSim(db, ctx.Competencia);
    d.endereco = EnderecoTribunalSim();
    d.blocoA = ArquivosOficioSim(db, ctx.Competencia, QStringLiteral("A"));
    d.blocoB = ArquivosOficioSim(db, ctx.Competencia, QStringLiteral("B"));
    return d;
}

// 5 March 2024 gives "05 de março de 2024", with the day always in two digits; an invalid date
// gives an empty text.
QString DataLongaOficioSim(const QDate &data)
{
    if (!data.isValid())
        return QString();
    return QStringLiteral("%1 de %2 de %3")
        .arg(data.day(), 2, 10, QLatin1Char('0'))
        .arg(mesesMinusculos().at(data.month() - 1))
        .arg(data.year());
}

// The letter as bytes, without writing a file or showing a message. Refused names go to
// foraDePosicao, which may be null.
QByteArray ComporOficioTextoSim(const DadosOficioSim &dados, QStringList *foraDePosicao)
{
    return compoe(dados, foraDePosicao).conteudo();
}

// Returns the path written, or an empty text when the file could not be opened, after telling the
// user. A failed write throws FileError instead, so callers have two kinds of failure to handle.
QString GravaOficioTextoSim(const SimContexto &ctx, const DadosOficioSim &dados,
                            const std::function<void(int, int)> &progresso)
{
    QStringList fora;
    const CompositorTextoOficio composto = compoe(dados, &fora);
    // A name that does not fit is only reported; the letter is still written, without it.
    for (const QString &texto : fora)
        MostraAviso(QStringLiteral("Posição de impressão inválida: o texto \"%1\" não cabe na linha e não foi "
                                   "impresso.")
                        .arg(texto));
    // Year before month in the name: competence "032024" gives ZZ202403.PGI.
    const QString caminho = QDir(ctx.PastaSaida)
                                .filePath(QStringLiteral("ZZ") + dados.competencia.mid(2, 4)
                                          + dados.competencia.left(2) + QStringLiteral(".PGI"));
    QFile arquivo(caminho);
    // Opened without QIODevice::Text, so the composed bytes, control characters and line ends
    // included, reach the disk unchanged.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        MostraAviso(QStringLiteral("Erro na abertura do arquivo...\n\nArquivo: ") + QDir::toNativeSeparators(caminho));
        return QString();
    }
    const int total = composto.quantidade();
    if (progresso)
        progresso(0, total);
    const QByteArray conteudo = composto.conteudo();
    // QFile buffers its writes, so a full disk may show up only at the flush; without that test
    // the error would be lost when the file closes.
    if (arquivo.write(conteudo) != conteudo.size() || !arquivo.flush())
        throw FileError(QStringLiteral("Erro de E/S ao gravar ") + QDir::toNativeSeparators(caminho));
    if (progresso)
        progresso(total, total);
    return caminho;
}

// Lists the register rows of both blocks for the competence, under a header with municipality and
// date. Here the day is not padded: "5 de março de 2024".
PreparedReport ListaArquivosOficioSim(platform::Database &db, const DadosOficioSim &dados)
{
    Report r;
    r.name = QStringLiteral("Ofício de Entrega do SIM");
    r.pageSize = QPageSize(QPageSize::Letter);
    r.margins = {10, 10, 10, 10};
    r.variables = variaveisOficio(dados);
    const QString data = dados.data.isValid() ? QStringLiteral("%1 de %2 de %3")
                                                    .arg(dados.data.day())
                                                    .arg(mesesMinusculos().at(dados.data.month() - 1))
                                                    .arg(dados.data.year())
                                              : QString();
    r.pageHeader.height = 8;
    r.pageHeader.add(Item::computed({0, 0, LarguraCarta, 5},
                                    [data](const Context &c) {
                                        return c.variable("MUNICIPIO").toString() + QStringLiteral(",") + data;
                                    },
                                    Align::Right)
                         .withFont({10, false, false, QStringLiteral("Courier New")}));
    linhasDeArquivo(r, registroDoMesAno(db, dados.competencia), QStringLiteral("Courier New"), 9);
    return r.prepare();
}

// Reads the rows once, under the year as key, and prepares the two copies as separate reports, so
// the second starts on a page of its own with its own heading.
PreparedReport OficioContasGovernoSim(platform::Database &db, const DadosOficioSim &dados, int exercicio)
{
    const Rows rows = registroDoMesAno(db, QString::number(exercicio));
    PreparedReport pronto = viaContasGoverno(dados, rows, false).prepare();
    PreparedReport segunda = viaContasGoverno(dados, rows, true).prepare();
    // The pages are joined before the numbers are rewritten, because each copy was numbered on its
    // own. With two pages per copy the second copy then shows 3 and 4 instead of 1 and 2.
    for (Page &p : segunda.pages)
        pronto.pages.push_back(std::move(p));
    // "Pág.: n" over both copies.
    for (size_t p = 0; p < pronto.pages.size(); ++p)
        for (PlacedItem &item : pronto.pages[p].items)
            if (item.kind == Item::PageNumber)
                item.text = QStringLiteral("Pág.: %1").arg(p + 1);
    return pronto;
}
