// The account register, bank reconciliation and balance kinds of the SAGRES
// run, and the funded-debt writer "DF".
#include "SagresArquivos.h"

#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/Dates.h"

#include <QDate>

#include <any>
#include <array>
#include <map>
#include <vector>

namespace courts {

using namespace Qt::StringLiterals;

namespace {

// This one text stands for "no account" wherever it is needed: codigoTce and contaSuperior return
// it, and a rule in TipoContasBancoSagres compares the staged column with it. All of these must
// keep the same text, or that rule would stop recognising unlinked accounts.
const QString Zeros20 = u"00000000000000000000"_s;

// The width is the text's own length, so a constant always fills its field exactly: "000000" makes
// a field of 6. The text is captured by value because the lambda is kept in a static TipoSagres
// and runs long after the arguments are gone.
CampoSagres fixo(const QString &coluna, const QString &texto)
{
    return {coluna, TipoCampo::Texto, int(texto.size()), [texto](const LinhaSagres &) { return QVariant(texto); }};
}

// Every money column built here is 16 wide with a comma. The callable is moved into the lambda, so
// it must not hold references to anything shorter-lived than the kind that stores it.
CampoSagres valor(const QString &coluna, std::function<Currency(const LinhaSagres &)> f)
{
    return {coluna, TipoCampo::ValorVirgula, 16,
            [f = std::move(f)](const LinhaSagres &l) { return QVariant::fromValue(f(l)); }};
}

Currency quantia(const QVariant &v)
{
    return Currency::fromVariant(v);
}

// A chart code filled with "0" on the right to 20.
QString codigoContabil(const QString &codigo)
{
    // The code is cut before it is filled, so one longer than 20 loses its tail instead of pushing
    // the later fields along. For example, "11111" becomes "11111000000000000000": five characters
    // and 15 zeros.
    return AlinhaTexto(20, u"0"_s, codigo.left(20), u"F"_s);
}

// A court code of a chart row: 20 zeros without one.
QString codigoTce(const QString &codigo)
{
    // The result is both staged and used as the lookup key for the previous month's balances, so a
    // change of format here would stop new rows from matching closings that are already staged.
    return codigo.isEmpty() ? Zeros20 : codigoContabil(codigo);
}

bool contaCaixa(const LinhaSagres &l)
{
    // Reads CONTIPO from the row, so a query whose fields go through this function or
    // numeroOuCaixa must select that column.
    return l.texto(u"CONTIPO"_s) == u"1"_s;
}

// The same, 12 zeros for a cash account.
QString numeroOuCaixa(const LinhaSagres &l)
{
    return contaCaixa(l) ? NumeroSagres({}, 12) : NumeroContaSagres(l);
}

// --- Chart of accounts -------------------------------------------------------

QString naturezaSaldo(const QString &natureza)
{
    // "D" gives "0" and "C" gives "1", the same two values the balance kinds use for a nature.
    // Anything else, an empty text or a lower-case letter included, gives "2".
    if (natureza == u"D"_s)
        return u"0"_s;
    if (natureza == u"C"_s)
        return u"1"_s;
    return u"2"_s;
}

// The system by the code's first digit; any other leaves the field out.
QString sistemaConta(const QString &codigo)
{
    static const std::map<QChar, QString> sistemas{{u'5', u"1"_s}, {u'6', u"1"_s}, {u'1', u"3"_s}, {u'2', u"3"_s},
                                                   {u'3', u"4"_s}, {u'4', u"4"_s}, {u'7', u"5"_s}, {u'8', u"5"_s}};
    // The empty code is tested first because front() on an empty QString is not allowed. A code
    // starting with "6" gives "1"; one starting with "9" or a letter is not in the table and gives
    // an empty text.
    const auto it = codigo.isEmpty() ? sistemas.end() : sistemas.find(codigo.front());
    return it == sistemas.end() ? QString() : it->second;
}

QString contaCorrente(const QString &tipo)
{
    // Just a single digit passes through: "3" stays "3", while an empty text, "12" and "A" all
    // become "99". The size test comes first, so front() is never called on an empty text.
    return tipo.size() == 1 && tipo.front().isDigit() ? tipo : u"99"_s;
}

// The chart's codes by level, each level's in code order, read once.
using CodigosPorNivel = std::map<int, QStringList>;

// The map travels to the fields inside a std::any, and contaSuperior casts it back with the exact
// type CodigosPorNivel. Changing the type on one side alone still compiles but throws
// std::bad_any_cast at run time.
std::any leCodigosPorNivel(platform::Database &db, const ContextoSagres &)
{
    CodigosPorNivel r;
    // ORDER BY CODIGO matters: the lists are filled in reading order, and contaSuperior takes the
    // first match in them. Rows without a level are left out, since toInt() would otherwise gather
    // them under level 0.
    platform::Query q = db.query(u"SELECT CODIGO, NIVEL FROM NBCASP_PCASP_TCEPE WHERE NIVEL IS NOT NULL ORDER BY CODIGO"_s);
    q.exec();
    while (q.next())
        r[q.value(1).toInt()] << q.text(u"CODIGO"_s);
    return r;
}

// The first account of the level above whose code contains the account's
// first <level> characters; 20 zeros for level 1 or none.
QString contaSuperior(const LinhaSagres &l)
{
    // A null or non-numeric level becomes 0 here and so ends, like level 1, in 20 zeros.
    const int nivel = l.valor(u"NIVEL"_s).toInt();
    if (nivel <= 1)
        return Zeros20;
    // The cast is to a const reference, so the whole chart is not copied again for each account
    // written.
    const auto &codigos = std::any_cast<const CodigosPorNivel &>(l.dados());
    const auto acima = codigos.find(nivel - 1);
    if (acima == codigos.end())
        return Zeros20;
    const QString prefixo = l.texto(u"CODIGO"_s).left(nivel);
    for (const QString &c : acima->second)
        if (c.contains(prefixo, Qt::CaseInsensitive))
            return codigoContabil(c);
    return Zeros20;
}

CampoSagres textoFiltrado(const QString &coluna, const QString &campo, int largura)
{
    // The cut is made on the raw text, before the filter, so text beyond the width never moves up
    // into the field. Both the source column and the width are captured by value for the life of
    // the kind.
    return {coluna, TipoCampo::Texto, largura, [campo, largura](const LinhaSagres &l) {
                return QVariant(RemoveCaracteresInvalidos(l.texto(campo).left(largura)));
            }};
}

// --- Reconciliation ----------------------------------------------------------

// The credit side numbers on from the debit side's rows.
std::any linhasDoDebito(platform::Database &db, const ContextoSagres &ctx)
{
    // The join and the month filter must stay the same as those of the debit side's query in
    // fonteConciliacao. If one changed alone, the credit numbers would overlap the debit ones or
    // leave a gap. The toInt() also fixes the type held in the std::any as int, which CCB_SEQ
    // casts back to.
    return db.scalar(u"SELECT COUNT(*) FROM CONTA C JOIN CONCILIACAO L ON L.COLCONTADEBITO = C.CONCOD"
                     " WHERE EXTRACT(MONTH FROM L.COLDATALANCA) = :MES"_s,
                     ParametrosMesSagres(ctx))
        .toInt();
}

QString fonteConciliacao(const QString &coluna)
{
    // A column name cannot be a bound parameter, so it is joined into the text; the callers pass
    // just the two literals COLCONTADEBITO and COLCONTACREDITO. ORDER BY COLCOD gives the rows a
    // fixed order, so a repeated run over the same data numbers them alike.
    return u"SELECT C.CONNUMERO, C.CONDV, C.CONSUBTIPO, L.COLHISTORICO, L.COLDATALANCA, L.COLNUMDOCUMENTO,"
           " L.COLVALOR, L.COLTIPDOCUMENTO FROM CONTA C JOIN CONCILIACAO L ON L."_s
        + coluna + u" = C.CONCOD WHERE EXTRACT(MONTH FROM L.COLDATALANCA) = :MES ORDER BY L.COLCOD"_s;
}

QString contagemConciliacao(const QString &coluna)
{
    // Same join and month filter as fonteConciliacao, without the ordering. A condition added to
    // one has to be added to the other, or the count no longer matches the rows read.
    return u"SELECT COUNT(*) FROM CONTA C JOIN CONCILIACAO L ON L."_s + coluna
        + u" = C.CONCOD WHERE EXTRACT(MONTH FROM L.COLDATALANCA) = :MES"_s;
}

std::vector<CampoSagres> camposConciliacao()
{
    // Both sides of the reconciliation share this list and are staged in the same table, so a
    // change to a column, a width or the order affects debit and credit rows together.
    return {
        fixo(u"CCB_TCE"_s, u"000000"_s),
        {u"CCB_CONTA"_s, TipoCampo::Texto, 12, [](const LinhaSagres &l) { return QVariant(NumeroContaSagres(l)); }},
        {u"CCB_SEQ"_s, TipoCampo::Texto, 8,
         [](const LinhaSagres &l) {
             // The debit kind has no prepara, so its dados() is empty and its rows count from the
             // line counter alone. The credit kind carries the debit count: with 40 debit rows,
             // the credit row whose counter is 3 is numbered 43.
             const int antes = l.dados().has_value() ? std::any_cast<int>(l.dados()) : 0;
             return QVariant(NumeroSagres(QString::number(antes + l.contexto().ContadorLinhas), 8));
         }},
        fixo(u"CCB_FORMA"_s, u"1"_s),
        {u"CCB_DESCRICAO"_s, TipoCampo::Texto, 100,
         [](const LinhaSagres &l) { return QVariant(TextoSagres(l.texto(u"COLHISTORICO"_s), 100)); }},
        {u"CCB_DATA"_s, TipoCampo::Texto, 8, [](const LinhaSagres &l) { return QVariant(DataSagres(l.valor(u"COLDATALANCA"_s))); }},
        {u"CCB_NM_DOC"_s, TipoCampo::Texto, 11,
         [](const LinhaSagres &l) { return QVariant(TextoSagres(l.texto(u"COLNUMDOCUMENTO"_s), 11)); }},
        valor(u"CCB_VALOR"_s, [](const LinhaSagres &l) { return quantia(l.valor(u"COLVALOR"_s)); }),
        {u"CCB_TP_CONTA"_s, TipoCampo::Texto, 1,
         [](const LinhaSagres &l) { return QVariant(TextoSagres(l.texto(u"CONSUBTIPO"_s), 1)); }},
        {u"CCB_TP_DOC"_s, TipoCampo::Texto, 1,
         [](const LinhaSagres &l) { return QVariant(l.texto(u"COLTIPDOCUMENTO"_s) == u"1"_s ? u"1"_s : u"4"_s); }},
        fixo(u"CCB_TCEII"_s, u"000000"_s),
    };
}

// The month's reconciliation of one side of the bank movement (`coluna`); a
// refused account names its number under `recusa`.
TipoSagres conciliacao(const LugarSagres &lugar, const QString &coluna, const QString &recusa, TipoSagres tipo)
{
    // The caller's tipo arrives holding just what differs between the sides: prepara for the
    // credit, partes for the debit. The shared members are then set over it, so a value a caller
    // gave for any of these would be lost.
    tipo.fonte = fonteConciliacao(coluna);
    tipo.parametros = ParametrosMesSagres;
    tipo.contagem = contagemConciliacao(coluna);
    tipo.campos = camposConciliacao();
    tipo.recusa = RecusaSagres::Aviso;
    tipo.textosRecusa = RecusaDosCamposSagres(recusa, recusa, u"CONNUMERO"_s);
    return NoLugarSagres(lugar, std::move(tipo));
}

// Reached just through the partes of TipoConciliacaoSagres, which keeps its address. The
// function-local static makes that pointer valid for the rest of the run.
const TipoSagres &TipoConciliacaoCreditoSagres()
{
    static const TipoSagres tipo =
        conciliacao({{}, {}, u"29. Conciliacao Bancaria crédito"_s, u"9/52"_s, u"SGR_CONCI_BANCO"_s},
                    u"COLCONTACREDITO"_s, u"Gestor"_s, {.prepara = linhasDoDebito});
    return tipo;
}

// --- Opening and monthly bank balances --------------------------------------

// A kind of the 41-character line of an account's registry balance: its
// number as `numero` gives it, the opening balance and its subtype, under each
// file's column names; a refused account names its number.
TipoSagres saldoDaConta(const LugarSagres &lugar, const QString &fonte, const QString &contagem,
                        const std::array<QString, 5> &colunas, QString (*numero)(const LinhaSagres &),
                        const QString &tabelaRecusa, const QString &relacaoRecusa)
{
    // The widths add up to the line's 41 characters: 6 + 12 + 16 + 1 + 6. The names in `colunas`
    // are taken by position: opening constant, account, value, subtype, closing constant. Swapped
    // names would compile and stage values under the wrong column.
    return NoLugarSagres(
        lugar,
        {
            .fonte = fonte,
            .contagem = contagem,
            .campos =
                {
                    fixo(colunas[0], u"000000"_s),
                    {colunas[1], TipoCampo::Texto, 12, [numero](const LinhaSagres &l) { return QVariant(numero(l)); }},
                    valor(colunas[2], [](const LinhaSagres &l) { return quantia(l.valor(u"CONSALDOINICIAL"_s)); }),
                    {colunas[3], TipoCampo::Texto, 1,
                     [](const LinhaSagres &l) { return QVariant(TextoSagres(l.texto(u"CONSUBTIPO"_s), 1)); }},
                    fixo(colunas[4], u"000000"_s),
                },
            .recusa = RecusaSagres::Aviso,
            .textosRecusa = RecusaDosCamposSagres(tabelaRecusa, relacaoRecusa, u"CONNUMERO"_s),
        });
}

// --- Balances ----------------------------------------------------------------

constexpr int Fechamento = 13;

// The competence whose staged closing opens this one: the previous month,
// December for the year-end; none for "Loa" and January.
QString mesAnoAnterior(const ContextoSagres &ctx)
{
    // January has no earlier competence in the exercise, so its openings come from the registry or
    // the trial balance instead. The empty result tells both prepare functions to skip the query
    // and return an empty map.
    if (ctx.Competencia <= 1)
        return {};
    // The exercise never changes, as January has already returned: competence 5 looks back to 4,
    // and the year-end 13 to December of the same year.
    return MesAnoSagres(ctx.Competencia == Fechamento ? 12 : ctx.Competencia - 1, ctx.Exercicio);
}

// Holds openings and closings alike, not just the previous month's. The nature is "0" for debit
// and "1" for credit. A closing from fechamentoContabil is never negative and leaves the side to
// the nature, whereas the bank closings read by preparaSaldoBanco keep their sign in `valor` as
// well.
struct SaldoAnterior {
    Currency valor;
    QString natureza;
};
using SaldosAnteriores = std::map<QString, SaldoAnterior>;

// The chart balances: the month's trial balance computed (not at the year-end
// nor for "Loa"), then the previous competence's closings.
std::any preparaSaldoContabil(platform::Database &db, const ContextoSagres &ctx)
{
    if (ctx.Competencia >= 1 && ctx.Competencia <= 12) {
        // An exercise that is not a number turns into year 0, for which QDate has no valid date.
        // The check below then throws before either procedure has run, so nothing is computed for
        // a wrong period.
        const QDate inicio(ctx.Exercicio.toInt(), ctx.Competencia, 1);
        if (!inicio.isValid())
            throw VarneoError(u"Data inválida para a competência %1"_s.arg(ctx.MesAno));
        const QDate fim = UltimoDiaDoMes(inicio);
        // The two procedures run one after the other for the same month and with the same unit
        // filters: the first takes the whole range from the first to the last day, the second just
        // the last day. Their dates must stay in step.
        db.exec(u"EXECUTE PROCEDURE SP_NBCASP_PROCESSAMENTO(:DATAINI, :DATAFIM, :UG, :ORGAO, :UNIDADE)"_s,
                {{u"DATAINI"_s, inicio}, {u"DATAFIM"_s, fim}, {u"UG"_s, 0}, {u"ORGAO"_s, u""_s},
                 {u"UNIDADE"_s, u""_s}});
        db.exec(u"EXECUTE PROCEDURE SP_NBCASP_BALANCETE_CONTABIL(:DATAFIM, :UG, :ORGAO, :UNIDADE, 0)"_s,
                {{u"DATAFIM"_s, fim}, {u"UG"_s, 0}, {u"ORGAO"_s, u""_s}, {u"UNIDADE"_s, u""_s}});
    }
    SaldosAnteriores r;
    const QString anterior = mesAnoAnterior(ctx);
    if (anterior.isEmpty())
        return r;
    // The openings are read from what the previous competence staged, so the months have to be
    // generated in order. After an earlier month is generated again, the later ones need
    // generating again too, since each copies its opening from the one before.
    platform::Query q = db.query(u"SELECT SCT_CONTA, SCT_SAL_FINAL, SCT_NAT_SAL_FINAL FROM SGR_SALDO_CT_CONTABIL"
                                 " WHERE MESANO = :MESANO"_s);
    q.bind(u"MESANO"_s, anterior).exec();
    while (q.next())
        r[q.text(u"SCT_CONTA"_s)] = {quantia(q.value(1)), q.text(u"SCT_NAT_SAL_FINAL"_s)};
    return r;
}

SaldoAnterior aberturaContabil(const LinhaSagres &l)
{
    // January takes its opening from the trial balance row itself, where "C" gives nature "1" and
    // anything else "0". The map is not touched in this branch, as it is empty in January.
    if (l.contexto().Competencia == 1)
        return {quantia(l.valor(u"SALDOINICIAL_NO"_s)),
                l.texto(u"SALDOINICIAL_PER_TIPO"_s) == u"C"_s ? u"1"_s : u"0"_s};
    const auto &anteriores = std::any_cast<const SaldosAnteriores &>(l.dados());
    // The key has to be built by codigoTce, as the SCT_CONTA column is; the bare CODIGOTCEPE,
    // shorter than 20, would not be found. An account with no earlier closing opens at zero with
    // nature "0", which is also what happens to all of them when the previous month was not
    // staged.
    const auto it = anteriores.find(codigoTce(l.texto(u"CODIGOTCEPE"_s)));
    return it == anteriores.end() ? SaldoAnterior{Currency(), u"0"_s} : it->second;
}

Currency movimento(const LinhaSagres &l, const QString &campo)
{
    // preparaSaldoContabil does not compute the trial balance for the year-end, so the row's
    // movement does not belong to that competence. Zero here makes the year-end's closing equal
    // its opening, and keeps the debit and credit columns consistent with it.
    return l.contexto().Competencia == Fechamento ? Currency() : quantia(l.valor(campo));
}

// Opening plus its own side's movement, less the other's; a negative result
// is made positive and takes the other nature.
SaldoAnterior fechamentoContabil(const LinhaSagres &l)
{
    // The opening and movement come from the same functions that fill the opening, debit and
    // credit columns, so the line adds up by itself.
    const SaldoAnterior abertura = aberturaContabil(l);
    const Currency debitos = movimento(l, u"DEBITO_NO"_s);
    const Currency creditos = movimento(l, u"CREDITO_NO"_s);
    const bool credora = abertura.natureza == u"1"_s;
    // For example, an opening of 100 with nature "1", debits of 150 and credits of 20 gives 100 +
    // 20 - 150 = -30, which becomes 30 with nature "0".
    Currency saldo = credora ? abertura.valor + creditos - debitos : abertura.valor + debitos - creditos;
    bool naturezaCredora = credora;
    // The test is strict, so a closing of exactly zero keeps the nature of its opening.
    if (saldo < Currency()) {
        saldo = -saldo;
        naturezaCredora = !naturezaCredora;
    }
    return {saldo, naturezaCredora ? u"1"_s : u"0"_s};
}

// The bank balances: the previous competence's closings by court account and
// account key.
QString chaveBanco(const QString &pcasp, const QString &conta)
{
    // The separator keeps the two parts apart: without it "12" with "3" and "1" with "23" would
    // make the same key. The map is filled and searched through this one function, so both sides
    // always agree.
    return pcasp + u'\x1f' + conta;
}

std::any preparaSaldoBanco(platform::Database &db, const ContextoSagres &ctx)
{
    SaldosAnteriores r;
    const QString anterior = mesAnoAnterior(ctx);
    if (anterior.isEmpty())
        return r;
    platform::Query q = db.query(
        u"SELECT SLB_CT_PCASP, SLB_CONTA, SLB_SAL_FINAL FROM SGR_SAL_BANCO WHERE MESANO = :MESANO"_s);
    q.bind(u"MESANO"_s, anterior).exec();
    while (q.next()) {
        // The nature is told from the closing's sign and not read from the staged nature column.
        // The value keeps its sign, which is why fechamentoBanco must cope with a nature of "1" on
        // an amount that is already negative.
        const Currency saldo = quantia(q.value(2));
        r[chaveBanco(q.text(u"SLB_CT_PCASP"_s), q.text(u"SLB_CONTA"_s))] = {saldo,
                                                                           saldo < Currency() ? u"1"_s : u"0"_s};
    }
    return r;
}

QString pcaspBanco(const LinhaSagres &l)
{
    // PCODIGO comes from a left join, so null means that no chart account matched the bank
    // account's CONPCASP, or that the match has no row in the court's chart. The same value is
    // staged and used for the lookup in aberturaBanco.
    return l.valor(u"PCODIGO"_s).isNull() ? Zeros20 : codigoTce(l.texto(u"CODIGOTCEPE"_s));
}

QString chaveContaBanco(const LinhaSagres &l)
{
    // The parts fill the 22 characters of SLB_CONTA: 3 for the bank, 6 for the agency with its
    // digit, 12 for the account and the final "1". Next month's opening is found by this text, so
    // changing a part cuts the accounts off from their staged closings.
    return NumeroSagres(l.texto(u"AGEBANCO"_s), 3) + NumeroSagres(l.texto(u"AGENUMERO"_s) + l.texto(u"AGEDV"_s), 6)
        + NumeroContaSagres(l) + u"1"_s;
}

SaldoAnterior aberturaBanco(const LinhaSagres &l)
{
    // In January the opening is the registry's, where a type that is empty or "1" gives nature "0"
    // and any other gives "1". The amount is passed on with the sign it has; fechamentoBanco
    // applies the nature.
    if (l.contexto().Competencia == 1) {
        const QString tipo = l.texto(u"CONTIPOSALDOINICIAL"_s);
        return {quantia(l.valor(u"CONSALDOINICIAL"_s)), tipo.isEmpty() || tipo == u"1"_s ? u"0"_s : u"1"_s};
    }
    const auto &anteriores = std::any_cast<const SaldosAnteriores &>(l.dados());
    const auto it = anteriores.find(chaveBanco(pcaspBanco(l), chaveContaBanco(l)));
    return it == anteriores.end() ? SaldoAnterior{Currency(), u"0"_s} : it->second;
}

// An opening of nature "1" counts as negative whatever sign it was carried with.
Currency fechamentoBanco(const LinhaSagres &l)
{
    const SaldoAnterior abertura = aberturaBanco(l);
    // An opening of 50 with nature "1" enters as -50, and so does one already carried as -50;
    // negating without the test would turn the second into +50. With debits of 80 and credits of
    // 10, both close at -50 + 80 - 10 = 20.
    const Currency inicial = abertura.natureza == u"1"_s
        ? (abertura.valor < Currency() ? abertura.valor : -abertura.valor)
        : abertura.valor;
    return inicial + quantia(l.valor(u"DEBITOS"_s)) - quantia(l.valor(u"CREDITOS"_s));
}

void verificaSaldoBanco(ContextoSagres &ctx, platform::Database &db, const LinhaSagres &l)
{
    // The missing account is tested first because the left join then leaves ESCRITURACAO null too,
    // and the second test would say nothing. At most one message is recorded for a row, and
    // nothing here changes the row or stops it.
    if (l.valor(u"PCODIGO"_s).isNull())
        GravaErroSagres(ctx, db, u"Erro"_s, u"Conta Banco"_s, u"PCASP-Pe"_s, u"Conta TC-Pe"_s,
                        u"Conta Interna TCE informada não existe ou não Informada"_s, {}, l.texto(u"CONCOD"_s), 0);
    else if (l.texto(u"ESCRITURACAO"_s) == u"N"_s)
        GravaErroSagres(ctx, db, u"Erro"_s, u"PCASP"_s, u"PCASP-Pe"_s, u"Conta TC-Pe"_s,
                        u"Conta Interna TCE informada não é Escriturada"_s, l.texto(u"CODIGOTCEPE"_s),
                        l.texto(u"PCODIGO"_s), ctx.ContadorLinhas);
}

// --- Funded debt -------------------------------------------------------------

void gravaDividaFundada(platform::Database &db, const ContextoSagres &ctx, const QStringList &grupos,
                        const LayoutFixo &identificacao, const QString &arquivo)
{
    // Each group gets its own numbered parameter: "212" and "222" give (… = :P1) OR (… = :P2). The
    // list must not be empty, as the query would then contain empty parentheses and fail.
    QStringList condicoes;
    platform::Params parametros;
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        const QString nome = u"P"_s + QString::number(i + 1);
        condicoes << u"(UDF_COPY(CODIGO,1,3) = :"_s + nome + u")"_s;
        parametros.push_back({nome, grupos.at(i)});
    }
    platform::Query q = db.query(u"SELECT TITULO, SALDOINICIAL_ATE, DEBITO_NO, CREDITO_NO FROM NBCASP_BALANCETE_CONTABIL"
                                 " WHERE ("_s
                                 + condicoes.join(u" OR "_s)
                                 + u") AND (DEBITO_ATE <> 0 OR CREDITO_ATE <> 0 OR SALDOFINAL <> 0) AND NIVEL = 3"
                                   " ORDER BY CODIGO"_s);
    // The layout must have at least one field and keep the title at the end, since back() supplies
    // the width used for the cut below. A field added after the title would silently change where
    // the title is cut.
    q.bind(parametros).exec();
    // The title is the part's last field: cut to its width.
    const int largura = identificacao.back().largura;
    platform::AnsiLines linhas;
    while (q.next()) {
        // The exercise is the one source taken from the context; any other name the layout asks
        // for is read as a column of the query, so a new field also needs its column in the
        // SELECT.
        QString linha = MontaLinha(identificacao, [&](const QString &fonte) -> QVariant {
            if (fonte == u"EXERCICIO"_s)
                return ctx.Exercicio.left(4);
            return q.text(fonte).left(largura);
        });
        // The amounts are read by position: SALDOINICIAL_ATE, DEBITO_NO and CREDITO_NO are columns
        // 1 to 3, after the title at 0. Reordering the SELECT would swap amounts in the file
        // without any error.
        for (int i = 1; i <= 3; ++i)
            AcrescentaCampo(linha, ValorVirgula(quantia(q.value(i)), 16));
        linhas << linha + u"000000"_s;
    }
    // Called whether or not the query gave a row, so a period without debt passes an empty list
    // instead of skipping the file.
    platform::writeAnsiFile(CaminhoArquivoSagres(ctx, arquivo), linhas);
}

// The identification part: "000000", the exercise, then zeros for the
// numbers and the date and the account's title cut to the text's width.
LayoutFixo identificacaoDivida(int numero, int texto)
{
    // With 10 and 48 the part is 6 + 4 + 10 + 8 + 9 + 48 = 85 characters; three amounts of 16 and
    // the closing "000000" bring the line to 139. With 9 and 80 the same sum gives 116 and 170.
    return {{TipoCampo::Literal, 0, u"000000"_s, {}},
            {TipoCampo::Texto, 4, u"EXERCICIO"_s, {}},
            {TipoCampo::Zeros, numero, {}, {}},
            {TipoCampo::Zeros, 8, {}, {}},
            {TipoCampo::Zeros, 9, {}, {}},
            {TipoCampo::Texto, texto, u"TITULO"_s, {}}};
}

}

