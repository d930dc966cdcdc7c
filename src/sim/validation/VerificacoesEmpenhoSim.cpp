/*
 * Builds the check sections for commitments, for their cancellations and for the origin of their
 * resources, as data that other code runs: a table, a filter, computed columns, look-ups and an
 * ordered list of rules. Each section is first built in full for the PorGoverno form, and the
 * older forms are then derived by editing that result. Many of those edits address rules and
 * look-ups by position, so a rule added, dropped or moved in a list shifts their targets. A rule
 * that tests a look-up refers to it by its nome, and that look-up has to be in the same section.
 */
#include "VerificacoesEmpenhoSim.h"

#include "sim/validation/VerificacoesCreditosSim.h"

using namespace Qt::StringLiterals;

namespace {

const QString TipoDocCredor = u"Tipo de Doc. Credor"_s;
const QString ProcessoCompra = u"Processo Adm. p/ Aqui. de Bens ou Serviços"_s;
// The trailing blanks here and in some messages below are part of the reported text; trimming them
// changes the finding.
const QString SemProcesso = u"Despesa Empenhada sem processo Administrativo de Compra  "_s;
const QString MenorQueMinimo = u"Campo menor do que tamanho mínimo"_s;
const QString TamanhoEspecificado = u"Tamanho do Campo diferente do tamanho especificado pelo manual do SIM"_s;
const QString TamanhoMinimo = u"Tamanho do Campo diferente do tamanho mínimo"_s;

// The authoriser of a commitment in the 2009 checker: its first row in
// SIM_OD109 by organ, unit and CPF, and that row's management dates.
QString gestaoDoOrdenador(const char *coluna)
{
    // Gives an SQL expression, not a value; M is the commitment's row in the outer query. The
    // ORDER BY makes FIRST 1 repeatable, so the start and the end date, fetched by two separate
    // subqueries, come from the same authoriser row. The outer COALESCE turns both a missing row
    // and a null date into 0, which the period rules below rely on. The column name is pasted into
    // the text because SQL cannot bind an identifier, so pass constants only.
    return u"COALESCE((SELECT FIRST 1 O.%1 FROM SIM_OD109 O WHERE O.OD_CODIGO_ORGAO = COALESCE(M.NE_CODIGO_ORGAO, '') "
           u"AND O.OD_CODIGO_UNIDADE = COALESCE(M.NE_CODIGO_UNIDADE, '') AND O.OD_CPF = COALESCE(M.NE_CPF_ORDENADOR, '') "
           u"ORDER BY O.RDB$DB_KEY), 0)"_s.arg(QLatin1String(coluna));
}

// The 2009 checker's commitments: rules 1 to 5, 7, 8, 12 and 15 left out,
// its own lists, personnel rule, tender and contract conditions, and the
// authoriser's management period before the authoriser's CPF.
void empenhos2009(SecaoVerificacaoSim &s)
{
    // Expects the section as SecaoEmpenhosSim leaves it for the older forms, with all 38 rules and
    // four look-ups in their places. Every indexed edit has to come before the insertion and
    // removals at the end, which move the positions.
    const QString e56 = u"NE_E56"_s;
    const QString tipoCredor = u"NE_TIPO_DOC_CREDOR"_s;
    const QString processo = u"NE_TIPO_PROCESSO_LICITACAO"_s;
    const QString data = u"NE_DATA_EMPENHO"_s;
    s.tabela = u"Notas de Empenho"_s;
    // Replaces the whole rule instead of its condition, so the warning mark and the labels set by
    // the empenhos wrapper are lost; tabela and relacao are therefore set again below. This list
    // lacks 04, 92 and 96, so an element with 92 in those two digits and creditor type "6" is
    // reported here but not in the newer forms.
    s.regras[5] = se(eTambem(nao(seConjunto(e56, u"01 03 05 08 09 11 16 59"_s)), seTexto(tipoCredor, u"6"_s)),
                     regra(u"NE_ELEMENTO"_s, sempre(), TipoDocCredor,
                           u"Elemento não configura gasto com pessoal - Doc Credor não pode ser igual a \"6\"  "_s));
    s.regras[5].tabela = u"Empenhos"_s;
    s.regras[5].relacao = u"Empenhos"_s;
    s.regras[10].teste = conjunto(u"NDI"_s);
    s.regras[12].teste = conjunto(u"126"_s);
    // The tender of a process "N" of this year, looked up by its opening date.
    const CondicaoRegraSim licitada = eTambem(seTexto(processo, u"N"_s), seDepoisDoInicioDoAno(u"NE_DATA_LICITACAO"_s));
    // These are the tender's date, its number and its look-up. In the newer forms only the look-up
    // depends on the year; here all three do, so a process "N" with an earlier tender date is
    // tested by none of them.
    for (const int i : {26, 27, 28})
        s.regras[std::size_t(i)].condicao = licitada;
    // Look-up 1 is LI501 and its second key is the date. The row's column stays NE_DATA_LICITACAO;
    // only the tender's side of the match changes.
    s.consultas[1].chaves[1].coluna = u"LI_DATA_ABERTURA"_s;
    // A contract of any positive date, looked up by number and date alone
    // when of this year.
    const CondicaoRegraSim comContrato = seInteiroAcima(u"NE_DATA_CONTRATO"_s, 0);
    // Look-up 2 is CO511, and its first key is the manager's CPF. Without it, the number and the
    // date that remain decide the match.
    s.consultas[2].chaves.erase(s.consultas[2].chaves.begin());
    // The year condition stays on the not-found rule because the look-up itself is limited to this
    // year by its quando. A contract of an earlier year thus has its date and number tested by the
    // next two rules but is not reported as missing.
    s.regras[29].condicao = eTambem(comContrato, seDepoisDoInicioDoAno(u"NE_DATA_CONTRATO"_s));
    s.regras[29].ocorrencia1 = u"{NE_NUMERO_CONTRATO}"_s;
    s.regras[30].condicao = comContrato;
    s.regras[31].condicao = comContrato;
    // Answers only whether the authoriser exists. The management dates come from the two computed
    // columns below, which match on the same organ, unit and CPF.
    s.consultas.push_back({.nome = u"OD109"_s,
                           .tabela = u"SIM_OD109"_s,
                           .chaves = {chave(u"OD_CODIGO_ORGAO"_s, u"NE_CODIGO_ORGAO"_s),
                                      chave(u"OD_CODIGO_UNIDADE"_s, u"NE_CODIGO_UNIDADE"_s),
                                      chave(u"OD_CPF"_s, u"NE_CPF_ORDENADOR"_s)}});
    s.calculadas.push_back({u"NE_OD_INICIO"_s, gestaoDoOrdenador("OD_DATA_INICIO_GESTAO")});
    s.calculadas.push_back({u"NE_OD_FIM"_s, gestaoDoOrdenador("OD_DATA_FIM_GESTAO")});
    const QString fora = u"Ordenador não encontrado na tabelas de ordenadores ou data do empenho fora do Período de gestão"_s;
    // Fires when the authoriser is unknown or the commitment is dated before the period starts.
    // The list given to the condition names the columns its lambda reads, and data is captured by
    // value because the lambda outlives this function.
    RegraVerificacaoSim antes{
        .coluna = u"NE_CPF_ORDENADOR"_s,
        .teste = sempre(),
        .condicao = CondicaoRegraSim({data, u"NE_OD_INICIO"_s},
                                     [data](const SimContexto &, const LinhaVerificacaoSim &l) {
                                         return !l.achou(u"OD109"_s) || l.inteiro(data) < l.inteiro(u"NE_OD_INICIO"_s);
                                     }),
        .relacao = u"Ordenadores"_s,
        .campo = u"Ordenador"_s,
        .erro = fora};
    RegraVerificacaoSim depois = antes;
    depois.condicao = CondicaoRegraSim({data, u"NE_OD_FIM"_s}, [data](const SimContexto &, const LinhaVerificacaoSim &l) {
        // An end of 0 means that no end date was found, so no commitment counts as late against
        // it. An unknown authoriser also gives 0, so it is reported by the rule before and not a
        // second time here.
        const qint64 fim = l.inteiro(u"NE_OD_FIM"_s);
        return fim > 0 && l.inteiro(data) > fim;
    });
    // Both halves of the period check carry the same message, and only the first keeps its item
    // count.
    depois.itens = 0;
    // Position 37 holds the authoriser's CPF rule, the last one, so the period findings come just
    // before it. The new rules lie after those removed next and leave their numbers unchanged.
    s.regras.insert(s.regras.begin() + 37, {std::move(antes), std::move(depois)});
    // These numbers count from one, while the indexes above count from zero. The absent 6 is
    // therefore regras[5], the personnel rule rewritten above, and 8 is regras[7], the comparison
    // with the resources.
    s.regras = semRegras(std::move(s.regras), {1, 2, 3, 4, 5, 7, 8, 12, 15});
    // Neither the budget classification nor the resources are read.
    s.consultas.erase(s.consultas.begin());
    // The only rule that compares with this column has just been removed, so its subquery need not
    // run.
    std::erase_if(s.calculadas, [](const auto &c) { return c.first == u"NE_VALOR_RECURSOS"_s; });
}

}

