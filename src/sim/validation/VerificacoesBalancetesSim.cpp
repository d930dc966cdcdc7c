/*
 * Builds, as plain data, the checks for four monthly balance tables; nothing here reads a row.
 * Each public function returns one section: the table, the filter on its rows, the lookups in
 * other tables and an ordered list of rules. A rule refers to a lookup by name and to a column or
 * calculated expression by its text, so a misspelt name passes the compiler. The form chosen by
 * the caller changes the filter and labels, and for the expense balance also the rules. The two
 * extra-budget sections share one builder and differ in prefix, table and labels.
 */
#include "VerificacoesBalancetesSim.h"

namespace {

// Reaches the rules through tamanhoDe alone, so a change here rewords every size check of 301, 303
// and 304 at once. The 302 section has no size check.
const QString Tamanho = QStringLiteral("Tamanho do Campo diferente do especificado pelo manual do SIM");

// Makes a rule that wants exactly n characters: with n = 6 for BR_EXERCICIO, a value of four
// characters is reported. The condition, severity and occurrence texts stay at their defaults, so
// the rule applies to every entity.
RegraVerificacaoSim tamanhoDe(const QString &coluna, int n, const QString &campo)
{
    return {.coluna = coluna, .teste = tamanho(n), .campo = campo, .erro = Tamanho};
}

// The competence's rows of the governo, or of every governo in the older checkers.
QString filtroDa(FormaVerificadorSim forma, const QString &p)
{
    // With the prefix BR this gives "BR_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV", or just the
    // first half for the two older forms. The caller then has one placeholder fewer to bind,
    // because :pGOV is not in the text at all. GOVERNO carries no prefix, unlike the competence
    // column.
    return forma == FormaVerificadorSim::PorGoverno ? p + QStringLiteral("_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV")
                                                    : p + QStringLiteral("_COMPETENCIA = :PARAM1");
}

// 303 RX and 304 DX: the same nine checks on the kind's columns; the 2009
// checker's TABELA is its RELACAO.
SecaoVerificacaoSim balanceteExtra(FormaVerificadorSim forma, const QString &p, const QString &tabelaSql,
                                   const QString &tabela, const QString &relacao)
{
    // Joins the kind's prefix to a column suffix: with p = "RX", c("_CODIGO_CONTA") is
    // "RX_CODIGO_CONTA". It holds p by reference, so it must not outlive this call; the rules keep
    // the finished strings, not the lambda.
    auto c = [&p](const char *sufixo) -> QString { return p + QLatin1String(sufixo); };
    const QString conta = QStringLiteral("Código da Conta");
    // The three column names go inside literal braces, so for RX the identification starts
    // "{RX_CODIGO_ORGAO} - " and is still a template to be filled from each row. The account is
    // checked for its nine characters and then for its first digit: 1 for entity type 1, 2 for
    // entity type 2. Any other entity type meets neither condition and gets the size check only.
    return {
        .tabela = forma == FormaVerificadorSim::Antigo2009 ? relacao : tabela,
        .relacao = relacao,
        .identificacao = QStringLiteral("{%1} - {%2} - {%3}").arg(c("_CODIGO_ORGAO"), c("_CODIGO_UNIDADE"), c("_CODIGO_CONTA")),
        .tabelaSql = tabelaSql,
        .filtro = filtroDa(forma, p),
        .linha = LinhaSecaoSim::Zero,
        .regras = {
            tamanhoDe(c("_CODIGO_MUNICIPIO"), 3, QStringLiteral("Código do Município")),
            tamanhoDe(c("_EXERCICIO"), 6, QStringLiteral("Exercício")),
            tamanhoDe(c("_CODIGO_ORGAO"), 2, QStringLiteral("Código do Órgão")),
            tamanhoDe(c("_CODIGO_UNIDADE"), 2, QStringLiteral("Código da Unidade")),
            tamanhoDe(c("_CODIGO_CONTA"), 9, conta),
            {.coluna = c("_CODIGO_CONTA"), .teste = comecaCom(QStringLiteral("1")), .condicao = seTipoEntidade(1),
             .campo = conta, .erro = QStringLiteral("Código da conta extra para esta entidade deve iniciar com 1")},
            {.coluna = c("_CODIGO_CONTA"), .teste = comecaCom(QStringLiteral("2")), .condicao = seTipoEntidade(2),
             .campo = conta, .erro = QStringLiteral("Código da conta deve iniciar por 2")},
            tamanhoDe(c("_DATA_REFERENCIA"), 6, QStringLiteral("Data de referência")),
            {.coluna = c("_TIPO_BALANCETE"), .teste = conjunto(QStringLiteral("CPG")),
             .campo = QStringLiteral("Tipo de Balancete"),
             .erro = QStringLiteral("Campo diferente do especificado pelo manual do SIM")},
        },
    };
}

}

