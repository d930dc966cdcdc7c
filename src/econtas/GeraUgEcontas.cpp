/*
 * Supplies the callbacks and tables of one generator profile; apart from the registration, the
 * code runs when the shared engine calls it. A run clears the declaration's staged rows, checks
 * the accounts against the plan, then goes to the annual balance (999), the budget law (901) or
 * the quadrimester path. On that last path antesDoCabecalho sets ContadorSequencial, the builders
 * and the balancing entry work on from there, and the writer gives the trailer the next number.
 * The tables and profiles are function statics, built on first use and shared by later runs.
 */
#include "GeraUgEcontas.h"

#include "econtas/ContextoEcontas.h"
#include "econtas/EcontasGerar.h"
#include "econtas/Gera2015Econtas.h"
#include "econtas/ModeloEcontas.h"
#include "econtas/ResponsaveisEcontas.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QDir>

namespace {

using platform::Database;

const QString Balanco = QStringLiteral("999");

QString utf8(const char *texto) { return QString::fromUtf8(texto); }

// The unit condition of a statement with :UG, left out when consolidated.
void comUnidade(const ContextoEcontas &ctx, QString &sql, platform::Params &p, const QString &filtro)
{
    // The text and its :UG value are added together or not at all, so the statement never names a
    // parameter that is not in the list. A consolidated run thus covers the rows of every unit.
    if (filtro.isEmpty() || ctx.controles.consolidada)
        return;
    sql += filtro;
    p.push_back({QStringLiteral("UG"), ctx.CodigoUG});
}

// Step 3: the declaration's rows and those of every later one, the unit's
// entries of the period on (not on the annual path, whose builder needs the
// quadrimesters' rows of every unit). A locked quadrimester refuses first.
void limpaDeclaracao(ContextoEcontas &ctx, Database &db, const QString &periodo)
{
    // Only codes that begin with 4 have a lock to test; 901, 902 and 999 go straight on to the
    // clearing.
    if (periodo.startsWith(QLatin1Char('4')))
        TestaBloqueioGera2015(ctx, db, periodo);
    // A rectifying run stores its header under 998 whatever the period, so the clearing of REG000
    // has to compare with that code, while the other statements keep the period's own.
    const QString tipo = ctx.controles.retificadora ? QStringLiteral("998") : periodo;
    for (const LimpezaDeclaracaoEcontas &l : LimpezaGeraUg()) {
        // On 999 this passes over the REG100 statement alone, the one entry of the table with
        // noBalanco false.
        if (periodo == Balanco && !l.noBalanco)
            continue;
        QString sql = l.sql;
        platform::Params p;
        // One list of values serves every statement, and each takes just the names its text
        // contains: the REG000 clearing gets TIPO, the REG100 one DTI, the others CODIGO. The unit
        // comes afterwards through comUnidade, as it depends on the consolidated switch too.
        for (const auto &[nome, valor] : std::initializer_list<std::pair<const char *, QVariant>>{
                 {"CODIGO", periodo}, {"TIPO", tipo}, {"DTI", ctx.DataInicial}})
            if (sql.contains(QLatin1Char(':') + QLatin1String(nome)))
                p.push_back({QString::fromLatin1(nome), valor});
        comUnidade(ctx, sql, p, l.filtroUnidade);
        db.exec(sql, p);
    }
    ctx.ContadorSequencial = 0;
}

// Steps 6 and 9.1: the number the header goes on from, the liquidations
// without sub-element (the lock of step 7 comes before the clearing).
void antesDoCabecalho(ContextoEcontas &ctx, Database &db, const QString &periodo)
{
    // Stays 0 when the period has no predecessor in the table (902, for example) or when the
    // predecessor left no rows; the numbering then begins at 1.
    int inicio = 0;
    for (const PrerequisitoDeclaracaoEcontas &r : PrerequisitosGeraUg()) {
        if (r.codigo != periodo)
            continue;
        QString sql = QStringLiteral("SELECT FIRST 1 SEQ_CONTABIL FROM REG100 WHERE REG000 = :ANTERIOR");
        platform::Params p{{QStringLiteral("ANTERIOR"), r.anterior}};
        // The unit condition has to be in the text before ORDER BY is appended below, otherwise
        // the statement would be malformed.
        comUnidade(ctx, sql, p, QStringLiteral(" AND UG = :UG"));
        sql += QStringLiteral(" ORDER BY SEQUENCIAL DESC");
        // The row with the highest SEQUENCIAL is read, and its SEQ_CONTABIL is the number to go on
        // from. A last entry of 401 stored as 0000000350 makes 402 start at 351. Text that is no
        // number converts to 0 and so also gives 1.
        platform::Query q = db.query(sql);
        q.bind(p).exec();
        if (q.next())
            inicio = q.text(QStringLiteral("SEQ_CONTABIL")).trimmed().toInt();
        else if (!r.mensagem.isEmpty())
            InformaEcontas(r.mensagem);
    }
    // Replaces the 1 that the normal path sets just before this callback. The header is inserted
    // right after it and stores this number.
    ctx.ContadorSequencial = inicio + 1;

    VerificaEcontas({VerificacaoLiquidacoesAntigasEcontas()}, ctx, db, periodo);
    ctx.PastaArquivo = PastaSaidaEcontas(ctx.controles.pasta);
}

// Step 5: the year's file of every unit from the quadrimesters' rows.
void balancoAnual(ContextoEcontas &ctx, Database &db)
{
    // The clearing before this point leaves REG100 alone on the annual path, so the rows of an
    // earlier annual run are removed here, and only those: the quadrimesters' rows are the input
    // of the routine called next.
    db.exec(QStringLiteral("DELETE FROM REG100 WHERE REG000 = :PERIODO"), {{QStringLiteral("PERIODO"), Balanco}});
    ConcluiBalancoAnualEcontas(ctx, db, utf8("Balanco"));
}

// The account checks differ in statement, table label and message only. They carry no unit filter
// and no progress total, so they look at the accounts of every unit and leave the progress bar as
// it is.
VerificacaoEcontas verificacao(const QString &sql, const char *tabela, const char *erro)
{
    return {sql, utf8(tabela), QStringLiteral("Plano de Contas"), QStringLiteral("Conta Plano"), utf8(erro),
            QString(), false, 0};
}

// The findings of the accounts of a table (its plan column, its two
// occurrences, its key) that meet the condition, where %1 stands for the
// plan column and %2 for a column of its first plan row (the plan's key
// decides between two rows of one account).
QString contasDoPlano(const char *tabela, const char *conta, const char *o1, const char *o2, const char *chave,
                      const char *condicao, const char *colunaPlano = "PLCTIPO")
{
    // Yields NULL when the account is not in the plan. A comparison such as %2 <> 'A' is then
    // unknown and the row is not selected, so a missing account is reported as missing and not as
    // synthetic as well.
    const QString plano = QStringLiteral("(SELECT FIRST 1 P.%1 FROM PLANOCONTAS P WHERE P.PLCCONTA = C.%2 ORDER BY P.PLCCOD)")
                              .arg(QLatin1String(colunaPlano), QLatin1String(conta));
    // The condition's own %1 and %2 are replaced before it is handed to arg, so they do not mix
    // with the placeholders of this outer text. o2 goes in as an expression, not as a column of C:
    // callers pass either '' or a name with its C. prefix.
    return QStringLiteral("SELECT C.%1 AS O1, %2 AS O2 FROM %3 C WHERE %4 ORDER BY C.%5")
        .arg(QLatin1String(o1), QLatin1String(o2), QLatin1String(tabela),
             QString::fromLatin1(condicao)
                 .replace(QLatin1String("%1"), QStringLiteral("C.") + QLatin1String(conta))
                 .replace(QLatin1String("%2"), plano),
             QLatin1String(chave));
}

// Steps 9.4 and 9.5: the persons' lines, the sources and theirs (a refused
// source gives its number back).
void aposResponsaveis(ContextoEcontas &ctx, Database &db)
{
    const QString periodo = ctx.codigoPeriodo();
    LinhasResponsaveisEcontas(ctx, db, periodo);
    FontesRecursoEcontas(ctx, db, periodo, FontesRecursoDe::Unidade, false, true);
}

// The budget law of the old plan: the header records of every unit, the
// appropriations' and forecasts' pairs numbered from 2 again, the bank
// columns fixed, the lines by number, the trailer one above the last.
const PerfilLeiOrcamentariaAntiga &leiOrcamentaria()
{
    static const PerfilLeiOrcamentariaAntiga p = [] {
        PerfilLeiOrcamentariaAntiga l;
        l.cabecalho = CabecalhoAntigoEcontas;
        l.linha000 = &PerfilLinha000Antigo();
        l.responsaveis = VarianteResponsaveisEcontas::LeiOrcamentariaPlanoAntigo;
        l.layout = LayoutLeiOrcamentaria::PlanoAntigo;
        l.inicioLancamentos = 1;
        // The first statement goes by account and the second by the stored bank code. Their order
        // is free, since both write the same three values.
        l.correcoes = {QStringLiteral("UPDATE REG100 SET BANCO = '000', AGENCIA = '0000000000', CONTA_CORRENTE = "
                                      "'0000000000' WHERE COD_CONTA = '11111010000'"),
                       QStringLiteral("UPDATE REG100 SET BANCO = '000', AGENCIA = '0000000000', CONTA_CORRENTE = "
                                      "'0000000000' WHERE BANCO = '999'")};
        l.ordemLinhas = QStringLiteral("SEQ_CONTABIL");
        l.fechamento = FechamentoLinha100Antigo::Rotulo142;
        l.trailerAvanca = true;
        // <Edit3>_<item><year>__ECONTAS.TXT
        l.arquivo = [](const ContextoEcontas &ctx) {
            // The item chosen on the screen and the exercise are joined without a separator: for
            // 2013 the name ends in 2013__ECONTAS.TXT.
            const QString nome = ParteNomeArquivoEcontas(ctx.controles.nomeMunicipio) + QLatin1Char('_')
                                 + ParteNomeArquivoEcontas(ctx.controles.periodoQuadrimestre)
                                 + QString::number(ctx.controles.exercicio) + QStringLiteral("__ECONTAS.TXT");
            // The run's folder wins; the one from the controls serves when the context has none
            // yet.
            return QDir(ctx.PastaArquivo.isEmpty() ? PastaSaidaEcontas(ctx.controles.pasta) : ctx.PastaArquivo)
                .filePath(nome);
        };
        return l;
    }();
    return p;
}

// The balancing entry of the old plan, on the period's first day, taking the
// counter (the trailer is two above it).
const RegraEquilibrioEcontas EquilibrioPlanoAntigo{QStringLiteral("9999"), QStringLiteral("31000"),
                                                   QStringLiteral("52233020000"), QStringLiteral("52233020000"), true,
                                                   NumeracaoEcontas::NumeroPrimeiro};

// The entry lines already carry their numbers, so the writer must neither number them nor restart
// the counter. It only adds one for the trailer: a counter left at 812 gives the trailer 813,
// however many lines were written.
GravacaoEcontas gravacao()
{
    RegistroGravacaoEcontas lancamentos;
    lancamentos.numera = false;
    lancamentos.consulta = [](const ContextoEcontas &ctx) {
        return ConsultaLancamentosEcontas(ctx, ctx.codigoPeriodo(), QStringLiteral("SEQUENCIAL"));
    };
    lancamentos.linha = [](const RegistroEcontas &r, const ContextoEcontas &, int) {
        return ComporLinha(
            PerfilLinha100Antigo(FechamentoLinha100Antigo::Rotulo142, NumeroLinhaEcontas::Armazenado,
                                 NumeroLinhaEcontas::Armazenado),
            r, {});
    };
    GravacaoEcontas g;
    g.registros = {lancamentos};
    g.reiniciaSequencia = false;
    return g;
}

}

