/*
 * Builds the check sections of agreements (802), transfers received (807) and per diems (805) as
 * data for the checker to run. The transfers and per diems are first built in the form by governo
 * and returned at once when that form is asked for; otherwise the finished section is altered for
 * the older checkers. Those alterations reach rules by their position in the list, so adding,
 * removing or moving a rule means revising the indexes below it. The agreements filter by
 * competence alone in every form.
 */
#include "VerificacoesTransferenciasSim.h"

#include "sim/validation/VerificacoesCadastroSim.h"

using namespace Qt::StringLiterals;

namespace {

// Both messages serve the per diems; agreements and transfers use the shared MensagemTamanhoSim
// and MensagemSemValorSim.
const QString TamanhoDefinido = u"Campo com tamanho diferente do definido pelo manual do SIM"_s;
const QString ValorInvalido = u"Campo com valor Inválido"_s;

// A per diem of the current year: the year of its exercise is the
// competence's (budget unit look-up), its exercise the window's followed by
// "00" (public agent look-up).
bool doAnoDaCompetencia(const SimContexto &ctx, const LinhaVerificacaoSim &l)
{
    return l.texto(u"DA_EXERCICIO"_s).left(4) == ctx.anoCompetencia();
}

// Compares the whole text, so it is the stricter of the two: with Exercicio 2023, "202300"
// qualifies and "202301" does not. An empty exercise does not qualify either, as the right side
// ends in "00".
bool doExercicio(const SimContexto &ctx, const LinhaVerificacaoSim &l)
{
    return l.texto(u"DA_EXERCICIO"_s) == QString::number(ctx.Exercicio) + u"00"_s;
}

}

// The bank account is looked up by bank, agency and account together, and the CB106 rule reports
// an agreement whose account is not found. The end of validity is checked when it reads as a
// number above 0: "0" is let through as absent, while the seven characters of "2023123" are
// reported.
SecaoVerificacaoSim SecaoConveniosSim(FormaVerificadorSim forma)
{
    const QString tamanhoSim = MensagemTamanhoSim;
    SecaoVerificacaoSim s{
        .tabela = u"802-Convênio Firmados"_s,
        .relacao = u"Convênio Firmados"_s,
        .identificacao = u"{CF_SEQ_CONVENIO} - {CF_DATA_CELEBRACAO} - {CF_NUMERO_ORIGINAL}"_s,
        .tabelaSql = u"SIM_CF802"_s,
        .filtro = u"CF_COMPETENCIA = :PARAM1"_s,
        .consultas = {ConsultaContaBancariaSim(u"CF_BANCO"_s, u"CF_AGENCIA"_s, u"CF_CONTA"_s)},
        .regras = {
            regra(u"CF_DATA_CELEBRACAO"_s, tamanho(8), u"Data da Celebração"_s, tamanhoSim),
            regra(u"CF_SEQ_CONVENIO"_s, tamanhoMaximo(2), u"Sequencisal do Convênio"_s, tamanhoSim),
            regra(u"CF_DATA_REFERENCIA"_s, tamanho(6), u"Data de Referência"_s, tamanhoSim),
            regra(u"CF_NOME_CEDENTE"_s, tamanhoMinimo(6), u"Órgão Cedente"_s, tamanhoSim),
            regra(u"CF_NOME_CEDENTE"_s, aspas(), u"Órgão Cedente"_s, MensagemAspasSim),
            regra(u"CF_NUMERO_ORIGINAL"_s, tamanhoMinimo(2), u"Nº do Convênio"_s, tamanhoSim),
            regra(u"CF_OBJETO"_s, tamanhoMinimo(16), u"Objeto"_s, tamanhoSim),
            regra(u"CF_OBJETO"_s, aspas(), u"Objeto"_s, MensagemAspasSim),
            regra(u"CF_DATA_INICIO_VIGENCIA"_s, tamanho(8), u"Início de Vigência"_s, tamanhoSim),
            // The end of validity may be absent.
            se(seInteiroAcima(u"CF_DATA_FIM_VIGENCIA"_s, 0),
               regra(u"CF_DATA_FIM_VIGENCIA"_s, tamanho(8), u"Fim de Vigência"_s, tamanhoSim)),
            {.coluna = u"CF_CONTA"_s,
             .teste = naoEncontrado(u"CB106"_s),
             .campo = u"Conta Bancária"_s,
             .erro = u"Conta não Localizada na Tabela de Contas Bancária"_s},
            regra(u"CF_VALOR_CONVENIO"_s, semValor(), u"Valor do Convênio"_s, MensagemSemValorSim),
        },
    };
    // The 2009 form heads the section without its number: "Convênio Firmados" in place of
    // "802-Convênio Firmados". Filter and rules stay the same.
    if (forma == FormaVerificadorSim::Antigo2009)
        s.tabela = s.relacao;
    return s;
}