const TipoSagres &TipoElencoContasSagres()
{
    // The members are named in the order TipoSagres declares them, as C++ requires of designated
    // initializers; one that is left out keeps its default. This kind refuses with Erro, where the
    // others in this group use Aviso, and its prepara supplies the map that ELC_CONTA_SUPERIOR
    // needs.
    static const TipoSagres tipo = NoLugarSagres(
        {u"Contas"_s, u"ElencoContas.txt"_s, u"DPCASP - Elenco de Contas"_s, u"6/52"_s, u"SGR_ELENCO_CONTAS"_s}, {
        // An account whose code fills to 20 zeros has no code and is not staged.
        .fonte = u"SELECT CODIGO, TITULO, FUNCAO, NATUREZASALDO, ESCRITURACAO, NIVEL, CONTACORRENTE FROM NBCASP_PCASP_TCEPE"
        " WHERE TRIM(TRAILING '0' FROM CODIGO) <> '' ORDER BY CODIGO, NIVEL"_s,
        .contagem = u"SELECT COUNT(*) FROM NBCASP_PCASP_TCEPE"_s,
        .campos = {
            fixo(u"ELC_TCE"_s, u"000000"_s),
            {u"ELC_ANO_ABERTURA"_s, TipoCampo::Texto, 4,
             [](const LinhaSagres &l) { return QVariant(TextoSagres(l.contexto().Exercicio, 4)); }},
            {u"ELC_CD_CONTABIL"_s, TipoCampo::Texto, 20,
             [](const LinhaSagres &l) { return QVariant(codigoContabil(l.texto(u"CODIGO"_s))); }},
            textoFiltrado(u"ELC_NOME"_s, u"TITULO"_s, 80),
            {u"ELC_CD_REDUZIDO"_s, TipoCampo::Texto, 8,
             [](const LinhaSagres &l) { return QVariant(TextoSagres(l.texto(u"CODIGO"_s), 8)); }},
            textoFiltrado(u"ELC_FUNCAO"_s, u"FUNCAO"_s, 120),
            {u"ELC_NATUREZA_SALDO"_s, TipoCampo::Texto, 1,
             [](const LinhaSagres &l) { return QVariant(naturezaSaldo(l.texto(u"NATUREZASALDO"_s))); }},
            textoFiltrado(u"ELC_FUNCIONAMENTO"_s, u"FUNCAO"_s, 200),
            {u"ELC_ESCRITURACAO"_s, TipoCampo::Texto, 1,
             [](const LinhaSagres &l) { return QVariant(TextoSagres(l.texto(u"ESCRITURACAO"_s), 1)); }},
            // Written as it is: an empty system leaves the line one shorter.
            {u"ELC_SISTEMA"_s, TipoCampo::Livre, 1,
             [](const LinhaSagres &l) { return QVariant(sistemaConta(l.texto(u"CODIGO"_s))); }},
            {u"ELC_TP_CONTA_CONTABIL"_s, TipoCampo::Texto, 1,
             [](const LinhaSagres &l) { return QVariant(TextoSagres(l.texto(u"CODIGO"_s), 1)); }},
            {u"ELC_CONTA_SUPERIOR"_s, TipoCampo::Texto, 20, [](const LinhaSagres &l) { return QVariant(contaSuperior(l)); }},
            {u"ELC_NIVEL"_s, TipoCampo::Texto, 2,
             [](const LinhaSagres &l) { return QVariant(NumeroSagres(l.texto(u"NIVEL"_s), 2)); }},
            {u"ELC_TP_CONTA_CORRENTE"_s, TipoCampo::Texto, 2,
             [](const LinhaSagres &l) { return QVariant(contaCorrente(l.texto(u"CONTACORRENTE"_s))); }},
            fixo(u"ELC_TCEII"_s, u"000000"_s),
        },
        .recusa = RecusaSagres::Erro,
        .textosRecusa = [](const LinhaSagres &l) {
            // The accounts here are identified by their chart code, so the refusal texts are built
            // from it instead of through RecusaDosCamposSagres, which the other kinds use with an
            // account column.
            const QString codigo = l.texto(u"CODIGO"_s).left(40);
            return TextosRecusaSagres{u"PCASP"_s, u"PCASP"_s, {}, codigo, codigo};
        },
        .prepara = leCodigosPorNivel,
        .ordem = u"ELC_CD_CONTABIL"_s,
    });
    return tipo;
}

