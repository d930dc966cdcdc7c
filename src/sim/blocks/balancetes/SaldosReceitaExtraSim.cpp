#include "SaldosReceitaExtraSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/OrdemEscritoresSim.h"

#include <memory>

namespace {

QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The parameters the statement names, of those the writer knows.
platform::Params parametrosDe(const QString &sql, const platform::Params &todos)
{
    const QStringList nomes = platform::parameterNames(sql);
    platform::Params r;
    for (const auto &p : todos)
        if (nomes.contains(p.first, Qt::CaseInsensitive))
            r.push_back(p);
    return r;
}

platform::Params parametrosContexto(const SimContexto &ctx)
{
    platform::Params p = CompetenciaAteParametrosSim(ctx);
    p.emplace_back(s("COMP"), ctx.Competencia);
    p.emplace_back(s("GOV"), ctx.GovernoAtual);
    p.emplace_back(s("MES"), ctx.mesCompetencia().toInt());
    p.emplace_back(s("ENVIO"), ctx.TipoEnvioSim);
    return p;
}

std::function<ConsultaSim(const SimContexto &)> origemDe(const QString &sql)
{
    return [sql](const SimContexto &ctx) -> ConsultaSim { return {sql, parametrosDe(sql, parametrosContexto(ctx))}; };
}

// --- BR 301 -----------------------------------------------------------------------

enum PassoBR { Unidades = 1, OrgaoAA = 2, Anterior2015 = 3 };

const QString Tabela301 = s("301-Balancete Receita");

// The send type of the audit's rows.
const QString EnvioAuditoriaDX = s("A");

// The key of a revenue line in the receipts and annulments: organ, unit and
// rubric, and from 2015 the complement and the source.
QStringList sufixosChaveBR(bool anterior2015)
{
    QStringList r{s("_CODIGO_ORGAO"), s("_CODIGO_UNIDADE"), s("_CODIGO_RUBRICA")};
    if (!anterior2015)
        r << s("_CD_RUBRICA_COM") << s("_GRUPO_FONTE") << s("_ESPECIFICA_FONTE");
    return r;
}

// The receipts (TR 401) or annulments (AT 402) summed per line key, joined to
// the revenue line RE: MES the competence's, ATE those of its year up to its
// month. Before 2015 the month counts only the window's send type.
QString juncaoSomasBR(const QString &alias, const QString &tabela, const QString &p, const QString &valor,
                      bool anterior2015, bool porGoverno)
{
    QStringList chave;
    QStringList juncao;
    for (const QString &sufixo : sufixosChaveBR(anterior2015)) {
        chave << p + sufixo;
        juncao << QStringLiteral("%1.%2%3 = RE.RE%3").arg(alias, p, sufixo);
    }
    const QString doMes = p + s("_COMPETENCIA = :COMP") + (anterior2015 ? s(" AND TPENVIO = :ENVIO") : QString());
    return QStringLiteral(" LEFT JOIN (SELECT %1, SUM(CASE WHEN %2 THEN %3 ELSE 0 END) AS MES, SUM(%3) AS ATE FROM %4 "
                          "WHERE %5%6 GROUP BY %1) %7 ON ")
               .arg(chave.join(s(", ")), doMes, valor, tabela, CompetenciaAteSim(p + s("_COMPETENCIA")),
                    porGoverno ? s(" AND GOVERNO = :GOV") : QString(), alias)
        + juncao.join(s(" AND "));
}

QString passoBR(PassoBR passo, const QString &unidades, const QString &condicao, bool porGoverno)
{
    const bool anterior2015 = passo == Anterior2015;
    return QStringLiteral("SELECT %1 AS PASSO, RE.RE_CODIGO_ORGAO AS ORGAO, RE.RE_CODIGO_UNIDADE AS UNIDADE, "
                          "RE.RE_CODIGO_RUBRICA AS RUBRICA, RE.RE_CD_RUBRICA_COM AS COMPLEMENTO, "
                          "RE.RE_GRUPO_FONTE AS GRUPO, RE.RE_ESPECIFICA_FONTE AS ESPECIFICA, RE.RE_PREVISAO AS PREVISAO, "
                          "T.MES AS ARRECADADOMES, T.ATE AS ARRECADADOATE, A.MES AS ANULADOMES, A.ATE AS ANULADOATE "
                          "FROM SIM_RE201 RE")
               .arg(int(passo))
        + unidades + juncaoSomasBR(s("T"), s("SIM_TR401"), s("TR"), s("TR_VALOR"), anterior2015, porGoverno)
        + juncaoSomasBR(s("A"), s("SIM_AT402"), s("AT"), s("AT_VALOR_ANULADO"), anterior2015, porGoverno)
        + (condicao.isEmpty() ? QString() : s(" WHERE ") + condicao);
}

// The revenue lines of the window's units, then (a prefeitura's only) those
// of organ "AA" with the receipts of every governo; before 2015 every line.
QString origemBR(const SimContexto &ctx, bool anterior2015)
{
    QString sql;
    if (anterior2015) {
        // A prefeitura leaves out the units sent on their own, but not organ "AA".
        const QString unidade = ctx.TipoEntidadeSim == 1
            ? s(" LEFT JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = RE.RE_CODIGO_ORGAO "
                "AND U.UNDCODIGO = RE.RE_CODIGO_UNIDADE")
            : QString();
        sql = passoBR(Anterior2015, unidade,
                      ctx.TipoEntidadeSim == 1
                          ? s("(RE.RE_CODIGO_ORGAO = 'AA' OR U.UNDSIMINDIVIDUAL IS DISTINCT FROM 2)")
                          : QString(),
                      false);
    } else if (ctx.PorGoverno) {
        // The joined codes select the governo's units; the codes each by
        // itself must name a unit too.
        sql = passoBR(Unidades,
                      s(" JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO || U.UNDCODIGO = "
                        "RE.RE_CODIGO_ORGAO || RE.RE_CODIGO_UNIDADE AND U.UNDSIMINDIVIDUAL = :GOV"),
                      s("EXISTS (SELECT 1 FROM UNIDADEORCAMENTARIA S WHERE S.UNDCODORGAO = RE.RE_CODIGO_ORGAO "
                        "AND S.UNDCODIGO = RE.RE_CODIGO_UNIDADE)"),
                      true);
    } else {
        // Once per link to a managing unit; the table keeps one.
        sql = passoBR(Unidades,
                      s(" JOIN UNIDADEORCAMENTARIA U ON U.UNDCODIGO = RE.RE_CODIGO_UNIDADE "
                        "AND U.UNDCODORGAO = RE.RE_CODIGO_ORGAO "
                        "JOIN UND_ORC_UND_GES G ON G.UOGORGAO = U.UNDCODORGAO AND G.UOGUNIDADE = U.UNDCODIGO"),
                      s("(U.UNDSIMINDIVIDUAL IS NULL OR U.UNDSIMINDIVIDUAL <> 2) "
                        "AND COALESCE(U.UNDTIPOUNIDADEADM, '') <> '02'"),
                      false);
    }
    if (!anterior2015 && ctx.TipoEntidadeSim == 1)
        sql += s(" UNION ALL ") + passoBR(OrgaoAA, QString(), s("RE.RE_CODIGO_ORGAO = 'AA'"), false);
    return sql + s(" ORDER BY 1, 2, 3, 4, 5, 6, 7");
}

// A line staged already stays as it is. Any other refusal is a finding,
// except where the writer ends with the database's error: an organ "AA" line,
// a câmara's line, and before 2015 the line of any entity but a prefeitura.
std::optional<AchadoSim> recusaBR(const SimContexto &ctx, const platform::Query &origem, const ColunasSim &colunas,
                                  const QString &textoBanco, int sequencia)
{
    if (ClassificaRecusaSim(textoBanco) == RecusaSim::ChavePrimaria)
        return std::nullopt;
    const int passo = int(origem.integer(s("PASSO")));
    const bool termina = passo == OrgaoAA || (passo == Anterior2015 ? ctx.TipoEntidadeSim != 1 : ctx.TipoEntidadeSim == 2);
    if (termina)
        throw DatabaseError(textoBanco);
    const auto v = [&](const char *coluna) { return TextoColunaSim(colunas, s(coluna)); };
    return AchadoSim{OcorrenciaErro, Tabela301, Tabela301, QString(), textoBanco,
                     v("BR_CODIGO_ORGAO") + s(" - ") + v("BR_CODIGO_UNIDADE") + s(" - ") + v("BR_CODIGO_RUBRICA"),
                     QString(), sequencia};
}

// --- RX 303 and DX 304 --------------------------------------------------------------

// The older window's unit test: a unit whose joined codes' first row is sent
// on its own (UNDSIMINDIVIDUAL 2) is left out; a unit not found is not.
QString unidadeNaoAParte(const QString &orgao, const QString &unidade)
{
    return QStringLiteral("(SELECT FIRST 1 UF.UNDSIMINDIVIDUAL FROM UNIDADEORCAMENTARIA UF "
                          "WHERE UF.UNDCODORGAO || UF.UNDCODIGO = %1 || %2) IS DISTINCT FROM 2")
        .arg(orgao, unidade);
}

// The zero lines of an extra-budget balance: one per account of contasZero
// under the organ and unit of the first staged budget unit, numbered from
// numeroZero, when the select nenhum finds no row.
QString zeroSaldoExtra(const SimContexto &ctx, const QString &contasZero, int numeroZero, const QString &nenhum)
{
    QString zero = QStringLiteral("SELECT %1 + ROW_NUMBER() OVER (ORDER BY C.CEOCODIGOSEQ) AS NUMERO, "
                                  "COALESCE(UO.ORGAO, '') AS ORGAO, COALESCE(UO.UNIDADE, '') AS UNIDADE, "
                                  "C.CEOCOD AS CONTA, CAST(0 AS NUMERIC(18,4)) AS MES, CAST(0 AS NUMERIC(18,4)) AS ATE "
                                  "FROM CONTAS_EXTRAORC C LEFT JOIN (SELECT FIRST 1 UO_CODIGO_ORGAO AS ORGAO, "
                                  "UO_CODIGO_UNIDADE AS UNIDADE FROM SIM_UO104) UO ON 1 = 1 "
                                  "WHERE NOT EXISTS (SELECT 1 FROM (%2) NENHUM)")
                       .arg(numeroZero - 1)
                       .arg(nenhum);
    if (!contasZero.isEmpty())
        zero += s(" AND ") + contasZero;
    if (!ctx.PorGoverno)
        zero += s(" AND ") + unidadeNaoAParte(s("COALESCE(UO.ORGAO, '')"), s("COALESCE(UO.UNIDADE, '')"));
    return zero;
}

// The groups of the month (fields NUMERO, ORGAO, UNIDADE, CONTA, MES, ATE)
// that pass the older window's unit test.
QString gruposSaldoExtra(const SimContexto &ctx, const QString &grupos)
{
    const QString filtro = ctx.PorGoverno ? QString() : s(" WHERE ") + unidadeNaoAParte(s("G.ORGAO"), s("G.UNIDADE"));
    return s("SELECT G.* FROM (") + grupos + s(") G") + filtro;
}

// The source of an extra-budget balance: the groups of the month, and when
// none was found the zero lines.
QString origemSaldoExtra(const SimContexto &ctx, const QString &grupos, const QString &contasZero, int numeroZero)
{
    return gruposSaldoExtra(ctx, grupos) + s(" UNION ALL ") + zeroSaldoExtra(ctx, contasZero, numeroZero, grupos)
        + s(" ORDER BY 1, 2, 3");
}

// The twelve fields of an extra-budget balance line: after the code and the
// municipality, the exercise, organ, unit, account, reference month, "C", the
// two annulled amounts (0) and the two of the month and up to it.
std::vector<ElementoSim> elementosSaldoExtra(const SimContexto &ctx, const QString &p, const QString &codigo,
                                             const QString &mes, const QString &ateMes)
{
    using namespace elemento;
    const QVariant zero = QVariant::fromValue(Currency());
    std::vector<ElementoSim> e = cabecalho(p, codigo);
    acrescenta(e, {exercicio(p + s("_EXERCICIO")),
                   texto(p + s("_CODIGO_ORGAO"), s("ORGAO")),
                   texto(p + s("_CODIGO_UNIDADE"), s("UNIDADE")),
                   bruto(p + s("_CODIGO_CONTA"), s("CONTA")),
                   anoMes(p + s("_DATA_REFERENCIA")),
                   fixo(p + s("_TIPO_BALANCETE"), s("C")),
                   fixo(p + s("_ANULA_MES"), zero, FormaLinhaSim::Valor),
                   fixo(p + s("_ANULA_ATE_MES"), zero, FormaLinhaSim::Valor),
                   valor(p + mes, s("MES")),
                   valor(p + ateMes, s("ATE")),
                   competencia(p + s("_COMPETENCIA"))});
    if (ctx.PorGoverno)
        e.push_back(governo());
    return e;
}

// A line staged already is passed over; a refused account or any other
// refusal is a finding under the group's or account's number.
std::function<std::optional<AchadoSim>(ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &,
                                       const QString &, int)>
recusaSaldoExtra(const QString &p, const QString &tabela, const QString &relacao)
{
    return [p, tabela, relacao](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &colunas,
                                const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString conta = TextoColunaSim(colunas, p + s("_CODIGO_CONTA"));
        const int numero = int(origem.integer(s("NUMERO")));
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChavePrimaria:
            return std::nullopt;
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, tabela, relacao, QString(),
                             s("Código da conta não localizado na tabela de contas extra"), conta, conta, numero};
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{OcorrenciaErro, tabela, relacao, QString(), textoBanco, conta, conta, numero};
    };
}