// Type "4" marks a transfer that comes from an agreement. For that type alone the celebration
// date, start of validity and value are required, and the end of validity is checked if it is
// above 0. The other types skip these four rules.
SecaoVerificacaoSim SecaoTransferenciasRecebidasSim(FormaVerificadorSim forma)
{
    const QString tabela = u"807-Transferencias"_s;
    const CondicaoRegraSim convenio = seTexto(u"TF_TIPO"_s, u"4"_s);
    // Positions matter here: the older form below changes rule 0 (reference date), rule 1 (rubric)
    // and rule 8 (celebration date).
    SecaoVerificacaoSim s{
        .tabela = tabela,
        .relacao = u"Transferencias"_s,
        .identificacao = u"{TF_COD_TRANSFERENCIA}"_s,
        .tabelaSql = u"SIM_TF807"_s,
        .filtro = u"TF_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {ConsultaContaBancariaSim(u"TF_BANCO"_s, u"TF_AGENCIA"_s, u"TF_CONTA"_s)},
        .regras = {
            regra(u"TF_DATA_REFERENCIA"_s, tamanho(6), u"Data da Referencia"_s, MensagemTamanhoSim),
            comRelacao(tabela, regra(u"TF_RUBRICA"_s, tamanho(15), u"Rubrica"_s, MensagemTamanhoSim)),
            comRelacao(tabela, regra(u"TF_FUNCAO"_s, tamanho(2), u"Função Vinculada"_s, MensagemTamanhoSim)),
            comRelacao(tabela, regra(u"TF_NOME_CEDENTE"_s, tamanhoMinimo(6), u"Órgão Cedente"_s, MensagemTamanhoSim)),
            comRelacao(tabela, regra(u"TF_COD_TRANSFERENCIA"_s, tamanhoMinimo(2), u"Código"_s, MensagemTamanhoSim)),
            comRelacao(tabela, regra(u"TF_OBJETO"_s, tamanhoMinimo(10), u"Objeto"_s, MensagemTamanhoSim)),
            regra(u"TF_OBJETO"_s, aspas(), u"Objeto"_s, MensagemAspasSim),
            regra(u"TF_TIPO"_s, conjunto(u"1234"_s), u"Tipo de Transferencia"_s, MensagemFaixaSim),
            // An agreement carries its dates and value; its end of validity may be absent.
            se(convenio, {.coluna = u"TF_DATA_CELEBRACAO"_s,
                          .teste = tamanho(8),
                          .tabela = u"802-Convênio Firmados"_s,
                          .relacao = u"Convênio Firmados"_s,
                          .campo = u"Data da Celebração"_s,
                          .erro = MensagemTamanhoSim}),
            se(convenio, regra(u"TF_DATA_INICIO_VIGENCIA"_s, tamanho(8), u"Início de Vigência"_s, MensagemTamanhoSim)),
            se(eTambem(convenio, seInteiroAcima(u"TF_DATA_FIM_VIGENCIA"_s, 0)),
               regra(u"TF_DATA_FIM_VIGENCIA"_s, tamanho(8), u"Fim de Vigência"_s, MensagemTamanhoSim)),
            se(convenio, regra(u"TF_VALOR_CONVENIO"_s, semValor(), u"Valor do Convênio"_s,
                               MensagemSemValorSim)),
            {.coluna = u"TF_CONTA"_s,
             .teste = naoEncontrado(u"CB106"_s),
             .campo = u"Conta Bancária"_s,
             .erro = u"Conta não Localizada na Tabela de Contas Bancária"_s},
        },
    };
    // What follows applies to every older form alike; there is no further branch by form.
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The older checker keys the reference date by the code thrice and labels
    // the agreement's date as the transfer's.
    s.filtro = u"TF_COMPETENCIA = :PARAM1"_s;
    s.regras[0].ocorrencia2 = u"{TF_COD_TRANSFERENCIA} - {TF_COD_TRANSFERENCIA} - {TF_COD_TRANSFERENCIA}"_s;
    // Rule 8 is the celebration date. It has to be changed before the insertion below, which moves
    // it to position 9.
    s.regras[8].tabela.clear();
    s.regras[8].relacao.reset();
    // Before 2015 the rubric is the revenue classification of 12 characters.
    RegraVerificacaoSim rubrica = s.regras[1];
    // rubrica is a copy taken while rule 1 was still whole, so it keeps the column, labels and
    // message; the length is its one difference. It must be copied before the next statement moves
    // rule 1 away.
    rubrica.teste = tamanho(12);
    // The two conditions split the years with no gap or overlap: 2014 asks for 12 characters, 2015
    // for 15. In the form by governo, rule 1 has no such condition and asks for 15 in any year.
    s.regras[1] = se(seExercicioDesde(2015), std::move(s.regras[1]));
    // Placed right after its counterpart, so the two rubric rules stay together; everything from
    // the old position 2 on moves down by one.
    s.regras.insert(s.regras.begin() + 2, se(seExercicioAntes(2015), std::move(rubrica)));
    return s;
}