ConsultaVerificacaoSim ConsultaEmpenhoSim(const QString &empenho, const QString &data)
{
    // The parameters are the caller's column names, not values. The competence is not among the
    // keys, so a row can match a commitment of another month; the date is bound as an integer,
    // unlike the number.
    return {.nome = u"NE601"_s,
            .tabela = u"SIM_NE601"_s,
            .chaves = {chave(u"NE_EMPENHO"_s, empenho), chave(u"NE_DATA_EMPENHO"_s, data, LigacaoSim::Inteiro)}};
}

ConsultaVerificacaoSim ConsultaEmpenhoDaUnidadeSim(const QString &p)
{
    // Narrower than ConsultaEmpenhoSim, as organ and unit must match too; a prefix XX gives
    // XX_CODIGO_ORGAO and so on. Both look-ups bear the name NE601, so a rule such as
    // naoEncontrado("NE601") works with either, but one section should not hold both.
    return {.nome = u"NE601"_s,
            .tabela = u"SIM_NE601"_s,
            .chaves = {chave(u"NE_CODIGO_ORGAO"_s, p + u"_CODIGO_ORGAO"_s),
                       chave(u"NE_CODIGO_UNIDADE"_s, p + u"_CODIGO_UNIDADE"_s),
                       chave(u"NE_DATA_EMPENHO"_s, p + u"_DATA_EMPENHO"_s, LigacaoSim::Inteiro),
                       chave(u"NE_EMPENHO"_s, p + u"_EMPENHO"_s)}};
}

