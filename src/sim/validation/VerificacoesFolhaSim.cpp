/*
 * Describes the checks of council members, payroll sheets, sheet items, payroll payments, public
 * agents and the counts of offices. The section functions only build data: the rows to read, the
 * look-ups and derived columns for a row, and the rules that test them by name. VerificaCargosSim
 * is the one function that runs a section, choosing it from the checker's context. Each section is
 * first built whole and then cut or relabelled for the older checkers, partly by rule position, so
 * the order of the rules matters as much as their content.
 */
#include "VerificacoesFolhaSim.h"

using namespace Qt::StringLiterals;

namespace {

// Shared by the sheets, their items and the payroll payments, so a change to this list affects all
// three kinds.
const QString TiposFolha = u"AN AC AD PN PC PD IN IC ID"_s;
const QString FolhaTabela = u"958-Folhas de Pagamento"_s;
const QString FolhaRelacao = u"Folhas de Pagamento"_s;
const QString TipoDocumentoDiferente = u"Tipo de Documento Diferente do Especificao Pelo Manual do SIM"_s;

// Organ, unit, sheet type and issue date of a sheet or of one of its items.
QString chaveDaFolha(const QString &p)
{
    // One pattern serves both tables because their key columns differ only in the prefix: "AF"
    // gives {AF_CODIGO_ORGAO}-{AF_CODIGO_UNIDADE}-{AF_TIPO_FOLHA}-{AF_DATA_EMISSAO}. The braces
    // are left for the row's values.
    return u"{%1_CODIGO_ORGAO}-{%1_CODIGO_UNIDADE}-{%1_TIPO_FOLHA}-{%1_DATA_EMISSAO}"_s.arg(p);
}

// The six field checks of a sheet (FP) that its items (AF) repeat, under the
// sheet kind's TABELA and RELACAO.
std::vector<RegraVerificacaoSim> camposDaFolha(const QString &p)
{
    // Joins prefix and suffix, "FP" and "_EXERCICIO" giving FP_EXERCICIO. It holds p by reference,
    // so it must not outlive this call.
    auto c = [&p](const char *sufixo) { return p + QLatin1String(sufixo); };
    // SecaoFolhasPagamentoSim relies on there being six rules here when it splits its list by
    // position; adding or removing one means changing the number 10 there.
    return {
        regra(c("_CODIGO_MUNICIPIO"), tamanho(3), u"Código do Município"_s, MensagemTamanhoSim),
        regra(c("_EXERCICIO"), tamanho(6), u"Exercício"_s, MensagemTamanhoSim),
        regra(c("_CODIGO_ORGAO"), tamanho(2), u"Cod Órgão"_s, MensagemTamanhoSim),
        regra(c("_CODIGO_UNIDADE"), tamanho(2), u"Unidade"_s, MensagemTamanhoSim),
        regra(c("_COMPETENCIA_FOLHA"), tamanho(6), u"Competência de Folha"_s, MensagemTamanhoSim),
        regra(c("_TIPO_FOLHA"), conjunto(TiposFolha), u"Tipo de Folha"_s, MensagemTamanhoSim),
    };
}

// Lets a section place the shared field checks between its own rules. Parts are appended in the
// order given, and that order fixes the positions used later.
std::vector<RegraVerificacaoSim> juntas(std::initializer_list<std::vector<RegraVerificacaoSim>> partes)
{
    std::vector<RegraVerificacaoSim> r;
    // The elements of an initializer_list are const, so the rules are copied rather than moved.
    for (const auto &parte : partes)
        r.insert(r.end(), parte.begin(), parte.end());
    return r;
}

// A sum the sheet must equal, as a derived column (a null sum is 0).
RegraVerificacaoSim somaDaFolha(const QString &soma, const QString &relacao, const QString &total)
{
    // With soma "LIQUIDADO_FOLHA" and total "Liquidado", the message ends in "difere do total
    // Liquidado ({LIQUIDADO_FOLHA:valor})". The name passed as soma must therefore be that of a
    // derived column in the section, as both the test and the message use it.
    return {.coluna = u"FP_VALOR_ORCAMENTARIO"_s,
            .teste = difere(soma),
            .relacao = relacao,
            .erro = u"O Total das Vantagens Orçamentárias  ({FP_VALOR_ORCAMENTARIO:valor}) da Unidade Orçamentária "
                    u"difere do total %1 ({%2:valor})"_s.arg(total, soma),
            .ocorrencia1 = u"{FP_VALOR_ORCAMENTARIO:valor}"_s};
}

// One office count over SIM_AP951, as a derived column of the counts' row.
std::pair<QString, QString> contagem(const QString &nome, const QString &cargo, bool daCompetencia)
{
    // For "02" without the competence, the text ends at AP_TIPO_CARGO = '02' and counts the whole
    // table; with it, AND A.AP_COMPETENCIA = :PARAM1 is added. The office code is pasted into the
    // SQL as text, and the callers pass fixed codes.
    return {nome, u"SELECT COUNT(*) FROM SIM_AP951 A WHERE A.AP_TIPO_CARGO = '%1'%2"_s.arg(
                      cargo, daCompetencia ? u" AND A.AP_COMPETENCIA = :PARAM1"_s : QString())};
}

// A count rule: its finding when the count fails the test. The second rule of
// a count is not counted as a check of its own.
RegraVerificacaoSim regraDeContagem(const QString &contagem, TesteSim teste, const QString &campo, const QString &erro,
                                    const QString &gravidade = OcorrenciaErro, int itens = 1)
{
    // Two rules on one count share a single check by giving the second itens 0. With PRESIDENTES
    // at 3, the test for 0 finds nothing and the test for more than 1 reports, yet the pair counts
    // as one check.
    return {.coluna = contagem,
            .teste = std::move(teste),
            .gravidade = gravidade,
            .campo = campo,
            .erro = erro,
            .ocorrencia1 = QString(),
            .itens = itens};
}

// The frame of both office counts: one row, no step of its own beyond the
// section's, LINHA as the 613 section left it.
SecaoVerificacaoSim contagens(std::vector<std::pair<QString, QString>> calculadas, std::vector<RegraVerificacaoSim> regras)
{
    // RDB$DATABASE is Firebird's system table of exactly one row, so the rules run once and see
    // the counts as columns of that row. There is no filter: any restriction has to be inside the
    // count's own SELECT.
    return {.tabela = u"951-Agentes Públicos"_s,
            .relacao = u"Agentes Públicos"_s,
            .tabelaSql = u"RDB$DATABASE"_s,
            .calculadas = std::move(calculadas),
            .linha = LinhaSecaoSim::Anterior,
            .regras = std::move(regras)};
}

// In the older checkers the counts belong to no row (LINHA 0); the 2009 one
// labels them without the kind's number.
void contagensDaForma(SecaoVerificacaoSim &s, FormaVerificadorSim forma)
{
    if (forma == FormaVerificadorSim::PorGoverno)
        return;
    // Replaces the Anterior set by contagens, so the finding no longer depends on which section
    // ran before.
    s.linha = LinhaSecaoSim::Zero;
    if (forma == FormaVerificadorSim::Antigo2009)
        s.tabela = u"Agentes Públicos"_s;
}

}

