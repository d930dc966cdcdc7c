/*
 * Describes, as data, the checks of five kinds of SIM rows: the table and rows to read, the
 * look-ups to make for a row, and the rules that turn a failure into a finding. Nothing is read
 * from the database here; each public function fills a SecaoVerificacaoSim and returns it by
 * value. Rules refer to look-ups by name and to columns by text, so these strings must agree
 * within a section. The filter and label start in their per-governo form, and daForma rewrites
 * them for the older checkers.
 */
#include "VerificacoesEstornosSim.h"

#include "sim/validation/VerificacoesCadastroSim.h"
#include "sim/validation/VerificacoesLiquidacaoSim.h"

using namespace Qt::StringLiterals;

namespace {

const QString ContaExtraNaoLocalizada = u"Conta Extra Não localizada na tabela de Contas Extras"_s;

// The banks "1000", "2000" and "3000" are no bank accounts.
CondicaoRegraSim deBanco(const QString &coluna)
{
    // All three tests must hold for the rule to apply: bank "2000" passes the first and fails the
    // second, so its row gets no missing-account finding, while "0001" passes all three and leaves
    // the rule active.
    return eTambem(seTextoNao(coluna, u"1000"_s), eTambem(seTextoNao(coluna, u"2000"_s), seTextoNao(coluna, u"3000"_s)));
}

// The extra-budget account of a row in SIM_CX107 by its code.
ConsultaVerificacaoSim contaExtra(const QString &coluna)
{
    // The rule of contaExtraNaoLocalizada refers to this look-up by the name "CX107", so a section
    // that takes the rule must also list this look-up, with the same column.
    return {.nome = u"CX107"_s, .tabela = u"SIM_CX107"_s, .chaves = {chave(u"CX_CODIGO"_s, coluna)}, .registro = true};
}

// The column only feeds the occurrence text: DP_CONTAEXTRA gives "Conta Extra - {DP_CONTAEXTRA}",
// whose braces stay in place for the row's value. Which account is sought is decided by
// contaExtra.
RegraVerificacaoSim contaExtraNaoLocalizada(const QString &coluna)
{
    return {.teste = naoEncontrado(u"CX107"_s),
            .relacao = u"Contas Extras"_s,
            .campo = u"Conta Extra"_s,
            .erro = ContaExtraNaoLocalizada,
            .ocorrencia1 = u"Conta Extra - {%1}"_s.arg(coluna)};
}

// The competence's rows of the governo, or of every governo in the older
// checkers; the 2009 checker's TABELA has no kind number.
void daForma(SecaoVerificacaoSim &s, FormaVerificadorSim forma, const QString &p)
{
    if (forma == FormaVerificadorSim::PorGoverno)
        return;
    // The whole filter is replaced, so daForma has to run after filtro is set. With p "EF" it
    // becomes "EF_COMPETENCIA = :PARAM1", without the governo condition.
    s.filtro = p + u"_COMPETENCIA = :PARAM1"_s;
    // Cuts the label after its first dash: "609-Dedução dos Pagamentos" becomes "Dedução dos
    // Pagamentos". A label without a dash stays whole, since indexOf gives -1 and the cut then
    // starts at 0.
    if (forma == FormaVerificadorSim::Antigo2009)
        s.tabela = s.tabela.mid(s.tabela.indexOf(u'-') + 1);
}

// A reversal (prefix EG, EL): the look-up of what it reverses, then the
// checks the two kinds share.
SecaoVerificacaoSim estorno(FormaVerificadorSim forma, const QString &p, SecaoVerificacaoSim s,
                            RegraVerificacaoSim naoLocalizado)
{
    // The callers fill only the labels and the look-up; the rest follows from the prefix. "EG"
    // gives "Empenho: {EG_EMPENHO}", the table SIM_EG611 and the EG_ columns in the rules below.
    s.identificacao = u"Empenho: {%1_EMPENHO}"_s.arg(p);
    // Any prefix other than "EG" takes the number 610, so a further kind of reversal would need
    // its own case here.
    s.tabelaSql = u"SIM_"_s + p + (p == u"EG"_s ? u"611"_s : u"610"_s);
    s.filtro = p + u"_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s;
    const QString responsavel = u"Responsável pelo Estorno"_s;
    const QString justificativa = u"Justificativa pelo Estorno"_s;
    // This assignment discards whatever rules s came with, which is why the not-found rule arrives
    // as a separate argument. It stays first, ahead of the shared field checks.
    s.regras = {
        std::move(naoLocalizado),
        regra(p + u"_DATA_ESTORNO"_s, tamanho(8), u"Data do Estorno"_s, MensagemTamanhoSim),
        regra(p + u"_DATA_REFERENCIA"_s, tamanho(6), u"Data de Referência"_s, MensagemTamanhoSim),
        regra(p + u"_CONTADOR"_s, tamanhoMinimo(6), responsavel, MensagemTamanhoSim),
        regra(p + u"_JUSTIFICATIVA"_s, tamanhoMinimo(10), justificativa, MensagemTamanhoSim),
        regra(p + u"_JUSTIFICATIVA"_s, aspas(), justificativa, MensagemAspasSim),
        regra(p + u"_CONTADOR"_s, aspas(), responsavel, MensagemAspasSim),
    };
    daForma(s, forma, p);
    return s;
}

}

