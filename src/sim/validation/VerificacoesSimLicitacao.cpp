/*
 * Builds six check sections as plain data (labels, table, row filter, look-ups and rules) and runs
 * them over the rows of one competence. Four sections are written out here; publications and items
 * start from the monthly checker's sections and get a new filter. OrdemVerificacaoSimLicitacao
 * builds the sections afresh on each call and wraps them in the order they run, commissions and
 * members ahead of the tenders. ChecaSimLicitacao hands that order to the checker and puts the
 * step counter back afterwards. The filters bind the competence as :PARAM1 and say nothing of
 * governo, so the rows of every governo are read.
 */
#include "VerificacoesSimLicitacao.h"

#include "sim/validation/VerificacoesLicitacaoSim.h"

using namespace Qt::StringLiterals;
using namespace verificacao_licitacao;

namespace {

// Overwrites both labels of a rule that is already built, so it can wrap whatever regra(),
// comOcorrencia1() or aviso() returns. The rule is taken and returned by value; test, condition,
// texts and occurrences pass through unchanged.
RegraVerificacaoSim rotulos(const QString &tabela, const QString &relacao, RegraVerificacaoSim r)
{
    r.tabela = tabela;
    r.relacao = relacao;
    return r;
}

// "CL" gives "CL_COMPETENCIA = :PARAM1". The letters are the column prefix of the section's own
// table and become SQL text, so pass a literal; the competence itself stays a bound parameter.
QString competencia(const QString &letras)
{
    return letras + u"_COMPETENCIA = :PARAM1"_s;
}

}

// The tests read in two ways. tamanho(), conjunto() and cpf() name the accepted form: CL_TIPO "1"
// or "2" passes and "3" is reported. zero(), sempre() and naoEncontrado(), used further down, name
// the finding itself. Keep this in mind when adding a rule.
SecaoVerificacaoSim SecaoComissoesSimLicitacao()
{
    return {
        .tabela = u"503-Comissão Licitação"_s,
        .relacao = u"Comissão Licitação"_s,
        .identificacao = u"{CL_SEQ_COMISSAO}"_s,
        .tabelaSql = u"SIM_CL503"_s,
        .filtro = competencia(u"CL"_s),
        .regras = {
            comRelacao(u"Gestores"_s, regra(u"CL_CPF_GESTOR"_s, cpf(), u"CPF Gestor"_s, u"Cpf Inválido"_s)),
            regra(u"CL_DATA_CRIACAO"_s, tamanho(8), u"Data da Criação"_s, u"Data da Criação Inválida"_s),
            regra(u"CL_SEQ_COMISSAO"_s, tamanho(2), u"Sequencial da Comissão"_s, u"Sequencial da Comissão Inválido"_s),
            regra(u"CL_TIPO"_s, conjunto(u"12"_s), u"Tipo de Comissão"_s, u"Tipo de Comissão Inválido"_s),
            regra(u"CL_PORTARIA_CRIA"_s, tamanhoMinimo(3), u"Portaria Criadora"_s,
                  u"Portaria Criadora da Comissão Inválido"_s),
        },
    };
}

