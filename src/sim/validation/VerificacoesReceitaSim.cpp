/*
 * Describes the checks of receipts and of their annulments, budget and extra-budget, as sections
 * of filter, look-ups and ordered rules. Each public function first builds the complete section
 * for the current form, then widens its filter for the older forms, and last patches labels, keys
 * or rules for the 2009 form. Those patches address rules and look-ups by position, so inserting,
 * removing or moving a rule means recounting the indexes further down the same function. Shared
 * helpers supply the payer's document rules and the look-up of an annulled receipt.
 */
#include "VerificacoesReceitaSim.h"

#include "sim/validation/VerificacoesCadastroSim.h"

using namespace Qt::StringLiterals;

namespace {

const QString TipoDocumentoFora = u"Tipo de Documento Fora da Faixa de Abrngência"_s;
const QString ContaNaoLocalizada = u"Contas deste Talão não localizado na tabela de Contas Bancárias"_s;
const QString CampoDiferente = u"Campo diferente do especificado pelo manual do SIM"_s;

// The payer's document (prefix TR, TX), tested by the payer type: a CNPJ for
// "1", a CPF for "2" (the CPF as stored), sizes on the trimmed number.
std::vector<RegraVerificacaoSim> documentoDoCredor(const QString &p, const QString &ocorrencia2)
{
    // The size rules read a computed column that does not exist in the table, so a section using
    // these rules must also list credorAparado with the same prefix in calculadas.
    const QString tipo = p + u"_TIPO_DOC_CREDOR"_s;
    const QString aparado = p + u"_DOC_CREDOR_APARADO"_s;
    const QString documento = u"{%1_DOC_CREDOR}"_s.arg(p);
    // Findings show the document as stored, also when the trimmed copy was tested, so that the
    // user sees the value that is in the row.
    auto doDocumento = [&](RegraVerificacaoSim r) {
        r.ocorrencia1 = documento;
        r.ocorrencia2 = ocorrencia2;
        return r;
    };
    // At most two of the four rules apply to a row: size and validity for type "1", or the same
    // pair for type "2". For any other payer type none of them applies.
    return {
        doDocumento(se(seTexto(tipo, u"1"_s), regra(aparado, tamanho(14), u"CNPJ"_s, MensagemTamanhoManualSim))),
        doDocumento(se(seTexto(tipo, u"1"_s), regra(p + u"_DOC_CREDOR"_s, cnpj(), u"CNPJ"_s, u"CNPJ Inválido"_s))),
        doDocumento(se(seTexto(tipo, u"2"_s), regra(aparado, tamanho(11), u"CPF"_s, MensagemTamanhoManualSim))),
        doDocumento(se(seTexto(tipo, u"2"_s), regra(p + u"_DOC_CREDOR"_s, cpf(), u"CPF"_s, u"CPF Inválido"_s))),
    };
}

// Pairs the name of the computed column with its SQL expression: for "TR", TR_DOC_CREDOR_APARADO
// and TRIM(TR_DOC_CREDOR). The name must stay equal to the one built in documentoDoCredor.
std::pair<QString, QString> credorAparado(const QString &p)
{
    return {p + u"_DOC_CREDOR_APARADO"_s, u"TRIM(%1_DOC_CREDOR)"_s.arg(p)};
}

// The annulled receipt of an annulment (prefix AT, AX) in the receipts' table.
ConsultaVerificacaoSim taloAnulado(const QString &tabela, const QString &p, const QString &daConta)
{
    // The column prefix of the receipts' table is read out of its name: "SIM_TR401" gives "TR" and
    // "SIM_TX403" gives "TX". A table name that is not built this way would produce wrong key
    // columns.
    const QString q = tabela.mid(4, 2);
    ConsultaVerificacaoSim c{.nome = u"TALAO"_s,
                             .tabela = tabela,
                             .chaves = {chave(q + u"_CODIGO_ORGAO"_s, p + u"_CODIGO_ORGAO"_s),
                                        chave(q + u"_CODIGO_UNIDADE"_s, p + u"_CODIGO_UNIDADE"_s)}};
    // Budget receipts are matched by classification and extra-budget ones by account. In the first
    // case daConta is not used, which is why the caller for SIM_TR401 passes an empty one. The
    // account is compared as an integer, the classification with the default link.
    if (q == u"TR"_s)
        c.chaves.push_back(chave(u"TR_CODIGO_RUBRICA"_s, p + u"_CODIGO_RUBRICA"_s));
    else
        c.chaves.push_back(chave(u"TX_CODIGO_CONTA"_s, daConta, LigacaoSim::Inteiro));
    // The annulment names its receipt by number and date together, so a receipt with the same
    // number but another date does not count as found.
    c.chaves.push_back(chave(q + u"_NUMERO_TALAO"_s, p + u"_NUMERO_TALAO_ANULADO"_s));
    c.chaves.push_back(chave(q + u"_DATA_TALAO"_s, p + u"_DATA_TALAO_ANULADO"_s, LigacaoSim::Inteiro));
    return c;
}

// Depends on the look-up named "TALAO" from taloAnulado, which the section has to list. The text
// of the error comes from the caller because it names the receipts' table that was searched.
RegraVerificacaoSim taloNaoLocalizado(const QString &p, const QString &erro)
{
    return {.teste = naoEncontrado(u"TALAO"_s),
            .campo = u"Talão Anulado"_s,
            .erro = erro,
            .ocorrencia1 = u"{%1_CODIGO_ORGAO}-{%1_CODIGO_UNIDADE}-{%1_NUMERO_TALAO_ANULADO}"_s.arg(p)};
}

// The older checkers read the competence's rows of every governo.
void daCompetencia(SecaoVerificacaoSim &s, FormaVerificadorSim forma, const QString &p)
{
    // Replaces the whole filter, which drops the GOVERNO condition and with it the :pGOV
    // parameter. In the current form the filter stays as the section set it.
    if (forma != FormaVerificadorSim::PorGoverno)
        s.filtro = p + u"_COMPETENCIA = :PARAM1"_s;
}

}