// The rules are the same in all three forms; only the label and the filter follow forma. It is the
// one section of the four that sets LinhaSecaoSim::Ordinal.
SecaoVerificacaoSim SecaoBalanceteReceitaSim(FormaVerificadorSim forma)
{
    // Used for both occurrence texts of the missing classification. It shows the same three
    // columns as the lookup's key, so the reader sees exactly what was searched for.
    const QString chave = QStringLiteral("{BR_CODIGO_ORGAO} - {BR_CODIGO_UNIDADE} - {BR_CODIGO_RUBRICA}");
    // The RE201 lookup matches organ, unit and classification together: a classification budgeted
    // under another unit counts as missing. Neither competence nor governo is among the keys. The
    // name given to naoEncontrado must equal the lookup's nome, since that string is the only link
    // between them.
    return {
        .tabela = forma == FormaVerificadorSim::Antigo2009 ? QStringLiteral("Balancete Receita")
                                                           : QStringLiteral("301-Balancete Receita"),
        .relacao = QStringLiteral("Balancete Receita"),
        .identificacao = QStringLiteral("{BR_CODIGO_ORGAO}-{BR_CODIGO_RUBRICA}"),
        .tabelaSql = QStringLiteral("SIM_BR301"),
        .filtro = filtroDa(forma, QStringLiteral("BR")),
        .consultas = {{.nome = QStringLiteral("RE201"),
                       .tabela = QStringLiteral("SIM_RE201"),
                       .chaves = {{QStringLiteral("RE_CODIGO_ORGAO"), QStringLiteral("BR_CODIGO_ORGAO")},
                                  {QStringLiteral("RE_CODIGO_UNIDADE"), QStringLiteral("BR_CODIGO_UNIDADE")},
                                  {QStringLiteral("RE_CODIGO_RUBRICA"), QStringLiteral("BR_CODIGO_RUBRICA")}}}},
        .linha = LinhaSecaoSim::Ordinal,
        .regras = {
            {.teste = naoEncontrado(QStringLiteral("RE201")),
             .relacao = QStringLiteral("Orçamento Receita"),
             .erro = QStringLiteral("Classificação não localizada na tabela de Receita Orçamentária"),
             .ocorrencia1 = chave,
             .ocorrencia2 = chave},
            tamanhoDe(QStringLiteral("BR_TIPO_DOCUMENTO"), 3, QStringLiteral("Tipo de Documento")),
            tamanhoDe(QStringLiteral("BR_CODIGO_MUNICIPIO"), 3, QStringLiteral("Código do Município")),
            tamanhoDe(QStringLiteral("BR_EXERCICIO"), 6, QStringLiteral("Exercício")),
            tamanhoDe(QStringLiteral("BR_CODIGO_ORGAO"), 2, QStringLiteral("Código do Órgão")),
            tamanhoDe(QStringLiteral("BR_CODIGO_UNIDADE"), 2, QStringLiteral("Código da Unidade")),
            tamanhoDe(QStringLiteral("BR_CODIGO_RUBRICA"), 12, QStringLiteral("Classificação")),
            tamanhoDe(QStringLiteral("BR_DATA_REFERENCIA"), 6, QStringLiteral("Data de referência")),
        },
    };
}