// An extra-budget balance: its file, step, table, column table and sum.
DescricaoRegistroSim descricaoSaldoExtra(const SimContexto &ctx, TipoArquivoSim arquivo, const QString &titulo,
                                         const QString &passo, const QString &mes, const QString &ateMes)
{
    DescricaoRegistroSim d;
    const QString p = arquivo.prefixo;
    d.arquivo = std::move(arquivo);
    d.titulo = titulo;
    d.passo = passo;
    d.tabela = s("SIM_") + p + d.arquivo.codigo;
    d.colunaCompetencia = p + s("_COMPETENCIA");
    d.leituraPorGoverno = ctx.PorGoverno;
    d.elementos = elementosSaldoExtra(ctx, p, d.arquivo.codigo, mes, ateMes);
    d.colunasSomatorio = {p + mes};
    d.destino = DestinoArquivoSim::Saida;
    return d;
}

} // namespace

DescricaoRegistroSim DescricaoBalanceteReceitaBR301(const SimContexto &ctx, bool anterior2015)
{
    using namespace elemento;
    DescricaoRegistroSim d;
    d.arquivo = {s("301"), s("BR"), s("BAL"), s("BALANCETE DAS RECEITAS ORÇAMENTÁRIAS"),
                 anterior2015 ? s("B") : s("R"), anterior2015 ? s("14") : s("300Arrecadado")};
    d.titulo = s("Balancete de Receitas Orçamentárias");
    d.passo = s("43/57");
    d.tabela = s("SIM_BR301");
    d.colunaCompetencia = s("BR_COMPETENCIA");
    d.leituraPorGoverno = ctx.PorGoverno && !anterior2015;
    d.destino = DestinoArquivoSim::Saida;
    d.origem = origemDe(origemBR(ctx, anterior2015));

    // From 2016 the complement follows the rubric in the line.
    const bool complemento = !anterior2015 && ctx.anoCompetencia().toInt() >= 2016;
    std::vector<ElementoSim> e = cabecalho(s("BR"), s("301"));
    acrescenta(e, {exercicio(s("BR_EXERCICIO")), texto(s("BR_CODIGO_ORGAO"), s("ORGAO")),
                   texto(s("BR_CODIGO_UNIDADE"), s("UNIDADE"))});
    if (complemento) {
        e.push_back(gravado(texto(s("BR_CODIGO_RUBRICA"), s("RUBRICA"))));
        e.push_back(linha(FormaLinhaSim::Texto, [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
            return r.text(s("BR_CODIGO_RUBRICA")) + r.text(s("BR_CD_RUBRICA_COM"));
        }));
    } else {
        e.push_back(texto(s("BR_CODIGO_RUBRICA"), s("RUBRICA")));
    }
    if (!anterior2015)
        acrescenta(e, {texto(s("BR_GRUPO_FONTE"), s("GRUPO")), texto(s("BR_ESPECIFICA_FONTE"), s("ESPECIFICA"))});
    acrescenta(e, {anoMes(s("BR_DATA_REFERENCIA")),
                   fixo(s("BR_TIPO_BALANCETE"), s("C")),
                   valor(s("BR_PREVISAO"), s("PREVISAO")),
                   valor(s("BR_ANULACAO_MES"), s("ANULADOMES")),
                   valor(s("BR_ANULACAO_ATE_MES"), s("ANULADOATE")),
                   valor(s("BR_ARECADADO_MES"), s("ARRECADADOMES")),
                   valor(s("BR_ARRECADADO_ATE_MES"), s("ARRECADADOATE")),
                   competencia(s("BR_COMPETENCIA")),
                   envio(s("TPENVIO"), ctx.TipoEnvioSim)});
    if (!anterior2015)
        e.push_back(gravado(texto(s("BR_CD_RUBRICA_COM"), s("COMPLEMENTO"))));
    if (ctx.PorGoverno && !anterior2015)
        e.push_back(governo());
    d.elementos = std::move(e);

    const SimContexto contexto = ctx;
    d.recusaDetalhada = [contexto](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &colunas,
                                   const QString &textoBanco, int sequencia) {
        return recusaBR(contexto, origem, colunas, textoBanco, sequencia);
    };
    if (!anterior2015) {
        d.colunasSomatorio = {s("BR_ARECADADO_MES")};
        d.totais.push_back({s("R"), s("301Anulado"),
                            [](const RegistroSim &r) { return r.money(s("BR_ANULACAO_MES")); }, true});
        return d;
    }
    // Before 2015 the lines are those of the send type, the sum that of every send type.
    d.leituraEnvio = ctx.TipoEnvioSim;
    auto outrosEnvios = std::make_shared<Currency>();
    d.aposOrigem = [outrosEnvios](ExecucaoRegistroSim &x) {
        *outrosEnvios = Currency::fromVariant(x.banco().scalar(
            s("SELECT SUM(BR_ARECADADO_MES) FROM SIM_BR301 WHERE BR_COMPETENCIA = :COMP "
              "AND TPENVIO IS DISTINCT FROM :ENVIO"),
            {{s("COMP"), x.competencia()}, {s("ENVIO"), x.contexto().TipoEnvioSim}}));
    };
    d.valor = [outrosEnvios](const RegistroSim &r) {
        return r.money(s("BR_ARECADADO_MES")) + (r.sequencia() == 1 ? *outrosEnvios : Currency());
    };
    return d;
}

