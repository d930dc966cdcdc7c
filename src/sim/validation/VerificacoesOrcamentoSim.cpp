/*
 * Describes the budget checks as data: each public function returns one section holding a table, a
 * row filter and an ordered list of rules, with look-ups where the rules need them. A shared
 * builder fills the common part from the kind's column prefix, and the function then adds what is
 * particular to its kind. No query runs here. A not-found rule is tied to its look-up only by a
 * name both of them spell out, so the two must change together. The checker form alters the
 * section label and, for revenue alone, the set of rules.
 */
#include "VerificacoesOrcamentoSim.h"

#include "sim/validation/VerificacoesCadastroSim.h"

using namespace Qt::StringLiterals;

namespace {

// A size check with the budget kinds' size text.
RegraVerificacaoSim tamanhoDe(const QString &coluna, TesteSim teste, const QString &campo)
{
    return regra(coluna, std::move(teste), campo, MensagemTamanhoManualSim);
}

// Works only in a section that also lists ConsultaUnidadeOrcamentariaSim for the same prefix,
// because the rule refers to its look-up by name. The prefix fills both placeholders: "RE" gives
// "{RE_CODIGO_ORGAO} - {RE_CODIGO_UNIDADE}".
RegraVerificacaoSim unidadeNaoLocalizada(const QString &p)
{
    const QString unidade = u"Unidade Orçamentária"_s;
    return {.teste = naoEncontrado(u"UO104"_s),
            .relacao = unidade,
            .campo = unidade,
            .erro = u"Unidade Orçamentária não localizada na tabela de Unidades Orçamentária"_s,
            .ocorrencia1 = u"{%1_CODIGO_ORGAO} - {%1_CODIGO_UNIDADE}"_s.arg(p)};
}

// A budget kind's section: the competence's rows, no governo, LINHA 0. The
// 2009 checker's TABELA is the kind's label without its number.
SecaoVerificacaoSim secaoOrcamento(FormaVerificadorSim forma, const QString &p, const QString &tabelaSql,
                                   const QString &tabela, const QString &relacao, const QString &identificacao)
{
    // Cuts everything up to the first hyphen, so "201-Orçamento Receita" becomes "Orçamento
    // Receita". A label without a hyphen stays whole, since indexOf then gives -1 and the cut
    // starts at 0.
    return {.tabela = forma == FormaVerificadorSim::Antigo2009 ? tabela.mid(tabela.indexOf(u'-') + 1) : tabela,
            .relacao = relacao,
            .identificacao = identificacao,
            .tabelaSql = tabelaSql,
            .filtro = p + u"_COMPETENCIA = :PARAM1"_s,
            .linha = LinhaSecaoSim::Zero};
}

}

SecaoVerificacaoSim SecaoOrcamentoReceitaSim(FormaVerificadorSim forma)
{
    SecaoVerificacaoSim s = secaoOrcamento(forma, u"RE"_s, u"SIM_RE201"_s, u"201-Orçamento Receita"_s,
                                           u"Orçamento Receita"_s, u"{RE_CODIGO_RUBRICA} - {RE_DESCRICAO}"_s);
    const QString fonte = u"Fonte de Recurso"_s;
    // One column, two sizes: 9 from exercise 2019 on and 2 before it. The conditions exclude each
    // other, so at most one of the pair applies to a row. The second has itens 0 so that the pair
    // raises the items counter as a single check.
    RegraVerificacaoSim especificaDesde2019 = tamanhoDe(u"RE_ESPECIFICA_FONTE"_s, tamanho(9), fonte);
    especificaDesde2019.condicao = seExercicioDesde(2019);
    RegraVerificacaoSim especificaAntes = tamanhoDe(u"RE_ESPECIFICA_FONTE"_s, tamanho(2), fonte);
    especificaAntes.condicao = seExercicioAntes(2019);
    especificaAntes.itens = 0;
    s.consultas = {ConsultaUnidadeOrcamentariaSim(u"RE"_s)};
    s.regras = {
        unidadeNaoLocalizada(u"RE"_s),
        tamanhoDe(u"RE_CODIGO_RUBRICA"_s, tamanho(12), u"Classificação da Receita"_s),
        tamanhoDe(u"RE_DESCRICAO"_s, tamanhoMinimo(6), u"Descrição da Receita"_s),
        tamanhoDe(u"RE_GRUPO_FONTE"_s, tamanho(1), fonte),
        especificaDesde2019,
        especificaAntes,
    };
    // Keeps the unit, classification and description rules and drops the three fund source rules.
    // This relies on the order of the list above: a rule added among the first three would push
    // one of them out.
    if (forma == FormaVerificadorSim::Antigo2009)
        s.regras.resize(3);
    return s;
}

SecaoVerificacaoSim SecaoOrcamentoDespesaElementosSim(FormaVerificadorSim forma)
{
    SecaoVerificacaoSim s = secaoOrcamento(forma, u"DE"_s, u"SIM_DE202"_s, u"202-Orçamento Despesa"_s,
                                           u"Orçamento Despesa"_s, u"{DE_ELEMENTO} - {DE_CLASSIFICACAO}"_s);
    s.consultas = {ConsultaUnidadeOrcamentariaSim(u"DE"_s)};
    // Both size rules carry the same campo, so the field name in a finding does not tell which of
    // the two columns failed.
    s.regras = {
        unidadeNaoLocalizada(u"DE"_s),
        tamanhoDe(u"DE_CLASSIFICACAO"_s, tamanho(8), u"Natureza da Despeza"_s),
        tamanhoDe(u"DE_ELEMENTO"_s, tamanhoMinimo(6), u"Natureza da Despeza"_s),
    };
    return s;
}