const TipoSagres &TipoContasBancoSagres()
{
    // The chart is left-joined so that an account without a link is still written, with 20 zeros
    // as its code; the rule at the end looks for exactly that staged value and reports it. FIRST 1
    // keeps the unit's subquery to one value, as several units sharing a code would make the
    // statement fail.
    static const TipoSagres tipo = NoLugarSagres(
        {u"contasb"_s, u"CadastroContas.txt"_s, u"Cantas Bancárias"_s, u"7/52"_s, u"SGR_CONTAS_BANCO"_s}, {
        .fonte = u"SELECT C.CONCOD, C.CONNUMERO, C.CONDV, C.CONBANCO, C.CONNOME, C.CONPCASP, C.CONSUBTIPO, C.CONTIPO,"
        " A.AGENUMERO, A.AGEDV, P.CODIGOTCEPE,"
        " (SELECT FIRST 1 U.UNDCODORGAOTCMPA FROM UNIDADEORCAMENTARIA U"
        "   WHERE U.UNDUNIFICADO = C.CONORGAO || C.CONUNIDADEORCAMENTARIA) AS UNDCODORGAOTCMPA"
        " FROM CONTA C JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA"
        " LEFT JOIN NBCASP_PCASP P ON P.CODIGO = C.CONPCASP"
        " ORDER BY C.CONCOD"_s,
        .contagem = u"SELECT COUNT(*) FROM CONTA C JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA"_s,
        .campos = {
            fixo(u"CTB_TCE"_s, u"000000"_s),
            {u"CTB_NUMERO"_s, TipoCampo::Texto, 12, [](const LinhaSagres &l) { return QVariant(numeroOuCaixa(l)); }},
            {u"CTB_BANCO"_s, TipoCampo::Texto, 3,
             [](const LinhaSagres &l) {
                 // A cash account passes an empty number here, as it does for the agency, so that
                 // its bank, agency and account fields agree with one another.
                 return QVariant(NumeroSagres(contaCaixa(l) ? QString() : l.texto(u"CONBANCO"_s), 3));
             }},
            {u"CTB_AGENCIA"_s, TipoCampo::Texto, 6,
             [](const LinhaSagres &l) {
                 // The agency's digit is joined on before the number is brought to 6 places:
                 // "1234" with "5" is treated as the single number "12345".
                 return QVariant(
                     NumeroSagres(contaCaixa(l) ? QString() : l.texto(u"AGENUMERO"_s) + l.texto(u"AGEDV"_s), 6));
             }},
            {u"CTB_TITULO"_s, TipoCampo::Texto, 40,
             [](const LinhaSagres &l) { return QVariant(TextoSagres(l.texto(u"CONNOME"_s), 40)); }},
            {u"CTB_CD_PCASP"_s, TipoCampo::Texto, 20,
             [](const LinhaSagres &l) { return QVariant(codigoTce(l.texto(u"CODIGOTCEPE"_s))); }},
            {u"CTB_TIPO"_s, TipoCampo::Texto, 1,
             [](const LinhaSagres &l) {
                 // An empty subtype is written as "1" in this register only; the balance and
                 // reconciliation kinds pass the empty text on to TextoSagres.
                 const QString tipo = l.texto(u"CONSUBTIPO"_s);
                 return QVariant(tipo.isEmpty() ? u"1"_s : TextoSagres(tipo, 1));
             }},
            {u"UORC_CD_TCE"_s, TipoCampo::Texto, 6,
             [](const LinhaSagres &l) { return QVariant(TextoSagres(l.texto(u"UNDCODORGAOTCMPA"_s), 6)); }},
            fixo(u"CTB_TCEII"_s, u"000000"_s),
        },
        .recusa = RecusaSagres::Aviso,
        .textosRecusa = RecusaDosCamposSagres(u"Gestor"_s, u"Gestor"_s, u"CONNUMERO"_s),
        .regras = {{[](const LinhaSagres &l) { return l.estagiado(u"CTB_CD_PCASP"_s).toString() == Zeros20; },
                    u"Canta Bancária"_s, u"PCASP"_s, u"Conta PCASP"_s,
                    u"Conta bancária não vinculada ao PCASP ou Conta PCASP não vinculada ao PCASP TCE"_s,
                    u"CONPCASP"_s, u"CONNUMERO"_s}},
    });
    return tipo;
}