DescricaoRegistroSim DescricaoBalanceteReceitaExtraRX303(const SimContexto &ctx)
{
    DescricaoRegistroSim d = descricaoSaldoExtra(
        ctx, {s("303"), s("RX"), s("BAL"), s("BALANCETE DAS RECEITAS EXTRA-ORÇAMENTÁRIAS"), s("X"), s("4")},
        s("Balancete de Receitas Extra-Orçamentárias"), s("44/57"), s("_ARRECADA_MES"), s("_ARRECADA_ATE_MES"));

    // The month's movements with a receipt number (of any year), summed per
    // organ, unit and account; the governo's units joined by their codes.
    const QString unidades = ctx.PorGoverno
        ? s(" JOIN UNIDADEORCAMENTARIA U ON M.MOEORGAO || M.MOEUNIDADE = U.UNDCODORGAO || U.UNDCODIGO "
            "AND U.UNDSIMINDIVIDUAL = :GOV")
        : QString();
    const QString grupos =
        s("SELECT ROW_NUMBER() OVER (ORDER BY M.MOEORGAO, M.MOEUNIDADE, C.CEOCOD) AS NUMERO, "
          "COALESCE(M.MOEORGAO, '') AS ORGAO, COALESCE(M.MOEUNIDADE, '') AS UNIDADE, C.CEOCOD AS CONTA, "
          "SUM(M.MOEVALOR) AS MES, SUM(M.MOEVALOR) AS ATE "
          "FROM MOVIMENTO_EXTRA M JOIN CONTAS_EXTRAORC C ON M.MOECONTAEXTRA = C.CEOCODIGOSEQ")
        + unidades
        + s(" WHERE EXTRACT(MONTH FROM M.MOEDATA) = :MES AND M.MOETALAORECEITA IS NOT NULL "
            "GROUP BY M.MOEORGAO, M.MOEUNIDADE, C.CEOCOD");
    // The zero lines: the chamber's accounts for a chamber's governo, the
    // others' otherwise (an account of no governo is neither's).
    const QString contas = !ctx.PorGoverno ? QString()
        : ctx.TipoGovernoSim == 2          ? s("C.CEOGOVERNO = 2")
                                           : s("C.CEOGOVERNO <> 2");
    d.origem = origemDe(origemSaldoExtra(ctx, grupos, contas, 1));
    d.recusaDetalhada = recusaSaldoExtra(s("RX"), s("B. Receita Extra"), s("B. Receita Extra"));

    // LINHAS counts an account code under nine characters twice.
    auto contagem = std::make_shared<int>(0);
    d.linha = [contagem](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &) {
        *contagem += r.text(s("RX_CODIGO_CONTA")).size() < 9 ? 2 : 1;
    };
    d.retemArquivo = [](ExecucaoRegistroSim &) { return true; };
    d.aoFinal = [contagem](ExecucaoRegistroSim &x) {
        if (x.linhas() == 0)
            return;
        const TipoArquivoSim &tipo = x.arquivo().tipo();
        GravaArquivoSim(x.contexto(), x.banco(), tipo.codigo, x.arquivo().nomeArquivo(), tipo.nome, tipo.bloco,
                        tipo.ordem, *contagem, x.contexto().governoRegistro(), x.somatorio());
    };
    return d;
}