// The full list has 20 rules: 0 to 11 stand in the initializer, 12 to 15 test the payer's
// document, 16 covers type "7" and 17 to 19 close with name, credit document and credit date. The
// 2009 part at the end counts on these positions.
SecaoVerificacaoSim SecaoTaloesReceitaSim(FormaVerificadorSim forma)
{
    const QString talao = u"{TR_NUMERO_TALAO}"_s;
    const QString orcamentarios = u"401-Talões Orçamentários"_s;
    // The order inside the two lists matters. RE201 is the second look-up and has its two fund
    // source keys last, so that the 2009 form can cut them off by shortening the key list.
    SecaoVerificacaoSim s{
        .tabela = u"401 - Talões"_s,
        .relacao = u"401 - Talões"_s,
        .identificacao = u"{TR_CODIGO_ORGAO}-{TR_NUMERO_TALAO}"_s,
        .tabelaSql = u"SIM_TR401"_s,
        .filtro = u"TR_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .calculadas = {credorAparado(u"TR"_s)},
        .consultas = {ConsultaContaBancariaSim(u"TR_NUM_BANCO"_s, u"TR_NUM_AGENCIA"_s, u"TR_NUM_CONTA"_s,
                                               u"TR_CODIGO_ORGAO"_s, u"TR_CODIGO_UNIDADE"_s),
                      {.nome = u"RE201"_s,
                       .tabela = u"SIM_RE201"_s,
                       .chaves = {chave(u"RE_CODIGO_ORGAO"_s, u"TR_CODIGO_ORGAO"_s),
                                  chave(u"RE_CODIGO_UNIDADE"_s, u"TR_CODIGO_UNIDADE"_s),
                                  chave(u"RE_CODIGO_RUBRICA"_s, u"TR_CODIGO_RUBRICA"_s),
                                  chave(u"RE_GRUPO_FONTE"_s, u"TR_GRUPO_FONTE"_s),
                                  chave(u"RE_ESPECIFICA_FONTE"_s, u"TR_ESPECIFICA_FONTE"_s)},
                       .registro = true}},
        .regras = {
            // A receipt without a bank account has bank "9999".
            {.teste = naoEncontrado(u"CB106"_s),
             .condicao = seTextoNao(u"TR_NUM_BANCO"_s, u"9999"_s),
             .tabela = orcamentarios,
             .relacao = u"Contas Bancárias"_s,
             .erro = ContaNaoLocalizada,
             .ocorrencia1 = u"{TR_CODIGO_ORGAO}-{TR_CODIGO_UNIDADE}-{TR_NUM_CONTA}"_s,
             .ocorrencia2 = talao},
            {.teste = naoEncontrado(u"RE201"_s),
             .tabela = orcamentarios,
             .relacao = u"Receita"_s,
             .erro = u"Classificação deste Talão não localizado na tabela de Receitas Orçamentárias"_s,
             .ocorrencia1 = u"{TR_CODIGO_ORGAO}-{TR_CODIGO_UNIDADE}-{TR_CODIGO_RUBRICA}"_s,
             .ocorrencia2 = talao},
            comOcorrencia2(talao, regra(u"TR_TIPO_DOC_CREDITO"_s, conjunto(u"129"_s), u"Tipo de Crédito"_s,
                                          u"Tipo de documento de Crédito Fora da Faixa de Abrngência"_s)),
            regra(u"TR_TIPO_DOCUMENTO"_s, tamanho(3), u"Tipo de Documento"_s, MensagemTamanhoManualSim),
            regra(u"TR_CODIGO_MUNICIPIO"_s, tamanho(3), u"Código do Município"_s, MensagemTamanhoManualSim),
            regra(u"TR_EXERCICIO"_s, tamanho(6), u"Exercício"_s, MensagemTamanhoManualSim),
            regra(u"TR_CODIGO_ORGAO"_s, tamanho(2), u"Código do Órgão"_s, MensagemTamanhoManualSim),
            regra(u"TR_CODIGO_UNIDADE"_s, tamanho(2), u"Código da Unidade"_s, MensagemTamanhoManualSim),
            comOcorrencia2(talao, regra(u"TR_CODIGO_RUBRICA"_s, tamanho(12), u"Classificação"_s,
                                          MensagemTamanhoManualSim)),
            regra(u"TR_DATA_REFERENCIA"_s, tamanho(6), u"Data de Referência"_s, MensagemTamanhoManualSim),
            regra(u"TR_HISTORICO"_s, tamanhoMinimo(10), u"Histórico"_s, MensagemTamanhoManualSim),
            regra(u"TR_TIPO_DOC_CREDOR"_s, conjunto(u"12367"_s), u"Tipo Doc Contribuinte"_s, TipoDocumentoFora),
        },
    };
    const QString ot = s.identificacao;
    // The rules are moved out of the returned vector, which the loop keeps alive until it ends.
    // They are appended here, after the range check of the payer type, to keep the order of the
    // findings.
    for (RegraVerificacaoSim &r : documentoDoCredor(u"TR"_s, ot))
        s.regras.push_back(std::move(r));
    // Payer type "7" has no fixed length, only a minimum of 10 on the trimmed number. Types "3"
    // and "6" are accepted by the range check above but have no rule for the number itself.
    s.regras.push_back(se(seTexto(u"TR_TIPO_DOC_CREDOR"_s, u"7"_s),
                          {.coluna = u"TR_DOC_CREDOR_APARADO"_s,
                           .teste = tamanhoMinimo(10),
                           .campo = u"Doc Credor"_s,
                           .erro = MensagemTamanhoManualSim,
                           .ocorrencia1 = u"{TR_DOC_CREDOR}"_s}));
    s.regras.push_back(regra(u"TR_NOME_CREDOR"_s, tamanhoMaximo(60), u"Credor"_s, MensagemTamanhoManualSim));
    s.regras.push_back(
        regra(u"TR_NUM_DOC_CREDITO"_s, tamanhoMaximo(20), u"Documento de Crédito"_s, MensagemTamanhoManualSim));
    s.regras.push_back(regra(u"TR_DATA_CREDITO"_s, tamanho(8), u"Dsta do Crédito"_s, MensagemTamanhoManualSim));
    // Runs ahead of the early return so that every form other than PorGoverno gets the wider
    // filter, not just the 2009 one. For a form that is neither of the two, this is the sole
    // difference.
    daCompetencia(s, forma, u"TR"_s);
    if (forma != FormaVerificadorSim::Antigo2009)
        return s;
    // The 2009 checker: the classification without its source, its own
    // credit-type text, the key by classification from check 4 on and the
    // receipt's value after the history.
    s.regras[0].tabela = s.regras[1].tabela = u"Talões Orçamentários"_s;
    // Leaves organ, unit and classification as keys and drops group and specific source. A receipt
    // is then found in the revenue table whatever its fund source is.
    s.consultas[1].chaves.resize(3);
    s.regras[2].erro = u"Tipo de Crédito Fora da Faixa de Abrngência"_s;
    // Starts at 3 because rules 0 to 2 keep the receipt's number as their key. From there on the
    // key is replaced even where a rule had set its own, as the classification rule at 8 and the
    // document rules at 12 to 15 do.
    for (std::size_t i = 3; i < s.regras.size(); ++i)
        s.regras[i].ocorrencia2 = u"{TR_CODIGO_ORGAO}-{TR_CODIGO_RUBRICA}"_s;
    RegraVerificacaoSim valor = regra(u"TR_VALOR"_s, semValor(), u"Valor"_s,
                                      u"Valor do Talão não pode ser menor ou igual a Zero"_s);
    // Copied after the loop, when rule 3 already holds the 2009 key. The new rule is not in the
    // list while the loop runs and would otherwise miss it.
    valor.ocorrencia2 = s.regras[3].ocorrencia2;
    // Position 11 lies between the history rule at 10 and the payer type rule. The insertion
    // shifts everything behind it by one, so it has to come after all patches that use an index.
    s.regras.insert(s.regras.begin() + 11, std::move(valor));
    return s;
}

