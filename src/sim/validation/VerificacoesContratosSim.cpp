/*
 * Builds two checking sections as plain data: one for contract rows and one for the contractors
 * tied to them. Each function fills in a section with its source table, filter, calculated
 * columns, look-ups and an ordered list of rules, and returns it by value without running a query
 * itself. Both start from the PorGoverno form and then edit that same section for the two older
 * forms. Those edits reach rules by position, so the order in which rules are added is part of the
 * logic and not just of the presentation.
 */
#include "VerificacoesContratosSim.h"

using namespace Qt::StringLiterals;

namespace {

// The size messages are close but not interchangeable, since each one goes into its findings as
// written. This one serves the contracts section, even for the two set rules on CO_MODALIDADE and
// CO_TIPO; the next two serve the contractors section.
const QString TamanhoDefinido = u"Campo com Tamanho diferente do definido pelo manual do SIM"_s;
const QString TamanhoEspecificado = u"Campo com tamanho diferente do especificado pelo manual do SIM"_s;
const QString TamanhoMenor = u"Campo com tamanho menor do que o especificado pelo manual do SIM"_s;
const QString AspasContrato = u"Aspas dentro de campo caractere"_s;
const QString CpfInvalido = u"CPF Inválido"_s;

// A trimmed text of exactly n characters.
CondicaoRegraSim seTamanho(const QString &coluna, int n)
{
    // Exact length is built from two minimum tests: for n = 11, a text of 11 passes the first and
    // fails the minimum of 12, so the condition holds; 10 fails the first, and 12 passes both and
    // is turned down by the negation.
    return eTambem(seTamanhoMinimo(coluna, n), nao(seTamanhoMinimo(coluna, n + 1)));
}

}

