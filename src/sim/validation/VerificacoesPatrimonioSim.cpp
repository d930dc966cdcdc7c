#include "VerificacoesPatrimonioSim.h"

#include "sim/validation/VerificacoesCadastroSim.h"
#include "sim/validation/VerificacoesEmpenhoSim.h"

using namespace Qt::StringLiterals;

namespace {

const QString RegistroDoBem = u"Registro do Bem"_s;
const QString Exercicio = u"Exercício"_s;

// The person responsible for the asset record in SIM_AP951 by CPF, form of
// entry, relation type and appointment act of the kind with that prefix:
// look-up "AP951".
ConsultaVerificacaoSim responsavel(const QString &p)
{
    return {.nome = u"AP951"_s,
            .tabela = u"SIM_AP951"_s,
            .chaves = {chave(u"AP_CPF"_s, p + u"_CPF_RESPONSAVEL"_s),
                       chave(u"AP_FORMA_INGRESSO"_s, p + u"_FORMA_INGRESSO"_s),
                       chave(u"AP_TIPO_RELACAO"_s, p + u"_TIPO_RELACAO"_s),
                       chave(u"AP_EXP_NOMEACAO"_s, p + u"_EXP_NOMEACAO"_s)}};
}

// Its not-found check: the four values joined by the separator.
RegraVerificacaoSim responsavelNaoLocalizado(const QString &p, const QString &separador)
{
    return {.teste = naoEncontrado(u"AP951"_s),
            .erro = u"Responsável pelo registro não localizado na tabela de Agentes Públicos"_s,
            .ocorrencia1 = u"{%1_CPF_RESPONSAVEL}%2{%1_FORMA_INGRESSO}%2{%1_TIPO_RELACAO}%2{%1_EXP_NOMEACAO}"_s.arg(
                p, separador)};
}

// A check that follows the previous one directly (no items-counter rise).
RegraVerificacaoSim semItem(RegraVerificacaoSim r)
{
    r.itens = 0;
    return r;
}

// The row counter raised before the check.
RegraVerificacaoSim sobeLinha(RegraVerificacaoSim r)
{
    r.sobeLinha = true;
    return r;
}

// The older checkers' form of a kind: the competence's rows of the whole
// entity, LINHA the row's ordinal, TABELA without the kind's number in 2009.
void antiga(SecaoVerificacaoSim &s, const QString &p, FormaVerificadorSim forma)
{
    s.filtro = p + u"_COMPETENCIA = :PARAM1"_s;
    s.linha = LinhaSecaoSim::Ordinal;
    for (RegraVerificacaoSim &r : s.regras)
        r.sobeLinha = false;
    if (forma == FormaVerificadorSim::Antigo2009)
        s.tabela = s.relacao;
}

// The person responsible looked up in the row's organ and unit as well.
void responsavelDaUnidade(SecaoVerificacaoSim &s, const QString &p)
{
    for (ConsultaVerificacaoSim &c : s.consultas)
        if (c.nome == u"AP951"_s)
            c.chaves.insert(c.chaves.end(), {chave(u"AP_CODIGO_ORGAO"_s, p + u"_CODIGO_ORGAO"_s),
                                             chave(u"AP_CODIGO_UNIDADE"_s, p + u"_CODIGO_UNIDADE"_s)});
}

// The first four characters of a date column equal the exercise.
CondicaoRegraSim seDoExercicio(const QString &coluna)
{
    return CondicaoRegraSim({coluna}, [coluna](const SimContexto &ctx, const LinhaVerificacaoSim &l) {
        return l.texto(coluna).left(4) == QString::number(ctx.Exercicio);
    });
}

}

