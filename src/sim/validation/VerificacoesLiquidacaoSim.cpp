/*
 * Builds, as plain data, the check sections for payment notes, liquidations, invoices, invoice
 * items and cheques; no row is read or tested here. Each section function first fills a
 * SecaoVerificacaoSim in its PorGoverno form, returns it unchanged when that form is asked for,
 * and otherwise edits it into an older variant. The parts are tied together by text: naoEncontrado
 * names a look-up by its nome, and conditions name columns, calculated ones included. The older
 * variants reach rules by position, so inserting, removing or moving a rule in a base list means
 * recounting the positions used further down in that function.
 */
#include "VerificacoesLiquidacaoSim.h"

#include "sim/validation/VerificacoesCadastroSim.h"
#include "sim/validation/VerificacoesEmpenhoSim.h"

using namespace Qt::StringLiterals;

namespace {


}

// p is the column prefix without its underscore: "CP" gives CP_CODIGO_ORGAO, CP_CODIGO_UNIDADE,
// CP_EMPENHO and CP_SUBEMPENHO, so the table being checked needs columns with exactly these names.
// nota is a whole column name and gets no prefix.
ConsultaVerificacaoSim ConsultaPagamentoSim(const QString &p, const QString &nota, bool comData)
{
    // The nome is what rules refer to, as naoEncontrado does with "NP604" in SecaoChequesSim; the
    // two texts must change together.
    ConsultaVerificacaoSim c{.nome = u"NP604"_s,
                             .tabela = u"SIM_NP604"_s,
                             .chaves = {chave(u"NP_CODIGO_ORGAO"_s, p + u"_CODIGO_ORGAO"_s),
                                        chave(u"NP_CODIGO_UNIDADE"_s, p + u"_CODIGO_UNIDADE"_s)}};
    // Without this key a note matches whatever its commitment date, so commitments that share a
    // number on different dates are not told apart. The cheques ask for it that way. Like the
    // other date keys in these look-ups, it is bound as an integer.
    if (comData)
        c.chaves.push_back(chave(u"NP_DATA_EMPENHO"_s, p + u"_DATA_EMPENHO"_s, LigacaoSim::Inteiro));
    c.chaves.push_back(chave(u"NP_EMPENHO"_s, p + u"_EMPENHO"_s));
    c.chaves.push_back(chave(u"NP_SUBEMPENHO"_s, p + u"_SUBEMPENHO"_s));
    c.chaves.push_back(chave(u"NP_NOTA"_s, nota));
    return c;
}

ConsultaVerificacaoSim ConsultaLiquidacaoSim(const QString &p, const QString &dataLiquidacao)
{
    // These four keys identify a commitment, not a single liquidation, so several stored rows may
    // match.
    ConsultaVerificacaoSim c{.nome = u"LQ612"_s,
                             .tabela = u"SIM_LQ612"_s,
                             .chaves = {chave(u"LQ_CODIGO_ORGAO"_s, p + u"_CODIGO_ORGAO"_s),
                                        chave(u"LQ_CODIGO_UNIDADE"_s, p + u"_CODIGO_UNIDADE"_s),
                                        chave(u"LQ_DATA_EMPENHO"_s, p + u"_DATA_EMPENHO"_s, LigacaoSim::Inteiro),
                                        chave(u"LQ_EMPENHO"_s, p + u"_EMPENHO"_s)}};
    // With no date column named, one liquidation of the commitment on any date is enough for the
    // look-up to succeed. SecaoNotasPagamentoSim relies on this to ask whether a note's commitment
    // was liquidated at all.
    if (!dataLiquidacao.isEmpty())
        c.chaves.push_back(chave(u"LQ_DATA_LIQUIDACAO"_s, dataLiquidacao, LigacaoSim::Inteiro));
    return c;
}