const std::vector<LimpezaDeclaracaoEcontas> &LimpezaGeraUg()
{
    // The >= takes the later codes too: a run of 402 also removes the rows of 403, 901 and 999.
    // REG100 goes by date instead, which keeps the entries of earlier quadrimesters, where
    // antesDoCabecalho looks for its starting number.
    static const std::vector<LimpezaDeclaracaoEcontas> l = {
        {QStringLiteral("DELETE FROM REG999 WHERE REG000 >= :CODIGO"), {}, true},
        {QStringLiteral("DELETE FROM REG100 WHERE DTINI >= :DTI"), QStringLiteral(" AND (UG = :UG OR UG IS NULL)"), false},
        // The unit's sources: the annual balance writes every unit's.
        {QStringLiteral("DELETE FROM REG020 WHERE REG000 >= :CODIGO"), FiltroFontesDaUnidadeEcontas(), true},
        {QStringLiteral("DELETE FROM REG010 WHERE REG000 >= :CODIGO"), {}, true},
        {QStringLiteral("DELETE FROM REG000 WHERE TIPO_DECLARACAO >= :TIPO"), {}, true},
    };
    return l;
}

const std::vector<VerificacaoEcontas> &VerificacoesContasGeraUg()
{
    // Both helpers fix the table, its plan column and its key, so that an entry below gives just
    // the two occurrences, the condition and the message.
    const auto financeira = [](const char *o1, const char *o2, const char *condicao, const char *erro,
                               const char *colunaPlano = "PLCTIPO") {
        return verificacao(contasDoPlano("CONTA", "CONCONTAPLANO", o1, o2, "CONCOD", condicao, colunaPlano),
                           "Conta Fianceira", erro);
    };
    const auto extra = [](const char *o1, const char *o2, const char *condicao, const char *erro,
                          const char *colunaPlano = "PLCTIPO") {
        return verificacao(
            contasDoPlano("CONTAS_EXTRAORC", "CEOCONTAPLANOECONTAS", o1, o2, "CEOCODIGOSEQ", condicao, colunaPlano),
            "Conta Extra", erro);
    };
    const char *semConta = "COALESCE(TRIM(%1), '') = ''";
    const char *inexistente = "TRIM(%1) <> '' AND NOT EXISTS (SELECT 1 FROM PLANOCONTAS P WHERE P.PLCCONTA = %1)";
    // Holds only for accounts found in the plan, through the NULL of the subselect in
    // contasDoPlano.
    const char *sintetica = "%2 <> 'A'";
    // The first four conditions exclude one another, so a financial account gets one finding at
    // most: an analytic account beginning 1121 is reported for its group alone. An extra-budget
    // account can get a second one, as the last check looks at another plan column.
    static const std::vector<VerificacaoEcontas> v = {
        financeira("CONNUMERO", "''", semConta, "Conta Não Vinculada ao Plano de Contas"),
        financeira("CONCONTAPLANO", "C.CONNUMERO", inexistente, "Conta Inexistente"),
        financeira("CONCONTAPLANO", "C.CONNUMERO", sintetica, "Conta Não é Analítica"),
        financeira("CONCONTAPLANO", "C.CONNUMERO", "%2 = 'A' AND SUBSTRING(%1 FROM 1 FOR 4) <> '1111'", "Grupo Inválido"),
        extra("CEOCOD", "''", semConta, "Conta Não Vinculada ao Plano de Contas"),
        extra("CEOCONTAPLANOECONTAS", "C.CEOCOD", inexistente, "Conta Inexistente"),
        extra("CEOCONTAPLANOECONTAS", "C.CEOCOD", sintetica, "Conta Não é Analítica"),
        // A group whose first four characters occur within "1256".
        extra("CEOCONTAPLANOECONTAS", "C.CEOCOD", "%2 = 'A' AND POSITION(SUBSTRING(%1 FROM 1 FOR 4) IN '1256') > 0",
              "Grupo Inválido"),
        // Every account found in the plan, analytic or not.
        extra("CEOCONTAPLANOECONTAS", "C.CEOCOD", "%2 <> 'F'", "Conta Não é do Sistema Fianceiro", "PLCSISTEMA"),
    };
    return v;
}