// A member points to its commission by three columns together: the manager's CPF, the creation
// date and the sequential. The look-up in consultas uses these three, and the first rule reports a
// member whose commission it does not find. Name and address have two separate rules, one for
// length and one for quotes.
SecaoVerificacaoSim SecaoMembrosSimLicitacao()
{
    const QString nome = u"Nome  do Membro"_s;
    const QString endereco = u"Endereço do Membro"_s;
    // These two labels are for the last two rules, which are reported under another heading than
    // the section's own.
    const QString tabelaComissao = u"504-Comissão Licitação"_s;
    const QString relacaoComissao = u"Comissão Licitação"_s;
    return {
        .tabela = u"504-Membros Comissão"_s,
        .relacao = u"Comissão"_s,
        .identificacao = u"{MC_CPF_MEMBRO}"_s,
        .tabelaSql = u"SIM_MC504"_s,
        .filtro = competencia(u"MC"_s),
        .consultas = {comissao(u"MC_CPF_GESTOR_COMISSAO"_s, u"MC_DATA_CRIACAO_COMISSAO"_s, u"MC_SEQ_COMISSAO"_s)},
        .regras = {
            {.teste = naoEncontrado(u"CL503"_s),
             .erro = u"Comissão na Tabela de Comissões"_s,
             .ocorrencia1 = u"{MC_CPF_GESTOR_COMISSAO} - {MC_DATA_CRIACAO_COMISSAO} - {MC_SEQ_COMISSAO}"_s,
             .ocorrencia2 = u"{MC_SEQ_COMISSAO}"_s},
            regra(u"MC_CPF_MEMBRO"_s, cpf(), u"CPF do Membro"_s, u"CPF do Membro da Comisão Inválido"_s),
            regra(u"MC_NOME_MEMBRO"_s, tamanhoMinimo(8), nome, TamanhoDefinido),
            regra(u"MC_NOME_MEMBRO"_s, aspas(), nome, MensagemAspasSim),
            regra(u"MC_ENDERECO"_s, tamanhoMinimo(8), endereco, TamanhoDefinido),
            regra(u"MC_ENDERECO"_s, aspas(), endereco, MensagemAspasSim),
            rotulos(tabelaComissao, relacaoComissao,
                    regra(u"MC_TIPO_MEMBRO"_s, conjunto(u"123"_s), u"Tipo de Comissão"_s, u"Tipo de Comissão Inválido"_s)),
            rotulos(tabelaComissao, relacaoComissao,
                    regra(u"MC_DATA_ADM"_s, tamanho(8), u"Data da Inclusão"_s,
                          u"Campo com tamnho diferente do definido pelo manual do SIM"_s)),
        },
    };
}