SecaoVerificacaoSim SecaoConselhoSim(FormaVerificadorSim forma)
{
    SecaoVerificacaoSim s{
        .tabela = u"969 - M.Conselho"_s,
        .relacao = u"Conselho"_s,
        .identificacao = u"{ME_CPF_MEMBRO}-{ME_NOME_MEMBRO}"_s,
        .tabelaSql = u"SIM_ME969"_s,
        .filtro = u"ME_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .passo = false,
        .regras = {
            regra(u"ME_EMAIL"_s, tamanhoMinimo(6), u"E-mail"_s, MensagemTamanhoSim),
            regra(u"ME_EMAIL"_s, contem(u"@"_s), u"E-mail"_s, u"email inválido"_s),
        },
    };
    // Drops only the governo condition; the rules and labels stay the same in every form.
    if (forma != FormaVerificadorSim::PorGoverno)
        s.filtro = u"ME_COMPETENCIA = :PARAM1"_s;
    return s;
}

// Checks each sheet's own fields, then compares its budget total with two sums taken from other
// tables, the sheet's items and its liquidations. The older forms reuse the same rules but split
// each comparison into "not found" and "differs".
SecaoVerificacaoSim SecaoFolhasPagamentoSim(FormaVerificadorSim forma)
{
    const QString total = u"Total dos Ítens Orçamentários"_s;
    const QString valorZero = u"Valor não pode ser Zero"_s;
    // In the derived columns M is the sheet's row, so each SUM is taken again for every sheet.
    // Only items of class 'O' enter the first one. SUM gives null, not 0, when no row matches, and
    // the older checkers depend on that to tell a missing counterpart from a differing one.
    SecaoVerificacaoSim s{
        .tabela = FolhaTabela,
        .relacao = FolhaRelacao,
        .identificacao = chaveDaFolha(u"FP"_s),
        .tabelaSql = u"SIM_FP958"_s,
        .filtro = u"FP_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        // The budget items of the sheet and its payroll liquidations, of any governo.
        .calculadas = {
            {u"ITENS_ORCAMENTARIOS"_s,
             u"SELECT SUM(A.AF_VALOR_ITEM) FROM SIM_AF959 A WHERE A.AF_CLASS_ITEM = 'O' AND A.AF_COMPETENCIA = :PARAM1 "
             u"AND A.AF_CODIGO_ORGAO = M.FP_CODIGO_ORGAO AND A.AF_CODIGO_UNIDADE = M.FP_CODIGO_UNIDADE "
             u"AND A.AF_TIPO_FOLHA = M.FP_TIPO_FOLHA AND A.AF_DATA_EMISSAO = M.FP_DATA_EMISSAO"_s},
            {u"LIQUIDADO_FOLHA"_s,
             u"SELECT SUM(Q.LQ_VALOR_FOLHA) FROM SIM_LQ612 Q WHERE Q.LQ_CODIGO_ORGAO = M.FP_CODIGO_ORGAO "
             u"AND Q.LQ_CODIGO_UNIDADE = M.FP_CODIGO_UNIDADE AND Q.LQ_COMPETENCIA = :PARAM1 "
             u"AND Q.LQ_TIPO_FOLHA = M.FP_TIPO_FOLHA AND Q.LQ_DATA_FOLHA = M.FP_DATA_EMISSAO"_s},
        },
        .dado = u"{FP_CODIGO_ORGAO} - {FP_CODIGO_UNIDADE}"_s,
        // A competence without a sheet: one finding, no row checks.
        .semLinhas = AchadoSim{OcorrenciaErro, FolhaTabela, FolhaRelacao, total, valorZero, QString(), QString(), 0},
        .regras = juntas({
            {regra(u"FP_TIPO_DOCUMENTO"_s, codigo(u"958"_s), u"Tipo Documanto"_s, TipoDocumentoDiferente)},
            camposDaFolha(u"FP"_s),
            {regra(u"FP_DATA_EMISSAO"_s, tamanho(8), u"Data de Emissão"_s, MensagemTamanhoSim),
             regra(u"FP_DATA_REFERENCIA"_s, tamanho(6), u"Data de Referência"_s, MensagemTamanhoSim),
             regra(u"FP_VALOR_ORCAMENTARIO"_s, zero(), total, valorZero),
             somaDaFolha(u"ITENS_ORCAMENTARIOS"_s, u"Agentes da Folha"_s, u"Individualizado"_s),
             somaDaFolha(u"LIQUIDADO_FOLHA"_s, u"Liquidação de Folhas"_s, u"Liquidado"_s)},
        }),
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The older checkers: the whole entity's sheets; a sheet without items
    // (2010) or without liquidations is not found there instead of compared.
    s.filtro = u"FP_COMPETENCIA = :PARAM1"_s;
    // The pairs stand in the order of the two comparison rules, since the loop joins pair i with
    // rule 10 + i.
    const std::pair<QString, QString> somas[] = {
        {u"ITENS_ORCAMENTARIOS"_s, u"Folha Nao localizada na tabela de Agentes da Folha"_s},
        {u"LIQUIDADO_FOLHA"_s, u"Folha Nao localizada na tabela de Liquidacao"_s}};
    // Keeps the ten rules before the comparisons: the document type, the six shared fields, the
    // two dates and the zero test. Positions 10 and 11 are the comparisons with the items and the
    // liquidations.
    std::vector<RegraVerificacaoSim> regras(s.regras.begin(), s.regras.begin() + 10);
    for (int i = 0; i < 2; ++i) {
        // The 2009 checker does not compare the items.
        if (forma == FormaVerificadorSim::Antigo2009 && i == 0)
            continue;
        const auto &[soma, erro] = somas[i];
        // Both variants start as copies of the same comparison, so they keep its relation and
        // occurrence and differ only in test, condition, message and count.
        RegraVerificacaoSim comparada = s.regras[std::size_t(10 + i)];
        RegraVerificacaoSim naoAchada = comparada;
        // A null sum reads as empty text. The two conditions are opposites, so a sheet raises at
        // most one of the pair: with no liquidation it is "not found", and with 900.00 liquidated
        // against a total of 1000.00 it "differs".
        comparada.condicao = seTextoNao(soma, QString());
        naoAchada.teste = sempre();
        naoAchada.condicao = seTexto(soma, QString());
        naoAchada.erro = erro;
        // The pair still counts as one check, the one carried by the comparison.
        naoAchada.itens = 0;
        regras.push_back(std::move(naoAchada));
        regras.push_back(std::move(comparada));
    }
    // The list is replaced only after the loop, which still reads rules 10 and 11 from the old
    // one. The 2010 form ends with 14 rules, the 2009 form with 12.
    s.regras = std::move(regras);
    if (forma == FormaVerificadorSim::Antigo2009) {
        s.tabela = s.relacao;
        // Without this finding, a competence that has no sheets is not reported by the 2009
        // checker.
        s.semLinhas.reset();
    }
    return s;
}

// Checks the items of the sheets: their own document type and workload, the six fields shared with
// the sheet, and last whether the sheet they belong to exists.
SecaoVerificacaoSim SecaoAgentesFolhaSim(FormaVerificadorSim forma)
{
    const QString agentes = u"959-Agentes da Folha"_s;
    const QString carga = u"Carga Horária"_s;
    const QString cargaInvalida = u"Carga Horária Inválida"_s;
    // Workload is checked for the relation types A to D: 0 and above 300 fail.
    const CondicaoRegraSim comCarga = seConjunto(u"AF_TIPO_RELACAO"_s, u"ABCD"_s);
    // 300 hours pass and 301 are reported. A relation type outside the set skips the test
    // altogether, whatever the workload.
    RegraVerificacaoSim acima{.coluna = u"AF_CARGAH"_s,
                              .teste = inteiroAcima(300),
                              .condicao = comCarga,
                              .tabela = agentes,
                              .relacao = u"Agentes da Folha"_s,
                              .campo = carga,
                              .erro = cargaInvalida};
    // The copy keeps the condition, labels and message of the upper limit. With itens 0 the two
    // limits count as one check, so the document type is check 1, the workload check 2, and the
    // shared fields follow as 3 to 8.
    RegraVerificacaoSim nula = acima;
    nula.teste = inteiroIgual(0);
    nula.itens = 0;
    // Rules without a label of their own take the section's, so the items' own rules name their
    // TABELA explicitly. The look-up is limited to the competence but not to the governo, so a
    // sheet of another governo also counts as found; L in its condition is the row looked up.
    SecaoVerificacaoSim s{
        // Checks 3 to 8 carry the sheet kind's TABELA and RELACAO.
        .tabela = FolhaTabela,
        .relacao = FolhaRelacao,
        .identificacao = chaveDaFolha(u"AF"_s),
        .tabelaSql = u"SIM_AF959"_s,
        .filtro = u"AF_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {{.nome = u"FP958"_s,
                       .tabela = u"SIM_FP958"_s,
                       .chaves = {chave(u"FP_CODIGO_ORGAO"_s, u"AF_CODIGO_ORGAO"_s),
                                  chave(u"FP_CODIGO_UNIDADE"_s, u"AF_CODIGO_UNIDADE"_s),
                                  chave(u"FP_TIPO_FOLHA"_s, u"AF_TIPO_FOLHA"_s),
                                  chave(u"FP_DATA_EMISSAO"_s, u"AF_DATA_EMISSAO"_s, LigacaoSim::Inteiro)},
                       .condicao = u"L.FP_COMPETENCIA = :PARAM1"_s}},
        .dado = u"{AF_CODIGO_ORGAO} - {AF_CODIGO_UNIDADE}"_s,
        .regras = juntas({
            {{.coluna = u"AF_TIPO_DOCUMENTO"_s,
              .teste = codigo(u"959"_s),
              .tabela = agentes,
              .campo = u"Tipo Documanto"_s,
              .erro = TipoDocumentoDiferente},
             acima, nula},
            camposDaFolha(u"AF"_s),
            {{.teste = naoEncontrado(u"FP958"_s),
              .tabela = u"959- Agentes da Folha de Pagamento"_s,
              .relacao = u"Folha de Pagamento"_s,
              .erro = u"Folha Nao localizada na tabela de Folhas de Pagamento"_s,
              .ocorrencia1 = chaveDaFolha(u"AF"_s)}},
        }),
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The whole entity's items, every own check under the items' labels.
    s.filtro = u"AF_COMPETENCIA = :PARAM1"_s;
    // Changes only the rules that take the section's labels, the shared fields above all; the
    // not-found rule sets both of its own and keeps them.
    s.tabela = agentes;
    s.relacao = u"Agentes da Folha"_s;
    return s;
}

