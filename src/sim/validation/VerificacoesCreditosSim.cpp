/*
 * Builds the check sections for two kinds of additional-credit row, the openings and their
 * sources: the table to read, the filter, the budget look-up and the list of rules. Nothing is
 * queried or judged here; the functions only return descriptions for other code to run.
 * secaoCredito makes the frame both sections share, each section then assigns its rules with the
 * budget rule first, and semOrcamentoEm2009 runs last because it removes that rule by position.
 * The look-up and its not-found rule take a column prefix, so the commitments section reuses them
 * with "NE".
 */
#include "VerificacoesCreditosSim.h"

using namespace Qt::StringLiterals;

namespace {

const QString SequencialZero = u"Sequencial de Abertura igual a Zero"_s;
const QString SeqAbertura = u"Seq de Abertura"_s;

// The amount of a source letter, tested only when the letter is in CA_FONTE.
RegraVerificacaoSim valorDaFonte(const QString &letra, const QString &coluna, const QString &campo,
                                 const QString &erro = u"Valor da abertura para esta fonte Inválido"_s)
{
    // A source may hold several letters, so each amount has its own rule: with "SA" the S and the
    // A amounts are both tested, while a missing E amount goes unreported. The :valor suffix
    // belongs to the placeholder, not to the column name.
    return {.coluna = coluna,
            .teste = semValor(),
            .condicao = seContem(u"CA_FONTE"_s, letra),
            .campo = campo,
            .erro = erro,
            .ocorrencia1 = u"{%1:valor}"_s.arg(coluna)};
}

SecaoVerificacaoSim secaoCredito(const QString &p, const QString &tabelaSql, const QString &tabela)
{
    // The prefix ties the section to its columns: "CA" gives CA_COMPETENCIA and
    // {CA_CODIGO_PA}{CA_NUMERO_PA}, since arg replaces both %1 marks at once. The rules stay empty
    // here and are the caller's to assign.
    return {.tabela = tabela,
            .relacao = tabela,
            .identificacao = u"PA - {%1_CODIGO_PA}{%1_NUMERO_PA}"_s.arg(p),
            .tabelaSql = tabelaSql,
            .filtro = p + u"_COMPETENCIA = :PARAM1"_s,
            .consultas = {ConsultaClassificacaoOrcamentoSim(p)}};
}

// The 2009 checker looks no classification up in the budget.
void semOrcamentoEm2009(SecaoVerificacaoSim &s, FormaVerificadorSim forma)
{
    if (forma != FormaVerificadorSim::Antigo2009)
        return;
    // Erases by position: the classification rule must be first, and the list must not be empty,
    // as erasing from an empty vector is undefined. The look-up goes too, because no other rule of
    // these sections reads it.
    s.regras.erase(s.regras.begin());
    s.consultas.clear();
}

}

ConsultaVerificacaoSim ConsultaClassificacaoOrcamentoSim(const QString &p)
{
    // Puts the prefix on the row's side of the key only. Capturing p by reference holds because
    // the lambda is not used after this function returns.
    auto chave = [&p](const char *ep, const char *daLinha, LigacaoSim ligacao = LigacaoSim::Texto) {
        return ChaveConsultaSim{QString::fromLatin1(ep), p + QLatin1String(daLinha), ligacao};
    };
    // The name must stay equal to the one tested in ClassificacaoNaoLocalizadaSim, which finds the
    // look-up by it.
    return {.nome = u"EP2004"_s,
            .tabela = u"SIM_EP2004"_s,
            .chaves = {chave("EP_ELEMENTO", "_ELEMENTO"), chave("EP_CODIGO_FUNCAO", "_CODIGO_FUNCAO"),
                       chave("EP_CODIGO_SUBFUNCAO", "_CODIGO_SUBFUCAO"), chave("EP_CODIGO_PROGRAMA", "_CODIGO_PROGRAMA"),
                       chave("EP_CODIGO_ORGAO", "_CODIGO_ORGAO"), chave("EP_CODIGO_UNIDADE", "_CODIGO_UNIDADE"),
                       chave("EP_CODIGO_PA", "_CODIGO_PA"), chave("EP_NUMERO_PA", "_NUMERO_PA"),
                       // Lines staged before 2015 carry no source.
                       chave("EP_GRUPO_FONTE", "_GRUPO_FONTE", LigacaoSim::TextoOuNulo),
                       chave("EP_ESPECIFICA_FONTE", "_ESPECIFICA_FONTE", LigacaoSim::TextoOuNulo)},
            .registro = true};
}