// The rules fork on LI_MODALIDADE_PROCESSO. With "N" the hour, opening date and values are
// checked, the justification texts must be empty, and type and modality must not be 9. With any
// other value those texts need at least 3 characters, and type and modality must be 9. The ranges,
// the later dates and the CPFs are checked for both.
SecaoVerificacaoSim SecaoLicitacoesSimLicitacao()
{
    const QString processo = u"LI_MODALIDADE_PROCESSO"_s;
    const QString tipo = u"LI_TIPO"_s;
    const QString modalidade = u"LI_MODALIDADE"_s;
    const CondicaoRegraSim n = seTexto(processo, u"N"_s);
    // The plain negation of n, so an empty or unknown process code falls on this side too, and the
    // range rule for the process reports it as well.
    const CondicaoRegraSim outra = nao(n);
    // The two wrappers differ in the labels they set and in nothing else. Choosing one decides the
    // heading a finding is reported under, not whether it is found.
    const auto a = [](RegraVerificacaoSim r) { return rotulos(u"501 - Licitacoes"_s, u"501 - Licitacoes"_s, std::move(r)); };
    const auto c = [](RegraVerificacaoSim r) { return rotulos(u"501-Licitação"_s, u"Licitação"_s, std::move(r)); };
    // A text that must stay empty for a tender of mode "N".
    const auto vazio = [&n](const QString &coluna, const QString &campo) {
        // The whole finding sits in the condition, so the test is sempre(): a row that meets it is
        // reported. With "N", a text of one character is enough; an empty one is not reported.
        return se(eTambem(n, seTamanhoMinimo(coluna, 1)), regra(coluna, sempre(), campo, MensagemTamanhoSim));
    };
    // The range rules accept 9, because it is the right code for the other processes. This is the
    // rule that catches a 9 in a tender of mode "N".
    const auto igualA9 = [&n](const QString &coluna, const QString &campo, const QString &erro) {
        return se(eTambem(n, seTexto(coluna, u"9"_s)), regra(coluna, sempre(), campo, erro));
    };
    const QString tipoCampo = u"Tipo de Licitação"_s;
    const QString modalidadeCampo = u"Modalidade de Licitação"_s;
    // For LI_TIPO, process "D" with "3" is inside the set "12349" but is reported by the rule that
    // wants 9; "N" with "3" passes both; "N" with "9" is inside the set and is reported by
    // igualA9. A "7" is outside the set whatever the process.
    SecaoVerificacaoSim s{
        .tabela = u"501 - Licitação"_s,
        .relacao = u"501 - Licitação"_s,
        .identificacao = u"{LI_NUMERO}"_s,
        .tabelaSql = u"SIM_LI501"_s,
        .filtro = competencia(u"LI"_s),
        .consultas = {comissao(u"LI_CPF_GESTOR_COMISSAO"_s, u"LI_DATA_CRIACAO_COMISSAO"_s, u"LI_SEQ_COMISSAO"_s)},
        .regras = {
            se(n, a(comOcorrencia2(u"Licitacao  {LI_NUMERO}"_s,
                                   regra(u"LI_HORA"_s, tamanho(5), u"Hora da Realizacao"_s,
                                         u"Tamanho do campo Menor do que 5(cinco). Tamanho exigido para o SIM "_s)))),
            se(n, a(regra(u"LI_DATA_ABERTURA"_s, tamanho(8), u"Data da Licitacao"_s, MensagemDataInvalidaSim))),
            se(n, a(aviso(comOcorrencia1(u"0.00"_s, regra(u"LI_VALOR_ESTIMADO"_s, zero(), u"Valor Estimado"_s,
                                                          u"Valor não deve ser Zero"_s))))),
            se(n, a(aviso(comOcorrencia1(u"0.00"_s, regra(u"LI_SUPERIOR_DESCLASIFICATORIO"_s, zero(), u"Valor Limite"_s,
                                                          u"Valor não deve ser Zero"_s))))),
            aviso(vazio(u"LI_JUSTIFICATIVA_PRECO"_s, u"Justificativa de preço"_s)),
            vazio(u"LI_ESCOLHA_FORNECEDOR"_s, u"Escolha do Fornecedor"_s),
            vazio(u"LI_FUNDAMENTACAO"_s, u"Fundamentação Legal"_s),
            vazio(u"LI_ORGAO_GERENCIADOR"_s, u"Orgao Gerenciador"_s),
            igualA9(tipo, tipoCampo, u"Tipo de Licitação não pode ser igual 9"_s),
            igualA9(modalidade, modalidadeCampo, u"Modaliade de Licitação não pode ser igual 9"_s),
            se(outra, regra(tipo, codigo(u"9"_s), tipoCampo, u"Tipo de Licitação deve ser igual 9"_s)),
            se(outra, regra(u"LI_JUSTIFICATIVA_PRECO"_s, tamanhoMinimo(3), u"Justificativa de preço"_s, MensagemTamanhoSim)),
            se(outra, regra(u"LI_ESCOLHA_FORNECEDOR"_s, tamanhoMinimo(3), u"Escolha do Fornecedor"_s, MensagemTamanhoSim)),
            se(outra, regra(u"LI_FUNDAMENTACAO"_s, tamanhoMinimo(3), u"Fundamentação Legal"_s, MensagemTamanhoSim)),
            se(outra, regra(u"LI_ORGAO_GERENCIADOR"_s, tamanhoMinimo(3), u"Órgão Gerenciador"_s, MensagemTamanhoSim)),
            se(outra, regra(modalidade, codigo(u"9"_s), modalidadeCampo, u"Modaliade de Licitação deve ser igual 9"_s)),
            regra(tipo, conjunto(u"12349"_s), tipoCampo, u"Tipo de Licitação fora da faixa de abrangência"_s),
            regra(modalidade, conjunto(u"1234569"_s), modalidadeCampo, u"Modaliade de Licitação fora da faixa de abrangência"_s),
            regra(processo, conjunto(u"NDIR"_s), u"Modalidade do Processo de Licitação"_s,
                  u"Modaliade do Processo de Licitação fora da faixa de abrangência"_s),
            a(regra(u"LI_DATA_PROCESSO"_s, tamanho(8), u"Data do Processo"_s, MensagemDataInvalidaSim)),
            a(regra(u"LI_DATA_HOMOLOGACAO"_s, tamanho(8), u"Data da Homolagação"_s, MensagemDataInvalidaSim)),
            c(regra(u"LI_CPF_RESP_PARECER_JURIDICO"_s, cpf(), u"CPF Reponsável pelo Parecer Jurídico "_s, CpfInvalido)),
            c(regra(u"LI_CPF_RESPON_HOMOLOGACAO"_s, cpf(), u"CPF Responsável pela Homologação "_s, CpfInvalido)),
            regra(u"LI_RESPON_HOMOLOGACAO"_s, tamanhoMinimo(5), u"Responsável pela Homolagação"_s, MensagemTamanhoSim),
        },
    };
    // tamanhoEntre() returns a sequence of rules, which a braced list cannot splice in, so they
    // are appended here. The temporary lives until the loop ends, so its elements may be moved
    // from. Lengths 3 to 15 are accepted: "2023/001" has 8 and passes, "12" has 2 and is reported.
    for (RegraVerificacaoSim &r : tamanhoEntre(u"LI_NUMERO"_s, 3, 15, u"Nº da Licitacao"_s, u"Nº da Licitacao Inválido"_s))
        s.regras.push_back(a(std::move(r)));
    // Depends on the commission look-up in consultas above; the occurrence shows the same three
    // columns that form its key, so the user can see which commission was sought.
    s.regras.push_back(rotulos(u"501-Licitação"_s, u"Comissão"_s,
                               {.teste = naoEncontrado(u"CL503"_s),
                                .erro = u"Dados da comissão desta licitação não localizado na tebela de Comissão de "
                                        u"Licitação"_s,
                                .ocorrencia1 = u"{LI_CPF_GESTOR_COMISSAO} - {LI_DATA_CRIACAO_COMISSAO} - "
                                               u"{LI_SEQ_COMISSAO}"_s}));
    // Not implied by the look-up: a commission row holding the same invalid CPF would still be
    // found.
    s.regras.push_back(c(regra(u"LI_CPF_GESTOR_COMISSAO"_s, cpf(), u"CPF Gestor "_s, CpfInvalido)));
    return s;
}

