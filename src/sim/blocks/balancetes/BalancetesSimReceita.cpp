// BE 307: the budget-revenue control accounts per managing unit, rubric and
// source, from the year's forecast, the revenue documents and the revenue
// balance of the month; the month's debits and credits are levelled at the end.
#include "BalancetesSim.h"

#include "platform/AvisosBanco.h"
#include "platform/Errors.h"

#include <algorithm>
#include <memory>

namespace {

namespace be = contas_be307;

enum PassoBE {
    Orcamento = 1,        // the governo's forecast lines
    OrcamentoAA = 2,      // lines of no unit ("AA"), governo type 1
    Execucao = 3,         // the governo's forecast lines, two steps each
    ExecucaoAA = 4,       // lines of no organ ("AA"), governo type 1
};

QString tituloDe(int passo)
{
    switch (passo) {
    case Orcamento:
        return QStringLiteral("BALANCETES CONTÁBEIS - RECEITAS ORÇAMENTO");
    case OrcamentoAA:
        return QStringLiteral("BALANCETES CONTÁBEIS - RECEITAS ORÇAMENTO AA-AA");
    case Execucao:
        return QStringLiteral("BALANCETES CONTÁBEIS - RECEITAS EXECUÇÃO");
    default:
        return QStringLiteral("BALANCETES CONTÁBEIS - RECEITAS EXECUÇÃO AA-AA");
    }
}

const QString colunasPrevisao = QStringLiteral(
    "R.RE_CODIGO_ORGAO AS ORGAO, R.RE_CODIGO_UNIDADE AS UNIDADE, R.RE_CODIGO_RUBRICA AS RUBRICA, "
    "R.RE_CD_RUBRICA_COM AS COMPLEMENTO, R.RE_GRUPO_FONTE AS GRUPO, R.RE_ESPECIFICA_FONTE AS ESPECIFICA, "
    "R.RE_PREVISAO AS PREVISAO, ");
const QString ordemPrevisao = QStringLiteral(
    "ROW_NUMBER() OVER (ORDER BY R.RE_CODIGO_ORGAO, R.RE_CODIGO_UNIDADE, R.RE_CODIGO_RUBRICA, R.RE_CD_RUBRICA_COM, "
    "R.RE_GRUPO_FONTE, R.RE_ESPECIFICA_FONTE, R.RE_PREVISAO%1) AS LINHA, ");

// The governo's forecast lines, once per managing unit of their unit, units of
// administrative type "02" left out; the older window's, of the units not sent
// on their own.
QString linhasDoGoverno(bool porGoverno)
{
    return QStringLiteral("SELECT ") + ordemPrevisao.arg(QStringLiteral(", G.UOGUNIDADEGESTORA")) + colunasPrevisao
        + QStringLiteral("CAST(G.UOGUNIDADEGESTORA AS VARCHAR(10)) AS UG FROM SIM_RE201 R "
                         "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = R.RE_CODIGO_ORGAO "
                         "AND U.UNDCODIGO = R.RE_CODIGO_UNIDADE "
                         "JOIN UND_ORC_UND_GES G ON G.UOGORGAO = U.UNDCODORGAO AND G.UOGUNIDADE = U.UNDCODIGO "
                         "WHERE ")
        + (porGoverno ? QStringLiteral("U.UNDSIMINDIVIDUAL = :GOV ")
                      : QStringLiteral("(U.UNDSIMINDIVIDUAL IS NULL OR U.UNDSIMINDIVIDUAL <> 2) "))
        + QStringLiteral("AND (U.UNDTIPOUNIDADEADM IS NULL OR U.UNDTIPOUNIDADEADM <> '02')");
}

// The lines coded "AA" in the column given, under the managing unit of the
// first budget revenue of their classification (none when it has no row).
QString linhasAA(const QString &coluna)
{
    return QStringLiteral("SELECT ") + ordemPrevisao.arg(QString()) + colunasPrevisao
        + QStringLiteral("CAST((SELECT FIRST 1 G.UOGUNIDADEGESTORA FROM ORCAMENTORECEITA O "
                         "JOIN UND_ORC_UND_GES G ON G.UOGUNIDADE = O.ORCUNIDADE AND G.UOGORGAO = O.ORCORGAO "
                         "WHERE O.ORCNATUREZARECEITA = R.RE_CODIGO_RUBRICA || R.RE_CD_RUBRICA_COM) AS VARCHAR(10)) "
                         "AS UG FROM SIM_RE201 R WHERE R.")
        + coluna + QStringLiteral(" = 'AA'");
}

// Document sums of a revenue table by classification: the month's and the
// earlier months' (competences compared as text).
QString somasDocumentos(const QString &tabela, const QString &p, const QString &valor)
{
    return QStringLiteral("(SELECT %1_CODIGO_RUBRICA AS RUBRICA, %1_CD_RUBRICA_COM AS COMPLEMENTO, "
                          "%1_CODIGO_ORGAO AS ORGAO, %1_CODIGO_UNIDADE AS UNIDADE, %1_GRUPO_FONTE AS GRUPO, "
                          "%1_ESPECIFICA_FONTE AS ESPECIFICA, "
                          "SUM(IIF(%1_COMPETENCIA = :COMP, %2, 0)) AS MES, "
                          "SUM(IIF(%1_COMPETENCIA < :COMP, %2, 0)) AS ANTES FROM %3 "
                          "GROUP BY 1, 2, 3, 4, 5, 6)")
        .arg(p, valor, tabela);
}

QString mesmaLinha(const QString &alias)
{
    return QStringLiteral("%1.RUBRICA = L.RUBRICA AND %1.COMPLEMENTO = L.COMPLEMENTO AND %1.ORGAO = L.ORGAO "
                          "AND %1.UNIDADE = L.UNIDADE AND %1.GRUPO = L.GRUPO AND %1.ESPECIFICA = L.ESPECIFICA")
        .arg(alias);
}

// The writer's two forms: the one the runs click, and the earlier one of the
// window before 2023 that nothing clicks (no lines of no unit, the month's
// amounts from the revenue balance, its own deduction account, the opening
// carried from the latest earlier row, no source complement).
enum class FormaBE { Atual, Anterior };

// The deduction account of the first execution row.
const QString deducaoAnterior = QStringLiteral("621310100000000");

// One source row per row to stage: pass, line, step (1 or 2), the line's
// forecast and managing unit, its month (M) and earlier (P) amounts, the
// month's amount of the revenue balance (MB), the deduction account and the
// source complement. The current form takes M from the documents and P as
// the earlier documents' net without its sign; the earlier form M from the
// revenue balance and P as the closing of the latest earlier competence's row
// of the same key.
ConsultaSim origemReceita(const SimContexto &ctx, bool porGoverno, FormaBE forma = FormaBE::Atual)
{
    const bool anterior = forma == FormaBE::Anterior;
    const QString etapas = QStringLiteral("(SELECT 1 AS ETAPA FROM RDB$DATABASE UNION ALL "
                                          "SELECT 2 FROM RDB$DATABASE)");
    const QString complemento =
        ctx.Exercicio > 2019
            ? QStringLiteral("COALESCE((SELECT FIRST 1 F.PREFONTECOMPLEMENTO FROM PREVISAOFONTERECEITA F "
                             "WHERE F.PRENATUREZARECEITA = RPAD(L.RUBRICA || L.COMPLEMENTO, 15, '0') "
                             "AND F.PREFONTERECURSO = L.GRUPO || L.ESPECIFICA "
                             "AND F.PREFONTECOMPLEMENTO IS NOT NULL), '0000')")
            : QStringLiteral("'0000'");
    // The month's amount of the revenue balance of the line.
    const QString balanco = QStringLiteral(
        "COALESCE((SELECT FIRST 1 COALESCE(B.BR_ARECADADO_MES, 0) - COALESCE(B.BR_ANULACAO_MES, 0) FROM SIM_BR301 B "
        "WHERE B.BR_COMPETENCIA = :COMP AND B.BR_GRUPO_FONTE = L.GRUPO AND B.BR_ESPECIFICA_FONTE = L.ESPECIFICA "
        "AND B.BR_CODIGO_RUBRICA = L.RUBRICA AND B.BR_CODIGO_ORGAO = L.ORGAO AND B.BR_CODIGO_UNIDADE = L.UNIDADE), 0)");
    // The earlier form's opening: the closing of the latest earlier row of the
    // execution row's key (its account by the step and the kind of classification).
    const QString saldoAnterior =
        QStringLiteral("COALESCE((SELECT FIRST 1 X.BE_SALDO_FINAL FROM SIM_BE307 X "
                       "WHERE X.BE_UNIDADE_GESTORA IS NOT DISTINCT FROM L.UG AND X.BE_CONTA_CONTABIL = "
                       "IIF(L.RUBRICA STARTING WITH '9', IIF(S.ETAPA = 1, '%1', '%2'), IIF(S.ETAPA = 1, '%2', '%3')) "
                       "AND X.BE_CODIGO_RUBRICA = RPAD(L.RUBRICA || L.COMPLEMENTO, 15, '0') "
                       "AND X.BE_GRUPO_FONTE = L.GRUPO AND X.BE_ESPECIFICA_FONTE = L.ESPECIFICA "
                       "AND X.BE_COMPETENCIA < :COMP ORDER BY X.BE_COMPETENCIA DESC), 0)")
            .arg(deducaoAnterior, QString(be::ARealizar), QString(be::Realizada));
    const auto passo = [&](int numero, const QString &linhas, bool duasEtapas) {
        return QStringLiteral("SELECT %1 AS PASSO, L.LINHA, L.ORGAO, L.UNIDADE, L.RUBRICA, L.COMPLEMENTO, L.GRUPO, "
                              "L.ESPECIFICA, L.PREVISAO, L.UG, S.ETAPA, "
                              "CAST(RPAD(L.RUBRICA || L.COMPLEMENTO, 15, '0') AS VARCHAR(15)) AS RUBRICA15, "
                              "CAST(%3 AS NUMERIC(18,4)) AS M, CAST(%4 AS NUMERIC(18,4)) AS P, "
                              "CAST(%5 AS NUMERIC(18,4)) AS MB, "
                              "CAST('%6' AS VARCHAR(15)) AS CONTA_DEDUCAO, "
                              "CAST(%2 AS VARCHAR(4)) AS COMP_FONTE FROM (")
                   .arg(numero)
                   .arg(anterior ? QStringLiteral("NULL") : complemento,
                        anterior ? balanco : QStringLiteral("COALESCE(T.MES, 0) - COALESCE(A.MES, 0)"),
                        anterior ? saldoAnterior : QStringLiteral("ABS(COALESCE(T.ANTES, 0) - COALESCE(A.ANTES, 0))"),
                        balanco, anterior ? deducaoAnterior : QString(be::Deducoes))
            + linhas + QStringLiteral(") L CROSS JOIN ")
            + (duasEtapas ? etapas : QStringLiteral("(SELECT 1 AS ETAPA FROM RDB$DATABASE)"))
            + QStringLiteral(" S LEFT JOIN ")
            + somasDocumentos(QStringLiteral("SIM_TR401"), QStringLiteral("TR"), QStringLiteral("TR_VALOR"))
            + QStringLiteral(" T ON ") + mesmaLinha(QStringLiteral("T")) + QStringLiteral(" LEFT JOIN ")
            + somasDocumentos(QStringLiteral("SIM_AT402"), QStringLiteral("AT"), QStringLiteral("AT_VALOR_ANULADO"))
            + QStringLiteral(" A ON ") + mesmaLinha(QStringLiteral("A"));
    };
    // The lines of no unit go with the prefeitura's governo; the older window
    // takes them for every entity.
    const bool comAA = !anterior && (!porGoverno || ctx.TipoGovernoSim == 1);
    QStringList passos;
    passos << passo(Orcamento, linhasDoGoverno(porGoverno), false);
    if (comAA)
        passos << passo(OrcamentoAA, linhasAA(QStringLiteral("RE_CODIGO_UNIDADE")), false);
    passos << passo(Execucao, linhasDoGoverno(porGoverno), true);
    if (comAA)
        passos << passo(ExecucaoAA, linhasAA(QStringLiteral("RE_CODIGO_ORGAO")), true);
    platform::Params p{{QStringLiteral("COMP"), ctx.Competencia}};
    if (porGoverno)
        p.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
    return {passos.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2, 11"), p};
}

struct ValoresBE {
    QString conta;
    QString naturezaInicial;
    QString naturezaFinal;
    Currency inicial, debitos, creditos, final;
};

Currency positivo(const Currency &v)
{
    return v < Currency() ? -v : v;
}

bool deducao(const platform::Query &o)
{
    return o.text(QStringLiteral("RUBRICA")).startsWith(u'9');
}

// The row a source row inserts.
ValoresBE insercao(const platform::Query &o)
{
    const int passo = int(o.integer(QStringLiteral("PASSO")));
    const bool ded = deducao(o);
    const Currency previsao = o.money(QStringLiteral("PREVISAO"));
    ValoresBE v;
    if (passo == Orcamento || passo == OrcamentoAA) {
        v.conta = be::Previsao;
        v.naturezaInicial = v.naturezaFinal = ded ? QStringLiteral("C") : QStringLiteral("D");
        if (ded)
            v.creditos = -previsao;
        else
            v.debitos = previsao;
        v.final = positivo(previsao);
        return v;
    }
    const Currency m = o.money(QStringLiteral("M"));
    const Currency zero;
    const bool primeira = o.integer(QStringLiteral("ETAPA")) == 1;
    v.inicial = o.money(QStringLiteral("P"));
    if (!ded && primeira) {
        v.conta = be::ARealizar;
        v.naturezaInicial = QStringLiteral("D");
        v.debitos = m;
        v.creditos = previsao;
    } else if (!ded) {
        v.conta = be::Realizada;
        v.naturezaInicial = QStringLiteral("C");
        v.debitos = m < zero ? -m : zero;
        v.creditos = m >= zero ? m : zero;
    } else if (primeira) {
        v.conta = o.text(QStringLiteral("CONTA_DEDUCAO"));
        v.naturezaInicial = QStringLiteral("D");
        v.debitos = m <= zero ? -m : zero;
        v.creditos = m > zero ? m : zero;
    } else {
        v.conta = be::ARealizar;
        v.naturezaInicial = QStringLiteral("C");
        if (passo == ExecucaoAA) {
            v.debitos = -previsao;
            v.creditos = m;
        } else {
            v.debitos = m > zero ? m : zero;
            v.creditos = m <= zero ? -m : zero;
        }
    }
    v.naturezaFinal = v.naturezaInicial;
    v.final = SaldoPorNaturezaSim(v.naturezaInicial, v.inicial, v.debitos, v.creditos);
    return v;
}

// What a source row adds to its staged row (inicial: the pass's opening add).
ValoresBE fusao(const platform::Query &o, const Currency &inicial)
{
    ValoresBE v = insercao(o);
    const int passo = int(o.integer(QStringLiteral("PASSO")));
    if (passo == Orcamento || passo == OrcamentoAA) {
        v.inicial = Currency();
        return v;
    }
    const Currency mb = o.money(QStringLiteral("MB"));
    const Currency zero;
    const bool ded = deducao(o);
    const bool primeira = o.integer(QStringLiteral("ETAPA")) == 1;
    v.inicial = inicial;
    if (!ded && primeira) {
        v.debitos = mb;
        v.creditos = o.money(QStringLiteral("PREVISAO"));
    } else if (!ded) {
        v.debitos = mb < zero ? -mb : zero;
        v.creditos = mb >= zero ? mb : zero;
    } else if (primeira) {
        v.debitos = mb <= zero ? -mb : zero;
        v.creditos = mb > zero ? mb : zero;
    } else {
        // A deduction's second step adds into its own staged row.
        v.debitos = -o.money(QStringLiteral("PREVISAO"));
        v.creditos = mb;
    }
    v.final = positivo(v.inicial + v.debitos - v.creditos);
    return v;
}

const QString tabelaBE = QStringLiteral("307-Bal PCASP");
const QString relacaoBE = QStringLiteral("Receita");

// A row's key; the older window's rows have no governo.
QStringList chaveBE(bool porGoverno)
{
    QStringList c{QStringLiteral("BE_UNIDADE_GESTORA"), QStringLiteral("BE_CONTA_CONTABIL"),
                  QStringLiteral("BE_CODIGO_RUBRICA"),  QStringLiteral("BE_GRUPO_FONTE"),
                  QStringLiteral("BE_ESPECIFICA_FONTE"), QStringLiteral("BE_COMPETENCIA")};
    if (porGoverno)
        c << QStringLiteral("GOVERNO");
    return c;
}

QString condicaoChave(const QStringList &colunas)
{
    QStringList c;
    for (const QString &coluna : colunas)
        c << QStringLiteral("%1 IS NOT DISTINCT FROM :%1").arg(coluna);
    return c.join(QStringLiteral(" AND "));
}

// Adds a source row to the staged row of its key; false when there is none.
bool funde(ExecucaoRegistroSim &e, const RegistroSim &r, bool porGoverno)
{
    const QStringList chaveDaLinha = chaveBE(porGoverno);
    platform::Params chave;
    for (const QString &c : chaveDaLinha)
        chave.emplace_back(c, r.value(c));
    if (!e.existe(QStringLiteral("SIM_BE307"), chave))
        return false;
    const platform::Query &o = *r.origem();
    Currency inicial = o.money(QStringLiteral("P"));
    if (o.integer(QStringLiteral("PASSO")) == ExecucaoAA) {
        // The closing of the latest earlier month's row of the same key.
        platform::Query &anterior = e.preparada(
            QStringLiteral("SELECT FIRST 1 BE_SALDO_FINAL FROM SIM_BE307 WHERE ")
            + condicaoChave(porGoverno ? QStringList(chaveDaLinha.mid(0, 5)) << QStringLiteral("GOVERNO")
                                       : chaveDaLinha.mid(0, 5))
            + QStringLiteral(" AND BE_COMPETENCIA < :ATE ORDER BY BE_COMPETENCIA DESC"));
        platform::Params p;
        for (const auto &c : chave)
            if (c.first != QLatin1String("BE_COMPETENCIA"))
                p.push_back(c);
        p.emplace_back(QStringLiteral("ATE"), e.contexto().Competencia);
        anterior.bind(p).exec();
        inicial = anterior.next() ? positivo(anterior.money(QStringLiteral("BE_SALDO_FINAL"))) : Currency();
    }
    const ValoresBE v = fusao(o, inicial);
    platform::Params p = chave;
    p.emplace_back(QStringLiteral("ADDINI"), QVariant::fromValue(v.inicial));
    p.emplace_back(QStringLiteral("ADDDEB"), QVariant::fromValue(v.debitos));
    p.emplace_back(QStringLiteral("ADDCRED"), QVariant::fromValue(v.creditos));
    p.emplace_back(QStringLiteral("ADDFIM"), QVariant::fromValue(v.final));
    try {
        e.preparada(QStringLiteral("UPDATE SIM_BE307 SET BE_SALDO_INICIAL = BE_SALDO_INICIAL + :ADDINI, "
                                   "BE_DEBITOS = BE_DEBITOS + :ADDDEB, BE_CREDITO = BE_CREDITO + :ADDCRED, "
                                   "BE_SALDO_FINAL = BE_SALDO_FINAL + :ADDFIM WHERE ")
                     + condicaoChave(chaveDaLinha))
            .bind(p)
            .exec();
    } catch (const DatabaseError &erro) {
        e.achado({OcorrenciaErro, tabelaBE, relacaoBE, QString(), erro.message(),
                  r.text(QStringLiteral("BE_CONTA_CONTABIL")), r.text(QStringLiteral("BE_CODIGO_RUBRICA")),
                  e.contador()});
    }
    return true;
}

// Step 5: unequal debits and credits of the governo's rows of the competence
// are levelled on the forecast row of its lowest forecast line.
void nivela(ExecucaoRegistroSim &e, bool porGoverno)
{
    SimContexto &ctx = e.contexto();
    // The older window: the competence's rows, the forecast lines of every unit.
    platform::Params doGoverno{{QStringLiteral("COMP"), ctx.Competencia}};
    if (porGoverno)
        doGoverno.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
    const QString governo = porGoverno ? QStringLiteral(" AND GOVERNO = :GOV") : QString();
    auto somas = e.banco().query(QStringLiteral("SELECT SUM(BE_DEBITOS), SUM(BE_CREDITO) FROM SIM_BE307 "
                                                "WHERE BE_COMPETENCIA = :COMP") + governo);
    somas.bind(doGoverno).exec();
    if (!somas.next())
        return;
    const Currency debitos = Currency::fromVariant(somas.value(0));
    const Currency creditos = Currency::fromVariant(somas.value(1));
    if (debitos == creditos)
        return;
    auto menor = e.banco().query(QStringLiteral(
        "SELECT FIRST 1 RPAD(R.RE_CODIGO_RUBRICA || R.RE_CD_RUBRICA_COM, 15, '0') AS RUBRICA, R.RE_GRUPO_FONTE, "
        "R.RE_ESPECIFICA_FONTE, CAST(G.UOGUNIDADEGESTORA AS VARCHAR(10)) AS UG FROM SIM_RE201 R "
        "JOIN UND_ORC_UND_GES G ON G.UOGORGAO = R.RE_CODIGO_ORGAO AND G.UOGUNIDADE = R.RE_CODIGO_UNIDADE ")
        + (porGoverno ? QStringLiteral("JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = R.RE_CODIGO_ORGAO "
                                       "AND U.UNDCODIGO = R.RE_CODIGO_UNIDADE WHERE U.UNDSIMINDIVIDUAL = :GOV ")
                      : QString())
        + QStringLiteral("ORDER BY R.RE_PREVISAO"));
    if (porGoverno)
        menor.bind(QStringLiteral("GOV"), ctx.GovernoAtual);
    menor.exec();
    if (!menor.next())
        return;
    const bool aDebito = creditos > debitos;
    platform::Params p = doGoverno;
    p.emplace_back(QStringLiteral("DIF"), QVariant::fromValue(aDebito ? creditos - debitos : debitos - creditos));
    p.emplace_back(QStringLiteral("CONTA"), be::Previsao);
    p.emplace_back(QStringLiteral("RUBRICA"), menor.text(QStringLiteral("RUBRICA")));
    p.emplace_back(QStringLiteral("GRUPO"), menor.value(QStringLiteral("RE_GRUPO_FONTE")));
    p.emplace_back(QStringLiteral("ESPECIFICA"), menor.value(QStringLiteral("RE_ESPECIFICA_FONTE")));
    p.emplace_back(QStringLiteral("UG"), menor.value(QStringLiteral("UG")));
    const QString coluna = aDebito ? QStringLiteral("BE_DEBITOS") : QStringLiteral("BE_CREDITO");
    e.banco().exec(QStringLiteral("UPDATE SIM_BE307 SET %1 = %1 + :DIF WHERE BE_CONTA_CONTABIL = :CONTA "
                                  "AND BE_CODIGO_RUBRICA = :RUBRICA AND BE_GRUPO_FONTE = :GRUPO "
                                  "AND BE_ESPECIFICA_FONTE = :ESPECIFICA AND BE_COMPETENCIA = :COMP "
                                  "AND BE_UNIDADE_GESTORA = :UG")
                       .arg(coluna)
                       + governo,
                   p);
}

RegraElementoSim deInsercao(Currency ValoresBE::*campo)
{
    return [campo](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
        return QVariant::fromValue(insercao(*r.origem()).*campo);
    };
}

RegraElementoSim textoDeInsercao(QString ValoresBE::*campo)
{
    return [campo](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return insercao(*r.origem()).*campo; };
}

} // namespace

namespace {

DescricaoRegistroSim descricaoBE(const PerfilSim &perfil, FormaBE forma)
{
    const bool anterior = forma == FormaBE::Anterior;
    const bool porGoverno = perfil.porGoverno && !anterior;
    // Per governo the register's title is the expense file's, as the delivery
    // has it; the older window's is its own, under ORDEM 23 in the earlier form.
    DescricaoRegistroSim d = DescricaoRazaoSim(
        QStringLiteral("307"), QStringLiteral("BE"),
        porGoverno ? QStringLiteral("BALANCETES DCASP DESPESA") : QStringLiteral("BALANCETES Receita"),
        anterior ? QStringLiteral("23") : QStringLiteral("2"), tituloDe(Orcamento), QStringLiteral("43/57"));
    d.origem = [porGoverno, forma](const SimContexto &ctx) { return origemReceita(ctx, porGoverno, forma); };
    d.leituraPorGoverno = porGoverno;
    // The older window writes the source complement from the 2020 exercise;
    // the earlier form has none.
    const bool complementoNaLinha = !anterior && (porGoverno || perfil.exercicio >= 2020);
    // The bar counts every forecast line.
    d.contagem = [](const SimContexto &) {
        return ConsultaSim{QStringLiteral("SELECT RE_CODIGO_RUBRICA FROM SIM_RE201"), {}};
    };
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(QStringLiteral("BE_EXERCICIO")),
         elemento::bruto(QStringLiteral("BE_UNIDADE_GESTORA"), QStringLiteral("UG")),
         elemento::texto(QStringLiteral("BE_CONTA_CONTABIL"), textoDeInsercao(&ValoresBE::conta)),
         elemento::texto(QStringLiteral("BE_CODIGO_RUBRICA"), QStringLiteral("RUBRICA15")),
         elemento::texto(QStringLiteral("BE_GRUPO_FONTE"), QStringLiteral("GRUPO")),
         elemento::texto(QStringLiteral("BE_ESPECIFICA_FONTE"), QStringLiteral("ESPECIFICA")),
         elemento::anoMes(QStringLiteral("BE_DATA_REFERENCIA")),
         elemento::texto(QStringLiteral("BE_NAT_SALDO_INICIAL"), textoDeInsercao(&ValoresBE::naturezaInicial)),
         elemento::valor(QStringLiteral("BE_SALDO_INICIAL"), deInsercao(&ValoresBE::inicial)),
         elemento::valor(QStringLiteral("BE_DEBITOS"), deInsercao(&ValoresBE::debitos)),
         elemento::valor(QStringLiteral("BE_CREDITO"), deInsercao(&ValoresBE::creditos)),
         elemento::texto(QStringLiteral("BE_NAT_SALDO_FINAL"), textoDeInsercao(&ValoresBE::naturezaFinal)),
         elemento::valor(QStringLiteral("BE_SALDO_FINAL"), deInsercao(&ValoresBE::final)),
         elemento::competencia(QStringLiteral("BE_COMPETENCIA")),
         elemento::gravado(elemento::texto(QStringLiteral("TPENVIO"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                               return r.origem()->integer(QStringLiteral("PASSO")) <= OrcamentoAA
                                                          ? QStringLiteral("O")
                                                          : QStringLiteral("R");
                                           })),
        });
    if (!anterior)
        d.elementos.push_back(elemento::gravado(elemento::texto(QStringLiteral("BE_COMP_FONTE"), QStringLiteral("COMP_FONTE"))));
    if (porGoverno)
        elemento::acrescenta(d.elementos, {elemento::governo()});
    if (complementoNaLinha) {
        // Field 9, before the reference month.
        const auto antes = std::find_if(d.elementos.begin(), d.elementos.end(), [](const ElementoSim &el) {
            return el.coluna == QLatin1String("BE_DATA_REFERENCIA");
        });
        d.elementos.insert(antes, elemento::linha(FormaLinhaSim::Texto,
                                                  [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                                      return r.text(QStringLiteral("BE_COMP_FONTE"));
                                                  }));
    }