const TipoSagres &TipoConciliacaoSagres()
{
    // Asking for the credit kind here also builds it, so the pointer in partes is valid before the
    // debit kind is complete. The two sides are staged in one table and numbered as one sequence.
    static const TipoSagres tipo = conciliacao(
        {u"concibanco"_s, u"ConciliacaoBancaria.txt"_s, u"29. Conciliacao Bancaria Débito"_s, u"29/52"_s,
         u"SGR_CONCI_BANCO"_s},
        u"COLCONTADEBITO"_s, u"Conciliacao"_s, {.partes = {&TipoConciliacaoCreditoSagres()}});
    return tipo;
}

const TipoSagres &TipoSaldoInicialSagres()
{
    // Cash accounts are part of this file, so the query selects CONTIPO and the number goes
    // through numeroOuCaixa, which needs it.
    static const TipoSagres tipo = saldoDaConta(
        {u"consini"_s, u"SaldoInicial.txt"_s, u"30. Saldo Inicial"_s, u"9/52"_s, u"SGR_SALDO_INI"_s},
        u"SELECT CONNUMERO, CONDV, CONTIPO, CONSALDOINICIAL, CONSUBTIPO FROM CONTA ORDER BY CONCOD"_s,
        u"SELECT COUNT(*) FROM CONTA"_s,
        {u"SIN_TCE"_s, u"SIN_CONTA"_s, u"SIN_VALOR"_s, u"SIN_TP_COTA"_s, u"SIN_TCEII"_s}, numeroOuCaixa,
        u"Saldo Inicial"_s, u"Contas"_s);
    return tipo;
}