// The full list is assembled in three steps: twelve rules, then those of tamanhoEntre, then the
// rest. The 2010 form changes the order of two rules and the filter; the 2009 form also changes
// conditions, labels and the set of rules.
SecaoVerificacaoSim SecaoContratosSim(FormaVerificadorSim forma)
{
    // Works started after 1 January of the competence year.
    const CondicaoRegraSim daObra = seDepoisDoInicioDoAno(u"CO_DATA_INICIO_OBRA"_s);
    // Holds from competence 2019 on for any modality text other than OR: AA in 2019 is tested,
    // while AA in 2018 and OR in 2019 are not. A modality outside the accepted set still counts as
    // an additive here.
    const CondicaoRegraSim doOriginal =
        eTambem(nao(seAnoCompetenciaAntes(2019)), seTextoNao(u"CO_MODALIDADE"_s, u"OR"_s));
    // These two names are aliases defined under calculadas, and the rules must use the same
    // spelling. The tests read the trimmed text, so padding doesn't count towards the 11
    // characters, while the occurrences show the column as stored.
    const QString gestor = u"CO_CPF_GESTOR_APARADO"_s;
    const QString original = u"CO_CPF_GESTRO_ORIG_APARADO"_s;
    // The row's own number, needed beside CO_REFERENCIA because that one holds the original's
    // number for an additive. An AA row numbered 12 with original 5 is identified by 5, and this
    // text still shows 12.
    const QString contrato = u"{CO_NUM_CONTRATO}"_s;
    SecaoVerificacaoSim s{
        .tabela = u"511-Contratos"_s,
        .relacao = u"Contratos"_s,
        // The reference number: the original's for an additive.
        .identificacao = u"{CO_REFERENCIA}"_s,
        .tabelaSql = u"SIM_CO511"_s,
        .filtro = u"CO_COMPETENCIA = :PARAM1 AND TPENVIO = 'M' AND GOVERNO = :pGOV"_s,
        .calculadas = {{u"CO_REFERENCIA"_s,
                        u"CASE WHEN CO_MODALIDADE = 'OR' THEN CO_NUM_CONTRATO ELSE CO_NUM_ORIGINAL END"_s},
                       {gestor, u"TRIM(CO_CPF_GESTOR)"_s},
                       {original, u"TRIM(CO_CPF_GESTRO_ORIG)"_s}},
        .consultas = {{.nome = u"OS901"_s,
                       .tabela = u"SIM_OS901"_s,
                       .chaves = {chave(u"OS_NUMERO"_s, u"CO_NUMERO_OBRA"_s),
                                  chave(u"OS_DATA_INICIO"_s, u"CO_DATA_INICIO_OBRA"_s, LigacaoSim::Inteiro),
                                  chave(u"OS_TIPO"_s, u"CO_TIPO_OBRA"_s)}},
                      // The original of an additive, any competence and governo.
                      {.nome = u"ORIGINAL"_s,
                       .tabela = u"SIM_CO511"_s,
                       .chaves = {chave(u"CO_NUM_CONTRATO"_s, u"CO_NUM_ORIGINAL"_s),
                                  chave(u"CO_DATA_CONTRATO"_s, u"CO_DATA_CONTRATO_ORIGINAL"_s, LigacaoSim::Inteiro)}}},
    };
    // Positions 0 to 11, counted from zero. Rule 0 reports a row whose work type is in the set but
    // whose start date is 0; such a row fails daObra, so rules 1 to 5 don't look for a work that
    // has no date. Positions 8 (CPF digits) and 9 (CPF size) are swapped further down, so a rule
    // inserted before them shifts what the older forms edit.
    s.regras = {
        se(seConjunto(u"CO_TIPO_OBRA"_s, u"OS"_s),
           comOcorrencia2(contrato, comOcorrencia1(u"{CO_TIPO_OBRA}"_s,
                                                   regra(u"CO_DATA_INICIO_OBRA"_s, inteiroIgual(0), u"Tipo Obras"_s,
                                                         u"Tipo de Obra ou Serviço de engenharia Informado sem "
                                                         u"informação dos dados da Obra"_s)))),
        se(daObra, comRelacao(u"Obras"_s, {.coluna = u"CO_NUMERO_OBRA"_s,
                                           .teste = naoEncontrado(u"OS901"_s),
                                           .campo = u"Nº Obra"_s,
                                           .erro = u"Obra não localizada na tabela de Obras"_s})),
        se(daObra, regra(u"CO_TIPO_OBRA"_s, conjunto(u"OS"_s), u"Tipo Obras"_s,
                         u"Campo diferente do definido pelo manual do SIM"_s)),
        se(daObra, regra(u"CO_DATA_INICIO_OBRA"_s, tamanho(8), u"Data da Obra"_s, TamanhoDefinido)),
        se(eTambem(daObra, seInteiroAcima(u"CO_DATA_FIM_OBRA"_s, 0)),
           comOcorrencia2(contrato, regra(u"CO_DATA_FIM_OBRA"_s, tamanho(8), u"Data da Obra"_s, TamanhoDefinido))),
        se(daObra, regra(u"CO_NUMERO_OBRA"_s, tamanho(4), u"Nº da Obra"_s, TamanhoDefinido)),
        regra(u"CO_MODALIDADE"_s, conjunto(u"OR AA AR"_s), u"Modalidade"_s, TamanhoDefinido),
        regra(u"CO_TIPO"_s, conjunto(u"EO"_s), u"Modalidade"_s, TamanhoDefinido),
        se(seTamanho(gestor, 11),
           comOcorrencia1(u"{CO_CPF_GESTOR}"_s, regra(gestor, cpf(), u"CPF Gestor"_s, CpfInvalido))),
        comOcorrencia1(u"{CO_CPF_GESTOR}"_s, regra(gestor, tamanho(11), u"CPF Gestor"_s, TamanhoDefinido)),
        // From 2019 an additive names its original's manager.
        se(doOriginal, comOcorrencia1(u"{CO_CPF_GESTRO_ORIG}"_s, regra(original, tamanho(11),
                                                                       u"CPF Gestor Contrato Original"_s,
                                                                       TamanhoDefinido))),
        se(doOriginal, comOcorrencia1(u"{CO_CPF_GESTRO_ORIG}"_s,
                                      regra(original, cpf(), u"CPF Gestor Contrato Original"_s, CpfInvalido))),
    };
    // The contract number must have 3 to 15 characters. These rules go in from position 12,
    // between the two lists, and are moved out of the returned list, which isn't used again.
    for (RegraVerificacaoSim &r : tamanhoEntre(u"CO_NUM_CONTRATO"_s, 3, 15, u"Nº do Contrato"_s, TamanhoDefinido))
        s.regras.push_back(std::move(r));
    // Kept as a separate list so that it can follow the tamanhoEntre rules. The value rule is the
    // sixth entry, a place the 2009 form relies on.
    const std::vector<RegraVerificacaoSim> resto = {
        comOcorrencia2(contrato, regra(u"CO_OBJETO"_s, aspas(), u"Objeto do Contrato"_s, AspasContrato)),
        regra(u"CO_OBJETO"_s, tamanhoMinimo(10), u"Objeto do Contrato"_s, TamanhoDefinido),
        regra(u"CO_DATA_CONTRATO"_s, tamanho(8), u"Data do Contrato"_s, TamanhoDefinido),
        regra(u"CO_DATA_INICIO_VIGENCIA"_s, tamanho(8), u"Início da Vigência Contrato"_s, TamanhoDefinido),
        regra(u"CO_DATA_FIM_VIGENCIA"_s, tamanho(8), u"Fim da Vigência Contrato"_s, TamanhoDefinido),
        se(seTexto(u"CO_MODALIDADE"_s, u"OR"_s),
           comOcorrencia1(u"{CO_VALOR_TOTAL:inteiro}"_s, regra(u"CO_VALOR_TOTAL"_s, semValor(), u"Valor do Contrato"_s,
                                                              u"Campo sem Valor Significativo"_s))),
        // An additive's original, when dated after 1 January of the competence
        // year (an earlier one is not in this history).
        se(eTambem(seConjunto(u"CO_MODALIDADE"_s, u"AA AR"_s), seDepoisDoInicioDoAno(u"CO_DATA_CONTRATO_ORIGINAL"_s)),
           comRelacao(u"Contrato"_s, {.coluna = u"CO_NUM_CONTRATO"_s,
                                      .teste = naoEncontrado(u"ORIGINAL"_s),
                                      .campo = u"Aditivo"_s,
                                      .erro = u"Contrato Original não localizado na tabela de Contratos"_s})),
    };
    s.regras.insert(s.regras.end(), resto.begin(), resto.end());
    // The PorGoverno form leaves here with every rule in place; everything below edits the section
    // for an older form.
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The older checkers test the manager's CPF size before its digits.
    std::swap(s.regras[8], s.regras[9]);
    // After the swap, position 8 holds the size rule and 9 the digits rule, which keeps its
    // condition of 11 characters. The 2010 form therefore differs from PorGoverno just in that
    // order and in a filter without GOVERNO, still limited to TPENVIO 'M'.
    if (forma == FormaVerificadorSim::Antigo2010) {
        s.filtro = u"CO_COMPETENCIA = :PARAM1 AND TPENVIO = 'M'"_s;
        return s;
    }
    // The 2009 checker: every send, the contract's own number, both CPF
    // tests, no original manager nor object size, and the value of every
    // modality.
    s.tabela = u"Contratos"_s;
    s.filtro = u"CO_COMPETENCIA = :PARAM1"_s;
    s.identificacao = contrato;
    // Position 9 is the digits rule because of the swap above. Without its length condition it
    // also runs on a CPF of, say, 9 characters, which the size rule already reports.
    s.regras[9].condicao = {};
    // The value rule: 12 rules of the first list, 2 from tamanhoEntre and 5 entries of resto come
    // before it, 12 + 2 + 5 = 19. Clearing the OR condition extends it to additives. Adding or
    // removing an earlier rule means recounting this index.
    s.regras[19].condicao = {};
    // Removal comes after the edits by index, because taking rules out moves the later ones down
    // and position 19 would no longer be the value rule.
    s.regras = semRegras(std::move(s.regras), {11, 12, 16});
    return s;
}