// Rule 0 asks whether the annulled receipt exists in SIM_TR401, and the others test the
// annulment's own columns. The amount is rule 7, a position the 2009 patch relies on.
SecaoVerificacaoSim SecaoAnulacoesTaloesReceitaSim(FormaVerificadorSim forma)
{
    SecaoVerificacaoSim s{
        .tabela = u"402-Anulação de Talão"_s,
        .relacao = u"Anulação de Talão"_s,
        .identificacao = u"{AT_NUMERO_TALAO_ANULADO}"_s,
        .tabelaSql = u"SIM_AT402"_s,
        .filtro = u"AT_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {taloAnulado(u"SIM_TR401"_s, u"AT"_s, {})},
        .regras = {
            taloNaoLocalizado(u"AT"_s, u"Talão Anulado Não localizado na tabela de Talões da Receita Orçamentária"_s),
            regra(u"AT_MODALIDADE"_s, conjunto(u"TP"_s), u"Modalidade da Anulação"_s, CampoDiferente),
            regra(u"AT_TIPO_DOCUMENTO"_s, tamanho(3), u"Tipo de Documento"_s, MensagemTamanhoManualSim),
            regra(u"AT_CODIGO_MUNICIPIO"_s, tamanho(3), u"Códgo do Município"_s, MensagemTamanhoManualSim),
            regra(u"AT_EXERCICIO"_s, tamanho(6), u"Exercício"_s, MensagemTamanhoManualSim),
            regra(u"AT_DATA_REFERENCIA"_s, tamanho(6), u"Data de Refereência"_s, MensagemTamanhoManualSim),
            regra(u"AT_DATA_ANULACAO_TALAO"_s, tamanho(8), u"Data da Anulação"_s, MensagemTamanhoManualSim),
            // Only a value of exactly 0 fails here.
            regra(u"AT_VALOR_ANULADO"_s, zero(), u"Valor da Anulação"_s, MensagemSemValorSim),
            regra(u"AT_HISTORICO"_s, tamanhoMinimo(8), u"Histórico"_s, MensagemTamanhoManualSim),
            regra(u"AT_HISTORICO"_s, aspas(), u"Histórico"_s, MensagemAspasSim),
        },
    };
    // Sets only the filter, so that the 2009 block below can change label and rule independently
    // of it.
    daCompetencia(s, forma, u"AT"_s);
    if (forma == FormaVerificadorSim::Antigo2009) {
        // A negative value fails as well.
        s.tabela = s.relacao;
        // Only the test is exchanged. Column, field name and message stay, so an amount of -5
        // passes in the other forms and is reported in this one under the same text as 0.
        s.regras[7].teste = semValor();
    }
    return s;
}