// A row names two accounts, so it gets two look-ups and two not-found rules that differ by the
// column suffix, ORIGINAL or DESTINO. Both sides can fail on the same row, each with its own
// finding.
SecaoVerificacaoSim SecaoTransferenciasFinanceirasSim(FormaVerificadorSim forma)
{
    // The account of either side, of any organ and unit.
    auto conta = [](const QString &nome, const QString &lado) {
        ConsultaVerificacaoSim c = ConsultaContaBancariaSim(u"EF_NUM_BANCO_"_s + lado, u"EF_NUM_AGENCIA_"_s + lado,
                                                            u"EF_NUM_CONTA_"_s + lado);
        // Both sides come from the same look-up function, so each is renamed to let its rule ask
        // for the right one.
        c.nome = nome;
        return c;
    };
    auto naoLocalizada = [](const QString &consulta, const QString &lado, const QString &relacao) {
        // arg replaces every %1 at once: "DESTINO" gives
        // {EF_NUM_BANCO_DESTINO}-{EF_NUM_AGENCIA_DESTINO}-{EF_NUM_CONTA_DESTINO}.
        return RegraVerificacaoSim{
            .teste = naoEncontrado(consulta),
            .condicao = deBanco(u"EF_NUM_BANCO_"_s + lado),
            .relacao = relacao,
            .campo = u"Conta Bancária"_s,
            .erro = u"Conta não localizada na tabela de Contas Bancárias"_s,
            .ocorrencia1 = u"{EF_NUM_BANCO_%1}-{EF_NUM_AGENCIA_%1}-{EF_NUM_CONTA_%1}"_s.arg(lado)};
    };
    // The names ORIGEM and DESTINO in the rules must be those given to conta. A day sequence of 99
    // passes, 100 is reported.
    SecaoVerificacaoSim s{
        .tabela = u"607-Tranferências"_s,
        .relacao = u"Tranferências"_s,
        .identificacao = u"{EF_DOC_BANCARIO_ORIGINAL}"_s,
        .tabelaSql = u"SIM_EF607"_s,
        .filtro = u"EF_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {conta(u"ORIGEM"_s, u"ORIGINAL"_s), conta(u"DESTINO"_s, u"DESTINO"_s)},
        .regras = {
            regra(u"EF_SEQ_DIA"_s, inteiroAcima(99), u"Seq Dia"_s, MensagemTamanhoSim),
            naoLocalizada(u"ORIGEM"_s, u"ORIGINAL"_s, u"Conta Bancária"_s),
            naoLocalizada(u"DESTINO"_s, u"DESTINO"_s, u"Contas Bancárias"_s),
        },
    };
    daForma(s, forma, u"EF"_s);
    return s;
}