    auto passoAtual = std::make_shared<int>(0);
    d.aoIniciar = [passoAtual](ExecucaoRegistroSim &) { *passoAtual = 0; };
    // A row already staged under the same key takes the source row's amounts
    // by its pass's merge rule; the others are inserted.
    d.verifica = [passoAtual, porGoverno, anterior](ExecucaoRegistroSim &e, RegistroSim &r) {
        const platform::Query &o = *r.origem();
        const int passo = int(o.integer(QStringLiteral("PASSO")));
        if (passo != *passoAtual) {
            *passoAtual = passo;
            e.contexto().status(tituloDe(passo));
        }
        if (anterior && passo == Orcamento
            && (o.text(QStringLiteral("GRUPO")).isEmpty() || o.text(QStringLiteral("ESPECIFICA")).isEmpty()))
            MostraAviso(QStringLiteral(" Classificação no Orçamento sem fonte - ") + o.text(QStringLiteral("ORGAO"))
                        + u'-' + o.text(QStringLiteral("UNIDADE")) + u'-' + o.text(QStringLiteral("RUBRICA15")));
        if (passo == OrcamentoAA && o.isNull(QStringLiteral("UG")))
            e.achado({OcorrenciaErro, tabelaBE, relacaoBE, QStringLiteral("UG"),
                      QStringLiteral("Problemas com a Classificação da Receita e UG"), o.text(QStringLiteral("RUBRICA")),
                      o.text(QStringLiteral("RUBRICA")), int(o.integer(QStringLiteral("LINHA")))});
        return !funde(e, r, porGoverno);
    };
    // A refused row would lose its amounts: it is an error.
    RecusasSim recusas;
    recusas.tabela = tabelaBE;
    recusas.relacao = relacaoBE;
    recusas.primaria = TratamentoRecusaSim::Achado;
    recusas.ocorrencia1 = QStringLiteral("BE_CONTA_CONTABIL");
    recusas.ocorrencia2 = QStringLiteral("BE_CODIGO_RUBRICA");
    d.recusas = recusas;
    d.aposOrigem = [porGoverno](ExecucaoRegistroSim &e) { nivela(e, porGoverno); };
    return d;
}

} // namespace

DescricaoRegistroSim DescricaoReceitaBE307(const PerfilSim &perfil)
{
    return descricaoBE(perfil, FormaBE::Atual);
}

DescricaoRegistroSim DescricaoReceitaBE307Anterior(const PerfilSim &perfil)
{
    return descricaoBE(perfil, FormaBE::Anterior);
}