// Each contractor row must match a contract on both number and date, so the right number with
// another date counts as not found; that look-up has no competence or governo key. The document
// type then picks the tests: 1 asks for 14 characters and a valid CNPJ, 2 for 11 characters and a
// valid CPF, and any other type gets neither pair.
SecaoVerificacaoSim SecaoContratadosSim(FormaVerificadorSim forma)
{
    const QString tipo = u"CT_TIPO_DOC_CONTRATADO"_s;
    const QString documento = u"CT_DOC_CONTRATADO_APARADO"_s;
    // Finishes a document rule: the label comes from the argument, which is why the rules are
    // built with an empty one, and the occurrence shows the stored document instead of the trimmed
    // text under test.
    auto doContratado = [&](const QString &campo, RegraVerificacaoSim r) {
        r.relacao = u"Contratado"_s;
        r.campo = campo;
        r.ocorrencia1 = u"{CT_DOC_CONTRATADO}"_s;
        return r;
    };
    // Gives the name and address rules labels of their own in place of the section's. It leaves
    // ocorrencia1 alone, so the contract number set by an inner comOcorrencia1 survives for
    // postcode, town and state.
    auto dosContratados = [](RegraVerificacaoSim r) {
        r.tabela = u"513-Contratados"_s;
        r.relacao = u"Contratados"_s;
        r.ocorrencia2 = u"{CT_DOC_CONTRATADO}-{CT_CONTRATADO}"_s;
        return r;
    };
    const QString cnpjCampo = u"CNPJ do Contratado"_s;
    const QString cpfCampo = u"CPF do Contratado"_s;
    RegraVerificacaoSim tipoFora = regra(tipo, conjunto(u"12"_s), u"Tipo Doc Credor"_s,
                                         u"Campo fora da faixa de abrnagência"_s);
    tipoFora.itens = 0;
    SecaoVerificacaoSim s{
        .tabela = u"513-Contratado"_s,
        .relacao = u"Contratos"_s,
        .identificacao = u"{CT_NUM_CONTRATO}"_s,
        .tabelaSql = u"SIM_CT513"_s,
        .filtro = u"CT_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .calculadas = {{documento, u"TRIM(CT_DOC_CONTRATADO)"_s}},
        .consultas = {{.nome = u"CO511"_s,
                       .tabela = u"SIM_CO511"_s,
                       .chaves = {chave(u"CO_NUM_CONTRATO"_s, u"CT_NUM_CONTRATO"_s),
                                  chave(u"CO_DATA_CONTRATO"_s, u"CT_DATA_CONTRATO"_s, LigacaoSim::Inteiro)}}},
        .regras = {
            {.coluna = u"CT_NUM_CONTRATO"_s,
             .teste = naoEncontrado(u"CO511"_s),
             .erro = u"Contrato Original Não localizado na tabela de Contratos"_s},
            tipoFora,
            se(seTexto(tipo, u"1"_s), doContratado(cnpjCampo, regra(documento, tamanho(14), {}, TamanhoEspecificado))),
            se(seTexto(tipo, u"1"_s), doContratado(cnpjCampo, regra(documento, cnpj(), {}, u"CNPJ Inválido"_s))),
            se(seTexto(tipo, u"2"_s), doContratado(cpfCampo, regra(documento, tamanho(11), {}, TamanhoEspecificado))),
            se(seTexto(tipo, u"2"_s), doContratado(cpfCampo, regra(documento, cpf(), {}, CpfInvalido))),
            dosContratados(regra(u"CT_CONTRATADO"_s, aspas(), u"Contratado"_s, AspasContrato)),
            dosContratados(regra(u"CT_CONTRATADO"_s, tamanhoMinimo(5), u"Nome do Contratado"_s, TamanhoMenor)),
            dosContratados(regra(u"CT_ENDERECO"_s, aspas(), u"Endereço"_s, AspasContrato)),
            dosContratados(regra(u"CT_ENDERECO"_s, tamanhoMinimo(5), u"Endereço"_s, TamanhoMenor)),
            dosContratados(comOcorrencia1(u"{CT_NUM_CONTRATO}"_s,
                                          regra(u"CT_CEP"_s, tamanho(8), u"CEP"_s, TamanhoEspecificado))),
            dosContratados(comOcorrencia1(u"{CT_NUM_CONTRATO}"_s,
                                          regra(u"CT_MUNICIPIO"_s, tamanhoMinimo(3), u"Cidade"_s, TamanhoEspecificado))),
            dosContratados(comOcorrencia1(u"{CT_NUM_CONTRATO}"_s, regra(u"CT_UF"_s, uf(), u"UF"_s, MensagemFaixaSim))),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // Both older forms drop the governo from the filter; for 2010 this is the whole difference.
    s.filtro = u"CT_COMPETENCIA = :PARAM1"_s;
    if (forma == FormaVerificadorSim::Antigo2009) {
        // The labels without number, every finding keyed by the contract and
        // the address shown for the postcode, town and state.
        s.tabela = u"Contratado"_s;
        // Position 6 is the first rule wrapped by dosContratados; 0 to 5 are the contract look-up,
        // the type and the four document rules, which keep their labels. Positions 10, 11 and 12
        // are postcode, town and state, where the address replaces the contract number as the
        // occurrence. A rule added earlier in the list would shift both limits.
        for (std::size_t i = 6; i < s.regras.size(); ++i) {
            s.regras[i].tabela = u"Contratados"_s;
            s.regras[i].ocorrencia2.reset();
            if (i >= 10)
                s.regras[i].ocorrencia1 = u"{CT_ENDERECO}"_s;
        }
    }
    return s;
}