// Rules 0 to 16 stand in the initializer, 17 to 20 are the payer's document rules and 21 to 23 the
// name, credit date and credit document. Unlike budget receipts, these have no classification to
// look up, so the bank account is the single look-up. The rules on the account's first digit
// depend on the entity type, and at most one of them applies.
SecaoVerificacaoSim SecaoTaloesReceitaExtraSim(FormaVerificadorSim forma)
{
    const QString talao = u"{TX_NUMERO_TALAO}"_s;
    // Gives a rule the receipt's number as its key in place of the section's organ and account.
    // The captured reference is fine because the lambda is used only inside this function.
    auto doTalao = [&talao](RegraVerificacaoSim r) { return comOcorrencia2(talao, std::move(r)); };
    SecaoVerificacaoSim s{
        .tabela = u"403-Talões Extra"_s,
        .relacao = u"403 - Talões Extra"_s,
        .identificacao = u"{TX_CODIGO_ORGAO}-{TX_CODIGO_CONTA}"_s,
        .tabelaSql = u"SIM_TX403"_s,
        .filtro = u"TX_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .calculadas = {credorAparado(u"TX"_s)},
        .consultas = {ConsultaContaBancariaSim(u"TX_NUM_BANCO"_s, u"TX_NUM_AGENCIA"_s, u"TX_NUM_CONTA"_s,
                                               u"TX_CODIGO_ORGAO"_s, u"TX_CODIGO_UNIDADE"_s)},
        .regras = {
            {.teste = naoEncontrado(u"CB106"_s),
             .condicao = seTextoNao(u"TX_NUM_BANCO"_s, u"9999"_s),
             .relacao = u"Contas Bancárias"_s,
             .erro = ContaNaoLocalizada,
             .ocorrencia1 = u"{TX_CODIGO_ORGAO}-{TX_CODIGO_UNIDADE}-{TX_NUM_CONTA}"_s,
             .ocorrencia2 = u"Talão - {TX_NUMERO_TALAO}"_s},
            {.coluna = u"TX_TIPO_DOC_CREDITO"_s,
             .teste = conjunto(u"129"_s),
             .tabela = u"403-Talões Extras"_s,
             .relacao = u"Talões Extras"_s,
             .campo = u"Tipo de Documento"_s,
             .erro = u"O tipo de documento de crédito fora da faixa de abrangência"_s,
             .ocorrencia2 = talao},
            regra(u"TX_TIPO_DOCUMENTO"_s, tamanho(3), u"Tipo de Documento"_s, MensagemTamanhoManualSim),
            regra(u"TX_CODIGO_MUNICIPIO"_s, tamanho(3), u"Código do Município"_s, MensagemTamanhoManualSim),
            regra(u"TX_EXERCICIO"_s, tamanho(6), u"Exercício"_s, MensagemTamanhoManualSim),
            regra(u"TX_CODIGO_ORGAO"_s, tamanho(2), u"Código do Órgão"_s, MensagemTamanhoManualSim),
            regra(u"TX_CODIGO_UNIDADE"_s, tamanho(2), u"Código da Unidade"_s, MensagemTamanhoManualSim),
            regra(u"TX_CODIGO_CONTA"_s, tamanho(9), u"Código da Conta"_s, MensagemTamanhoManualSim),
            se(seTipoEntidade(1), regra(u"TX_CODIGO_CONTA"_s, comecaCom(u"1"_s), u"Código da Conta"_s,
                                        u"Código da conta extra para esta entidade deve iniciar com 1"_s)),
            se(seTipoEntidade(2), regra(u"TX_CODIGO_CONTA"_s, comecaCom(u"2"_s), u"Código da Conta"_s,
                                        u"Código da conta extra para esta entidade deve iniciar com 2"_s)),
            regra(u"TX_NUMERO_TALAO"_s, tamanho(8), u"Número do Talão"_s, MensagemTamanhoManualSim),
            regra(u"TX_DATA_TALAO"_s, tamanho(8), u"Data do Talão"_s, MensagemTamanhoManualSim),
            regra(u"TX_DATA_REFERENCIA"_s, tamanho(6), u"Data de Referência"_s, MensagemTamanhoManualSim),
            regra(u"TX_VALOR"_s, semValor(), u"Valor do Talão"_s, u"Campo não pode ser menor ou Igual a Zero"_s),
            regra(u"TX_HISTORICO"_s, tamanhoMinimo(10), u"Histórico"_s, MensagemTamanhoManualSim),
            regra(u"TX_VALOR"_s, semValor(), u"Valor"_s, u"Valor do Talão não pode ser menor ou igual a Zero"_s),
            regra(u"TX_TIPO_DOC_CREDOR"_s, conjunto(u"12367"_s), u"Tipo Doc Contribuinte"_s, TipoDocumentoFora),
        },
    };
    // Here the receipt's number is passed as key, whereas the budget receipts pass the
    // identification of their section.
    for (RegraVerificacaoSim &r : documentoDoCredor(u"TX"_s, talao))
        s.regras.push_back(std::move(r));
    s.regras.push_back(doTalao(regra(u"TX_NOME_CREDOR"_s, tamanhoMaximo(60), u"Credor"_s, MensagemTamanhoManualSim)));
    s.regras.push_back(doTalao(regra(u"TX_DATA_CREDITO"_s, tamanho(8), u"Data do Crédito"_s, MensagemTamanhoManualSim)));
    s.regras.push_back(doTalao(regra(u"TX_NUM_DOC_CREDITO"_s, tamanhoMaximo(20), u"Nº Docuemento do Crédito"_s,
                                     MensagemTamanhoManualSim)));
    // Has to precede the early return, as the forms that leave there still need the filter without
    // governo.
    daCompetencia(s, forma, u"TX"_s);
    if (forma != FormaVerificadorSim::Antigo2009)
        return s;
    // The 2009 checker: its labels, and the row's key from the payer's
    // document on.
    s.tabela = u"403 - Talões Extra"_s;
    // The first two rules carry a tabela or relacao of their own, so changing the section's label
    // does not reach them, and each gets its 2009 text separately.
    s.regras[0].tabela = u"Talões Extra"_s;
    s.regras[1].tabela = u"Talões Extras"_s;
    // Index 17 is the first payer's document rule, right after the payer type check at 16.
    // Clearing ocorrencia2 makes these rules fall back on the section's identificacao, organ and
    // account, instead of the receipt's number.
    for (std::size_t i = 17; i < s.regras.size(); ++i)
        s.regras[i].ocorrencia2.reset();
    return s;
}