// Compares each expense row with the planned projects and with its own amounts. The full list is
// built first and the 2009 form is then cut out of it by position.
SecaoVerificacaoSim SecaoBalanceteDespesaSim(FormaVerificadorSim forma)
{
    const QString linha = QStringLiteral("{BD_COD_PA} - {BD_NUMERO_PA} - {BD_ELEMENTO}");
    // Differs from linha only in its separators: for 2, 001 and 339030 it gives "2001-339030",
    // where linha gives "2 - 001 - 339030". Adding fonte appends the group and the specific
    // source, which tells apart rows that share project and element.
    const QString projeto = QStringLiteral("{BD_COD_PA}{BD_NUMERO_PA}-{BD_ELEMENTO}");
    const QString fonte = QStringLiteral("-{BD_GRUPO_FONTE}-{BD_ESPECIFICA_FONTE}");
    const QString saldo = QStringLiteral("Saldo Orçamentário SIM");
    // The first name is the column of the table searched, the second the column of the row being
    // checked. Swapping them still compiles, as both are plain text.
    auto chave = [](const char *ep, const char *bd) { return ChaveConsultaSim{QLatin1String(ep), QLatin1String(bd)}; };
    // The calculated columns treat a null amount as 0 and refer to the checked table as M. With a
    // balance of 1000, 1200 committed and 50 annulled, SALDO_EMPENHO is -150; a source increase of
    // 300 lifts SALDO_FONTE to 150 and nothing is reported, while one of 100 leaves -50 and gives
    // the warning. The code below picks rules 0, 1 and 3 by index, so adding or moving a rule here
    // means changing those numbers too.
    SecaoVerificacaoSim s{
        .tabela = QStringLiteral("302-Balancete"),
        .relacao = QStringLiteral("302-Balancete"),
        .identificacao = projeto,
        .tabelaSql = QStringLiteral("SIM_BD302"),
        .filtro = filtroDa(forma, QStringLiteral("BD")),
        .calculadas = {
            {QStringLiteral("SALDO_EMPENHO"),
             QStringLiteral("COALESCE(M.BD_SALDO, 0) - COALESCE(M.BD_EMPENHADO_ATE_MES, 0) "
                            "+ COALESCE(M.BD_ANULA_EMPENHO_ATE_MES, 0)")},
            {QStringLiteral("SALDO_FONTE"),
             QStringLiteral("COALESCE(M.BD_SALDO, 0) - COALESCE(M.BD_EMPENHADO_ATE_MES, 0) "
                            "+ COALESCE(M.BD_ANULA_EMPENHO_ATE_MES, 0) + COALESCE(M.BD_FONTE_MAIS_ATEMES, 0)")},
            {QStringLiteral("LIQUIDADO_LIQUIDO"),
             QStringLiteral("COALESCE(M.BD_LIQUIDADO_ATE_MES, 0) - COALESCE(M.BD_ESTORNO_LIQ_ATE_MES, 0)")},
            {QStringLiteral("EMPENHADO_LIQUIDO"),
             QStringLiteral("COALESCE(M.BD_EMPENHADO_ATE_MES, 0) - COALESCE(M.BD_ANULA_EMPENHO_ATE_MES, 0)")},
        },
        // The fund source is not part of the key.
        .consultas = {{.nome = QStringLiteral("EP2004"),
                       .tabela = QStringLiteral("SIM_EP2004"),
                       .chaves = {chave("EP_CODIGO_ORGAO", "BD_CODIGO_ORGAO"),
                                  chave("EP_CODIGO_UNIDADE", "BD_CODIGO_UNIDADE"),
                                  chave("EP_CODIGO_FUNCAO", "BD_COD_FUNCAO"),
                                  chave("EP_CODIGO_SUBFUNCAO", "BD_COD_SUNFUNCAO"),
                                  chave("EP_CODIGO_PROGRAMA", "BD_COD_PROGRAMA"),
                                  chave("EP_CODIGO_PA", "BD_COD_PA"),
                                  chave("EP_NUMERO_PA", "BD_NUMERO_PA"),
                                  chave("EP_ELEMENTO", "BD_ELEMENTO")}}},
        .linha = LinhaSecaoSim::Zero,
        .regras = {
            {.teste = naoEncontrado(QStringLiteral("EP2004")),
             .relacao = QStringLiteral("Balancete Despesa"),
             .campo = QStringLiteral("Classificação da Despesa"),
             .erro = QStringLiteral("Classificação da Despesa não localizada na tabela de Projetos e Atividade"),
             .ocorrencia1 = QStringLiteral("{BD_CODIGO_ORGAO} - {BD_CODIGO_UNIDADE} - {BD_COD_PA} - {BD_NUMERO_PA}"),
             .ocorrencia2 = linha},
            {.coluna = QStringLiteral("BD_TIPO_BALANCETE"),
             .teste = conjunto(QStringLiteral("CPG")),
             .relacao = QStringLiteral("Balancete Despesa"),
             .campo = QStringLiteral("Tipo de Balancete"),
             .erro = QStringLiteral("Tipo de Balancete fora da Faixa de Abrengência"),
             .ocorrencia2 = linha},
            // One check: an error with the source for the prefeitura, a warning without it otherwise.
            {.coluna = QStringLiteral("BD_SALDO"),
             .teste = negativo(),
             .condicao = seTipoEntidade(1),
             .campo = saldo,
             .erro = QStringLiteral("Saldo Orçamentário Negativo  "),
             .ocorrencia1 = QStringLiteral("{BD_SALDO:valor}"),
             .ocorrencia2 = projeto + fonte},
            {.coluna = QStringLiteral("BD_SALDO"),
             .teste = negativo(),
             .condicao = seTipoEntidadeNao(1),
             .gravidade = OcorrenciaAviso,
             .campo = saldo,
             .erro = QStringLiteral("Saldo Orçamentário Negativo  "),
             .ocorrencia1 = QStringLiteral("{BD_SALDO:valor}"),
             .itens = 0},
            {.coluna = QStringLiteral("SALDO_FONTE"),
             .teste = negativo(),
             .gravidade = OcorrenciaAviso,
             .campo = saldo,
             .erro = QStringLiteral("Saldo Orçamentário NEGATIVO"),
             .ocorrencia1 = QStringLiteral("{SALDO_EMPENHO:valor}"),
             .ocorrencia2 = projeto + fonte},
            {.coluna = QStringLiteral("LIQUIDADO_LIQUIDO"),
             .teste = maiorQue(QStringLiteral("EMPENHADO_LIQUIDO")),
             .gravidade = OcorrenciaAviso,
             .campo = QStringLiteral("Valor Liquidado SIM"),
             .erro = QStringLiteral("Total Liquidado: {LIQUIDADO_LIQUIDO:valor} maior do que o Empenhado: "
                                    "{EMPENHADO_LIQUIDO:valor}"),
             .ocorrencia1 = QStringLiteral("{LIQUIDADO_LIQUIDO:valor}")},
        },
    };
    // The other two forms share the whole list and differ only in the filter set above.
    if (forma != FormaVerificadorSim::Antigo2009)
        return s;
    // The 2009 checker: the classification and the type under one label, the
    // negative balance a warning for every entity under the short key, and no
    // test of the balance after commitments or of the liquidated amount.
    const QString despesa = QStringLiteral("Balancete Despesa");
    s.regras[0].tabela = despesa;
    s.regras[1].tabela = despesa;
    // Takes the version written for entities other than type 1, as it is already a warning and has
    // no source in its text. It has to be moved out before the resize below, which destroys
    // everything from index 2 on. From here the name hides the negativo() test.
    RegraVerificacaoSim negativo = std::move(s.regras[3]);
    // Without this the rule would still skip entity type 1, whose own version is dropped below.
    negativo.condicao = {};
    negativo.campo = QStringLiteral("Saldo Orçamentário");
    // The rule had 0 because it was counted with the error version before it. Now it stands alone
    // and must count itself.
    negativo.itens = 1;
    s.regras.resize(2);
    s.regras.push_back(std::move(negativo));
    // The four expressions served only the two amount warnings just dropped; the rules that remain
    // read stored columns.
    s.calculadas.clear();
    return s;
}

// The RX prefix yields every column name, including RX_COMPETENCIA in the filter, so it must match
// the columns of SIM_RX303.
SecaoVerificacaoSim SecaoBalanceteReceitaExtraSim(FormaVerificadorSim forma)
{
    return balanceteExtra(forma, QStringLiteral("RX"), QStringLiteral("SIM_RX303"), QStringLiteral("303-Balncete R. Extra"),
                          QStringLiteral("Balncete R. Extra"));
}

// Same rules as the revenue side, the first digit of the account included; a change in
// balanceteExtra reaches both.
SecaoVerificacaoSim SecaoBalanceteDespesaExtraSim(FormaVerificadorSim forma)
{
    return balanceteExtra(forma, QStringLiteral("DX"), QStringLiteral("SIM_DX304"), QStringLiteral("304-Balncete D. Extra"),
                          QStringLiteral("Balncete D. Extra"));
}