const TipoSagres &TipoSaldoMensalSagres()
{
    // Cash accounts are filtered out, so the number comes straight from NumeroContaSagres and
    // CONTIPO is not selected. The condition CONTIPO <> 1 also drops accounts whose type is null,
    // as SQL does not count that comparison as true. The same condition stands in the count.
    static const TipoSagres tipo = saldoDaConta(
        {u"SalMes"_s, u"SaldoMensal.txt"_s, u"31. SaldoMensal"_s, u"31/52"_s, u"SGR_SALDO_MENSAL"_s},
        u"SELECT C.CONNUMERO, C.CONDV, C.CONSALDOINICIAL, C.CONSUBTIPO FROM CONTA C"
        " JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA WHERE C.CONTIPO <> 1 ORDER BY C.CONCOD"_s,
        u"SELECT COUNT(*) FROM CONTA C JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA WHERE C.CONTIPO <> 1"_s,
        {u"SLM_TCE"_s, u"SLM_CONTA"_s, u"SLM_VALOR"_s, u"SLM_TIPO"_s, u"SLM_TCEII"_s}, NumeroContaSagres, u"Saldo"_s,
        u"Saldo"_s);
    return tipo;
}

const TipoSagres &TipoSaldoContabilSagres()
{
    // The closing and its nature staged here are what preparaSaldoContabil reads for the following
    // competence, so renaming SCT_CONTA, SCT_SAL_FINAL or SCT_NAT_SAL_FINAL means changing that
    // query too.
    static const TipoSagres tipo = NoLugarSagres(
        {u"SalCont"_s, u"SaldosContasContabeis.txt"_s, u"45. SaldosContasContabeis"_s,
         u"45/52"_s, u"SGR_SALDO_CT_CONTABIL"_s}, {
        // "Loa" has no month: its file is empty.
        .fonte = u"SELECT B.CODIGO, B.SALDOINICIAL_NO, B.SALDOINICIAL_PER_TIPO, B.DEBITO_NO, B.CREDITO_NO, P.CODIGOTCEPE"
        " FROM NBCASP_BALANCETE_CONTABIL B JOIN NBCASP_PCASP P ON P.CODIGO = B.CODIGO"
        " JOIN NBCASP_PCASP_TCEPE T ON T.CODIGO = P.CODIGOTCEPE"
        " WHERE T.ESCRITURACAO = :PESC AND :COMPETENCIA > 0 ORDER BY B.CODIGO"_s,
        .parametros = [](const ContextoSagres &ctx) {
            // Both the source and the count use these two parameters, so each has to keep both
            // placeholders.
            return platform::Params{{u"PESC"_s, u"S"_s}, {u"COMPETENCIA"_s, ctx.Competencia}};
        },
        .contagem = u"SELECT COUNT(*) FROM NBCASP_BALANCETE_CONTABIL B JOIN NBCASP_PCASP P ON P.CODIGO = B.CODIGO"
        " JOIN NBCASP_PCASP_TCEPE T ON T.CODIGO = P.CODIGOTCEPE"
        " WHERE T.ESCRITURACAO = :PESC AND :COMPETENCIA > 0"_s,
        .campos = {
            fixo(u"SCT_TCE"_s, u"000000"_s),
            {u"SCT_CONTA"_s, TipoCampo::Texto, 20,
             [](const LinhaSagres &l) { return QVariant(codigoTce(l.texto(u"CODIGOTCEPE"_s))); }},
            valor(u"SCT_SAL_INI"_s, [](const LinhaSagres &l) { return aberturaContabil(l).valor; }),
            {u"SCT_NAT_SALDO"_s, TipoCampo::Texto, 1,
             [](const LinhaSagres &l) { return QVariant(aberturaContabil(l).natureza); }},
            valor(u"SCT_DEBITO"_s, [](const LinhaSagres &l) { return movimento(l, u"DEBITO_NO"_s); }),
            valor(u"SCT_CREDITO"_s, [](const LinhaSagres &l) { return movimento(l, u"CREDITO_NO"_s); }),
            valor(u"SCT_SAL_FINAL"_s, [](const LinhaSagres &l) { return fechamentoContabil(l).valor; }),
            {u"SCT_NAT_SAL_FINAL"_s, TipoCampo::Texto, 1,
             [](const LinhaSagres &l) { return QVariant(fechamentoContabil(l).natureza); }},
            valor(u"SCT_DEB_ENCERAMENTO"_s, [](const LinhaSagres &) { return Currency(); }),
            valor(u"SCT_CRE_ENCERRAMENTO"_s, [](const LinhaSagres &) { return Currency(); }),
            fixo(u"SCT_TCEII"_s, u"000000"_s),
        },
        .recusa = RecusaSagres::Aviso,
        .textosRecusa = RecusaDosCamposSagres(u"Saldo"_s, u"Saldo"_s, u"CODIGOTCEPE"_s),
        .prepara = preparaSaldoContabil,
    });
    return tipo;
}