SecaoVerificacaoSim SecaoEmpenhosSim(FormaVerificadorSim forma)
{
    // The two element columns are computed in the query: an NE_ELEMENTO of "31901100" gives "11"
    // in NE_E56 and "319011" in NE_E16. With those values creditor type "6" passes the personnel
    // rule and is required by the rule after it.
    const QString e56 = u"NE_E56"_s;
    const QString tipoCredor = u"NE_TIPO_DOC_CREDOR"_s;
    const QString processo = u"NE_TIPO_PROCESSO_LICITACAO"_s;
    const QString documento = u"NE_NUMERO_DOC_CREDOR_APARADO"_s;
    const QString tamanhoManual = MensagemTamanhoManualSim;
    // Sets the table label in every case but the relation only when the rule has none, so the
    // classification rule keeps "204-Orçamento". The first seven rules go through it; the later
    // ones keep what they set themselves.
    auto empenhos = [](RegraVerificacaoSim r) {
        r.tabela = u"601-Empenhos"_s;
        if (!r.relacao)
            r.relacao = u"Empenhos"_s;
        return r;
    };
    const CondicaoRegraSim licitada = seConjunto(processo, u"NDI"_s);
    const CondicaoRegraSim comContrato = seDepoisDoInicioDoAno(u"NE_DATA_CONTRATO"_s);
    const CondicaoRegraSim comObra = seDepoisDoInicioDoAno(u"NE_DATA_INICIO_OBRA"_s);
    // Length of at least 14 and not of at least 15, so exactly 14. A CNPJ of 13 characters gets
    // the length finding alone, without a second one for its check digits.
    const CondicaoRegraSim cnpj14 = eTambem(seTexto(tipoCredor, u"1"_s),
                                            eTambem(seTamanhoMinimo(documento, 14), nao(seTamanhoMinimo(documento, 15))));
    // Two limits here repeat conditions of the rules and must change with them. From 2015 the
    // resources column is 0, so without seAnoCompetenciaAntes(2015) on its rule every commitment
    // with an amount would differ from it. Each quando likewise matches the seDepoisDoInicioDoAno
    // condition on the not-found rule of that look-up; a wider rule would judge rows for which
    // nothing was looked up. The order of the look-ups matters as well, since empenhos2009 indexes
    // them.
    SecaoVerificacaoSim s{
        .tabela = u"601-Notas de Empenho"_s,
        .relacao = u"Notas de Empenho"_s,
        .identificacao = u"{NE_EMPENHO}"_s,
        .tabelaSql = u"SIM_NE601"_s,
        .filtro = u"NE_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        // The file's order: a competence staged again reuses freed record slots.
        .ordenacao = u"NE_EMPENHO"_s,
        .calculadas = {{e56, u"SUBSTRING(NE_ELEMENTO FROM 5 FOR 2)"_s},
                       {u"NE_E16"_s, u"SUBSTRING(NE_ELEMENTO FROM 1 FOR 6)"_s},
                       {documento, u"TRIM(NE_NUMERO_DOC_CREDOR)"_s},
                       {u"NE_CEP_CREDOR_APARADO"_s, u"TRIM(NE_CEP_CREDOR)"_s},
                       {u"NE_CIDADE_CREDOR_APARADO"_s, u"TRIM(NE_CIDADE_CREDOR)"_s},
                       // The resources of the commitment (before 2015); none sum to 0. From
                       // 2015 no check reads them, so they are not summed.
                       {u"NE_VALOR_RECURSOS"_s,
                        u"CASE WHEN :ANO < '2015' THEN (SELECT COALESCE(SUM(R.OR_VALOR), 0) FROM SIM_OR608 R "
                        u"WHERE R.OR_EMPENHO = M.NE_EMPENHO) ELSE 0 END"_s}},
        .consultas = {ConsultaClassificacaoOrcamentoSim(u"NE"_s),
                      // The tender, contract and works are looked up for a date of
                      // this year alone (the integer columns as seDepoisDoInicioDoAno reads them).
                      {.nome = u"LI501"_s,
                       .tabela = u"SIM_LI501"_s,
                       .chaves = {chave(u"LI_NUMERO"_s, u"NE_NUMERO_LICITACAO"_s),
                                  chave(u"LI_DATA_PROCESSO"_s, u"NE_DATA_LICITACAO"_s, LigacaoSim::Inteiro)},
                       .quando = u"M.NE_DATA_LICITACAO > :INICIOANO"_s},
                      {.nome = u"CO511"_s,
                       .tabela = u"SIM_CO511"_s,
                       .chaves = {chave(u"CO_CPF_GESTOR"_s, u"NE_CPF_GESTOR_CONTRATO"_s),
                                  chave(u"CO_NUM_CONTRATO"_s, u"NE_NUMERO_CONTRATO"_s),
                                  chave(u"CO_DATA_CONTRATO"_s, u"NE_DATA_CONTRATO"_s, LigacaoSim::Inteiro)},
                       .quando = u"M.NE_DATA_CONTRATO > :INICIOANO"_s},
                      {.nome = u"OS901"_s,
                       .tabela = u"SIM_OS901"_s,
                       .chaves = {chave(u"OS_NUMERO"_s, u"NE_SEQ_OBRA"_s),
                                  chave(u"OS_DATA_INICIO"_s, u"NE_DATA_INICIO_OBRA"_s, LigacaoSim::Inteiro),
                                  chave(u"OS_TIPO"_s, u"NE_TIPO_OBRA"_s)},
                       .quando = u"M.NE_DATA_INICIO_OBRA > :INICIOANO"_s}},
        .dado = u"{NE_EMPENHO}"_s,
    };
    // Later edits rely on the places in this list: from zero, 5 is the personnel rule, 7 the
    // resources, 10 the process type and 12 the creditor's document type. Where a test is
    // sempre(), the condition alone decides: element digits "51", process "F" and an amount above
    // 15000 are enough for the warning.
    s.regras = {
        empenhos(ClassificacaoNaoLocalizadaSim(u"NE"_s, u"601-Empenhos"_s, u"{NE_EMPENHO}"_s)),
        // Purchases above the limits without an administrative process.
        empenhos(aviso(se(eTambem(seConjunto(e56, u"30 31 32 33 34 35 36 37 39 52"_s),
                                  eTambem(seTexto(processo, u"F"_s),
                                          seValorAcima(u"NE_VALOR_EMPENHO"_s, Currency::fromInteger(17000)))),
                          comOcorrencia1(u"{NE_TIPO_PROCESSO_LICITACAO}"_s,
                                        regra(u"NE_DT_OSC"_s, inteiroIgual(0), ProcessoCompra, SemProcesso))))),
        empenhos(aviso(se(eTambem(seConjunto(e56, u"51 61"_s),
                                  eTambem(seTexto(processo, u"F"_s),
                                          seValorAcima(u"NE_VALOR_EMPENHO"_s, Currency::fromInteger(15000)))),
                          regra(processo, sempre(), ProcessoCompra, SemProcesso)))),
        empenhos(se(eTambem(seTextoNao(e56, u"14"_s), seTexto(tipoCredor, u"7"_s)),
                    regra(u"NE_ELEMENTO"_s, sempre(), TipoDocCredor,
                          u"Elemento não configura gasto com Diária- Doc Credor não pode ser igual a \"7\"  "_s))),
        empenhos(se(seTexto(e56, u"14"_s),
                    comOcorrencia1(u"{NE_ELEMENTO}"_s, regra(tipoCredor, codigo(u"7"_s), TipoDocCredor,
                                                            u"Tipo de credor para este elemento deve ser 7-Diárias  "_s)))),
        empenhos(aviso(se(eTambem(nao(seConjunto(e56, u"01 04 05 03 08 09 11 16 59 92 96"_s)),
                                  seTexto(tipoCredor, u"6"_s)),
                          regra(u"NE_ELEMENTO"_s, sempre(), TipoDocCredor,
                                u"Elemento não configura gasto com pessoal- Doc Credor não pode ser igual a \"6\"  "_s)))),
        empenhos(se(seConjunto(u"NE_E16"_s, u"319011 319016"_s),
                    comOcorrencia1(u"{NE_ELEMENTO}"_s,
                                  regra(tipoCredor, codigo(u"6"_s), TipoDocCredor,
                                        u"Tipo de credor para este elemento deve ser 6-Folhas de pagamento"_s)))),
        {.coluna = u"NE_VALOR_EMPENHO"_s,
         .teste = difere(u"NE_VALOR_RECURSOS"_s),
         .condicao = seAnoCompetenciaAntes(2015),
         .relacao = u"Recurso para Empenho"_s,
         .campo = u"Valor do Recurso"_s,
         .erro = u"Valor do Empenho difere do total dos recursos "_s,
         .ocorrencia1 = u"{NE_VALOR_EMPENHO:valor}"_s},
        regra(u"NE_UF_CREDOR"_s, uf(), u"UF Credor"_s, u"UF Credor fora da faixa de abrangência"_s),
        regra(u"NE_MODALIDADE_EMPENHO"_s, conjunto(u"OGE"_s), u"Modalidade"_s,
              u"Modalidade Fora da Faixa de Abrangência"_s),
        regra(processo, conjunto(u"FRNDIP"_s), u"Tipo Processo Licitatório"_s,
              u"Tipo Processo Licitatório Fora da Faixa de Abrangência"_s),
        aviso(se(eTambem(seConjunto(processo, u"DI"_s), seExercicioDesde(2011)),
                 {.coluna = u"NE_DATA_CONTRATO"_s,
                  .teste = inteiroIgual(0),
                  .relacao = u"Contratos"_s,
                  .campo = u"Contrato"_s,
                  .erro = u"Para este tipo de licitação é obrigatório o Contrato"_s,
                  .ocorrencia1 = u"{NE_TIPO_PROCESSO_LICITACAO}"_s})),
        regra(tipoCredor, conjunto(u"1267"_s), u"Tipo Documento Credor"_s,
              u"Tipo Documento Credor Fora da Faixa de Abrangência"_s),
        regra(u"NE_NOME_CREDOR"_s, tamanhoMinimo(5), u"Nome do Credor"_s, MenorQueMinimo),
        regra(u"NE_FONE_CREDOR"_s, tamanhoMinimo(8), u"Fone do Credor"_s, MenorQueMinimo),
    };
    // The positions used below count on two rules from each of these calls: 15 + 2 + 2 puts the
    // first rule of resto, the CEP, at 19 and the CNPJ length at 22.
    for (auto &r : tamanhoEntre(u"NE_HISTORICO"_s, 10, 510, u"Hstórico do Empenho"_s, TamanhoEspecificado))
        s.regras.push_back(std::move(r));
    for (auto &r : tamanhoEntre(u"NE_ENDERECO_CREDOR"_s, 10, 510, u"Endereço do Credor"_s, TamanhoEspecificado))
        s.regras.push_back(std::move(r));
    // The trimmed columns are what is tested, while the occurrence shows a stored column, so a CEP
    // padded with blanks is measured without them but reported as staged. For a CPF the length and
    // the validity rule share one condition, the creditor type, and are not exclusive as the two
    // CNPJ rules are.
    const std::vector<RegraVerificacaoSim> resto = {
        comOcorrencia1(u"{NE_CEP_CREDOR}"_s,
                      regra(u"NE_CEP_CREDOR_APARADO"_s, tamanho(8), u"CEP do Credor"_s, tamanhoManual)),
        comOcorrencia1(u"{NE_CIDADE_CREDOR}"_s,
                      regra(u"NE_CIDADE_CREDOR_APARADO"_s, tamanhoMinimo(3), u"Cidade do Credor"_s, tamanhoManual)),
        regra(u"NE_DATA_EMPENHO"_s, tamanho(8), u"Data do Empenho"_s, tamanhoManual),
        se(seTexto(tipoCredor, u"1"_s),
           comOcorrencia1(u"{NE_TIPO_DOC_CREDOR}"_s, regra(documento, tamanho(14), u"CNPJ"_s, tamanhoManual))),
        se(cnpj14, comOcorrencia1(u"{NE_TIPO_DOC_CREDOR}"_s, regra(documento, cnpj(), u"CNPJ"_s, u"CNPJ Inválido"_s))),
        se(seTexto(tipoCredor, u"2"_s),
           comOcorrencia1(u"{NE_NUMERO_DOC_CREDOR}"_s, regra(documento, tamanho(11), u"CPF"_s, u"CPF Inválido"_s))),
        se(seTexto(tipoCredor, u"2"_s),
           comOcorrencia1(u"{NE_NUMERO_DOC_CREDOR}"_s, regra(documento, cpf(), u"CPF"_s, u"CPF Inválido"_s))),
        // A process of tender, waiver or unenforceability names its tender.
        se(licitada, regra(u"NE_DATA_LICITACAO"_s, tamanho(8), u"Data da Licitação"_s, TamanhoMinimo)),
        se(licitada, regra(u"NE_NUMERO_LICITACAO"_s, preenchido(), u"Nº da Licitação"_s,
                           u"Tamanho do Campo diferente do Especificado pelo manual do SIM"_s)),
        se(eTambem(licitada, seDepoisDoInicioDoAno(u"NE_DATA_LICITACAO"_s)),
           {.coluna = u"NE_NUMERO_LICITACAO"_s,
            .teste = naoEncontrado(u"LI501"_s),
            .relacao = u"Licitações"_s,
            .campo = u"Nº Licitação"_s,
            .erro = u"Licitação não localizada na tabela de Licitações"_s}),
        // A contract of this year is looked up; one of earlier years is not in the history.
        se(comContrato,
           {.teste = naoEncontrado(u"CO511"_s),
            .relacao = u"Contratos"_s,
            .campo = u"Nº Contrato"_s,
            .erro = u"Contrato não localizado na tabela de Contratos"_s,
            .ocorrencia1 = u"{NE_CPF_GESTOR_CONTRATO}-{NE_NUMERO_CONTRATO}-{NE_DATA_CONTRATO}"_s}),
        se(comContrato, regra(u"NE_DATA_CONTRATO"_s, tamanho(8), u"Data do Contrato"_s, TamanhoMinimo)),
        se(comContrato, regra(u"NE_NUMERO_CONTRATO"_s, preenchido(), u"Nº do Contrato"_s,
                              u"Tamanho do Campo diferente do tamanho Especificado no amnual do SIM"_s)),
        se(seConjunto(u"NE_TIPO_OBRA"_s, u"OS"_s),
           comOcorrencia1(u"{NE_TIPO_OBRA}"_s,
                         regra(u"NE_DATA_INICIO_OBRA"_s, inteiroIgual(0), u"Tipo Obras"_s,
                               u"Tipo de Obra ou Serviço de engenharia Informado sem informação dos dados da Obra"_s))),
        se(comObra,
           {.coluna = u"NE_SEQ_OBRA"_s,
            .teste = naoEncontrado(u"OS901"_s),
            .relacao = u"Obras"_s,
            .campo = u"Nº Obra"_s,
            .erro = u"Obra não localizada na tabela de Obras"_s}),
        se(comObra, regra(u"NE_TIPO_OBRA"_s, conjunto(u"OS"_s), u"Tipo Obras"_s,
                          u"Tipo de Obra ou Serviço de engenharia fora da faia de abrangência"_s)),
        se(comObra, regra(u"NE_DATA_INICIO_OBRA"_s, tamanho(8), u"Data da Obra"_s, MensagemDataInvalidaSim)),
        se(comObra, regra(u"NE_SEQ_OBRA"_s, tamanho(4), u"Nº da Obra"_s, u"Nº da Obra Inválida"_s)),
        regra(u"NE_CPF_ORDENADOR"_s, cpf(), u"CPF Ordenador"_s, u"CPF Inválido"_s),
    };
    s.regras.insert(s.regras.end(), resto.begin(), resto.end());
    // The forms build on each other: the newest leaves here, both older ones take the edits that
    // follow, the 2010 one stops after them and the 2009 one goes on to empenhos2009.
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The older checkers: the creditor's CNPJ reported by its number, the
    // works looked up under the tenders' text.
    s.filtro = u"NE_COMPETENCIA = :PARAM1"_s;
    s.ordenacao.clear();
    // 22 and 23 are the CNPJ's length and validity rules, whose occurrence was the document type;
    // 33 is the look-up of the works.
    s.regras[22].ocorrencia1 = u"{NE_NUMERO_DOC_CREDOR}"_s;
    s.regras[23].ocorrencia1 = u"{NE_NUMERO_DOC_CREDOR}"_s;
    s.regras[33].erro = u"Obra não localizada na tabela de Licitações"_s;
    if (forma == FormaVerificadorSim::Antigo2010)
        return s;
    // Runs last because it renumbers the rules; the edits at 22, 23 and 33 would miss their
    // targets after it.
    empenhos2009(s);
    return s;
}