const std::vector<PrerequisitoDeclaracaoEcontas> &PrerequisitosGeraUg()
{
    // The empty message of 401 makes a missing 901 pass in silence, while 402 and 403 tell the
    // user before they start from 1.
    static const std::vector<PrerequisitoDeclaracaoEcontas> p = {
        {QStringLiteral("401"), QStringLiteral("901"), QString()},
        {QStringLiteral("402"), QStringLiteral("401"), utf8("Não gerado Primeiro Quadrimestre para esta Unidade Gestora")},
        {QStringLiteral("403"), QStringLiteral("402"), utf8("Não gerado Segundo Quadrimestre para esta Unidade Gestora")},
    };
    return p;
}

const std::vector<PassoOrdemEcontas> &OrdemConstrutoresGeraUg()
{
    // Both conditions ignore the exercise and look at the period at most.
    const auto em401 = [](int, const QString &p) { return p == QLatin1String("401"); };
    const auto sempre = [](int, const QString &) { return true; };
    static const std::vector<PassoOrdemEcontas> ordem = {
        {em401, QStringLiteral("B100ORC")},  {em401, QStringLiteral("B100orec")}, {sempre, QStringLiteral("B100SAL")},
        {sempre, QStringLiteral("B100AC")},  {sempre, QStringLiteral("B100REC")}, {sempre, QStringLiteral("B100aREC")},
        {sempre, QStringLiteral("B100REX")}, {sempre, QStringLiteral("B100EMP")}, {sempre, QStringLiteral("R100CEMP")},
        {sempre, QStringLiteral("B100LQ")},  {sempre, QStringLiteral("B100aLQ")}, {sempre, QStringLiteral("B100PG")},
        {sempre, QStringLiteral("B100aPG")}, {sempre, QStringLiteral("B100PEX")}, {sempre, QStringLiteral("B100RP")},
        {sempre, QStringLiteral("B100TB")},
    };
    return ordem;
}