// The payment note and the extra-budget account are looked up independently, so one deduction can
// raise both not-found findings.
SecaoVerificacaoSim SecaoDeducoesPagamentosSim(FormaVerificadorSim forma)
{
    const QString deducao = u"Dedução dos Pagamentos"_s;
    // A local copy, so that a change of wording stays within this section; the 614 section keeps
    // the common text in every form.
    RegraVerificacaoSim conta = contaExtraNaoLocalizada(u"DP_CONTAEXTRA"_s);
    // The older checkers word the missing account as a missing payment note.
    if (forma != FormaVerificadorSim::PorGoverno)
        conta.erro = u"Conta não localiada na tabela de Notas de Pagamento"_s;
    SecaoVerificacaoSim s{
        .tabela = u"609-Dedução dos Pagamentos"_s,
        .relacao = deducao,
        .identificacao = u"Empenho: {DP_EMPENHO}"_s,
        .tabelaSql = u"SIM_DP609"_s,
        .filtro = u"DP_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {ConsultaPagamentoSim(u"DP"_s, u"DP_NOTA_PAGAMENTO"_s, true), contaExtra(u"DP_CONTAEXTRA"_s)},
        .regras = {
            {.coluna = u"DP_NOTA_PAGAMENTO"_s,
             .teste = naoEncontrado(u"NP604"_s),
             .relacao = u"Notas de Pagamentos"_s,
             .erro = u"Dedução não localiada na tabela de Notas de Pagamento"_s},
            conta,
            regra(u"DP_DATA_REFERENCIA"_s, tamanho(6), u"Data de refenrência"_s, MensagemTamanhoSim),
            regra(u"DP_VALOR"_s, semValor(), u"Valor"_s, MensagemSemValorSim),
            regra(u"DP_CLASSIFICACAO"_s, conjunto(u"EO"_s), u"Classificação"_s, MensagemFaixaSim),
        },
    };
    daForma(s, forma, u"DP"_s);
    return s;
}

// Supplies only what sets this kind apart, the labels, the payment look-up and its not-found rule;
// estorno adds the table, the filter and the shared rules.
SecaoVerificacaoSim SecaoEstornosPagamentosSim(FormaVerificadorSim forma)
{
    SecaoVerificacaoSim s{.tabela = u"611-Estorno dos Pagamentos"_s,
                          .relacao = u"Estorno dos Pagamentos"_s,
                          .consultas = {ConsultaPagamentoSim(u"EG"_s, u"EG_NP_ESTORNADA"_s, true)}};
    // A reversed payment note that is not stored is a warning (an error
    // for the 2009 checker).
    return estorno(forma, u"EG"_s, std::move(s),
                   {.coluna = u"EG_NP_ESTORNADA"_s,
                    .teste = naoEncontrado(u"NP604"_s),
                    .gravidade = forma == FormaVerificadorSim::Antigo2009 ? OcorrenciaErro : OcorrenciaAviso,
                    .relacao = u"Notas de Pagamentos"_s,
                    .erro = u"Estorno não localiada na tabela de Notas de Pagamento"_s});
}

// Built like the 611 section, but the reversed entry is sought among the liquidations, and the
// severity of a miss does not depend on the form.
SecaoVerificacaoSim SecaoEstornosLiquidacoesSim(FormaVerificadorSim forma)
{
    SecaoVerificacaoSim s{.tabela = u"610-Estorno de Liquidação"_s,
                          .relacao = u"Estorno de Liquidação"_s,
                          .consultas = {ConsultaLiquidacaoSim(u"EL"_s, u"EL_DATA_LIQUIDACAO"_s)}};
    return estorno(forma, u"EL"_s, std::move(s),
                   {.coluna = u"EL_EMPENHO"_s,
                    .teste = naoEncontrado(u"LQ612"_s),
                    .relacao = u"Liquidações"_s,
                    .erro = u"Estorno não localiada na tabela de Liquidações"_s});
}