SecaoVerificacaoSim SecaoAnulacoesEmpenhosSim(FormaVerificadorSim forma)
{
    // The cancelled commitment is looked up by its own number and date, not by the date of the
    // cancellation. Both AE_DATA_EMPENHO and AE_EMPENHO therefore decide whether it is found,
    // though the finding names only the number.
    SecaoVerificacaoSim s{
        .tabela = u"606-Anulação de Empenhos"_s,
        .relacao = u"Anulação de Empenhos"_s,
        .identificacao = u"{AE_EMPENHO}"_s,
        .tabelaSql = u"SIM_AE606"_s,
        .filtro = u"AE_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {ConsultaEmpenhoSim(u"AE_EMPENHO"_s, u"AE_DATA_EMPENHO"_s)},
        .regras = {
            regra(u"AE_DATA_EMPENHO"_s, tamanho(8), u"Data do Empenho Anulado"_s, MensagemTamanhoSim),
            regra(u"AE_DATA_REFERENCIA"_s, tamanho(6), u"Data de Referência"_s, MensagemTamanhoSim),
            regra(u"AE_DATA_ANULACAO"_s, tamanho(8), u"Data da Anulação do Empenho"_s, MensagemTamanhoSim),
            regra(u"AE_MODALIDADE"_s, conjunto(u"TP"_s), u"Modalidade da Anulação"_s, MensagemFaixaSim),
            regra(u"AE_VALOR_NOTA_ANULADO"_s, semValor(), u"Valor Anulado"_s, MensagemSemValorSim),
            regra(u"AE_HISTORICO"_s, aspas(), u"Histórico"_s, MensagemAspasSim),
            {.coluna = u"AE_EMPENHO"_s,
             .teste = naoEncontrado(u"NE601"_s),
             .relacao = u"Empenhos"_s,
             .erro = u"Empenho Anulado não localizado na tabela de Empenhos"_s},
        },
    };
    // Without the governo condition the rows of every governo in the competence are read; the 2009
    // form takes this filter too and then changes its label.
    if (forma != FormaVerificadorSim::PorGoverno)
        s.filtro = u"AE_COMPETENCIA = :PARAM1"_s;
    if (forma == FormaVerificadorSim::Antigo2009)
        s.tabela = u"Anulação de Empenhos"_s;
    return s;
}