// Follows a payroll payment back to its sheet, its liquidation and its payment note, then checks
// the size of its fields. The three look-ups are independent, so a payment with none of them gives
// three findings.
SecaoVerificacaoSim SecaoPagamentoFolhasSim(FormaVerificadorSim forma)
{
    const QString empenho = u"{PF_CODIGO_ORGAO}-{PF_CODIGO_UNIDADE}-{PF_EMPENHO}"_s;
    auto tamanhoDe = [](const QString &coluna, int n, const QString &campo) {
        return regra(coluna, tamanho(n), campo, MensagemTamanhoManualSim);
    };
    auto consulta = [](const QString &nome, const QString &tabela, std::vector<ChaveConsultaSim> chaves) {
        return ConsultaVerificacaoSim{.nome = nome, .tabela = tabela, .chaves = std::move(chaves)};
    };
    // The liquidation is sought by organ, unit, commitment and its date; the payment note needs
    // the sub-commitment as well, so a note of another sub-commitment does not count as found. The
    // sheet is matched on its payroll month rather than on the section's competence, as the
    // payments are selected by that month too.
    SecaoVerificacaoSim s{
        .tabela = u"613-Pagamento Folha"_s,
        .relacao = u"Pagamento Folha"_s,
        .identificacao = u"{PF_NOTA}"_s,
        .tabelaSql = u"SIM_PF613"_s,
        // The payments of the competence's payroll month, whatever their own competence.
        .filtro = u"PF_DATA_COMPET_FOLHA = :ANOMES AND GOVERNO = :pGOV"_s,
        .consultas = {
            consulta(u"FP958"_s, u"SIM_FP958"_s,
                     {chave(u"FP_CODIGO_ORGAO"_s, u"PF_CODIGO_ORGAO"_s),
                      chave(u"FP_CODIGO_UNIDADE"_s, u"PF_CODIGO_UNIDADE"_s),
                      chave(u"FP_TIPO_FOLHA"_s, u"PF_TIPO_FOLHA"_s),
                      chave(u"FP_DATA_EMISSAO"_s, u"PF_DATA_FOLHA"_s, LigacaoSim::Inteiro),
                      chave(u"FP_COMPETENCIA_FOLHA"_s, u"PF_DATA_COMPET_FOLHA"_s, LigacaoSim::Inteiro)}),
            consulta(u"LQ612"_s, u"SIM_LQ612"_s,
                     {chave(u"LQ_CODIGO_ORGAO"_s, u"PF_CODIGO_ORGAO"_s),
                      chave(u"LQ_CODIGO_UNIDADE"_s, u"PF_CODIGO_UNIDADE"_s),
                      chave(u"LQ_DATA_EMPENHO"_s, u"PF_DATA_EMPENHO"_s, LigacaoSim::Inteiro),
                      chave(u"LQ_EMPENHO"_s, u"PF_EMPENHO"_s)}),
            consulta(u"NP604"_s, u"SIM_NP604"_s,
                     {chave(u"NP_CODIGO_ORGAO"_s, u"PF_CODIGO_ORGAO"_s),
                      chave(u"NP_CODIGO_UNIDADE"_s, u"PF_CODIGO_UNIDADE"_s),
                      chave(u"NP_DATA_EMPENHO"_s, u"PF_DATA_EMPENHO"_s, LigacaoSim::Inteiro),
                      chave(u"NP_EMPENHO"_s, u"PF_EMPENHO"_s), chave(u"NP_SUBEMPENHO"_s, u"PF_SUBEMPENHO"_s)}),
        },
        .dado = u"{PF_CODIGO_ORGAO} - {PF_CODIGO_UNIDADE}"_s,
        .regras = {
            {.teste = naoEncontrado(u"FP958"_s),
             .relacao = FolhaRelacao,
             .erro = u"Pagamento de Folha não localizada na tabela de Folhas de Pagamento"_s,
             .ocorrencia1 = QString(),
             .ocorrencia2 = u"{PF_CODIGO_ORGAO}-{PF_CODIGO_UNIDADE}-{PF_TIPO_FOLHA}-{PF_DATA_FOLHA}"_s},
            {.teste = naoEncontrado(u"LQ612"_s),
             .relacao = u"Liquidação"_s,
             .erro = u"Despesa Não Liquiada"_s,
             .ocorrencia1 = QString(),
             .ocorrencia2 = empenho},
            {.teste = naoEncontrado(u"NP604"_s),
             .relacao = u"Notas de Pagamento"_s,
             .erro = u"pagamento de Folha não encontrado na tabela de Notas de Pagamento"_s,
             .ocorrencia1 = QString(),
             .ocorrencia2 = empenho},
            // The kind's code is tested for its size only.
            tamanhoDe(u"PF_TIPO_DOCUMENTO"_s, 3, u"Tipo de Documento"_s),
            tamanhoDe(u"PF_CODIGO_MUNICIPIO"_s, 3, u"Código do Município"_s),
            tamanhoDe(u"PF_EXERCICIO"_s, 6, u"Exercício"_s),
            tamanhoDe(u"PF_CODIGO_ORGAO"_s, 2, u"Órgao"_s),
            tamanhoDe(u"PF_CODIGO_UNIDADE"_s, 2, u"Únidade Orçamentária"_s),
            tamanhoDe(u"PF_DATA_EMPENHO"_s, 8, u"Data da Nota de Empenho"_s),
            tamanhoDe(u"PF_EMPENHO"_s, 8, u"Nota de Empenho"_s),
            tamanhoDe(u"PF_NOTA"_s, 8, u"Nota de Pagamento"_s),
            tamanhoDe(u"PF_DATA_COMPET_FOLHA"_s, 6, u"Competência de Folha"_s),
            tamanhoDe(u"PF_DATA_FOLHA"_s, 8, u"Data de Emissão de Folha"_s),
            regra(u"PF_TIPO_FOLHA"_s, conjunto(TiposFolha), u"Tipo de Folha"_s,
                  u"Tipo de folha diferente do especificado pelo manual do SIM"_s),
            tamanhoDe(u"PF_DATA_REFERNECIA"_s, 6, u"data de Referência"_s),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The whole entity's notes: of the payroll month in 2010, of the
    // competence in 2009.
    if (forma == FormaVerificadorSim::Antigo2010) {
        // The month condition stays as it is above and only the governo is dropped, so payments
        // entered under another competence are still read.
        s.filtro = u"PF_DATA_COMPET_FOLHA = :ANOMES"_s;
    } else {
        // Here the payment's own competence decides, whatever payroll month it pays, so the rows
        // read can differ from those of the other two forms.
        s.filtro = u"PF_COMPETENCIA = :PARAM1"_s;
        s.tabela = s.relacao;
    }
    return s;
}

// Even the per-governo form counts over the whole table, without competence or governo. No
// president and more than one president share one check; the councillors are a second one.
SecaoVerificacaoSim SecaoCargosCamaraSim(FormaVerificadorSim forma)
{
    const QString cargo = u"Tipo de Cargo"_s;
    // The chamber's offices are counted over the whole table.
    SecaoVerificacaoSim s =
        contagens({contagem(u"PRESIDENTES"_s, u"02"_s, false), contagem(u"VEREADORES"_s, u"58"_s, false)},
                  {regraDeContagem(u"PRESIDENTES"_s, inteiroIgual(0), cargo,
                                   u"Nenhum cargo \"02\" Presidente de Câmara Encontrado"_s),
                   regraDeContagem(u"PRESIDENTES"_s, inteiroAcima(1), cargo,
                                   u"Mais de um cargo \"02\" Presidente de Câmara Encontrado"_s, OcorrenciaErro, 0),
                   regraDeContagem(u"VEREADORES"_s, inteiroAbaixo(8), u"Total de Vereadores"_s,
                                   u"Total de vereadores ({VEREADORES}) menor do que quantidade mínima"_s)});
    // Must follow contagens, whose row setting and label it overwrites.
    contagensDaForma(s, forma);
    // Position 2 is the councillors' rule, which reports 7 and accepts 8. The 2009 text leaves out
    // the count.
    if (forma == FormaVerificadorSim::Antigo2009)
        s.regras[2].erro = u"Total de vereadores menor do que quantidade mínima"_s;
    return s;
}

// Mayor and vice-mayor are each tested for none and for more than one, each pair counting as a
// single check. A count of exactly 1 gives no finding.
SecaoVerificacaoSim SecaoCargosExecutivoSim(FormaVerificadorSim forma)
{
    const QString cargo = u"Tipo de Cargo"_s;
    // The executive's offices are counted in the competence, of any governo;
    // the 2009 checker counts them over the whole table, and a missing
    // vice-mayor is an error there.
    const bool daCompetencia = forma != FormaVerificadorSim::Antigo2009;
    // daCompetencia decides two things: the range of both counts and the severity of a missing
    // vice-mayor. In the newer forms 0 vice-mayors give a warning, but 2 give an error in every
    // form.
    SecaoVerificacaoSim s = contagens(
        {contagem(u"PREFEITOS"_s, u"00"_s, daCompetencia), contagem(u"VICE_PREFEITOS"_s, u"01"_s, daCompetencia)},
        {regraDeContagem(u"PREFEITOS"_s, inteiroIgual(0), cargo, u"Nenhum cargo tipo \"00\" (Prefeito) Encontrado"_s),
         regraDeContagem(u"PREFEITOS"_s, inteiroAcima(1), cargo,
                         u"Mais de um cargo  tipo 00\" (Prefeito) Encontrado"_s, OcorrenciaErro, 0),
         regraDeContagem(u"VICE_PREFEITOS"_s, inteiroIgual(0), cargo,
                         u"Nenhum cargo tipo \"01\" (Vice Prefeito) Encontrado"_s,
                         daCompetencia ? OcorrenciaAviso : OcorrenciaErro),
         regraDeContagem(u"VICE_PREFEITOS"_s, inteiroAcima(1), cargo,
                         u"Mais de um cargo tipo  \"01\" (Vice Prefeito) Encontrado"_s, OcorrenciaErro, 0)});
    contagensDaForma(s, forma);
    return s;
}

// Builds the section for the checker's own form and runs it at once. Since the per-governo form
// takes its LINHA from the section run before, moving this call changes the row its findings refer
// to.
void VerificaCargosSim(VerificadorSim &v)
{
    // The per-governo window counts by the governo's type, the older one by
    // the entity's.
    const FormaVerificadorSim forma = v.forma();
    const SimContexto &ctx = v.contexto();
    const int tipo = forma == FormaVerificadorSim::PorGoverno ? ctx.TipoGovernoSim : ctx.TipoEntidadeSim;
    // Only type 2 leads to the chamber's offices; any other value gets the executive's checks.
    v.executaSecao(tipo == 2 ? SecaoCargosCamaraSim(forma) : SecaoCargosExecutivoSim(forma));
}

// Builds thirteen rules for the per-governo checker, then removes some by position for 2010 or
// replaces nearly all of them for 2009.
SecaoVerificacaoSim SecaoAgentesPublicosSim(FormaVerificadorSim forma)
{
    const QString numeroPis = u"AP_PIS_PASEP"_s;
    // The PIS number is checked for the programme types 1 and 2: its size, and
    // its check digit only when it is long enough.
    const CondicaoRegraSim comPrograma = seConjunto(u"AP_TIPO_PROGRAMA"_s, u"12"_s);
    // The two PIS rules never both report: a number of 10 characters fails the size and skips the
    // check digit, one of 11 passes the size and goes on to the digit. AP_EXP_NOMEACAO is also
    // tested twice, as filled in and as no longer than 10, and these two are far apart in the
    // list, which matters for the cut by position below.
    SecaoVerificacaoSim s{
        .tabela = u"951-Agentes Públicos"_s,
        .relacao = u"Agentes Públicos"_s,
        .identificacao = u"{AP_CPF} - {AP_NOME}"_s,
        .tabelaSql = u"SIM_AP951"_s,
        .filtro = u"AP_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .ordenacao = u"AP_CPF"_s,
        .consultas = {{.nome = u"UNIDADE"_s,
                       .tabela = u"UNIDADEORCAMENTARIA"_s,
                       .chaves = {chave(u"UNDCODORGAO"_s, u"AP_CODIGO_ORGAO"_s),
                                  chave(u"UNDCODIGO"_s, u"AP_CODIGO_UNIDADE"_s)}}},
        .dado = u"{AP_CPF}"_s,
        .regras = {
            {.teste = naoEncontrado(u"UNIDADE"_s),
             .campo = u"Unidade Orçamentária"_s,
             .erro = u"Unidade não Localizada na tabela de Unidades Orçamnetária"_s,
             .ocorrencia1 = u"{AP_CODIGO_ORGAO} - {AP_CODIGO_UNIDADE}"_s},
            regra(u"AP_CPF"_s, cpf(), u"CPF"_s, u"CPF - Campo Inválido"_s),
            {.coluna = numeroPis,
             .teste = tamanhoMinimo(11),
             .condicao = comPrograma,
             .campo = u"PIS/PASEPE"_s,
             .erro = MensagemTamanhoSim},
            {.coluna = numeroPis,
             .teste = pis(),
             .condicao = eTambem(comPrograma, seTamanhoMinimo(numeroPis, 11)),
             .campo = u"PIS/PASEPE"_s,
             .erro = u"PIS/PASEP Inválido"_s,
             .ocorrencia2 = u"{AP_CPF}-{AP_NOME}"_s},
            regra(u"AP_INSTRUCAO"_s, conjunto(u"123456789"_s), u"Instrução"_s, u"Grau de Instrução - Campo Inválido"_s),
            regra(u"AP_TIPO_EXP_NOEMEACAO"_s, conjunto(u"ADPC"_s), u"Tipo Exp. Nomeação"_s,
                  u"Tipo Exp. Nomeação - Campo Inválido"_s),
            regra(u"AP_TIPO_AMPARO"_s, conjunto(u"JMEFGC"_s), u"Tipo Amparo"_s, u"Tipo Amparo - Campo Inválido"_s),
            regra(u"AP_SEXO"_s, conjunto(u"12"_s), u"Sexo"_s, u"Sexo - Campo Inválido"_s),
            regra(u"AP_PAI"_s, tamanhoMinimo(2), u"Pai"_s, MensagemTamanhoSim),
            regra(u"AP_EXP_NOMEACAO"_s, preenchido(), u"Expediente de Nomeação"_s, MensagemTamanhoSim),
            regra(u"AP_FONE"_s, preenchido(), u"Telefone"_s, MensagemTamanhoSim),
            regra(u"AP_EXP_NOMEACAO"_s, tamanhoMaximo(10), u"Exp. Nomeação"_s, MensagemTamanhoSim),
            regra(u"AP_NUM_AMPARO"_s, tamanhoMaximo(10), u"Amparo legal"_s, MensagemTamanhoSim),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The older checkers read the competence's rows of every governo as the
    // database returns them. The 2010 one checks the unit, the CPF, the sex,
    // the father, the act and the phone; the 2009 one the occupation code
    // (999999 standing for none) and the CPF.
    s.filtro = u"AP_COMPETENCIA = :PARAM1"_s;
    // An empty ordering leaves the rows in the order the database returns them.
    s.ordenacao.clear();
    if (forma == FormaVerificadorSim::Antigo2010) {
        // Positions count from 1 here: 3 and 4 are the PIS, 5 to 7 the schooling, the kind of
        // nomination act and the legal basis, 12 and 13 the two maximum sizes. The filled-in test
        // of AP_EXP_NOMEACAO, number 10, stays.
        s.regras = semRegras(std::move(s.regras), {3, 4, 5, 6, 7, 12, 13});
        return s;
    }
    // Position 1, counted from 0, is the CPF rule. It is taken out before the list is replaced
    // below, which would destroy it.
    RegraVerificacaoSim cpfDoAgente = std::move(s.regras[1]);
    s.tabela = u"Agentes Públicos"_s;
    // The budget unit's look-up is replaced together with the rule that used it; the new
    // occupation rule refers to this one by the name "CBO".
    s.consultas = {{.nome = u"CBO"_s, .tabela = u"CBO"_s, .chaves = {chave(u"COCBO"_s, u"AP_CBO"_s)}}};
    s.regras = {
        {.coluna = u"AP_CBO"_s,
         .teste = naoEncontrado(u"CBO"_s),
         .condicao = seTextoNao(u"AP_CBO"_s, u"999999"_s),
         .campo = u"CBO"_s,
         .erro = u"CBO - Campo Inválido"_s},
        std::move(cpfDoAgente),
    };
    return s;
}