SecaoVerificacaoSim SecaoDespesasExtraSim(FormaVerificadorSim forma)
{
    const QString notas = u"Notas Extras"_s;
    const QString competencia = u"Competencia da despesa."_s;
    // With :ANOMES at '201503', XD_COMPET_FORA is 1 for '199912', for '201504' and for a null
    // month, and 0 for '201503'. A short text such as '2015' sorts between the limits and gives 0,
    // so the size rule on XD_COMPET_SIM is still needed.
    SecaoVerificacaoSim s{
        .tabela = u"614-Notas Extras"_s,
        .relacao = notas,
        .identificacao = u"Doc. Caixa - {XD_NUM_DOC_CAIXA}"_s,
        .tabelaSql = u"SIM_XD614"_s,
        .filtro = u"XD_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        // The expense's month as texts: from 200001 to the competence's.
        .calculadas = {{u"XD_COMPET_FORA"_s, u"CASE WHEN COALESCE(XD_COMPET_SIM, '') < '200001' OR XD_COMPET_SIM > "
                                             u":ANOMES THEN 1 ELSE 0 END"_s}},
        .consultas = {contaExtra(u"XD_CONTAEXTRA"_s), ConsultaUnidadeOrcamentariaSim(u"XD"_s),
                      ConsultaContaBancariaSim(u"XD_NUM_BANCO"_s, u"XD_NUM_AGENCIA"_s, u"XD_NUM_CONTA"_s,
                                               u"XD_CODIGO_ORGAO"_s, u"XD_CODIGO_UNIDADE"_s)},
        .regras = {
            contaExtraNaoLocalizada(u"XD_CONTAEXTRA"_s),
            {.teste = naoEncontrado(u"UO104"_s),
             .relacao = u"Unidades Orçamrntárias"_s,
             .erro = u"Unidade não localizada"_s,
             .ocorrencia1 = u"{XD_CODIGO_ORGAO}-{XD_CODIGO_UNIDADE}"_s},
            {.teste = naoEncontrado(u"CB106"_s),
             .condicao = seTextoNao(u"XD_NUM_BANCO"_s, u"9999"_s),
             .relacao = u"Contas Bancárias"_s,
             .erro = u"Contas deste Pagamento não localizado na tabela de Contas Bancárias"_s,
             .ocorrencia1 = u"{XD_CODIGO_ORGAO}-{XD_CODIGO_UNIDADE}-{XD_NUM_CONTA}"_s},
            regra(u"XD_DATA_DESPESA"_s, tamanho(8), u"Data da Despesa"_s, MensagemTamanhoSim),
            se(nao(seAnoCompetencia(2010)), regra(u"XD_CREDOR"_s, tamanhoMinimo(8), u"Credor"_s, MensagemTamanhoSim)),
            {.coluna = u"XD_VALOR_DESPESA"_s,
             .teste = semValor(),
             .campo = u"Valor da Despesa"_s,
             .erro = MensagemSemValorSim,
             .ocorrencia1 = u"{XD_VALOR_DESPESA:inteiro}"_s},
            {.coluna = u"XD_VALOR_PRINCIPAL"_s,
             .teste = semValor(),
             .campo = u"Valor Pago do Principal"_s,
             .erro = MensagemSemValorSim,
             .ocorrencia1 = u"{XD_VALOR_PRINCIPAL:inteiro}"_s},
            regra(u"XD_COMPET_SIM"_s, preenchido(), competencia, MensagemSemValorSim),
            {.coluna = u"XD_COMPET_SIM"_s,
             .teste = sempre(),
             .condicao = seInteiroIgual(u"XD_COMPET_FORA"_s, 1),
             .campo = competencia,
             .erro = MensagemFaixaSim},
            regra(u"XD_COMPET_SIM"_s, tamanho(6), competencia, MensagemTamanhoSim),
            {.coluna = u"XD_TIPO_DOC"_s,
             .teste = conjunto(u"129"_s),
             .campo = u"Tipo de Documento"_s,
             .erro = u"O tipo de documento de despesa fora da faixa de abrangência"_s,
             .ocorrencia1 = u"Tipo Doc. - {XD_TIPO_DOC}"_s},
        },
    };
    // The subscripts from here on count from 0 over the full rule list: 2 is the bank account, 6
    // the principal, 7 to 9 the three tests of XD_COMPET_SIM. A rule inserted or moved above
    // shifts them.
    daForma(s, forma, u"XD"_s);
    // The layout of 2010 stages neither the principal nor the expense's month.
    for (std::size_t i = 6; i <= 9; ++i)
        s.regras[i] = se(nao(seAnoCompetencia(2010)), std::move(s.regras[i]));
    if (forma != FormaVerificadorSim::Antigo2009)
        return s;
    // The 2009 checker: no creditor, principal or expense-month checks.
    s.regras[2].erro = u"Contas deste Talão não localizado na tabela de Contas Bancárias"_s;
    // These positions count from 1, unlike the subscripts above: 5 is the creditor, 7 the
    // principal, 8 to 10 the expense's month. The cut comes last because it renumbers the rules
    // that remain.
    s.regras = semRegras(std::move(s.regras), {5, 7, 8, 9, 10});
    // Only the range rule just removed reads XD_COMPET_FORA, so the derived column goes with it.
    s.calculadas.clear();
    return s;
}