DescricaoRegistroSim DescricaoBalanceteDespesaExtraDX304(const SimContexto &ctx)
{
    DescricaoRegistroSim d = descricaoSaldoExtra(
        ctx, {s("304"), s("DX"), s("BAL"), s("BALANCETE DE DESPESAS EXTRA-ORÇAMENTÁRIAS"), s("X"), s("2")},
        s("Balancete de Despesa Extra-Orçamentárias"), s("47/57"), s("_PAGO_MES"), s("_PAGO_ATE_MES"));
    d.registraSemLinhas = true;

    // The writer replaces the competence's rows (the governo's).
    d.aoIniciar = [](ExecucaoRegistroSim &x) {
        const SimContexto &c = x.contexto();
        if (c.PorGoverno)
            x.banco().exec(s("DELETE FROM SIM_DX304 WHERE DX_COMPETENCIA = :COMP AND GOVERNO = :GOV"),
                           {{s("COMP"), c.Competencia}, {s("GOV"), c.GovernoAtual}});
        else
            x.banco().exec(s("DELETE FROM SIM_DX304 WHERE DX_COMPETENCIA = :COMP"), {{s("COMP"), c.Competencia}});
    };

    // Each account, numbered from 101, with the expenses staged on it in every
    // competence so far, per organ and unit. Per governo: the governo's
    // expenses, accounts by code range, and only groups that paid something.
    const QString contas = !ctx.PorGoverno ? QString()
        : ctx.TipoGovernoSim == 2          ? s(" WHERE CEOCOD >= 200000000")
                                           : s(" WHERE CEOCOD < 200000000");
    QString grupos =
        s("SELECT C.NUMERO, COALESCE(X.XD_CODIGO_ORGAO, '') AS ORGAO, COALESCE(X.XD_CODIGO_UNIDADE, '') AS UNIDADE, "
          "C.CEOCOD AS CONTA, SUM(CASE WHEN X.XD_COMPETENCIA = :COMP THEN X.XD_VALOR_DESPESA ELSE 0 END) AS MES, "
          "SUM(X.XD_VALOR_DESPESA) AS ATE "
          "FROM (SELECT CEOCOD, 100 + ROW_NUMBER() OVER (ORDER BY CEOCODIGOSEQ) AS NUMERO FROM CONTAS_EXTRAORC")
        + contas + s(") C JOIN SIM_XD614 X ON X.XD_CONTAEXTRA = C.CEOCOD")
        + (ctx.PorGoverno ? s(" AND X.GOVERNO = :GOV") : QString())
        + s(" GROUP BY C.NUMERO, C.CEOCOD, COALESCE(X.XD_CODIGO_ORGAO, ''), COALESCE(X.XD_CODIGO_UNIDADE, '')");
    if (ctx.PorGoverno)
        grupos += s(" HAVING SUM(CASE WHEN X.XD_COMPETENCIA = :COMP THEN X.XD_VALOR_DESPESA ELSE 0 END) "
                    "+ SUM(COALESCE(X.XD_VALOR_DESPESA, 0)) > 0");
    // Two passes: the groups, then the zero lines when the table holds no
    // row of the competence (and governo), every insert refused included.
    const QString principal = gruposSaldoExtra(ctx, grupos) + s(" ORDER BY 1, 2, 3");
    const QString zero =
        zeroSaldoExtra(ctx, ctx.PorGoverno ? s("C.CEOGOVERNO = :GOV") : QString(), 101,
                       s("SELECT 1 AS LINHA FROM SIM_DX304 WHERE DX_COMPETENCIA = :COMP")
                           + (ctx.PorGoverno ? s(" AND GOVERNO = :GOV") : QString()))
        + s(" ORDER BY 1, 2, 3");
    auto passoZero = std::make_shared<bool>(false);
    d.grupos = [](const SimContexto &) {
        return ConsultaSim{s("SELECT 0 FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE ORDER BY 1"), {}};
    };
    d.preparaGrupo = [passoZero](ExecucaoRegistroSim &x) { *passoZero = x.grupo().value(0).toInt() == 1; };
    d.origem = [passoZero, origemPrincipal = origemDe(principal), origemZero = origemDe(zero)](const SimContexto &c) {
        return *passoZero ? origemZero(c) : origemPrincipal(c);
    };
    // The account in hand, in the current-item box.
    d.verifica = [](ExecucaoRegistroSim &x, RegistroSim &r) {
        if (x.contexto().mostraDado)
            x.contexto().mostraDado(r.text(s("DX_CODIGO_CONTA")));
        return true;
    };
    d.recusaDetalhada = recusaSaldoExtra(s("DX"), s("Despesa Extra"), s("Contas Extra"));
    return d;
}

