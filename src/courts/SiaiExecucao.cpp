/*
 * Builds the fixed-width text annexes on budget execution: expense by appropriation and by
 * function, revenue with its forecast, pension receipts, remains to pay and the nominal result.
 * Each entry function opens an EscritaAnexoSiai on the run's context, writes its lines in the
 * order of the file and ends with conclui. The figures are added up beforehand into hashes or a
 * few totals, and the rows that drive the lines then look them up by key, so a key without
 * movement still gets a line with zeros. Layouts name their sources, and a line is made by
 * answering each name from the query row or from values computed for that line. The execution by
 * appropriation is kept in the context, so the two expense annexes share one reading of it.
 */
#include "SiaiExecucao.h"

#include "platform/Database.h"
#include "platform/Text.h"

#include <QHash>

#include <array>
#include <functional>
#include <optional>

namespace courts {

using namespace Qt::StringLiterals;

// The record label, "0" and a name, is filled with blanks to eleven characters in all six annexes
// below; a changed label must keep that length.
const AnexoSiai Anexo01Despesa{u"Anexo01 DESPESA HEADER"_s, u"1 de 14:"_s, u"0DESPESA   "_s,
                               u"ANEXO01DESPESA.TXT"_s, -1, false};
const AnexoSiai Anexo01Receita{u"Anexo01 RECEITA HEADER"_s, u"2 de 14:"_s, u"0RECEITA   "_s,
                               u"ANEXO01RECEITA.TXT"_s, -1, false};
const AnexoSiai Anexo02DespesaFuncao{u"Anexo01 DESPESA HEADER"_s, u"3 de 14:"_s, u"0DESPFUNC  "_s,
                                     u"ANEXO02DESPESAFUNCAO.TXT"_s, -1, false};
const AnexoSiai Anexo04{u"ANEXO IV - Demonstrativo das Receitas e Despesas Previdenciárias do RPSP"_s,
                        u"5 de 14:"_s, u"0ANEXO04   "_s, u"ANEXO04.TXT"_s, 10, true};
const AnexoSiai Anexo07{u"ANEXO VII - Demonstrativo dos Restos a Pagar"_s, u"8 de 14:"_s, u"0ANEXO07   "_s,
                        u"ANEXO07.TXT"_s, -1, false};
const AnexoSiai Anexo05{u"ANEXO V - Movimentação Do Anexo 5 ( Resultado Nominal)"_s, u"9 de 14:"_s,
                        u"0ANEXO05   "_s, u"ANEXO05.TXT"_s, -1, false};

namespace {

// --- The execution of an appropriation -------------------------------------------

// The sums the seven amounts are made of.
enum Soma : std::size_t {
    // Stays zero in the sums that leExecucao returns; montantesDe sets it from the appropriation's
    // own row, in a copy.
    Dotado,              // DOTVALOR
    Suplementado,        // credit details not of type "A" (a detail without a type too), decreed up to the end
    Reduzido,            // credit details of type "A", decreed up to the end
    EmpenhadoBimestre,
    // Counted by the annulment's own date, unlike the liquidation annulments. With 100 committed
    // in January and 40 annulled in March, the March-April bimester has 0 committed and 40
    // annulled, so A3 is -40 and A4 is 60.
    AnuladoBimestre,     // commitment annulments dated in the bimester
    EmpenhadoAno,
    AnuladoAno,
    LiquidadoBimestre,
    // A liquidation of February annulled in March adds nothing here for March-April: its annulment
    // goes to EstornadoAno alone, beside the liquidation it takes back.
    EstornadoBimestre,   // annulments of the liquidations dated in the bimester
    LiquidadoAno,
    EstornadoAno,
    // Not a sum but their number, which sizes SomasDotacao; a new sum goes before it.
    Somas,
};
using SomasDotacao = std::array<Currency, Somas>;

// A1 to A7: the sums added and the sums taken off.
struct MontanteExecucao {
    std::vector<Soma> mais;
    std::vector<Soma> menos;
};

// The position in this table is the amount's number less one and must match NomesMontantes, since
// montantesDe pairs the two by index.
const std::array<MontanteExecucao, 7> &MontantesExecucao()
{
    // With 1000 appropriated, 200 supplemented and 50 reduced, A1 is 1000 and A2 is 1000 + 200 -
    // 50 = 1150. With 300 liquidated to date and 20 of it annulled, A6 is 280.
    static const std::array<MontanteExecucao, 7> montantes = {{
        {{Dotado}, {}},                                   // initial appropriation
        {{Dotado, Suplementado}, {Reduzido}},             // updated appropriation
        {{EmpenhadoBimestre}, {AnuladoBimestre}},         // committed in the bimester
        {{EmpenhadoAno}, {AnuladoAno}},                   // committed to date
        {{LiquidadoBimestre}, {EstornadoBimestre}},       // liquidated in the bimester
        {{LiquidadoAno}, {EstornadoAno}},                 // liquidated to date
        {{EmpenhadoAno}, {AnuladoAno, LiquidadoAno}},     // committed, not liquidated
    }};
    return montantes;
}

// Used both as the source names of the layout fields and as the keys of the computed values, so
// the two can't drift apart.
const QStringList NomesMontantes = {u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s, u"A6"_s, u"A7"_s};

// Rows of (key, date, value) up to the bimester's end added into two sums of
// their key: the bimester's and the one to date.
template <typename Chave, std::size_t N, typename LeChave>
void acumula(platform::Database &db, const QString &sql, const ContextoSiai &ctx,
             QHash<Chave, std::array<Currency, N>> &somas, std::size_t bimestre, std::size_t ano, LeChave leChave)
{
    // Columns are read by position: key first, date second, value third. The statement must also
    // have the :DTF parameter, which sets the upper end of both sums.
    platform::Query q = db.query(sql);
    q.bind(u"DTF"_s, ctx.FimBimestre).exec();
    while (q.next()) {
        // A row without a key belongs to no line; converted, a null key would become 0 or an empty
        // text and open an entry of its own.
        if (q.isNull(0))
            continue;
        auto &s = somas[leChave(q)];
        const Currency valor = q.money(2);
        s[ano] += valor;
        // The bimester is a part of the sum to date, so a row inside it is added twice, once to
        // each. For March-April, a row of 10 February goes to the year alone and one of 15 March
        // to both. An invalid QDate sorts before every valid one, so without the validity test a
        // missing start would put all dated rows in the bimester.
        if (ctx.InicioBimestre.isValid() && q.value(1).toDate() >= ctx.InicioBimestre)
            s[bimestre] += valor;
    }
}

// The key reader for appropriations; acumula has already skipped the null keys when it calls this.
qint64 chaveInteira(const platform::Query &q)
{
    return q.value(0).toLongLong();
}

// The movement of every appropriation, one read per table (the liquidations
// from the run's groups).
QHash<qint64, SomasDotacao> leExecucao(platform::Database &db, ContextoSiai &ctx)
{
    // Holds just the appropriations with some movement; readers take the missing ones as zeros.
    QHash<qint64, SomasDotacao> somas;
    {
        // The credits have no sum of the bimester because only A2 uses them, and it is a figure to
        // date. The date tested is that of the credit's decree, not of its detail.
        platform::Query q = db.query(
            u"SELECT D.CADDOTACAO, SUM(CASE WHEN COALESCE(D.CADTIPO, '') <> 'A' THEN D.CADVALOR END) AS SUPLEMENTADO, "
            "SUM(CASE WHEN D.CADTIPO = 'A' THEN D.CADVALOR END) AS REDUZIDO "
            "FROM CREDITOADICIONALDETALHE D JOIN CREDITOADICIONAL C ON C.CRACOD = D.CADCREDITOADICIONAL "
            "WHERE C.CRADATADECRETO <= :DTF AND D.CADDOTACAO IS NOT NULL GROUP BY D.CADDOTACAO"_s);
        q.bind(u"DTF"_s, ctx.FimBimestre).exec();
        while (q.next()) {
            SomasDotacao &s = somas[q.value(0).toLongLong()];
            // Plain assignment is enough here: the query groups by appropriation, so each comes
            // once, and no other step writes these two sums.
            s[Suplementado] = q.money(1);
            s[Reduzido] = q.money(2);
        }
    }
    acumula(db,
            u"SELECT EMPDOTACAO, EMPDATA, EMPVALOR FROM EMPENHO WHERE EMPDATA <= :DTF"_s, ctx, somas,
            EmpenhadoBimestre, EmpenhadoAno, chaveInteira);
    acumula(db,
            u"SELECT E.EMPDOTACAO, A.EMADATA, A.EMAVALOR FROM EMPENHOANULACAO A "
            "JOIN EMPENHO E ON E.EMPCOD = A.EMAEMPENHO WHERE A.EMADATA <= :DTF"_s,
            ctx, somas, AnuladoBimestre, AnuladoAno, chaveInteira);
    // The groups already carry both the bimester's sum and the one to date, so they don't go
    // through acumula. They are added, not assigned, because more than one group may name the same
    // appropriation.
    for (const LiquidacaoAgrupadaSiai &g : LiquidacoesDoBimestreSiai(ctx, db)) {
        // A null would convert to 0 and gather these liquidations under an appropriation numbered
        // 0.
        if (g.dotacao.isNull())
            continue;
        SomasDotacao &s = somas[g.dotacao.toLongLong()];
        s[LiquidadoBimestre] += g.bimestre;
        s[LiquidadoAno] += g.ano;
    }
    // An annulment counts by its liquidation's date.
    acumula(db,
            u"SELECT E.EMPDOTACAO, L.LIQDATA, A.LQAVALOR FROM LIQUIDACAOANULACAO A "
            "JOIN LIQUIDACAO L ON L.LIQCOD = A.LQALIQUIDACAO "
            "JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO WHERE L.LIQDATA <= :DTF"_s,
            ctx, somas, EstornadoBimestre, EstornadoAno, chaveInteira);
    return somas;
}

// A1 to A7 of an appropriation by name, for its line.
QHash<QString, QVariant> montantesDe(SomasDotacao somas, const Currency &dotado)
{
    // The sums arrive by value, so this changes a copy and leaves the run's shared execution as it
    // was read.
    somas[Dotado] = dotado;
    QHash<QString, QVariant> valores;
    for (std::size_t i = 0; i < MontantesExecucao().size(); ++i) {
        Currency v;
        for (const Soma s : MontantesExecucao()[i].mais)
            v += somas[s];
        for (const Soma s : MontantesExecucao()[i].menos)
            v -= somas[s];
        valores.insert(NomesMontantes.at(qsizetype(i)), QVariant::fromValue(v));
    }
    return valores;
}

// Appends the seven amounts in the order A1 to A7 at the layout's current end, so the caller adds
// what precedes them before the call and what follows them after it.
void acrescentaMontantes(LayoutFixo &layout)
{
    for (const QString &nome : NomesMontantes)
        layout.push_back({TipoCampo::Valor, 14, nome, {}});
}

}

// The execution of every appropriation over one bimester.
struct ExecucaoDotacoesSiai {
    // The period the sums were read for; execucaoDoBimestre compares both dates with the context's
    // before it uses them again.
    QDate inicio, fim;
    QHash<qint64, SomasDotacao> somas;
};

namespace {

// The run's execution of the bimester, read once for annexes 1 and 2.
const QHash<qint64, SomasDotacao> &execucaoDoBimestre(platform::Database &db, ContextoSiai &ctx)
{
    const auto &e = ctx.execucaoDotacoes;
    // Reads again when nothing is kept yet or when either date differs. The new sums are complete
    // before they replace the old, so a read that throws leaves the former ones in place.
    if (!e || e->inicio != ctx.InicioBimestre || e->fim != ctx.FimBimestre)
        ctx.execucaoDotacoes = std::make_shared<const ExecucaoDotacoesSiai>(
            ExecucaoDotacoesSiai{ctx.InicioBimestre, ctx.FimBimestre, leExecucao(db, ctx)});
    // The reference points into the object held by the context; it is good until a call for
    // another period replaces that object, so it must not be kept beyond the annex being written.
    return ctx.execucaoDotacoes->somas;
}

// dotacoes reads the first column as the key of the sums and the eighth, DOTVALOR, as the initial
// appropriation, both by position; the column order must not change without it.
const QString SelecaoDotacoes = u"SELECT DOTREDUZIDO, DOTELEMENTO, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, "
                                "DOTCODTIPO, DOTNUMIDENT, DOTVALOR FROM DOTACOES ORDER BY DOTREDUZIDO"_s;
const QString ContagemDotacoes = u"SELECT COUNT(*) FROM DOTACOES"_s;

// The appropriations, one line each in the layout given, with A1 to A7 and
// the codes joined as stored.
void dotacoes(EscritaAnexoSiai &escrita, ContextoSiai &ctx, platform::Database &db, const LayoutFixo &layout)
{
    // Fetched before the section starts, so that writing a line needs a hash lookup and no further
    // query.
    const QHash<qint64, SomasDotacao> &execucao = execucaoDoBimestre(db, ctx);
    escrita.secao(db, u"Anexo01 DESPESA DETALHE DE CAMPO DOTAÇÕES"_s, ContagemDotacoes, SelecaoDotacoes, {},
          [&](const platform::Query &q) {
              // An appropriation without movement gets zero sums: its A1 and A2 both equal
              // DOTVALOR and the other five amounts are 0.
              QHash<QString, QVariant> proprios = montantesDe(execucao.value(q.value(0).toLongLong()), q.money(7));
              // With function "10", subfunction "301", program "0007" and type "2", FUNCAO is
              // "10301" and FUNCIONAL is "1030100072". Nothing is padded here, so the width of
              // these fields is that of the stored codes.
              const QString funcao = q.text(u"DOTCODFUNCAO"_s) + q.text(u"DOTCODSUBFUNCAO"_s);
              proprios.insert(u"ELEMENTO"_s, q.text(u"DOTELEMENTO"_s).left(6));
              proprios.insert(u"FUNCIONAL"_s, funcao + q.text(u"DOTCODPROGRAMA"_s) + q.text(u"DOTCODTIPO"_s));
              proprios.insert(u"FUNCAO"_s, funcao);
              // The computed values cover both layouts: the one by function asks for FUNCAO and
              // the amounts and leaves ELEMENTO and FUNCIONAL unused.
              return MontaLinha(layout, [&](const QString &fonte) { return ValorDaLinhaSiai(q, fonte, proprios); });
          });
}

// --- The records -----------------------------------------------------------------

const LayoutFixo LayoutPrograma = {
    {TipoCampo::Literal, 0, u"1"_s, {}},
    {TipoCampo::Codigo, 10, u"PROCODIGO"_s, {}},
    {TipoCampo::Texto, 255, u"PRONOME"_s, {}},
};

const LayoutFixo LayoutProjeto = {
    {TipoCampo::Literal, 0, u"2"_s, {}},
    {TipoCampo::Codigo, 10, u"PRJPROGRAMA"_s, {}},
    {TipoCampo::Codigo, 10, u"PRJNUMIDENT"_s, {}},
    {TipoCampo::Texto, 255, u"PRJNOME"_s, {}},
};

// Drawn from the same rows as LayoutProjeto. NUMERO declares no width, so Anexo1Click cuts it to
// ten characters itself.
const LayoutFixo LayoutNumeroProjeto = {
    {TipoCampo::Literal, 0, u"3"_s, {}},
    {TipoCampo::Livre, 0, u"NUMERO"_s, {}},
    {TipoCampo::Texto, 255, u"PRJNOME"_s, {}},
};

// Built on the first call and then kept. Being built at run time lets it take the amounts from
// acrescentaMontantes instead of listing the seven fields by hand.
const LayoutFixo &LayoutDotacao()
{
    static const LayoutFixo layout = [] {
        LayoutFixo l = {
            {TipoCampo::Literal, 0, u"4 "_s, {}},
            {TipoCampo::Livre, 0, u"ELEMENTO"_s, {}},
            {TipoCampo::Literal, 0, u" 001"_s, {}},
            {TipoCampo::Livre, 0, u"FUNCIONAL"_s, {}},
            {TipoCampo::Livre, 0, u"FUNCAO"_s, {}},
            {TipoCampo::Codigo, 10, u"DOTCODPROGRAMA"_s, {}},
            {TipoCampo::Codigo, 10, u"DOTNUMIDENT"_s, {}},
        };
        acrescentaMontantes(l);
        return l;
    }();
    return layout;
}

// The closing "1" has to be appended after the amounts, which is why this layout can't end in
// acrescentaMontantes as LayoutDotacao does.
const LayoutFixo &LayoutDotacaoFuncao()
{
    static const LayoutFixo layout = [] {
        LayoutFixo l = {
            {TipoCampo::Literal, 0, u"1 "_s, {}},
            {TipoCampo::Livre, 0, u"FUNCAO"_s, {}},
            {TipoCampo::Literal, 0, u" "_s, {}},
        };
        acrescentaMontantes(l);
        l.push_back({TipoCampo::Literal, 0, u"1"_s, {}});
        return l;
    }();
    return layout;
}

const LayoutFixo LayoutFonte = {
    {TipoCampo::Literal, 0, u"1"_s, {}},
    {TipoCampo::Codigo, 3, u"FONCODIGO"_s, {}},
    {TipoCampo::Texto, 100, u"FONNOME"_s, {}},
};

// PREVISAO stands twice on purpose of the record's form: the one forecast amount fills two
// neighbouring fields. None of these names is a column; anexo2Click answers them from the finished
// group.
const LayoutFixo LayoutPrevisao = {
    {TipoCampo::Literal, 0, u"2 "_s, {}},
    {TipoCampo::Livre, 0, u"CLASSE"_s, {}},
    {TipoCampo::Valor, 14, u"PREVISAO"_s, {}},
    {TipoCampo::Valor, 14, u"PREVISAO"_s, {}},
    {TipoCampo::Valor, 14, u"BIMESTRE"_s, {}},
    {TipoCampo::Valor, 14, u"ANO"_s, {}},
    {TipoCampo::Codigo, 3, u"FONTE"_s, {}},
};

// ANO, MES and LINHA are not columns: DRPrevClick computes them for each receipt, while REOCOD and
// REOVALOR come from the row.
const LayoutFixo LayoutReceitaPrevidencia = {
    {TipoCampo::Literal, 0, u"1 "_s, {}},
    {TipoCampo::Texto, 4, u"REOCOD"_s, {}},
    {TipoCampo::Livre, 0, u"ANO"_s, {}},
    {TipoCampo::Livre, 0, u"MES"_s, {}},
    {TipoCampo::Brancos, 13, {}, {}},
    {TipoCampo::Valor, 14, u"REOVALOR"_s, {}},
    {TipoCampo::Brancos, 111, {}, {}},
    {TipoCampo::NumeroLinha, 10, u"LINHA"_s, {}},
};

// The four amounts of a type of remains to pay: registered, annulled, paid, balance.
const QStringList NomesRestos = {u"INSCRITO"_s, u"ANULADO"_s, u"PAGO"_s, u"SALDO"_s};

// The amount names are the kind followed by the type, from "INSCRITO1" to "SALDO2"; RP7Click
// builds its keys the same way, and a name changed on one side would no longer find its value.
const LayoutFixo &LayoutRestos()
{
    static const LayoutFixo layout = [] {
        LayoutFixo l = {
            {TipoCampo::Literal, 0, u"1"_s, {}},
            {TipoCampo::Literal, 0, u" "_s, {}},
            {TipoCampo::Livre, 0, u"TIPO"_s, {}},
            {TipoCampo::Literal, 0, u" "_s, {}},
            {TipoCampo::Codigo, 14, u"ORGCODIGO"_s, {}},
            {TipoCampo::Texto, 50, u"NOME"_s, {}},
        };
        for (const QString &tipo : {u"1"_s, u"2"_s}) {
            // Each type's block opens with a field of zeros before its four amounts, so the two
            // blocks have the same shape.
            l.push_back({TipoCampo::Zeros, 14, {}, {}});
            for (const QString &nome : NomesRestos)
                l.push_back({TipoCampo::Valor, 14, nome + tipo, {}});
        }
        return l;
    }();
    return layout;
}

// --- Revenue ---------------------------------------------------------------------

// The group key as the forecast line writes it: nine characters of a
// deduction ("9..."), else eight and a blank.
QString classeSiai(const QString &chave)
{
    // "911130311000" gives "911130311", and "111303110000" gives "11130311" and a blank: both take
    // nine characters, so the amounts after them start in the same column.
    return chave.startsWith(u'9') ? chave.left(9) : chave.left(8) + u' ';
}

// The forecast line carries magnitudes: a deduction stored as -30 is written as 30.
Currency absoluto(const Currency &v)
{
    return v < Currency() ? -v : v;
}

// The receipts and their annulments (by the receipt's date) of a
// classification, in the bimester and to date.
enum SomaReceita : std::size_t { ArrecadadoBimestre, ArrecadadoAno, EstornadoReceitaBimestre, EstornadoReceitaAno, SomasReceita };
using SomasNatureza = std::array<Currency, SomasReceita>;

QHash<QString, SomasNatureza> leArrecadacao(platform::Database &db, const ContextoSiai &ctx)
{
    QHash<QString, SomasNatureza> somas;
    // Trailing blanks are removed from the key here and again when anexo2Click looks it up, so
    // natures that differ just in their padding still meet.
    const auto natureza = [](const platform::Query &q) { return SemBrancosFinaisSim(q.value(0).toString()); };
    acumula(db,
            u"SELECT REOCLASSIFICACAO, REODATARECEITA, REOVALOR FROM RECEITA_ORC WHERE REODATARECEITA <= :DTF"_s,
            ctx, somas, ArrecadadoBimestre, ArrecadadoAno, natureza);
    acumula(db,
            u"SELECT R.REOCLASSIFICACAO, R.REODATARECEITA, A.ROAVALOR FROM RECEITA_ORC_ANULACAO A "
            "JOIN RECEITA_ORC R ON R.REOCOD = A.ROARECEITAORC WHERE R.REODATARECEITA <= :DTF"_s,
            ctx, somas, EstornadoReceitaBimestre, EstornadoReceitaAno, natureza);
    return somas;
}

// A group of forecast rows: one class, or one row without a class.
struct GrupoPrevisao {
    QString chave;      // the class, or the nature of a row without one
    QString classe;     // the class without its trailing blanks; empty for a row alone
    QString natureza;   // the nature of its first row: its receipts
    QString fonte;      // the source key of its first row
    // The one field that grows after the group is opened; the others keep what the first row gave.
    Currency previsao;
};

// --- Remains to pay --------------------------------------------------------------

// Registered, annulled and paid of an organ, processed (type 1) then not.
using RestosOrgao = std::array<Currency, 6>;

// Adds one of the three parts, 0 registered, 1 annulled or 2 paid, to each organ's six sums. The
// statement must name the organ column ORGAO and return the type second and the sum third.
void somaRestos(platform::Database &db, const QString &sql, int parcela, QHash<QString, RestosOrgao> &restos)
{
    platform::Query q = db.query(sql);
    q.exec();
    while (q.next()) {
        const int tipo = q.value(1).toInt();
        // The index is (type - 1) * 3 + part, so payments of type 2 go to 1 * 3 + 2 = 5, the last
        // place. Any other type is skipped, as it would fall outside the six.
        if (tipo == 1 || tipo == 2)
            restos[SemBrancosFinaisSim(q.text(u"ORGAO"_s))][std::size_t((tipo - 1) * 3 + parcela)] += q.money(2);
    }
}

// --- Nominal result --------------------------------------------------------------

// A budget unit outside the pension fund (a unit without a type is not the fund).
const QString ForaDoRegime = u"COALESCE(U.UNDTIPOUNIDADEADM, '') <> '07'"_s;

// Row 1's first amount: credits less debits of the balances of the "22244" accounts.
Currency saldoDivida(platform::Database &db)
{
    // Credits of 900 and debits of 250 give 650; the result is negative when the debits are
    // larger. The join to the budget unit is there for the pension fund test.
    platform::Query q = db.query(
        u"SELECT SUM(CASE WHEN S.SPCTIPOSALDO = 'C' THEN S.SPCSALDO END), "
        "SUM(CASE WHEN S.SPCTIPOSALDO = 'D' THEN S.SPCSALDO END) "
        "FROM SALDO_PLANO_CONTAS S JOIN PLANOCONTAS P ON P.PLCCOD = S.PLCCOD "
        "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = S.SPCORGAO AND U.UNDCODIGO = S.SPCUNIDADE "
        "WHERE P.PLCCONTA STARTING WITH '22244' AND "_s + ForaDoRegime);
    q.exec();
    return q.next() ? q.money(0) - q.money(1) : Currency();
}

// L - K + D - N of a window: the bimester's (first) and the one to date.
std::pair<Currency, Currency> resultadoNominal(platform::Database &db, const ContextoSiai &ctx)
{
    const platform::Params parametros = {{u"DTI"_s, ctx.InicioBimestre}, {u"DTF"_s, ctx.FimBimestre}};
    // Runs a statement that returns the bimester's sum first and the one to date second; it must
    // use both :DTI and :DTF.
    const auto duas = [&](const QString &sql) {
        platform::Query q = db.query(sql);
        q.bind(parametros).exec();
        return q.next() ? std::pair{q.money(0), q.money(1)} : std::pair{Currency(), Currency()};
    };
    // From the commitments of the nature: the "+ 0" leaves the liquidations
    // the inner side, each commitment's reached by its index.
    const auto [lBimestre, lAno] = duas(
        u"SELECT SUM(CASE WHEN L.LIQDATA >= :DTI THEN L.LIQVALOR END), SUM(L.LIQVALOR) FROM EMPENHO E "
        "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = E.EMPORGAO AND U.UNDCODIGO = E.EMPUNIDADE "
        "JOIN LIQUIDACAO L ON L.LIQEMPENHO = E.EMPCOD + 0 "
        "WHERE L.LIQDATA <= :DTF AND E.EMPNATUREZA STARTING WITH '469071' AND "_s + ForaDoRegime);
    // Here an annulment counts by its own date, LQADATA, whereas leExecucao goes by the date of
    // the annulled liquidation.
    const auto [nBimestre, nAno] = duas(
        u"SELECT SUM(CASE WHEN A.LQADATA >= :DTI THEN A.LQAVALOR END), SUM(A.LQAVALOR) FROM LIQUIDACAOANULACAO A "
        "JOIN LIQUIDACAO L ON L.LIQCOD = A.LQALIQUIDACAO JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO "
        "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = E.EMPORGAO AND U.UNDCODIGO = E.EMPUNIDADE "
        "WHERE A.LQADATA <= :DTF AND E.EMPNATUREZA STARTING WITH '469071' AND "_s + ForaDoRegime);
    // The entries on a "22244" account: K on the credit side, D on the debit side.
    platform::Query q = db.query(
        u"SELECT SUM(CASE WHEN C.PLCCONTA STARTING WITH '22244' AND L.LANCDATA >= :DTI THEN L.LANCVALOR END), "
        "SUM(CASE WHEN C.PLCCONTA STARTING WITH '22244' THEN L.LANCVALOR END), "
        "SUM(CASE WHEN D.PLCCONTA STARTING WITH '22244' AND L.LANCDATA >= :DTI THEN L.LANCVALOR END), "
        "SUM(CASE WHEN D.PLCCONTA STARTING WITH '22244' THEN L.LANCVALOR END) "
        "FROM LANCACONTABEIS L JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = L.LANCUNIDADEORC "
        "LEFT JOIN PLANOCONTAS C ON C.PLCCOD = L.LANCCONTACRED "
        "LEFT JOIN PLANOCONTAS D ON D.PLCCOD = L.LANCCONTADEV "
        "WHERE L.LANCDATA <= :DTF AND "_s + ForaDoRegime);
    q.bind(parametros).exec();
    Currency kBimestre, kAno, dBimestre, dAno;
    if (q.next()) {
        // The statement returns the credit side before the debit side and, within each, the
        // bimester before the sum to date. Its outer joins keep an entry that has an account on
        // one side only.
        kBimestre = q.money(0);
        kAno = q.money(1);
        dBimestre = q.money(2);
        dAno = q.money(3);
    }
    // With L 500, K 300, D 120 and N 20 the result is 500 - 300 + 120 - 20 = 300. An entry with
    // "22244" accounts on both sides is in K and in D alike and cancels out.
    return {lBimestre - kBimestre + dBimestre - nBimestre, lAno - kAno + dAno - nAno};
}

}

// --- Annex 1, expense, and annex 2 -----------------------------------------------

void Anexo1Click(ContextoSiai &ctx, platform::Database &db)
{
    EscritaAnexoSiai escrita(ctx, Anexo01Despesa);
    // The inner function keeps a reference to the layout, not a copy, so the layout must outlive
    // the section; the constants passed here last as long as the program.
    const auto porLayout = [](const LayoutFixo &layout) {
        return [&layout](const platform::Query &q) {
            return MontaLinha(layout, [&](const QString &fonte) { return ValorDaLinhaSiai(q, fonte); });
        };
    };
    escrita.secao(db, u"Anexo01 DESPESA DETALHE DE CAMPO PROGRAMAS"_s, u"SELECT COUNT(*) FROM PROGRAMAS"_s,
          u"SELECT PROCODIGO, PRONOME FROM PROGRAMAS ORDER BY PROCODIGO"_s, {}, porLayout(LayoutPrograma));
    // The projects are written twice, as records "2" and then as records "3", from one count and
    // one statement; PRJNUMERO is selected for the second pass.
    const QString contagemProjetos = u"SELECT COUNT(*) FROM PROJETOSATIVIDADES"_s;
    const QString projetos =
        u"SELECT PRJPROGRAMA, PRJNUMIDENT, PRJNUMERO, PRJNOME FROM PROJETOSATIVIDADES ORDER BY PRJNUMIDENT"_s;
    escrita.secao(db, u"Anexo01 DESPESA DETALHE DE CAMPO PROJETOS E ATIVIDADES"_s, contagemProjetos, projetos,
          {}, porLayout(LayoutProjeto));
    escrita.secao(db, u"Anexo01 DESPESA DETALHE DE CAMPO QTD"_s, contagemProjetos, projetos, {},
          [](const platform::Query &q) {
              const QHash<QString, QVariant> proprios = {{u"NUMERO"_s, q.text(u"PRJNUMERO"_s).left(10)}};
              return MontaLinha(LayoutNumeroProjeto,
                                [&](const QString &fonte) { return ValorDaLinhaSiai(q, fonte, proprios); });
          });
    // The appropriations, records "4", close the file after the programs and projects whose codes
    // they carry.
    dotacoes(escrita, ctx, db, LayoutDotacao());
    escrita.conclui();
}

// Writes the same appropriations as the last section of Anexo1Click in a shorter layout. The two
// may run in either order: whichever comes first reads the execution, and the other finds it in
// the context if the period is the same.
void despfuncClick(ContextoSiai &ctx, platform::Database &db)
{
    EscritaAnexoSiai escrita(ctx, Anexo02DespesaFuncao);
    dotacoes(escrita, ctx, db, LayoutDotacaoFuncao());
    escrita.conclui();
}

// --- Annex 1, revenue --------------------------------------------------------------

void anexo2Click(ContextoSiai &ctx, platform::Database &db)
{
    EscritaAnexoSiai escrita(ctx, Anexo01Receita);
    // The source codes by key, for the forecast lines.
    QHash<QString, QString> codigosFonte;
    // Besides writing the sources, this section fills codigosFonte, so it must come before the
    // forecast lines; otherwise their FONTE would be empty.
    escrita.secao(db, u"Anexo01 RECEITA DETALHE DE CAMPO FONTE DE RECURSO"_s,
          u"SELECT COUNT(*) FROM FONTERECURSO"_s,
          u"SELECT FONCOD, FONCODIGO, FONNOME FROM FONTERECURSO ORDER BY FONCOD"_s, {},
          [&](const platform::Query &q) {
              codigosFonte.insert(SemBrancosFinaisSim(q.text(u"FONCOD"_s)), q.text(u"FONCODIGO"_s));
              return MontaLinha(LayoutFonte, [&](const QString &fonte) { return ValorDaLinhaSiai(q, fonte); });
          });

    ctx.etapa(u"Anexo01 RECEITA DETALHE DE CAMPO PREVISÃO"_s);
    // The number of lines is known only once the rows are grouped, so no count is given
    // beforehand.
    escrita.total(0);
    const QHash<QString, SomasNatureza> arrecadacao = leArrecadacao(db, ctx);
    const auto escreve = [&](const GrupoPrevisao &g) {
        // A nature without receipts yields zero sums, and its forecast is still written.
        const SomasNatureza s = arrecadacao.value(SemBrancosFinaisSim(g.natureza));
        const QHash<QString, QVariant> valores = {
            {u"CLASSE"_s, classeSiai(g.chave)},
            {u"PREVISAO"_s, QVariant::fromValue(absoluto(g.previsao))},
            {u"BIMESTRE"_s, QVariant::fromValue(absoluto(s[ArrecadadoBimestre] - s[EstornadoReceitaBimestre]))},
            {u"ANO"_s, QVariant::fromValue(absoluto(s[ArrecadadoAno] - s[EstornadoReceitaAno]))},
            {u"FONTE"_s, codigosFonte.value(SemBrancosFinaisSim(g.fonte))},
        };
        escrita.registro();
        escrita.linha(MontaLinha(LayoutPrevisao, [&](const QString &fonte) { return valores.value(fonte); }));
    };
    // The order by class is essential: a row is compared just with the group still open, so
    // scattered rows of one class would become several lines. PRECOD then settles which row comes
    // first and gives the group its nature and source.
    platform::Query q = db.query(
        u"SELECT P.PRENATUREZARECEITA, P.PREFONTERECURSO, P.PREVALOR, O.ORCCLASSSIAI FROM PREVISAOFONTERECEITA P "
        "JOIN ORCAMENTORECEITA O ON O.ORCNATUREZARECEITA = P.PRENATUREZARECEITA "
        "ORDER BY O.ORCCLASSSIAI, P.PRECOD, O.ORCCOD"_s);
    q.exec();
    std::optional<GrupoPrevisao> grupo;
    while (q.next()) {
        const QString classe = q.text(u"ORCCLASSSIAI"_s);
        const QString semBrancos = SemBrancosFinaisSim(classe);
        // Rows without a class are never merged, not even with each other. In this order, rows of
        // class "", "", "11130311", "11130311" and "91113031" with 10, 20, 100, 50 and -30 give
        // four further figures from five rows: 10, 20, 150 and 30.
        if (grupo && grupo->classe == semBrancos && !semBrancos.isEmpty()) {
            grupo->previsao += q.money(2);
            continue;
        }
        if (grupo)
            escreve(*grupo);
        // The key keeps the class as stored, while the comparison uses the one without trailing
        // blanks; without a class, the nature takes its place as the key.
        GrupoPrevisao novo{semBrancos.isEmpty() ? q.text(u"PRENATUREZARECEITA"_s) : classe, semBrancos,
                           q.text(u"PRENATUREZARECEITA"_s), q.text(u"PREFONTERECURSO"_s), q.money(2)};
        if (semBrancos.isEmpty()) {
            escreve(novo);
            // The open group was written just above; left in place, it would be written again by
            // the next row or after the loop.
            grupo.reset();
        } else {
            grupo = std::move(novo);
        }
    }
    // The last class is still open when the rows end and would be lost without this; with no rows
    // there is no group and nothing is written.
    if (grupo)
        escreve(*grupo);
    escrita.conclui();
}

// --- Annex 4 ---------------------------------------------------------------------

void DRPrevClick(ContextoSiai &ctx, platform::Database &db)
{
    EscritaAnexoSiai escrita(ctx, Anexo04);
    // The detail lines count from 1 again; the trailer takes the next number.
    ctx.SequenciaLinhaSiai = 0;
    const platform::Params bimestre = {{u"DTI"_s, ctx.InicioBimestre}, {u"DTF"_s, ctx.FimBimestre}};
    // No count statement is given for this section. Both ends of the period are included.
    escrita.secao(db, Anexo04.etapa, QString(),
          u"SELECT REOCOD, REODATARECEITA, REOVALOR FROM RECEITA_ORC "
          "WHERE REODATARECEITA BETWEEN :DTI AND :DTF ORDER BY REOCOD"_s,
          bimestre, [&ctx](const platform::Query &q) {
              // A receipt of 5 March 2024 gives ANO "2024" and MES "03"; in Qt's formats "MM" is
              // the month with two digits and "mm" the minutes. The line number is raised before
              // it is used, so the first line has 1.
              const QDate data = q.value(1).toDate();
              const QHash<QString, QVariant> proprios = {{u"ANO"_s, data.toString(u"yyyy"_s)},
                                                         {u"MES"_s, data.toString(u"MM"_s)},
                                                         {u"LINHA"_s, ++ctx.SequenciaLinhaSiai}};
              return MontaLinha(LayoutReceitaPrevidencia,
                                [&](const QString &fonte) { return ValorDaLinhaSiai(q, fonte, proprios); });
          });
    escrita.conclui();
}

// --- Annex 7 ---------------------------------------------------------------------

void RP7Click(ContextoSiai &ctx, platform::Database &db)
{
    EscritaAnexoSiai escrita(ctx, Anexo07);
    // Every balance, annulment and payment of the remains to pay by organ and
    // type, one read per table.
    QHash<QString, RestosOrgao> restos;
    // The last number of the call chooses the part: 0 here for the registered amounts, 1 and 2
    // below for annulments and payments. RP7Click reads them back by the same offsets.
    somaRestos(db,
               u"SELECT R.RPEORGAOATUAL AS ORGAO, S.RPSTIPO, SUM(S.RPSVALOR) FROM RPEMPENHOSALDO S "
               "JOIN RPEMPENHO R ON R.RPECOD = S.RPSRPEMPENHO GROUP BY R.RPEORGAOATUAL, S.RPSTIPO"_s,
               0, restos);
    // The type is taken from the commitment's row in RPEMPENHOSALDO, here and for the payments.
    somaRestos(db,
               u"SELECT R.RPEORGAOATUAL AS ORGAO, S.RPSTIPO, SUM(A.RPAVALOR) FROM RPEMPENHOANULACAO A "
               "JOIN RPEMPENHO R ON R.RPECOD = A.RPARPEMPENHO JOIN RPEMPENHOSALDO S ON S.RPSRPEMPENHO = R.RPECOD "
               "GROUP BY R.RPEORGAOATUAL, S.RPSTIPO"_s,
               1, restos);
    somaRestos(db,
               u"SELECT R.RPEORGAOATUAL AS ORGAO, S.RPSTIPO, SUM(G.RPGVALOR) FROM RPPAGAMENTO G "
               "JOIN RPEMPENHO R ON R.RPECOD = G.RPGRPEMPENHO JOIN RPEMPENHOSALDO S ON S.RPSRPEMPENHO = R.RPECOD "
               "GROUP BY R.RPEORGAOATUAL, S.RPSTIPO"_s,
               2, restos);
    escrita.secao(db, Anexo07.etapa, u"SELECT COUNT(*) FROM ORGAO"_s,
          u"SELECT ORGCODIGO, ORGNOME FROM ORGAO ORDER BY ORGCODIGO"_s, {}, [&](const platform::Query &q) {
              // Every organ gets a line; one without remains to pay has zeros in all its amounts.
              const RestosOrgao r = restos.value(SemBrancosFinaisSim(q.text(u"ORGCODIGO"_s)));
              QHash<QString, QVariant> proprios = {{u"TIPO"_s, ctx.TipoEntidadeSiai},
                                                   {u"NOME"_s, q.text(u"ORGNOME"_s).left(50)}};
              // The loop runs over 0 and 1 while the names use 1 and 2: the second pass reads
              // places 3 to 5 and fills the names ending in "2".
              for (int tipo = 0; tipo < 2; ++tipo) {
                  const QString sufixo = QString::number(tipo + 1);
                  const Currency inscrito = r[std::size_t(tipo * 3)];
                  const Currency anulado = r[std::size_t(tipo * 3 + 1)];
                  const Currency pago = r[std::size_t(tipo * 3 + 2)];
                  proprios.insert(u"INSCRITO"_s + sufixo, QVariant::fromValue(inscrito));
                  proprios.insert(u"ANULADO"_s + sufixo, QVariant::fromValue(anulado));
                  proprios.insert(u"PAGO"_s + sufixo, QVariant::fromValue(pago));
                  // The balance is computed, not read: 1000 registered, 100 annulled and 600 paid
                  // leave 300.
                  proprios.insert(u"SALDO"_s + sufixo, QVariant::fromValue(inscrito - anulado - pago));
              }
              return MontaLinha(LayoutRestos(), [&](const QString &fonte) { return ValorDaLinhaSiai(q, fonte, proprios); });
          });
    escrita.conclui();
}

// --- Annex 5 ---------------------------------------------------------------------

void RN5Click(ContextoSiai &ctx, platform::Database &db)
{
    EscritaAnexoSiai escrita(ctx, Anexo05);
    // Must equal the number of lines the loop below writes.
    escrita.total(22);
    const Currency saldo = saldoDivida(db);
    // The pair comes with the bimester first, but row 1 takes the sum to date before the
    // bimester's; keep the names straight when changing either side.
    const auto [bimestre, ano] = resultadoNominal(db, ctx);
    // Row 1 from the books; rows 2 to 22 carry no figure of the books and are zeros.
    for (int linha = 1; linha <= 22; ++linha) {
        escrita.registro();
        escrita.linha(linha == 1 ? LinhaDemonstrativoSiai(1, {ValorSiai(saldo), ValorSiai(ano), ValorSiai(bimestre)})
                                 : LinhaDemonstrativoSiai(linha, {ValorSiai(Currency()), ValorSiai(Currency()),
                                                                  ValorSiai(Currency())}));
    }
    escrita.conclui();
}

}