SecaoVerificacaoSim SecaoPublicacoesSimLicitacao()
{
    // The monthly checker's publications checks, over the competence's rows.
    SecaoVerificacaoSim s = SecaoPublicacoesEditaisSim();
    // The assignment replaces the whole filter, so no condition of the monthly section survives.
    // Labels, look-ups and rules stay as SecaoPublicacoesEditaisSim() builds them, and a change
    // there shows here too.
    s.filtro = competencia(u"PE"_s);
    return s;
}

// The document is checked by its type: "1" asks for a CNPJ of 14 characters, "2" for a CPF of 11.
// Any other type meets none of those four rules and is reported by the range rule for the type
// alone.
SecaoVerificacaoSim SecaoLicitantesSimLicitacao()
{
    const QString licitante = u"{LT_LICITANTE}"_s;
    // The name of a computed column, TRIM(LT_DOC_LICITANTE). A CPF padded to 14 characters would
    // fail the length of 11 if the raw column were tested. The name must be the same in calculadas
    // and in the rules.
    const QString doc = u"LT_DOC_LICITANTE_APARADO"_s;
    // Limits a rule to one document type and shows the document as stored, untrimmed, in the
    // occurrence, although the trimmed column is what the rule tests.
    const auto doTipo = [](const QString &t, RegraVerificacaoSim r) {
        return se(seTexto(u"LT_TIPO_DOC_LICITANTE"_s, t), comOcorrencia1(u"{LT_DOC_LICITANTE}"_s, std::move(r)));
    };
    return {
        .tabela = u"505-Licitantes"_s,
        .relacao = u"Licitação"_s,
        .identificacao = u"{LT_NUMERO}"_s,
        .tabelaSql = u"SIM_LT505"_s,
        .filtro = competencia(u"LT"_s),
        .calculadas = {{doc, u"TRIM(LT_DOC_LICITANTE)"_s}},
        .consultas = {licitacao(u"LT_NUMERO"_s, u"LI_DATA_ABERTURA"_s)},
        .regras = {
            {.teste = naoEncontrado(u"LI501"_s),
             .erro = u"Dados da Licitação não localizado na tabela de Licitação"_s,
             .ocorrencia1 = u"{LT_NUMERO}-{LI_DATA_ABERTURA}"_s},
            regra(u"LT_TIPO_DOC_LICITANTE"_s, conjunto(u"12"_s), u"Tipo de Documento"_s, ForaDaFaixa),
            doTipo(u"1"_s, regra(doc, tamanho(14), u"CNPJ do Licitante"_s, TamanhoEspecificado)),
            doTipo(u"1"_s, regra(doc, cnpj(), u"CNPJ do Licitante"_s, u"CNPJ Inválido"_s)),
            doTipo(u"2"_s, regra(doc, tamanho(11), u"CPF do Licitante"_s, TamanhoEspecificado)),
            doTipo(u"2"_s, regra(doc, cpf(), u"CPF do Licitante"_s, CpfInvalido)),
            comOcorrencia1(licitante, regra(u"LT_CEP"_s, tamanho(8), u"CEP"_s, TamanhoDeCampo)),
            comOcorrencia1(licitante, regra(u"LT_MUNICIPIO"_s, aspas(), u"Licitante"_s, MensagemAspasSim)),
            regra(u"LT_LICITANTE"_s, tamanhoMinimo(6), u"Licitante"_s, TamanhoDeCampo),
            regra(u"LT_LICITANTE"_s, aspas(), u"Licitante"_s, MensagemAspasSim),
            regra(u"LT_ENDERECO"_s, tamanhoMinimo(8), u"Endereço do Licitante"_s, TamanhoDeCampo),
            regra(u"LT_ENDERECO"_s, aspas(), u"Endereço do Licitante"_s, MensagemAspasSim),
            regra(u"LT_UF"_s, uf(), u"UF do Licitante"_s, u"Campo Inválido"_s),
        },
    };
}