DescricaoRegistroSim DescricaoBalanceteDespesaExtraAuditoriaDX304(const SimContexto &ctx, const QString &filtro)
{
    using namespace elemento;
    const PerfilSim perfil{ctx.anoCompetencia().toInt(), false, EnvioPerfilSim::Auditoria2009};
    DescricaoRegistroSim d = DescricaoBalanceteDespesaExtraDX304(ctx);
    d.arquivo.bloco = s("B");
    d.arquivo.ordem = s("22");
    // The competence's audit rows of every unit go first.
    d.aoIniciar = [](ExecucaoRegistroSim &x) {
        x.banco().exec(s("DELETE FROM SIM_DX304 WHERE DX_COMPETENCIA = :COMP AND TPENVIO = :ENVIO"),
                       {{s("COMP"), x.contexto().Competencia}, {s("ENVIO"), EnvioAuditoriaDX}});
    };
    // Every account numbered from 101 with the expenses staged on it (any
    // competence and send) per organ and unit: the competence's audit rows
    // the month's payments, all of them those to date; the reversals of the
    // account (its audit reversals of the competence, and of its year up to
    // it, each summing every expense row of its bank data) on each group.
    // An account without expenses has no row.
    const QString grupos =
        s("SELECT G.NUMERO, G.ORGAO, G.UNIDADE, G.CONTA, COALESCE(R.MES, 0) AS ANULAMES, "
          "COALESCE(R.ATE, 0) AS ANULAATE, G.MES, G.ATE FROM ("
          "SELECT C.NUMERO, COALESCE(X.XD_CODIGO_ORGAO, '') AS ORGAO, COALESCE(X.XD_CODIGO_UNIDADE, '') AS UNIDADE, "
          "C.CEOCOD AS CONTA, SUM(CASE WHEN X.XD_COMPETENCIA = :COMP AND X.TPENVIO = :AUDENVIO "
          "THEN X.XD_VALOR_DESPESA ELSE 0 END) AS MES, SUM(COALESCE(X.XD_VALOR_DESPESA, 0)) AS ATE "
          "FROM (SELECT CEOCOD, 100 + ROW_NUMBER() OVER (ORDER BY CEOCODIGOSEQ) AS NUMERO FROM CONTAS_EXTRAORC) C "
          "JOIN SIM_XD614 X ON X.XD_CONTAEXTRA = C.CEOCOD "
          "GROUP BY C.NUMERO, C.CEOCOD, COALESCE(X.XD_CODIGO_ORGAO, ''), COALESCE(X.XD_CODIGO_UNIDADE, '')) G "
          "LEFT JOIN (SELECT E.XE_CONTAEXTRA AS CONTA, "
          "SUM(CASE WHEN E.XE_COMPETENCIA = :COMP THEN D.XD_VALOR_DESPESA ELSE 0 END) AS MES, "
          "SUM(D.XD_VALOR_DESPESA) AS ATE FROM SIM_XE615 E JOIN SIM_XD614 D ON E.XE_CONTAEXTRA = D.XD_CONTAEXTRA "
          "AND E.XE_NUM_CONTA = D.XD_NUM_CONTA AND E.XE_DOC_BANCARIO = D.XD_DOC_BANCARIO "
          "WHERE E.TPENVIO = :AUDENVIO AND ")
        + CompetenciaAteSim(s("E.XE_COMPETENCIA")) + s(" GROUP BY E.XE_CONTAEXTRA) R ON R.CONTA = G.CONTA ORDER BY 1, 2, 3");
    d.grupos = nullptr;
    d.preparaGrupo = nullptr;
    d.origem = [origem = origemDe(grupos)](const SimContexto &c) {
        ConsultaSim consulta = origem(c);
        consulta.parametros.emplace_back(s("AUDENVIO"), EnvioAuditoriaDX);
        return consulta;
    };
    for (ElementoSim &e : d.elementos) {
        if (e.coluna == s("DX_ANULA_MES"))
            e = valor(e.coluna, s("ANULAMES"));
        else if (e.coluna == s("DX_ANULA_ATE_MES"))
            e = valor(e.coluna, s("ANULAATE"));
    }
    AplicaEnvioPerfilSim(d, perfil);
    AplicaFiltroUnidadePerfilSim(d, perfil, filtro, s("DX"));
    // The register's sum: the month's payments of every row of the competence.
    d.colunasSomatorio.clear();
    d.somatorioArquivo = SomaCompetenciaAuditoriaSim(d.tabela, s("DX_PAGO_MES"), d.colunaCompetencia);
    return d;
}

void BR2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoBalanceteReceitaBR301(ctx), ctx, db);
}

void B301Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoBalanceteReceitaBR301(ctx, true), ctx, db);
}

void B303Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoBalanceteReceitaExtraRX303(ctx), ctx, db);
}

void B304Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoBalanceteDespesaExtraDX304(ctx), ctx, db);
}

void RegistraEscritoresSaldosReceitaExtra(RegistroEscritoresSim &registro)
{
    registro.registra(s("BR2015"), BR2015Click);
    registro.registra(s("B301"), B301Click);
    registro.registraDescrito(s("B303"), DescricaoBalanceteReceitaExtraRX303);
    registro.registra(s("B304"), B304Click);
}