SecaoVerificacaoSim SecaoBensIncorporadosSim(FormaVerificadorSim forma)
{
    const QString classificacao = u"Classificação do Bem"_s;
    SecaoVerificacaoSim s{
        .tabela = u"980-Bens Incorporados"_s,
        .relacao = u"Bens Incorporados"_s,
        .identificacao = u"{BP_REG_TOMBO}"_s,
        .tabelaSql = u"SIM_BP980"_s,
        .filtro = u"BP_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {responsavel(u"BP"_s)},
        .dado = u"{BP_REG_TOMBO}"_s,
        // Twice per row: at its start and after the first check.
        .linha = LinhaSecaoSim::NaRegra,
        .regras = {
            sobeLinha(regra(u"BP_DATA_REGISTRO"_s, tamanho(8), u"Data do Registro"_s, MensagemTamanhoSim)),
            sobeLinha(comOcorrencia1(u"{BP_DATA_REGISTRO}"_s, regra(u"BP_CLASSIFICACAO"_s, tamanho(9), classificacao,
                                                                   MensagemTamanhoSim))),
            regra(u"BP_DESCRICAO"_s, aspas(), u"Descrição do Bem"_s, MensagemAspasSim),
            regra(u"BP_REG_TOMBO"_s, tamanho(20), RegistroDoBem, MensagemTamanhoSim),
            regra(u"BP_NATUREZA"_s, conjunto(u"12"_s), classificacao, MensagemFaixaSim),
            regra(u"BP_EXERCICIO"_s, tamanho(6), Exercicio, MensagemTamanhoSim),
            regra(u"BP_VALOR_BEM"_s, semValor(), u"Valor do Bem"_s, MensagemSemValorSim),
            aviso(regra(u"BP_VALOR_RESIDUAL"_s, semValor(), u"Valor Residual"_s, MensagemSemValorSim)),
            aviso(regra(u"BP_VALOR_DEPRECIAVEL"_s, semValor(), u"Valor depreciável"_s, MensagemSemValorSim)),
            aviso(regra(u"BP_VIDA_UTIL"_s, zero(), u"Vida Útil"_s, MensagemSemValorSim)),
            comRelacao(u"951-Agentes Públicos"_s, responsavelNaoLocalizado(u"BP"_s, u"-"_s)),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    antiga(s, u"BP"_s, forma);
    // The classification's size check names its own value.
    s.regras[1].ocorrencia1.reset();
    if (forma == FormaVerificadorSim::Antigo2009) {
        // Checks 1, 3, 4, the classification in "123", 5, 6 and the person
        // responsible in the asset's unit; no amounts; Edit6 left alone.
        const std::vector<RegraVerificacaoSim> r = s.regras;
        s.regras = {r[0], r[2], r[3], regra(u"BP_CLASSIFICACAO"_s, conjunto(u"123"_s), classificacao, MensagemFaixaSim),
                    r[4], r[5], r[10]};
        s.dado.clear();
        responsavelDaUnidade(s, u"BP"_s);
    }
    return s;
}

SecaoVerificacaoSim SecaoBensPorUnidadeSim(FormaVerificadorSim forma)
{
    SecaoVerificacaoSim s{
        .tabela = u"981-Bens p/Unidades"_s,
        .relacao = u"Bens p/Unidades"_s,
        .identificacao = u"{BO_REG_TOMBO}"_s,
        .tabelaSql = u"SIM_BO981"_s,
        .filtro = u"BO_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {ConsultaUnidadeOrcamentariaSim(u"BO"_s), responsavel(u"BO"_s)},
        .regras = {
            regra(u"BO_DATA_DISPONIBIL"_s, tamanho(8), u"Data do Registro"_s, MensagemTamanhoSim),
            regra(u"BO_REG_TOMBO"_s, tamanho(20), RegistroDoBem, MensagemTamanhoSim),
            regra(u"BO_EXERCICIO"_s, tamanho(6), Exercicio, MensagemTamanhoSim),
            regra(u"BO_DATA_REFERENCIA"_s, tamanho(6), u"Dt Referencia."_s, MensagemTamanhoSim),
            semItem({.teste = naoEncontrado(u"UO104"_s),
                     .campo = u"U.O."_s,
                     .erro = u"Unidade não localizada na tabela de Unidades Orçamentárias"_s,
                     .ocorrencia1 = u"{BO_CODIGO_ORGAO}-{BO_CODIGO_UNIDADE}"_s}),
            comRelacao(u"951-Agentes Públicos"_s, responsavelNaoLocalizado(u"BO"_s, u"-"_s)),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    antiga(s, u"BO"_s, forma);
    if (forma == FormaVerificadorSim::Antigo2009)
        responsavelDaUnidade(s, u"BO"_s);
    return s;
}

SecaoVerificacaoSim SecaoBaixasBensSim(FormaVerificadorSim forma)
{
    SecaoVerificacaoSim s{
        .tabela = u"982-Baixa de Bens"_s,
        .relacao = u"Baixa de Bens"_s,
        .identificacao = u"{RB_REG_TOMBO}"_s,
        .tabelaSql = u"SIM_RB982"_s,
        .filtro = u"RB_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        // The asset incorporated in any competence.
        .consultas = {{.nome = u"BP980"_s,
                       .tabela = u"SIM_BP980"_s,
                       .chaves = {chave(u"BP_CODIGO_ORGAO"_s, u"RB_CODIGO_ORGAO"_s),
                                  chave(u"BP_CODIGO_UNIDADE"_s, u"RB_CODIGO_UNIDADE"_s),
                                  chave(u"BP_REG_TOMBO"_s, u"RB_REG_TOMBO"_s)}},
                      responsavel(u"RB"_s)},
        .regras = {
            regra(u"RB_DATA_REAVALIACAO"_s, tamanho(8), u"Data da Reavaliação"_s, MensagemTamanhoSim),
            regra(u"RB_REG_TOMBO"_s, tamanho(20), RegistroDoBem, MensagemTamanhoSim),
            regra(u"RB_EXERCICIO"_s, tamanho(6), Exercicio, MensagemTamanhoSim),
            regra(u"RB_DATA_REFERENCIA"_s, tamanho(6), u"Referência"_s, MensagemTamanhoSim),
            // An asset incorporated before the history began is not there: a warning.
            semItem(aviso({.teste = naoEncontrado(u"BP980"_s),
                           .campo = u"Bem "_s,
                           .erro = u"Bem  não localizada na tabela de Bens Patrimoniais"_s,
                           .ocorrencia1 = u"{RB_CODIGO_ORGAO} - {RB_CODIGO_UNIDADE} - {RB_REG_TOMBO}"_s})),
            responsavelNaoLocalizado(u"RB"_s, u" - "_s),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    antiga(s, u"RB"_s, forma);
    if (forma == FormaVerificadorSim::Antigo2009)
        s.regras[4].gravidade = OcorrenciaErro;
    return s;
}

SecaoVerificacaoSim SecaoBensPorEmpenhoSim(FormaVerificadorSim forma)
{
    ConsultaVerificacaoSim empenho = ConsultaEmpenhoDaUnidadeSim(u"BN"_s);
    for (ChaveConsultaSim &k : empenho.chaves)
        if (k.coluna == u"NE_EMPENHO"_s)
            k.daLinha = u"BN_NOTA_EMPENHO"_s;
    SecaoVerificacaoSim s{
        .tabela = u"983-Bens p/Empenho"_s,
        .relacao = u"Bens p/Empenho"_s,
        .identificacao = u"{BN_REG_TOMBO}"_s,
        .tabelaSql = u"SIM_BN983"_s,
        .filtro = u"BN_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {empenho},
        .regras = {
            regra(u"BN_REG_TOMBO"_s, tamanho(20), RegistroDoBem, MensagemTamanhoSim),
            regra(u"BN_EXERCICIO"_s, tamanho(6), Exercicio, MensagemTamanhoSim),
            // Only commitments of the exercise are in the history.
            semItem(se(seDoExercicio(u"BN_DATA_EMPENHO"_s),
                       {.teste = naoEncontrado(u"NE601"_s),
                        .relacao = u"Empenhos"_s,
                        .campo = u"Chave"_s,
                        .erro = u"Bem não localizada na tabela de Empenhos"_s,
                        .ocorrencia1 = u"{BN_CODIGO_ORGAO}-{BN_CODIGO_UNIDADE} - {BN_DATA_EMPENHO}-{BN_NOTA_EMPENHO}"_s})),
            regra(u"BN_DATA_EMPENHO"_s, inteiroAbaixo(20100000), u"Data Empenho"_s, MensagemDataInvalidaSim),
            regra(u"BN_DATA_REFERENCIA"_s, tamanho(6), Exercicio, MensagemTamanhoSim),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    antiga(s, u"BN"_s, forma);
    s.regras[4].campo = u"Dt Referencia."_s;
    if (forma == FormaVerificadorSim::Antigo2009) {
        // Every commitment is looked up; dates from 2009 on pass.
        s.regras[2].condicao = {};
        s.regras[3].teste = inteiroAbaixo(20090000);
    }
    return s;
}

std::vector<SecaoVerificacaoSim> SecoesPatrimonioPreviaSim()
{
    // The 2010 checker's form, but no checker step, the person responsible of
    // kind 980 in the asset's unit, the disposals' one under the agents' table
    // and the reference date of kind 983 named "Exercício".
    constexpr FormaVerificadorSim forma = FormaVerificadorSim::Antigo2010;
    std::vector<SecaoVerificacaoSim> secoes{SecaoBensIncorporadosSim(forma), SecaoBensPorUnidadeSim(forma),
                                            SecaoBaixasBensSim(forma), SecaoBensPorEmpenhoSim(forma)};
    for (SecaoVerificacaoSim &s : secoes)
        s.passo = false;
    responsavelDaUnidade(secoes[0], u"BP"_s);
    secoes[2].regras.back().relacao = u"951-Agentes Públicos"_s;
    secoes[3].regras[4].campo = Exercicio;
    return secoes;
}