SecaoVerificacaoSim SecaoItensSimLicitacao()
{
    // The monthly checker's item checks, over the competence's rows.
    SecaoVerificacaoSim s = SecaoItensLicitadosSim();
    // As with the publications, nothing but the filter is replaced; TL is the column prefix of the
    // items.
    s.filtro = competencia(u"TL"_s);
    return s;
}

// The order of this list is the order of the check and does not follow the numbers: 503, 504, 501,
// 502, 505, 506. The section functions are called here, while the list is being built, not when a
// section runs.
std::vector<SecaoOrdemVerificacaoSim> OrdemVerificacaoSimLicitacao()
{
    return {
        {.titulo = u"Comissão de Licitações"_s, .nome = u"503"_s, .executa = secao(SecaoComissoesSimLicitacao())},
        {.titulo = u"Membros da Comissão de Licitações"_s, .nome = u"504"_s, .executa = secao(SecaoMembrosSimLicitacao())},
        {.titulo = u"Licitações"_s, .nome = u"501"_s, .executa = secao(SecaoLicitacoesSimLicitacao())},
        {.titulo = u"Publicação de Editais de Licitações"_s, .nome = u"502"_s,
         .executa = secao(SecaoPublicacoesSimLicitacao())},
        {.titulo = u"Licitantes"_s, .nome = u"505"_s, .executa = secao(SecaoLicitantesSimLicitacao())},
        {.titulo = u"Intens das Licitações"_s, .nome = u"506"_s, .executa = secao(SecaoItensSimLicitacao())},
    };
}

void ChecaSimLicitacao(SimContexto &ctx, platform::Database &db)
{
    // The generator's counters live as long as its window; its steps are its own.
    const int passos = ctx.PassoSim;
    // The sections of this file take no form of their own; the 2009 form is given to the checker
    // alone.
    VerificadorSim verificador(ctx, db, FormaVerificadorSim::Antigo2009);
    verificador.executa(OrdemVerificacaoSimLicitacao());
    // Undoes whatever the run did to PassoSim. No other member of the context is put back, so the
    // rest of what the run changes there stays.
    ctx.PassoSim = passos;
}