// Rule 0 looks the annulled receipt up in SIM_TX403 by organ, unit, account, number and date.
// Unlike the budget annulments, zero and negative amounts are reported in every form, so no test
// is exchanged for 2009.
SecaoVerificacaoSim SecaoAnulacoesTaloesExtraSim(FormaVerificadorSim forma)
{
    const bool de2009 = forma == FormaVerificadorSim::Antigo2009;
    // The two history rules are labelled differently from the rest of the section: "404-Anulação
    // de Talão" against "404-Anul. de Talão Extra". The 2009 label lacks the number and is chosen
    // here, since the change of the section's tabela further down does not touch these rules.
    auto daAnulacao = [de2009](RegraVerificacaoSim r) {
        r.tabela = de2009 ? u"Anulação de Talão"_s : u"404-Anulação de Talão"_s;
        r.relacao = u"Anulação de Talão"_s;
        return r;
    };
    SecaoVerificacaoSim s{
        .tabela = u"404-Anul. de Talão Extra"_s,
        .relacao = u"Anul. de Talão Extra"_s,
        .identificacao = u"{AX_NUMERO_TALAO_ANULADO}"_s,
        .tabelaSql = u"SIM_AX404"_s,
        .filtro = u"AX_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {taloAnulado(u"SIM_TX403"_s, u"AX"_s, u"AX_CODIGO_CONTA"_s)},
        .regras = {
            taloNaoLocalizado(u"AX"_s, u"Talão Anulado Não localizado na tabela de Talões da Receita Extra"_s),
            regra(u"AX_MODALIDADE"_s, conjunto(u"TP"_s), u"Modalidade da Anulação"_s, CampoDiferente),
            regra(u"AX_TIPO_DOCUMENTO"_s, tamanho(3), u"Tipo de Documento"_s, CampoDiferente),
            regra(u"AX_CODIGO_MUNICIPIO"_s, tamanho(3), u"Código do Município"_s, CampoDiferente),
            regra(u"AX_EXERCICIO"_s, tamanho(6), u"Exercício"_s,
                  u"amanho do Campo diferente do especificado pelo manual do SIM"_s),
            regra(u"AX_DATA_ANULACAO"_s, tamanho(8), u"Data da Anulação"_s, MensagemTamanhoManualSim),
            // Any value of 0 or below fails here.
            regra(u"AX_VALOR_ANULADO"_s, semValor(), u"Valor da Anulação"_s, MensagemSemValorSim),
            daAnulacao(regra(u"AX_HISTORICO"_s, tamanhoMinimo(8), u"Histórico"_s, MensagemTamanhoManualSim)),
            daAnulacao(regra(u"AX_HISTORICO"_s, aspas(), u"Histórico"_s, MensagemAspasSim)),
        },
    };
    daCompetencia(s, forma, u"AX"_s);
    // Two changes apply to this form alone, after the filter is already widened: the label without
    // its number, and one rule more.
    if (de2009) {
        // The 2009 checker also tests the reference date.
        s.tabela = s.relacao;
        // Position 5 puts the reference date after the exercise at 4 and before the annulment
        // date, which moves to 6. An index used after this point would have to count the added
        // rule.
        s.regras.insert(s.regras.begin() + 5,
                        regra(u"AX_DATA_REFERENCIA"_s, tamanho(6), u"Data de Referência"_s,
                              u"amanho do Campo diferente do especificado pelo manual do SIM"_s));
    }
    return s;
}