SecaoVerificacaoSim SecaoOrcamentoProjetosSim(FormaVerificadorSim forma)
{
    SecaoVerificacaoSim s = secaoOrcamento(forma, u"PA"_s, u"SIM_PA203"_s, u"203-Orçamento Despesa"_s,
                                           u"Orçamento Despesa"_s,
                                           u"{PA_CODIGO_PA} - {PA_NUMERO_PA} - {PA_NOME_PA}"_s);
    // Built ahead of the list because regra takes no ocorrencia1, which here has to show the
    // amount through the ":valor" form of the placeholder.
    RegraVerificacaoSim valor = regra(u"PA_VALOR"_s, semValor(), u"Valor do Projeto"_s, u"Valor Inválido"_s);
    valor.ocorrencia1 = u"{PA_VALOR:valor}"_s;
    s.consultas = {ConsultaUnidadeOrcamentariaSim(u"PA"_s)};
    s.regras = {
        unidadeNaoLocalizada(u"PA"_s),
        regra(u"PA_CODIGO_TIPO_ORCAMENTO"_s, conjunto(u"FS"_s), u"Tipo de Orçamento"_s,
              u"Campo diferente do especificado pelo manual do SIM esperado F ou S"_s),
        tamanhoDe(u"PA_NOME_PA"_s, tamanhoMinimo(6), u"Nome do Projeto"_s),
        valor,
        tamanhoDe(u"PA_DESCRICAO_PA"_s, tamanhoMinimo(6), u"Descrição do Projeto"_s),
    };
    return s;
}

SecaoVerificacaoSim SecaoElementosProjetosSim(FormaVerificadorSim forma)
{
    SecaoVerificacaoSim s = secaoOrcamento(forma, u"EP"_s, u"SIM_EP2004"_s, u"204-Orçamento Despesa"_s,
                                           u"Orçamento Despesa"_s,
                                           u"{EP_CODIGO_PA} - {EP_NUMERO_PA} - {EP_ELEMENTO}"_s);
    // A row must match a project on all seven keys, but an expense element on organ, unit and
    // classification only. In the second look-up EP_ELEMENTO is compared with DE_CLASSIFICACAO,
    // not with the column DE_ELEMENTO. Organ and unit are keys of both, and this section has no
    // separate unit rule.
    s.consultas = {
        {.nome = u"PA203"_s,
         .tabela = u"SIM_PA203"_s,
         .chaves = {chave(u"PA_CODIGO_ORGAO"_s, u"EP_CODIGO_ORGAO"_s), chave(u"PA_CODIGO_UNIDADE"_s, u"EP_CODIGO_UNIDADE"_s),
                    chave(u"PA_CODIGO_FUNCAO"_s, u"EP_CODIGO_FUNCAO"_s),
                    chave(u"PA_CODIGO_SUBFUNCAO"_s, u"EP_CODIGO_SUBFUNCAO"_s),
                    chave(u"PA_CODIGO_PROGRAMA"_s, u"EP_CODIGO_PROGRAMA"_s), chave(u"PA_CODIGO_PA"_s, u"EP_CODIGO_PA"_s),
                    chave(u"PA_NUMERO_PA"_s, u"EP_NUMERO_PA"_s)}},
        {.nome = u"DE202"_s,
         .tabela = u"SIM_DE202"_s,
         .chaves = {chave(u"DE_CODIGO_ORGAO"_s, u"EP_CODIGO_ORGAO"_s), chave(u"DE_CODIGO_UNIDADE"_s, u"EP_CODIGO_UNIDADE"_s),
                    chave(u"DE_CLASSIFICACAO"_s, u"EP_ELEMENTO"_s)}},
    };
    const QString elemento = u"Elemento"_s;
    s.regras = {
        {.teste = naoEncontrado(u"PA203"_s),
         .relacao = u"Projetos e Atividades"_s,
         .campo = u"Projeto ou Atividade"_s,
         .erro = u"Projeto ou Atividade não localizada na tabela de Projetos e Atividade"_s,
         .ocorrencia1 = u"{EP_CODIGO_ORGAO} - {EP_CODIGO_UNIDADE} - {EP_CODIGO_PA} - {EP_NUMERO_PA}"_s},
        {.teste = naoEncontrado(u"DE202"_s),
         .relacao = elemento,
         .campo = elemento,
         .erro = u"Elemento não localizado nos Elementos da Despesa da Unidade"_s,
         .ocorrencia1 = u"{EP_CODIGO_ORGAO} - {EP_CODIGO_UNIDADE} - {EP_ELEMENTO}"_s},
        {.coluna = u"EP_VALOR"_s,
         .teste = semValor(),
         .campo = u"Valor da Dotação"_s,
         .erro = u"Valor Inválido"_s,
         .ocorrencia1 = u"{EP_VALOR:valor}"_s},
    };
    return s;
}

SecaoVerificacaoSim SecaoProgramasGovernoSim(FormaVerificadorSim forma)
{
    // No look-ups are set, since both rules test columns of the row itself.
    SecaoVerificacaoSim s = secaoOrcamento(forma, u"PG"_s, u"SIM_PG205"_s, u"205-Programas de Governo"_s,
                                           u"Programas de Governo"_s, u"{PG_CODIGO} - {PG_NOME}"_s);
    s.regras = {
        tamanhoDe(u"PG_CODIGO"_s, tamanho(4), u"Códgo do Programa"_s),
        tamanhoDe(u"PG_NOME"_s, tamanhoMinimo(6), u"Nome do programa do Programa"_s),
    };
    return s;
}