RegraVerificacaoSim ClassificacaoNaoLocalizadaSim(const QString &p, const QString &tabela, const QString &ocorrencia2)
{
    // Tests the outcome of a look-up instead of a column, so the section must also carry
    // ConsultaClassificacaoOrcamentoSim with the same prefix. The occurrence shows seven of the
    // ten key columns; function, subfunction and programme are keys too, so a mismatch there is
    // not visible in the finding.
    return {.teste = naoEncontrado(u"EP2004"_s),
            .tabela = tabela,
            .relacao = u"204-Orçamento"_s,
            .campo = u"Classificação"_s,
            .erro = u"Classificação não localizada no orçamento"_s,
            .ocorrencia1 = u"{%1_CODIGO_ORGAO}-{%1_CODIGO_UNIDADE}-{%1_CODIGO_PA}{%1_NUMERO_PA}-{%1_ELEMENTO}-"
                           u"{%1_GRUPO_FONTE}-{%1_ESPECIFICA_FONTE}"_s.arg(p),
            .ocorrencia2 = ocorrencia2};
}

SecaoVerificacaoSim SecaoAberturaCreditosSim(FormaVerificadorSim forma)
{
    SecaoVerificacaoSim s = secaoCredito(u"CA"_s, u"SIM_CA701"_s, u"701-Cred Adicionais"_s);
    s.regras = {
        ClassificacaoNaoLocalizadaSim(u"CA"_s, u"701-Abertura"_s, u"{CA_SEQ_DIA_ABERTURA}"_s),
        {.coluna = u"CA_TIPO_CREDITO"_s,
         .teste = conjunto(u"SXE"_s),
         .campo = u"Tipo de Crédito"_s,
         .erro = u"Tipo de abertura de crédito fora da faixa de abrangência"_s},
        // One finding per letter of the source that is not one of S, E, A, O.
        {.coluna = u"CA_FONTE"_s,
         .teste = cadaLetra(u"SEAO"_s),
         .campo = u"Tipo de Fonte"_s,
         .erro = u"Tipo de fonte fora da faixa de abrangência"_s},
        valorDaFonte(u"S"_s, u"CA_VALOR_SUPERAVITE"_s, u"Vl Abertura P/ Superávit"_s),
        valorDaFonte(u"E"_s, u"CA_VALOR_EXCESSO"_s, u"Vl Abertura P/ Excesso"_s),
        valorDaFonte(u"A"_s, u"CA_VALOR_ANULACAO"_s, u"Vl Abertura P/ Anulação"_s),
        valorDaFonte(u"O"_s, u"CA_VALOR_OPE_FINAN"_s, u"Vl Abertura P/ Op. Financeiras"_s,
                     u"Valor da ebrtura para esta fonte Inválido"_s),
        {.coluna = u"CA_SEQ_DIA_ABERTURA"_s,
         .teste = inteiroIgual(0),
         .campo = SeqAbertura,
         .erro = SequencialZero,
         .ocorrencia1 = u"0"_s},
        {.coluna = u"CA_DATA_ABERTURA"_s,
         .teste = tamanho(8),
         .campo = u"Data da Abertura"_s,
         .erro = u"Tanaho do campo diferente do especificado pelo manual do SIM"_s},
    };
    // Must follow the assignment of s.regras, since before it there is no rule to erase.
    semOrcamentoEm2009(s, forma);
    return s;
}

SecaoVerificacaoSim SecaoFontesCreditosSim(FormaVerificadorSim forma)
{
    SecaoVerificacaoSim s = secaoCredito(u"FA"_s, u"SIM_FA702"_s, u"702-Fontes Cred"_s);
    // A source row has one amount and no letter to choose it by, so semValor() applies here
    // without a condition.
    s.regras = {
        ClassificacaoNaoLocalizadaSim(u"FA"_s, u"702-Fontes Abertura"_s, u"{FA_SEQ_DIA_ABERTURA}"_s),
        {.coluna = u"FA_VALOR_ANULACAO"_s,
         .teste = semValor(),
         .campo = u"Valor"_s,
         .erro = u"Valor da fonte de abertura"_s,
         .ocorrencia1 = u"{FA_VALOR_ANULACAO:valor}"_s},
        {.coluna = u"FA_SEQ_DIA_ABERTURA"_s,
         .teste = inteiroIgual(0),
         .campo = SeqAbertura,
         .erro = SequencialZero,
         .ocorrencia1 = u"0"_s},
    };
    semOrcamentoEm2009(s, forma);
    return s;
}