// Two look-ups serve the rows: the budget unit (UO104) and the public agent by organ, unit and CPF
// (AP951). A missing match is reported just when the row's exercise meets the condition of that
// rule, so a per diem of another exercise is not held against these tables.
SecaoVerificacaoSim SecaoDiariasSim(FormaVerificadorSim forma)
{
    // A number of days read as a whole number above 31: from 32 on.
    RegraVerificacaoSim maisDe31 =
        se(seValorAcima(u"DA_NUMERO_DIARIAS"_s, Currency::fromInteger(32) - Currency::fromUnits(1)),
           regra(u"DA_NUMERO_DIARIAS"_s, sempre(), u"Nº de diárias"_s, ValorInvalido));
    // Set on the finished rule, which is why this rule is built ahead of the list. Its bound is
    // one currency unit below 32, so 31.50 passes, as its whole part is 31, and 32 is reported.
    maisDe31.itens = 0;
    // Positions matter here too: the 2009 form below clears the conditions of rule 2 (budget unit)
    // and rule 6 (public agent).
    SecaoVerificacaoSim s{
        .tabela = u"805-Diárias"_s,
        .relacao = u"Diárias"_s,
        .identificacao = u"{DA_NUMERO_PORTARIA}"_s,
        .tabelaSql = u"SIM_DA805"_s,
        .filtro = u"DA_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {ConsultaUnidadeOrcamentariaSim(u"DA"_s),
                      {.nome = u"AP951"_s,
                       .tabela = u"SIM_AP951"_s,
                       .chaves = {chave(u"AP_CODIGO_ORGAO"_s, u"DA_CODIGO_ORGAO"_s),
                                  chave(u"AP_CODIGO_UNIDADE"_s, u"DA_CODIGO_UNIDADE"_s),
                                  chave(u"AP_CPF"_s, u"DA_CPF"_s)}}},
        .regras = {
            regra(u"DA_MOTIVO"_s, tamanhoMinimo(10), u"Histórico"_s, TamanhoDefinido),
            regra(u"DA_MOTIVO"_s, aspas(), u"Histórico"_s, MensagemAspasSim),
            {.teste = naoEncontrado(u"UO104"_s),
             .condicao = CondicaoRegraSim({u"DA_EXERCICIO"_s}, doAnoDaCompetencia),
             .tabela = u"805 - Diárias"_s,
             .relacao = u"Unidades Orçamrntárias"_s,
             .erro = u"Unidade não localizada"_s,
             .ocorrencia1 = u"{DA_CODIGO_ORGAO}-{DA_CODIGO_UNIDADE}"_s},
            regra(u"DA_NUMERO_PORTARIA"_s, tamanhoMinimo(3), u"Número da Portaria"_s, TamanhoDefinido),
            regra(u"DA_DATA_PORTARIA"_s, tamanho(8), u"Data da Portaria"_s, TamanhoDefinido),
            regra(u"DA_DESTINO"_s, tamanhoMinimo(3), u"Destino Viagem"_s, TamanhoDefinido),
            {.teste = naoEncontrado(u"AP951"_s),
             .condicao = CondicaoRegraSim({u"DA_EXERCICIO"_s}, doExercicio),
             .tabela = u"805 - Diárias"_s,
             .relacao = u"951-Agentes Públicos"_s,
             .erro = u"Servidor não localizado na tabela de Agentes Públicos"_s,
             .ocorrencia1 = u"{DA_CODIGO_ORGAO}-{DA_CODIGO_UNIDADE}-{DA_CPF}"_s},
            regra(u"DA_CPF"_s, cpf(), u"CPF Agente"_s, u"CPF Inválido"_s),
            regra(u"DA_UF_DESTINO"_s, uf(), u"UF Cidade Destino"_s, u"UF cidade destino fora da faixa de abrangência"_s),
            regra(u"DA_DATA_INICIO"_s, tamanho(8), u"Data da Partida"_s, TamanhoDefinido),
            regra(u"DA_DATA_FIM"_s, tamanho(8), u"Data Final da diária"_s, TamanhoDefinido),
            regra(u"DA_NUMERO_DIARIAS"_s, semValor(), u"Nº de diárias"_s, ValorInvalido),
            maisDe31,
            regra(u"DA_VALOR_UNITARIO"_s, semValor(), u"Valor Unitário da diária"_s, ValorInvalido),
            regra(u"DA_VALOR_TOTAL"_s, semValor(), u"Valor total da portaria"_s, ValorInvalido),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // Every older form reads the rows of all governos. One other than the 2009 form stops here and
    // keeps the numbered label and both exercise conditions.
    s.filtro = u"DA_COMPETENCIA = :PARAM1"_s;
    if (forma == FormaVerificadorSim::Antigo2009) {
        // Both look-ups for every row.
        s.tabela = s.relacao;
        // An empty condition leaves the rule unconditional, so per diems of any exercise must now
        // find their budget unit, and with the next line their agent too.
        s.regras[2].condicao = {};
        s.regras[6].condicao = {};
    }
    return s;
}