const TipoSagres &TipoSaldoBancoSagres()
{
    // Each side is summed before it is joined. Joining the entries directly would multiply them:
    // an account with 2 debits and 3 credits would give 6 rows and inflated sums. The left joins
    // keep accounts without movement, whose DEBITOS and CREDITOS are then null. The closing is
    // written with its sign, and its nature is taken from the same calculation.
    static const TipoSagres tipo = NoLugarSagres(
        {u"Salbanco"_s, u"SaldosContasCorrentes.txt"_s, u"46. SaldosContasCorrentes"_s,
         u"46/52"_s, u"SGR_SAL_BANCO"_s}, {
        // The month's movement in one grouped read of each side; none for
        // "Loa" and the year-end, whose months hold no entry.
        .fonte = u"SELECT C.CONCOD, C.CONNUMERO, C.CONDV, C.CONSALDOINICIAL, C.CONTIPOSALDOINICIAL,"
        " A.AGEBANCO, A.AGENUMERO, A.AGEDV, P.CODIGO AS PCODIGO, P.CODIGOTCEPE, P.ESCRITURACAO,"
        " D.VALOR AS DEBITOS, K.VALOR AS CREDITOS"
        " FROM CONTA C JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA"
        " LEFT JOIN (SELECT X.CODIGO, X.CODIGOTCEPE, X.ESCRITURACAO FROM NBCASP_PCASP X"
        "   JOIN NBCASP_PCASP_TCEPE T ON T.CODIGO = X.CODIGOTCEPE) P ON P.CODIGO = C.CONPCASP"
        " LEFT JOIN (SELECT MBACONTADEBITO AS CONTA, SUM(MBAVALOR) AS VALOR FROM MOV_BANCO"
        "   WHERE EXTRACT(MONTH FROM MBADATALANCA) = :MES GROUP BY MBACONTADEBITO) D ON D.CONTA = C.CONCOD"
        " LEFT JOIN (SELECT MBACONTACREDITO AS CONTA, SUM(MBAVALOR) AS VALOR FROM MOV_BANCO"
        "   WHERE EXTRACT(MONTH FROM MBADATALANCA) = :MES GROUP BY MBACONTACREDITO) K ON K.CONTA = C.CONCOD"
        " ORDER BY C.CONCOD"_s,
        .parametros = ParametrosMesSagres,
        .campos = {
            fixo(u"SLB_TCE"_s, u"000000"_s),
            {u"SLB_CT_PCASP"_s, TipoCampo::Texto, 20, [](const LinhaSagres &l) { return QVariant(pcaspBanco(l)); }},
            {u"SLB_CONTA"_s, TipoCampo::Texto, 22, [](const LinhaSagres &l) { return QVariant(chaveContaBanco(l)); }},
            valor(u"SLB_SAL_INI"_s, [](const LinhaSagres &l) { return aberturaBanco(l).valor; }),
            {u"SLB_NAT_SAL_INI"_s, TipoCampo::Texto, 1,
             [](const LinhaSagres &l) { return QVariant(aberturaBanco(l).natureza); }},
            valor(u"SLB_DEB"_s, [](const LinhaSagres &l) { return quantia(l.valor(u"DEBITOS"_s)); }),
            valor(u"SLB_CERDITO"_s, [](const LinhaSagres &l) { return quantia(l.valor(u"CREDITOS"_s)); }),
            valor(u"SLB_SAL_FINAL"_s, fechamentoBanco),
            {u"SLN_NAT_SAL_FIN"_s, TipoCampo::Texto, 1,
             [](const LinhaSagres &l) { return QVariant(fechamentoBanco(l) < Currency() ? u"1"_s : u"0"_s); }},
            valor(u"SLB_DEB_ENCERRAMENTO"_s, [](const LinhaSagres &) { return Currency(); }),
            valor(u"SLB_CRE_ENCERRAMENTO"_s, [](const LinhaSagres &) { return Currency(); }),
            fixo(u"SLB_TCEII"_s, u"000000"_s),
        },
        .recusa = RecusaSagres::Aviso,
        .textosRecusa = RecusaDosCamposSagres(u"Saldo"_s, u"Saldo"_s, u"CONNUMERO"_s),
        .verifica = verificaSaldoBanco,
        .prepara = preparaSaldoBanco,
    });
    return tipo;
}

void EscreveDividaFundadaSagres(platform::Database &db, ContextoSagres &ctx)
{
    // The two files take separate groups of accounts and differ in layout as well: the first has
    // 10 zeros and a title of 48, the second 9 and 80. A group moved from one list to the other
    // therefore also changes the shape of its lines.
    gravaDividaFundada(db, ctx, {u"212"_s, u"222"_s}, identificacaoDivida(10, 48), u"DividaFundada.txt"_s);
    gravaDividaFundada(db, ctx, {u"221"_s, u"223"_s, u"224"_s}, identificacaoDivida(9, 80),
                       u"DividaFundadaOutraOperacao.txt"_s);
}

}