// The order of the look-ups and of the rules matters here: the 2009 form keeps look-ups by count
// and drops rules by position.
SecaoVerificacaoSim SecaoNotasPagamentoSim(FormaVerificadorSim forma)
{
    // A template, not a value: the braces name a column of the row, and nothing is substituted
    // while the section is being built.
    const QString caixa = u"{NP_NUM_DOC_CAIXA}"_s;
    // Builds a rule that reports the cash document number and carries the size message by default.
    // A rule made with it for anything but a size test must replace erro afterwards.
    auto daNota = [&caixa](const QString &coluna, TesteSim t) {
        return RegraVerificacaoSim{.coluna = coluna, .teste = std::move(t), .erro = MensagemTamanhoSim,
                                   .ocorrencia1 = caixa};
    };
    // The value is tested for being present, not for its length, so the size message set by daNota
    // is replaced before the rule goes into the list.
    RegraVerificacaoSim valor = daNota(u"NP_VALOR_NOTA"_s, semValor());
    valor.erro = MensagemSemValorSim;
    // NP_E56 takes characters 5 and 6 of the commitment's element: "33901400" gives "14", so the
    // DA805 rule applies, while "33903000" gives "30" and the rule is skipped. In the subselect, M
    // stands for the note's row. A note without a commitment has no element to compare and is
    // reported by the NE601 rule instead.
    SecaoVerificacaoSim s{
        .tabela = u"604-Notas de Pagamentos"_s,
        .relacao = u"Notas de Pagamentos"_s,
        .identificacao = u"Empenho: {NP_EMPENHO}"_s,
        .tabelaSql = u"SIM_NP604"_s,
        .filtro = u"NP_COMPETENCIA = :PARAM1 AND NP_EXERCICIO = :EXORC AND GOVERNO = :pGOV"_s,
        // The element of the note's commitment (its first row; empty when none).
        .calculadas = {{u"NP_E56"_s,
                        u"SELECT FIRST 1 SUBSTRING(E.NE_ELEMENTO FROM 5 FOR 2) FROM SIM_NE601 E "
                        u"WHERE E.NE_CODIGO_ORGAO = M.NP_CODIGO_ORGAO AND E.NE_CODIGO_UNIDADE = M.NP_CODIGO_UNIDADE "
                        u"AND E.NE_DATA_EMPENHO = M.NP_DATA_EMPENHO AND E.NE_EMPENHO = M.NP_EMPENHO"_s}},
        .consultas = {ConsultaLiquidacaoSim(u"NP"_s), ConsultaEmpenhoDaUnidadeSim(u"NP"_s),
                      {.nome = u"DA805"_s,
                       .tabela = u"SIM_DA805"_s,
                       .chaves = {chave(u"DA_DATA_EMPENHO"_s, u"NP_DATA_EMPENHO"_s, LigacaoSim::Inteiro),
                                  chave(u"DA_EMPENHO"_s, u"NP_EMPENHO"_s), chave(u"DA_SUBEMPENHO"_s, u"NP_SUBEMPENHO"_s),
                                  chave(u"DA_NOTA_PAGAMENTO"_s, u"NP_NOTA"_s)}}},
        .regras = {
            {.teste = naoEncontrado(u"LQ612"_s), .erro = u"Despesa Não Liquidada"_s, .ocorrencia1 = caixa},
            daNota(u"NP_NOTA"_s, tamanhoMinimo(3)),
            regra(u"NP_CPF_RESPON_PAGAMENTO"_s, cpf(), u"CPF do Responsavel pelo pagamneto"_s, u"CPF Invalido"_s),
            valor,
            daNota(u"NP_DATA_NOTA"_s, tamanho(8)),
            {.teste = naoEncontrado(u"NE601"_s),
             .relacao = u"Notas de Empenho"_s,
             .erro = u"Falta Nota de Empenho para este pagamento"_s,
             .ocorrencia1 = caixa},
            // A per-diem commitment's payment has its per-diem row.
            {.teste = naoEncontrado(u"DA805"_s),
             .condicao = seTexto(u"NP_E56"_s, u"14"_s),
             .relacao = u"Diárias"_s,
             .erro = u"Pagamento sem dados referente as Diárias"_s,
             .ocorrencia1 = caixa},
            daNota(u"NP_DATA_REFERENCIA"_s, tamanho(6)),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The 2010 checker reads the notes of the competence's exercise alone;
    // the 2009 one every note, without the CPF, commitment and per-diem checks.
    if (forma == FormaVerificadorSim::Antigo2010) {
        // Only the filter changes, by losing the governo; the look-ups, the calculated column and
        // all eight rules stay as built above.
        s.filtro = u"NP_COMPETENCIA = :PARAM1 AND NP_EXERCICIO = :EXORC"_s;
        return s;
    }
    s.tabela = u"Notas de Pagamentos"_s;
    s.filtro = u"NP_COMPETENCIA = :PARAM1"_s;
    // The positions given to semRegras count from 1, unlike vector subscripts: 3, 6 and 7 are the
    // CPF, NE601 and DA805 rules. Five rules remain.
    s.regras = semRegras(std::move(s.regras), {3, 6, 7});
    // NP_E56 served only the per-diem rule that has just been dropped.
    s.calculadas.clear();
    // Keeps the first look-up, LQ612, which is the only one the remaining rules name. Putting
    // another look-up ahead of it would leave the "Despesa Não Liquidada" rule without its source.
    s.consultas.resize(1);
    return s;
}

// Because the source is a join, a liquidation with two matching commitment rows is checked twice
// and can be reported twice, and one with no match is not read at all.
SecaoVerificacaoSim SecaoLiquidacoesSim(FormaVerificadorSim forma)
{
    const QString liquidacao = u"Liquidação"_s;
    const QString folhas = u"Folhas"_s;
    // Gates the four payroll rules: the sheet value must be above zero and the sheet must belong
    // to the month being checked. With :ANOMES at 202403, a sheet of 202403 worth 1500 is checked,
    // while one of 202402 gets LQ_FOLHA_DO_MES = 0 and skips all four.
    const CondicaoRegraSim daFolhaDoMes =
        eTambem(seValorAcima(u"LQ_VALOR_FOLHA"_s, Currency()), seInteiroIgual(u"LQ_FOLHA_DO_MES"_s, 1));
    // LQ_E16 is the first six characters of the joined commitment's element, so "31901100" gives
    // "319011", which is in the payroll set, and a zero LQ_VALOR_FOLHA is then reported.
    // LQ_FOLHA_DO_MES turns the month comparison into 1 or 0; a null LQ_COMPET_FOLHA falls into
    // the ELSE branch and gives 0. NE_ELEMENTO and NE_EMPENHO exist in the row only because the
    // join selects them, so a new source must keep supplying both.
    SecaoVerificacaoSim s{
        .tabela = u"612-Liquidação"_s,
        .relacao = liquidacao,
        .identificacao = u"{LQ_EMPENHO}"_s,
        // Each liquidation once per stored commitment row of its number, organ
        // and unit (any competence, date and governo); none without one.
        .tabelaSql = u"(SELECT L.*, E.NE_ELEMENTO, E.NE_EMPENHO FROM SIM_LQ612 L JOIN SIM_NE601 E ON "
                     u"E.NE_EMPENHO = L.LQ_EMPENHO AND E.NE_CODIGO_ORGAO || E.NE_CODIGO_UNIDADE = "
                     u"L.LQ_CODIGO_ORGAO || L.LQ_CODIGO_UNIDADE)"_s,
        .tabelaDasColunas = u"SIM_LQ612"_s,
        .filtro = u"LQ_COMPETENCIA = :PARAM1 AND LQ_EXERCICIO = :EXORC AND GOVERNO = :pGOV"_s,
        .calculadas = {{u"LQ_E16"_s, u"SUBSTRING(NE_ELEMENTO FROM 1 FOR 6)"_s},
                       {u"LQ_FOLHA_DO_MES"_s, u"CASE WHEN LQ_COMPET_FOLHA = :ANOMES THEN 1 ELSE 0 END"_s}},
        .consultas = {{.nome = u"FP958"_s,
                       .tabela = u"SIM_FP958"_s,
                       .chaves = {chave(u"FP_CODIGO_ORGAO"_s, u"LQ_CODIGO_ORGAO"_s),
                                  chave(u"FP_CODIGO_UNIDADE"_s, u"LQ_CODIGO_UNIDADE"_s),
                                  chave(u"FP_TIPO_FOLHA"_s, u"LQ_TIPO_FOLHA"_s),
                                  chave(u"FP_DATA_EMISSAO"_s, u"LQ_DATA_FOLHA"_s, LigacaoSim::Inteiro),
                                  chave(u"FP_COMPETENCIA_FOLHA"_s, u"LQ_COMPET_FOLHA"_s, LigacaoSim::Inteiro)},
                       .condicao = u"L.FP_COMPETENCIA = :PARAM1"_s,
                       // Read only for a sheet value above 0.
                       .quando = u"M.LQ_VALOR_FOLHA > 0"_s},
                      ConsultaEmpenhoDaUnidadeSim(u"LQ"_s)},
        .regras = {
            regra(u"LQ_DATA_LIQUIDACAO"_s, tamanho(8), u"Data da Liquidação"_s, MensagemDataInvalidaSim),
            regra(u"LQ_CPF_LIQUIDANTE"_s, cpf(), u"CPF do Liquidante"_s, u"CPF Inválid0"_s),
            // A payroll element's liquidation names its sheet value.
            se(seConjunto(u"LQ_E16"_s, u"319001 319004 319011 319016"_s),
               {.coluna = u"LQ_VALOR_FOLHA"_s,
                .teste = zero(),
                .relacao = folhas,
                .erro = u"Valor da Liquidação de Folha não informado, valor igual a ZERO"_s,
                .ocorrencia2 = u"{NE_EMPENHO}"_s}),
            se(daFolhaDoMes, regra(u"LQ_DATA_FOLHA"_s, tamanho(8), u"Emissão de Folha"_s, MensagemDataInvalidaSim)),
            se(daFolhaDoMes,
               regra(u"LQ_COMPET_FOLHA"_s, tamanho(6), u"Competência de Folha"_s, u"Competência Inválida"_s)),
            se(daFolhaDoMes, comRelacao(folhas, regra(u"LQ_TIPO_FOLHA"_s, conjunto(u"AN AC AD IN IC ID PN PC PD"_s),
                                                      u"Tipo de Folha"_s, u"Tipo de Folha Inválido"_s))),
            se(daFolhaDoMes,
               {.teste = naoEncontrado(u"FP958"_s),
                .tabela = u"612-Liquidação de Folhas"_s,
                .relacao = u"Folhas de Pagamento"_s,
                .erro = u"Liquidação de Folha não localizada na tabela de Folhas de Pagamento"_s,
                .ocorrencia2 = u"{LQ_CODIGO_ORGAO}-{LQ_CODIGO_UNIDADE}-{LQ_TIPO_FOLHA}-{LQ_DATA_FOLHA}"_s}),
            {.teste = naoEncontrado(u"NE601"_s),
             .relacao = u"Notas de Empenho"_s,
             .erro = u"Liquidação não localizada na tabela de Empenhos"_s,
             .ocorrencia2 = u"{LQ_CODIGO_ORGAO}-{LQ_CODIGO_UNIDADE}-{LQ_EMPENHO}"_s},
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The older checkers pair a liquidation with every commitment row of its
    // number, whatever its organ and unit.
    s.tabelaSql = u"(SELECT L.*, E.NE_ELEMENTO, E.NE_EMPENHO FROM SIM_LQ612 L JOIN SIM_NE601 E ON "
                  u"E.NE_EMPENHO = L.LQ_EMPENHO)"_s;
    // The wider join set just before this test is shared by both older forms; only the filter and
    // the rules differ between them.
    if (forma == FormaVerificadorSim::Antigo2010) {
        // The payroll competence's size is the 2009 checker's.
        s.filtro = u"LQ_COMPETENCIA = :PARAM1 AND LQ_EXERCICIO = :EXORC"_s;
        // Position 5, counted from 1, is the LQ_COMPET_FOLHA size rule, which has subscript 4.
        s.regras = semRegras(std::move(s.regras), {5});
        return s;
    }
    // The 2009 checker: every liquidation of the competence, no liquidator's
    // CPF, its own payroll elements and text, and the payroll block for any
    // sheet value above 0.
    s.tabela = liquidacao;
    s.filtro = u"LQ_COMPETENCIA = :PARAM1"_s;
    // Keeps LQ_E16 and drops LQ_FOLHA_DO_MES. This works only because every rule that tested the
    // dropped column gets a new condition below, so LQ_E16 has to stay first in the list.
    s.calculadas.resize(1);
    // Subscript 2 is the rule for a payroll element with a zero sheet value. Compared with the
    // base set, 319003 and 319009 come in and 319004 goes out.
    s.regras[2].condicao = seConjunto(u"LQ_E16"_s, u"319001 319003 319009 319011 319016"_s);
    s.regras[2].erro = u"Valor da Liquidação de Folha não infirmado, valor igual a ZERO"_s;
    const CondicaoRegraSim comFolha = seValorAcima(u"LQ_VALOR_FOLHA"_s, Currency());
    // Subscripts 3 to 6 are the four rules gated by daFolhaDoMes. With the month test gone, a
    // sheet of an earlier competence is checked too. The FP958 look-up needs no change, as it is
    // already read for a sheet value above 0.
    for (const std::size_t i : {3u, 4u, 5u, 6u})
        s.regras[i].condicao = comFolha;
    s.regras[6].tabela = u"Liquidação de Folhas"_s;
    // The liquidation date and the three sheet field rules now show the commitment number. The
    // FP958 and NE601 rules keep their longer composed keys.
    for (const std::size_t i : {0u, 3u, 4u, 5u})
        s.regras[i].ocorrencia2 = u"{NE_EMPENHO}"_s;
    // Must come after the edits by subscript: removing the liquidator's CPF rule, second in the
    // list, moves each later rule down by one.
    s.regras = semRegras(std::move(s.regras), {2});
    return s;
}

// The rules are numbered from 0 to 19 in list order, and both older forms depend on those numbers,
// the 2009 one by picking most of its rules from this list.
SecaoVerificacaoSim SecaoNotasFiscaisSim(FormaVerificadorSim forma)
{
    const QString tipo = u"NF_TIPO_NOTA"_s;
    const QString selo = u"NF_SERIE_SELO_AUTENTICIDADE"_s;
    const QString chaveEletronica = u"NF_CHAVE_ELETRONICA"_s;
    // This is a calculated column, so "ce" is compared as "CE". The local name also hides the
    // function uf, which is why the state test below is written ::uf().
    const QString uf = u"NF_UF_MAIUSCULA"_s;
    const QString cgf = u"NF_CGF_EMITENTE"_s;
    const QString notasFiscais = u"Notas Fiscais"_s;
    const QString seloCampo = u"Selo Autenticidade"_s;
    const CondicaoRegraSim mapx = seConjunto(tipo, u"MAPX"_s);
    // Papel needs emission type 2 and one of the mapx note types; an "S" note of emission type 2
    // therefore gets none of the paper seal rules.
    const CondicaoRegraSim papel = eTambem(seInteiroIgual(u"NF_TIPO_EMISSAO"_s, 2), mapx);
    const CondicaoRegraSim eletronica = seInteiroIgual(u"NF_TIPO_EMISSAO"_s, 1);
    // Narrows papel to emitters outside CE. It guards the two transit seal rules, which a CE paper
    // invoice skips.
    const CondicaoRegraSim foraDoCeara = eTambem(papel, seTextoNao(uf, u"CE"_s));
    const CondicaoRegraSim mercadoria = seConjunto(tipo, u"MPX"_s);
    // The test is sempre(), so the condition passed in is the whole check and the rule reports
    // whenever it holds. The result is a warning that shows the note type beside the commitment's
    // element, so it needs a source that supplies NE_ELEMENTO.
    auto avisoDeTipo = [&](CondicaoRegraSim c) {
        return RegraVerificacaoSim{.coluna = tipo,
                                   .teste = sempre(),
                                   .condicao = std::move(c),
                                   .gravidade = OcorrenciaAviso,
                                   .relacao = notasFiscais,
                                   .campo = u"Tipo de Nota"_s,
                                   .erro = u"Tipo de Nota Fiscal Classificada em desacordo com a Manual do Sim"_s,
                                   .ocorrencia1 = u"{NF_TIPO_NOTA} - {NE_ELEMENTO}"_s};
    };
    // NF_E56 drives the type warnings: element "33903000" gives "30", so an "S" note is warned
    // about and an "M" note is not; "33903900" gives "39" and the outcome is reversed. Where a
    // field has both a size rule and a sempre() rule, the second catches what size alone accepts,
    // such as a 44-character electronic key starting with "0". NF_VALOR_ITENS sums the matching
    // items: 60 and 40 agree with a gross value of 100, while no items give 0 and are reported.
    SecaoVerificacaoSim s{
        .tabela = u"602 - Notas Fiscais"_s,
        .relacao = u"602 - Notas Fiscais"_s,
        .identificacao = u"Empenho  {NF_EMPENHO} - Nota Fiscal Nº {NF_NUMERO_NOTA}"_s,
        // Each invoice once per commitment row of its number within the governo.
        .tabelaSql = u"(SELECT F.*, E.NE_ELEMENTO FROM SIM_NF602 F JOIN SIM_NE601 E ON E.NE_EMPENHO = F.NF_EMPENHO "
                     u"AND E.GOVERNO = F.GOVERNO)"_s,
        .filtro = u"NF_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .calculadas = {{u"NF_E56"_s, u"SUBSTRING(NE_ELEMENTO FROM 5 FOR 2)"_s},
                       {uf, u"UPPER(NF_UF_EMITENTE)"_s},
                       // The invoice's items; none sum to 0.
                       {u"NF_VALOR_ITENS"_s,
                        u"SELECT COALESCE(SUM(I.IF_VALOR_TOTAL), 0) FROM SIM_IF603 I WHERE I.IF_CODIGO_ORGAO = "
                        u"M.NF_CODIGO_ORGAO AND I.IF_CODIGO_UNIDADE = M.NF_CODIGO_UNIDADE AND I.IF_EMPENHO = "
                        u"M.NF_EMPENHO AND I.IF_DATA_LIQUIDACAO = M.NF_DATA_LIQUIDACAO AND I.IF_TIPO_NOTA = "
                        u"M.NF_TIPO_NOTA AND I.IF_NUMERO_NOTA = M.NF_NUMERO_NOTA"_s}},
        .regras = {
            // Paper invoices of goods and services carry their seals.
            se(papel, regra(u"NF_DATA_LIMITE_EXPEDICAO"_s, tamanho(8), u"Data Limite para Expedição"_s, MensagemDataInvalidaSim)),
            se(papel, regra(selo, tamanho(10), seloCampo, MensagemSemValorSim)),
            se(eTambem(papel, seComecaCom(selo, u" "_s)), regra(selo, sempre(), seloCampo, MensagemSemValorSim)),
            se(eTambem(papel, seTexto(selo, u"0000000000"_s)), regra(selo, sempre(), seloCampo, MensagemSemValorSim)),
            se(foraDoCeara, regra(u"NF_SERIE_SELO_TRANSITO"_s, preenchido(), u"Série Selo de Trânsito"_s, MensagemSemValorSim)),
            se(foraDoCeara, regra(u"NF_NUMERO_SELO_TRANSITO"_s, tamanho(10), u"Número Selo de Trânsito"_s, MensagemSemValorSim)),
            // Electronic invoices carry their key and protocol.
            se(eletronica, regra(chaveEletronica, tamanho(44), u"Chave Eletronica"_s, MensagemTamanhoSim)),
            se(eTambem(eletronica, seComecaCom(chaveEletronica, u"0"_s)),
               regra(chaveEletronica, sempre(), u"Chave Eletronica"_s, MensagemTamanhoSim)),
            se(eTambem(eletronica, mapx), regra(u"NF_PROTOCOLO"_s, tamanho(15), u"Protocolo"_s, MensagemTamanhoSim)),
            se(seInteiroIgual(u"NF_TIPO_EMISSAO"_s, 3),
               regra(u"NF_CHAVE_VERIFICACAO"_s, tamanhoMinimo(5), u"Chave Verificação"_s, MensagemTamanhoSim)),
            regra(u"NF_DATA_EMISSAO_NOTA"_s, tamanho(8), u"Data Emissão da Nota"_s, MensagemDataInvalidaSim),
            regra(u"NF_UF_EMITENTE"_s, ::uf(), u"UF Emitente"_s, u"UF Emitente fora da faixa de abrangência"_s),
            // The UF as stored here; in capitals in the seal and registration checks.
            se(eTambem(seTexto(u"NF_UF_EMITENTE"_s, u"CE"_s), seTexto(tipo, u"S"_s)),
               regra(cgf, preenchido(), u"Inscrição Municipal"_s, u"Inscrição Municipal Inválida"_s)),
            avisoDeTipo(eTambem(nao(mapx), seConjunto(u"NF_E56"_s, u"30 52"_s))),
            avisoDeTipo(eTambem(nao(seConjunto(tipo, u"SV"_s)), seConjunto(u"NF_E56"_s, u"35 36 37 39"_s))),
            comRelacao(notasFiscais, regra(tipo, conjunto(u"SMAPXV"_s), u"Tipo de Nota"_s,
                                           u"Tipo de Nota Fiscal fora da faixa de abrangência"_s)),
            se(mercadoria, regra(cgf, preenchido(), u"CGF"_s, u"CGF Inválido"_s)),
            se(eTambem(seTexto(uf, u"CE"_s), eTambem(mercadoria, seTextoNao(cgf, QString()))),
               regra(cgf, inscricaoEstadual(uf), u"CGF"_s, u"CGF Inválido"_s)),
            {.coluna = u"NF_VALOR_BRUTO_NOTA"_s,
             .teste = difere(u"NF_VALOR_ITENS"_s),
             .relacao = u"603-Ítens de Notas"_s,
             .campo = u"Valor Total"_s,
             .erro = u"Valor total dos Itens difere do valor bruto da nota"_s,
             .ocorrencia1 = u"602 -{NF_VALOR_BRUTO_NOTA:valor}  603 -{NF_VALOR_ITENS:valor}"_s},
            regra(u"NF_NUMDOC_EMIT"_s, tamanhoMinimo(11), u"Documento do Rmitente"_s, u"Doc Inválida"_s),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // Applies to both older forms: rows of every governo are read. The source is then chosen
    // separately for each form.
    s.filtro = u"NF_COMPETENCIA = :PARAM1"_s;
    if (forma == FormaVerificadorSim::Antigo2010) {
        // Every commitment row of its number, of any governo; element 32 is
        // no service either. The emitter's document is staged from 2015 on.
        s.tabelaSql = u"(SELECT F.*, E.NE_ELEMENTO FROM SIM_NF602 F JOIN SIM_NE601 E ON E.NE_EMPENHO = F.NF_EMPENHO)"_s;
        // Subscript 13 is the first type warning. It is rebuilt with 32 added, so an "S" note on
        // element "33903200" is warned about here but not in the PorGoverno form.
        s.regras[13] = avisoDeTipo(eTambem(nao(mapx), seConjunto(u"NF_E56"_s, u"30 32 52"_s)));
        // The last rule is the emitter's document, so a rule appended to the base list would
        // receive this year limit in its place.
        s.regras.back() = se(seExercicioDesde(2015), std::move(s.regras.back()));
        return s;
    }
    // The 2009 checker: each invoice once, its checks in its own order, the
    // paper seals of every emission, the goods registration of "M" in Ceará
    // and the registration's digits in every state.
    s.tabelaSql = u"SIM_NF602"_s;
    // NF_E56 reads NE_ELEMENTO, which came from the join that was just replaced by the plain
    // invoice table. The two type warnings that used it are not carried over below.
    std::erase_if(s.calculadas, [](const auto &c) { return c.first == u"NF_E56"_s; });
    // The base rules are moved out so that the new list can be put together from them by their old
    // subscripts.
    std::vector<RegraVerificacaoSim> r = std::move(s.regras);
    // Returns a copy of rule i with its whole condition replaced, keeping its test, texts and
    // severity. Rules 0, 1, 4 and 5 lose their emission type test this way, and r itself stays
    // intact for further picks.
    const auto semEmissao = [&r](std::size_t i, CondicaoRegraSim c) {
        RegraVerificacaoSim regra_ = r[i];
        regra_.condicao = std::move(c);
        return regra_;
    };
    // The counterpart of foraDoCeara without the emission type: note type in mapx and emitter
    // outside CE.
    const CondicaoRegraSim foraDoEstado = eTambem(mapx, seTextoNao(uf, u"CE"_s));
    // A copy, so that only the 2009 rule reports under the table name "Notas Fiscais"; the other
    // rules leave tabela unset or as they had it.
    RegraVerificacaoSim tipoDaNota = r[15];
    tipoDaNota.tabela = notasFiscais;
    // Thirteen rules, twelve taken from the base list and one new. Rules 2, 3, 8, 9, 13, 14, 16
    // and 19 are left out: the extra seal checks, the protocol, the verification key, the type
    // warnings, the required CGF for MPX and the emitter's document. The new CGF rule covers only
    // type "M", in place of 16. Rule 18 still works because NF_VALOR_ITENS remains calculated.
    s.regras = {
        r[6],
        r[7],
        r[10],
        semEmissao(0, mapx),
        semEmissao(1, mapx),
        semEmissao(4, foraDoEstado),
        semEmissao(5, foraDoEstado),
        r[11],
        r[12],
        std::move(tipoDaNota),
        se(eTambem(seTexto(u"NF_UF_EMITENTE"_s, u"CE"_s), seTexto(tipo, u"M"_s)),
           regra(cgf, preenchido(), u"CGF"_s, u"CGF Inválido"_s)),
        semEmissao(17, eTambem(mercadoria, seTextoNao(cgf, QString()))),
        r[18],
    };
    return s;
}

SecaoVerificacaoSim SecaoItensNotasFiscaisSim(FormaVerificadorSim forma)
{
    // The NF602 look-up joins on the same six columns that NF_VALOR_ITENS uses in
    // SecaoNotasFiscaisSim, in the opposite direction: there an invoice gathers its items, here an
    // item finds its invoice. If what identifies an invoice changes, both must follow. IF_ITEM has
    // two rules, one for a minimum length of 5 and one for quotes, so one description can fail
    // both.
    SecaoVerificacaoSim s{
        .tabela = u"603-Ítens Notas Fiscais"_s,
        .relacao = u"Ítens Notas Fiscais"_s,
        .identificacao = u"{IF_EMPENHO}"_s,
        .tabelaSql = u"SIM_IF603"_s,
        .filtro = u"IF_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {{.nome = u"NF602"_s,
                       .tabela = u"SIM_NF602"_s,
                       .chaves = {chave(u"NF_CODIGO_ORGAO"_s, u"IF_CODIGO_ORGAO"_s),
                                  chave(u"NF_CODIGO_UNIDADE"_s, u"IF_CODIGO_UNIDADE"_s),
                                  chave(u"NF_EMPENHO"_s, u"IF_EMPENHO"_s),
                                  chave(u"NF_DATA_LIQUIDACAO"_s, u"IF_DATA_LIQUIDACAO"_s, LigacaoSim::Inteiro),
                                  chave(u"NF_TIPO_NOTA"_s, u"IF_TIPO_NOTA"_s),
                                  chave(u"NF_NUMERO_NOTA"_s, u"IF_NUMERO_NOTA"_s)}}},
        .regras = {
            {.teste = naoEncontrado(u"NF602"_s),
             .relacao = u"Notas Fiscais"_s,
             .erro = u"Íten não localizado na Tabelas de Nostas fiscais"_s},
            regra(u"IF_SEQ_ITEM"_s, tamanhoMaximo(3), u"Sequencial do Ítem"_s, u"Sequencial do Ítem Inválido"_s),
            regra(u"IF_ITEM"_s, tamanhoMinimo(5), u"Descrição do Ítem"_s,
                  u"Campo com tamanho diferente do especificado pelo manual do SIM"_s),
            regra(u"IF_ITEM"_s, aspas(), u"Descrição do Ítem"_s, MensagemAspasSim),
            regra(u"IF_QUANTIDADE_COMPRADA"_s, semValor(), u"Quantidade do Ítem"_s, MensagemSemValorSim),
            regra(u"IF_VALOR_UNITARIO"_s, semValor(), u"Valor Unitario do Ítem"_s, MensagemSemValorSim),
            regra(u"IF_VALOR_TOTAL"_s, semValor(), u"Valor Total do Ítem"_s, MensagemSemValorSim),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The older checkers name a short description by the item's sequence.
    s.filtro = u"IF_COMPETENCIA = :PARAM1"_s;
    // Subscript 2 is the minimum length rule on IF_ITEM; the quotes rule that follows it keeps its
    // base form.
    s.regras[2].ocorrencia1 = u"{IF_SEQ_ITEM}"_s;
    // The two older forms differ only in this table title.
    if (forma == FormaVerificadorSim::Antigo2009)
        s.tabela = u"Ítens Notas Fiscais"_s;
    return s;
}

SecaoVerificacaoSim SecaoChequesSim(FormaVerificadorSim forma)
{
    // Shared by the two look-up rules, so a cheque without a payment note is also reported by its
    // organ, unit and account.
    const QString conta = u"{CP_CODIGO_ORGAO}-{CP_CODIGO_UNIDADE}-{CP_CONTA}"_s;
    // The payment is looked up with comData false, so the commitment date takes no part in
    // matching a cheque to its note.
    SecaoVerificacaoSim s{
        .tabela = u"605-Cheques"_s,
        .relacao = u"Cheques"_s,
        .identificacao = u"{CP_NOTA}"_s,
        .tabelaSql = u"SIM_CP605"_s,
        .filtro = u"CP_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {ConsultaContaBancariaSim(u"CP_BANCO"_s, u"CP_AGENCIA"_s, u"CP_CONTA"_s, u"CP_CODIGO_ORGAO"_s,
                                               u"CP_CODIGO_UNIDADE"_s),
                      ConsultaPagamentoSim(u"CP"_s, u"CP_NOTA"_s, false)},
        .regras = {
            {.teste = naoEncontrado(u"CB106"_s),
             .relacao = u"Contas Bancárias"_s,
             .erro = u"Dados bancários deste pagamento não localizado na tabela de Contas Bancárias"_s,
             .ocorrencia1 = conta},
            {.teste = naoEncontrado(u"NP604"_s),
             .relacao = u"Notas de Pagamento"_s,
             .erro = u"Cheque deste Pagamento não localizado na tabela de Pagamentos"_s,
             .ocorrencia1 = conta},
            regra(u"CP_TIPO"_s, conjunto(u"129"_s), u"Tipo de Doc"_s, u"Tipo de Documento Fora da Faixa de Abrngência"_s),
            regra(u"CP_VALOR_NOTA"_s, semValor(), u"Valor do Cheque"_s, MensagemSemValorSim),
            regra(u"CP_DATA_CHEQUE"_s, tamanho(8), u"Data do Cheque"_s, MensagemTamanhoSim),
            regra(u"CP_DATA_REFERENCIA"_s, tamanho(6), u"Data de Referência"_s, MensagemTamanhoSim),
            regra(u"CP_CHEQUE"_s, semNumero(), u"Número do Documento"_s, MensagemSemValorSim),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    s.filtro = u"CP_COMPETENCIA = :PARAM1"_s;
    // Subscript 5 is the CP_DATA_REFERENCIA rule. Only the field label changes; the column and its
    // size of 6 stay.
    s.regras[5].campo = u"Data do Cheque"_s;
    if (forma == FormaVerificadorSim::Antigo2010) {
        // A December cheque without value is a warning.
        s.regras[3].gravidadeDoContexto = [](const SimContexto &ctx) {
            // The severity is worked out from the context passed in, because the section is built
            // without knowing the competence. The month is compared as two-character text: "12"
            // gives OcorrenciaAviso and "11" gives OcorrenciaErro.
            return ctx.mesCompetencia() == u"12"_s ? OcorrenciaAviso : OcorrenciaErro;
        };
        return s;
    }
    s.tabela = u"Cheques"_s;
    // Drops the document number rule, which has to remain last in the base list for this to remove
    // the right one.
    s.regras.pop_back();
    return s;
}