QStringList BotoesGeraUg(const QString &periodo)
{
    // The exercise passed here has no effect on the result, because the conditions of the order do
    // not use it. 401 gives all 16 names, 402 gives 14.
    return BotoesGeradorEcontas(PerfilGeraUgEcontas(), 2014, periodo);
}

const PerfilGeradorEcontas &PerfilGeraUgEcontas()
{
    static const PerfilGeradorEcontas perfil = [] {
        PerfilGeradorEcontas p;
        p.nome = QStringLiteral("Gera Ug");
        // Skips the engine's tests of the municipality code's length and of the two event tables
        // being filled.
        p.conferenciasIniciais = false;
        // "Gerar" then ends a quadrimester without its lock, as no generator
        // before 2018 closes the competence.
        p.encerraCompetencia = false;
        p.limpezaPeriodo = limpaDeclaracao;
        p.verificacoesOrcamento = VerificacoesContasGeraUg();
        p.balancoAnual = balancoAnual;
        p.leiOrcamentaria = [](ContextoEcontas &ctx, Database &db) {
            LeiOrcamentariaAntigaEcontas(ctx, db, leiOrcamentaria());
        };
        p.antesDoCabecalho = antesDoCabecalho;
        // Must give the same code as the one limpaDeclaracao clears by. The engine turns every
        // REG000 row of this type into a header line, so an older row left behind would add a
        // second one.
        p.cabecalho.tipoDeclaracao = [](const ContextoEcontas &ctx) {
            return ctx.controles.retificadora ? QStringLiteral("998") : ctx.codigoPeriodo();
        };
        p.cabecalho.versaoLayout = VersaoLayoutEcontas;
        p.cabecalho.insercao = [](ContextoEcontas &ctx, Database &db, const QString &tipo, const QString &versao) {
            InsereCabecalhoEcontas(ctx, db, tipo, versao, CabecalhoAntigoEcontas);
        };
        p.cabecalho.linha = &PerfilLinha000Antigo();
        // Takes the place of a comparison of debits and credits: the difference becomes an entry.
        // It runs after the builders, once their rows are staged.
        p.debitosCreditos = [](ContextoEcontas &ctx, Database &db, const QString &) {
            EquilibraPelaRegraEcontas(ctx, db, EquilibrioPlanoAntigo);
        };
        p.responsaveis = VarianteResponsaveisEcontas::QuadrimestrePlanoAntigo;
        p.aposResponsaveis = aposResponsaveis;
        p.construtores = OrdemConstrutoresGeraUg();
        // Findings recorded by the checks or the builders therefore do not stop the run before the
        // file is written.
        p.paraComErrosDosConstrutores = false;
        // The clean-up of every unit's entries before the lines.
        p.correcoesAntesSaldos = {QStringLiteral("UPDATE REG100 SET BRANCO2 = ' ' WHERE BRANCO2 IS NULL"),
                                  utf8("DELETE FROM REG100 WHERE BRANCO2 = 'Orçamento da Despesa' AND VELOTESTE = 0")};
        p.gravacao = gravacao();
        // Goes with encerraCompetencia above: this profile does not set CompetenciaEncerrada, and
        // the writer would stop on a 0 there.
        p.gravacao.exigeCompetenciaEncerrada = false;
        return p;
    }();
    return perfil;
}

void RegistraGeraUgEcontas()
{
    // The registration keeps a reference to the profile, which holds because the profile is a
    // static that lives until the program ends.
    RegistraGeradorEcontas(PerfilGeraUgEcontas());
}