SecaoVerificacaoSim SecaoOrigemRecursosSim(FormaVerificadorSim forma)
{
    // The six types that need an agreement or a transfer behind them, a subset of the types
    // accepted below. The exercise picks which: in 2010 the agreement in CF802, in other years the
    // transfer in TF807.
    const CondicaoRegraSim deConvenio = seConjunto(u"OR_TIPO"_s, u"ABEGHF"_s);
    const CondicaoRegraSim de2010 = eTambem(deConvenio, seExercicio(2010));
    const QString origem = u"Origem de Recurso"_s;
    // Overwrites the relation in every case, unlike the empenhos wrapper of the commitments, so it
    // suits only rules that concern the resource row itself.
    auto daOrigem = [&origem](RegraVerificacaoSim r) {
        r.relacao = origem;
        return r;
    };
    // The upper half of the sequence check: 0 is caught by the rule placed before it in the list
    // and 100 by this one, with the same message. A value cannot fail both, and only the first
    // keeps its item count.
    RegraVerificacaoSim sequencialAcima = daOrigem(
        regra(u"OR_SEQ"_s, inteiroAcima(99), u"Sequencial"_s, u"Sequencial da convênio Inválido"_s));
    sequencialAcima.itens = 0;
    // The older forms below address these rules by position, from zero: 2 and 3 are the
    // agreement's look-up and date, 4 the transfer and 7 the commitment.
    SecaoVerificacaoSim s{
        .tabela = u"608-Origem de Recurso"_s,
        .relacao = u"Empenhos"_s,
        .identificacao = u"{OR_EMPENHO}"_s,
        .tabelaSql = u"SIM_OR608"_s,
        .filtro = u"OR_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {{.nome = u"CF802"_s,
                       .tabela = u"SIM_CF802"_s,
                       .chaves = {chave(u"CF_SEQ_CONVENIO"_s, u"OR_SEQ_CONVENIO"_s),
                                  chave(u"CF_DATA_CELEBRACAO"_s, u"OR_DATA_CONVENIO"_s, LigacaoSim::Inteiro)}},
                      {.nome = u"TF807"_s,
                       .tabela = u"SIM_TF807"_s,
                       .chaves = {chave(u"TF_COD_TRANSFERENCIA"_s, u"OR_COD_TRANSFERENCIA"_s)}},
                      ConsultaEmpenhoSim(u"OR_EMPENHO"_s, u"OR_DATA_EMPENHO"_s)},
        .regras = {
            daOrigem(regra(u"OR_DATA_EMPENHO"_s, tamanho(8), u"Data do Empenho"_s, MensagemDataInvalidaSim)),
            regra(u"OR_TIPO"_s, conjunto(u"ABEGHFIDMPSU9"_s), u"Tipo de Recurso"_s,
                  u"Tipo de recurso fora da faixa de abrangência"_s),
            se(eTambem(de2010, seDepoisDoInicioDoAno(u"OR_DATA_CONVENIO"_s)),
               {.teste = naoEncontrado(u"CF802"_s),
                .relacao = u"Convênios"_s,
                .campo = u"Tipo de Recurso"_s,
                .erro = u"Convênio não localiado na tabela de Convênios"_s,
                .ocorrencia1 = u"{OR_SEQ}"_s}),
            se(de2010, daOrigem(regra(u"OR_DATA_CONVENIO"_s, tamanho(8), u"Data do Convênio"_s, MensagemDataInvalidaSim))),
            se(eTambem(deConvenio, seExercicioNao(2010)),
               {.coluna = u"OR_COD_TRANSFERENCIA"_s,
                .teste = naoEncontrado(u"TF807"_s),
                .relacao = u"Tranferencias"_s,
                .campo = u"Tipo de Recurso"_s,
                .erro = u"Tranferencia não localiada na tabela de Tranferencia"_s}),
            daOrigem(regra(u"OR_SEQ"_s, inteiroIgual(0), u"Sequencial"_s, u"Sequencial da convênio Inválido"_s)),
            sequencialAcima,
            {.coluna = u"OR_EMPENHO"_s,
             .teste = naoEncontrado(u"NE601"_s),
             .erro = u"Origem de Recurso não localizado na tabela de Empenhos"_s},
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The older checkers, whatever the exercise: the 2010 one looks the
    // transfer up, the 2009 one the agreement (its finding on the date
    // counted with it), under its own labels.
    s.filtro = u"OR_COMPETENCIA = :PARAM1"_s;
    if (forma == FormaVerificadorSim::Antigo2010) {
        // The condition is set by index before the removal. The numbers 3 and 4 count from one, so
        // they drop the two agreement rules, regras[2] and regras[3], and the transfer rule just
        // edited stays.
        s.regras[4].condicao = deConvenio;
        s.regras = semRegras(std::move(s.regras), {3, 4});
        return s;
    }
    s.tabela = origem;
    // Drops the test of the exercise but keeps the year limit on the agreement's date, so an older
    // agreement is not reported as missing although the next rule still tests its date.
    s.regras[2].condicao = eTambem(deConvenio, seDepoisDoInicioDoAno(u"OR_DATA_CONVENIO"_s));
    s.regras[3].condicao = deConvenio;
    s.regras[3].itens = 0;
    s.regras[7].tabela = u"Trigem de Recurso"_s;
    // Counting from one, 5 is the transfer rule at regras[4]. It goes last because the list then
    // has seven rules, and regras[7] above would be out of range.
    s.regras = semRegras(std::move(s.regras), {5});
    return s;
}
