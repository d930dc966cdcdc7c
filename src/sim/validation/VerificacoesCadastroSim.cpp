/*
 * Describes, as data, the checks of the registration tables: managers, organs, units, bank
 * accounts, extra accounts, managing units, authorisers and signatures. Each section function
 * builds the list for the current form, then edits it by position for the older forms and returns
 * it by value, so no state is shared between calls. Those edits depend on the order of the rules,
 * and on labels being changed before rules are inserted or removed. Tests such as tamanho,
 * conjunto and cpf name what is accepted, while naoEncontrado, inteiroAcima and inteiroDiferente
 * name what is reported. The two public lookup builders give keys on units and bank accounts.
 */
#include "VerificacoesCadastroSim.h"

using namespace Qt::StringLiterals;

namespace {

// The 103 kind's size text, used by 104 and 106 as well.
const QString TamanhoOrgao = u"Campo com tamanho diferente do definido pelo manual do SIM"_s;
// Shared by the managers (101) and the authorisers (109), which both look their office up through
// cargo().
const QString CargoNaoLocalizado = u"Cargo Não Localizado na tabela de cargos especificada no manual do SIM"_s;
const QString FormaIngressoFora = u"Forma de Ingresso Fora da Faixa de Abrngência"_s;
const QString TipoRelacaoFora = u"Tipo de Relação Fora da Faixa de Abrngência"_s;
// Replaces the label of both CPF checks in the older forms of 101 and 109. The signatures section
// writes its own literal, so a change here does not reach it.
const QString CpfDoGestor = u"CPF do gestor"_s;

// A missing public agent is a warning for the bodies other than the
// prefeitura and the chamber.
QString avisoAcimaDaCamara(const SimContexto &ctx)
{
    // Types 1 and 2 give an error, 3 and above a warning. The rules store the function itself in
    // gravidadeDoContexto rather than a result, since the entity is not known when the section is
    // built.
    return ctx.TipoEntidadeSim > 2 ? OcorrenciaAviso : OcorrenciaErro;
}

// The alternative of the check before it: counted with it, not on its own.
RegraVerificacaoSim senao(CondicaoRegraSim condicao, RegraVerificacaoSim r)
{
    // Nothing ties this rule to the one before it, so the caller must pass the exact opposite
    // condition: before 2013 there, from 2013 on here. With a gap both would be skipped, with an
    // overlap both would apply. Any condition r already had is overwritten.
    r.condicao = std::move(condicao);
    // The pair is one check to the user; leaving the default would count it twice.
    r.itens = 0;
    return r;
}

// The public agent of a manager or an authoriser: the six key columns, any
// competence and governo.
ConsultaVerificacaoSim agentePublico(const QString &p)
{
    // With p = "GE", AP_CPF is matched to GE_CPF and so on for the other five. All six must agree:
    // an agent registered with the same CPF but another entry form or appointment is reported as
    // not found.
    return {.nome = u"AP951"_s,
            .tabela = u"SIM_AP951"_s,
            .chaves = {chave(u"AP_CPF"_s, p + u"_CPF"_s), chave(u"AP_CODIGO_ORGAO"_s, p + u"_CODIGO_ORGAO"_s),
                       chave(u"AP_CODIGO_UNIDADE"_s, p + u"_CODIGO_UNIDADE"_s),
                       chave(u"AP_FORMA_INGRESSO"_s, p + u"_FORMA_INGRESSO"_s),
                       chave(u"AP_TIPO_RELACAO"_s, p + u"_TIPO_RELACAO"_s),
                       chave(u"AP_EXP_NOMEACAO"_s, p + u"_EXP_NOMEACAO"_s)}};
}

// The office types of the court's manual.
ConsultaVerificacaoSim cargo(const QString &coluna)
{
    // The lookup carries the same name as its table; the rules use that name in
    // naoEncontrado(u"CARGO"_s).
    return {.nome = u"CARGO"_s, .tabela = u"CARGO"_s, .chaves = {chave(u"CARCODIGO"_s, coluna)}};
}

// Used by the organs and the budget units. Rules must ask for TIPOUNIDADE, the lookup's name, and
// not for the name of the table.
ConsultaVerificacaoSim tipoDeUnidade(const QString &coluna)
{
    return {.nome = u"TIPOUNIDADE"_s,
            .tabela = u"UNIDADEADMINISTRATIVA"_s,
            .chaves = {chave(u"TUDCODIGO"_s, coluna)}};
}

// The relation types: without A to D before 2013.
std::pair<RegraVerificacaoSim, RegraVerificacaoSim> tipoDeRelacao(const QString &coluna)
{
    const QString campo = u"Tipo de Relação"_s;
    // Type "A" is reported in exercise 2012 and accepted in 2013. The first rule carries the count
    // and the second has none, so the two must go into a list together and in this order. A form
    // that wants a single list has to replace one and remove the other.
    return {se(seExercicioAntes(2013), regra(coluna, conjunto(u"JMELFHIPVS"_s), campo, TipoRelacaoFora)),
            senao(seExercicioDesde(2013), regra(coluna, conjunto(u"ABCDJMELFHIPVS"_s), campo, TipoRelacaoFora))};
}

// Every rule under the section's own TABELA (and RELACAO).
std::vector<RegraVerificacaoSim> soDaSecao(std::vector<RegraVerificacaoSim> regras, bool relacaoTambem)
{
    // An empty tabela falls back to the section's label. The relacao is an optional, so it is
    // reset rather than emptied: an empty text would still be a value of its own.
    for (RegraVerificacaoSim &r : regras) {
        r.tabela.clear();
        if (relacaoTambem)
            r.relacao.reset();
    }
    // The list came in by value, so the caller's own copy is changed only if it assigns the
    // result.
    return regras;
}

// The older windows read the competence's rows of every governo.
QString filtroDa(FormaVerificadorSim forma, const QString &competencia)
{
    // Here the caller passes the full column name, such as GE_COMPETENCIA, and not just the
    // prefix. Only the governo form contains :pGOV, so the older forms have a single value to
    // bind.
    return forma == FormaVerificadorSim::PorGoverno ? competencia + u" = :PARAM1 AND GOVERNO = :pGOV"_s
                                                    : competencia + u" = :PARAM1"_s;
}

// An end of management is checked only when it is given (above 0).
RegraVerificacaoSim fimDeGestao(const QString &coluna)
{
    // A stored 0 skips the rule; any positive value faces the same test as the start date, so an
    // end outside the exercise is reported too.
    return se(seInteiroAcima(coluna, 0), regra(coluna, dataCompletaNoAno(), u"Fim de Gestão"_s, MensagemDataInvalidaSim));
}

}

// Finds a budget unit by organ and unit for any table whose columns follow the same naming: "CB"
// gives CB_CODIGO_ORGAO and CB_CODIGO_UNIDADE. Rules refer to it as UO104. Competence is not part
// of the key.
ConsultaVerificacaoSim ConsultaUnidadeOrcamentariaSim(const QString &p)
{
    return {.nome = u"UO104"_s,
            .tabela = u"SIM_UO104"_s,
            .chaves = {chave(u"UO_CODIGO_ORGAO"_s, p + u"_CODIGO_ORGAO"_s),
                       chave(u"UO_CODIGO_UNIDADE"_s, p + u"_CODIGO_UNIDADE"_s)}};
}

// The arguments are names of columns in the checked table, not values. An empty orgao asks for a
// search by bank, agency and account alone, three keys instead of five, and unidade is then
// ignored.
ConsultaVerificacaoSim ConsultaContaBancariaSim(const QString &banco, const QString &agencia, const QString &conta,
                                                const QString &orgao, const QString &unidade)
{
    // The only lookup built in this code that sets registro; the others leave it at its default.
    ConsultaVerificacaoSim c{.nome = u"CB106"_s, .tabela = u"SIM_CB106"_s, .registro = true};
    // This assigns the whole list while the lines below append to it, so it has to come first; run
    // later, it would wipe out the bank, agency and account keys.
    if (!orgao.isEmpty())
        c.chaves = {chave(u"CB_CODIGO_ORGAO"_s, orgao), chave(u"CB_CODIGO_UNIDADE"_s, unidade)};
    c.chaves.push_back(chave(u"CB_BANCO"_s, banco));
    c.chaves.push_back(chave(u"CB_AGENCIA"_s, agencia));
    c.chaves.push_back(chave(u"CB_CONTA"_s, conta));
    return c;
}

// Checks each manager against the public agents and the offices, then the formats of its own
// columns. The governo form is the base; the 2010 and 2009 forms are made from it further down.
SecaoVerificacaoSim SecaoGestoresSim(FormaVerificadorSim forma)
{
    // The same six columns as the key in agentePublico, so the message shows every value that had
    // to match.
    const QString agente =
        u"{GE_CODIGO_ORGAO}-{GE_CODIGO_UNIDADE}-{GE_CPF}-{GE_FORMA_INGRESSO}-{GE_TIPO_RELACAO}-{GE_EXP_NOMEACAO}"_s;
    // Copied into slots 2 and 3 of the list below; the 2009 form counts on finding them there.
    const auto [relacaoAntes, relacaoDesde] = tipoDeRelacao(u"GE_TIPO_RELACAO"_s);
    // The CPF has two rules in a row, size and then check digits, at indexes 11 and 12. Both are
    // relabelled by index below, so a rule added above them shifts the numbers.
    SecaoVerificacaoSim s{
        .tabela = u"101-Gestores"_s,
        .relacao = u"Gestores"_s,
        .identificacao = u"{GE_CPF}-{GE_NOME}"_s,
        .tabelaSql = u"SIM_GE101"_s,
        .filtro = filtroDa(forma, u"GE_COMPETENCIA"_s),
        .consultas = {agentePublico(u"GE"_s), cargo(u"GE_TIPO_CARGO"_s)},
        .regras = {
            {.teste = naoEncontrado(u"AP951"_s),
             .relacao = u"Agentes Públicos"_s,
             .erro = u"Gestor Não Localizado na tabela de Agentes Públicos AP"_s,
             .ocorrencia1 = agente},
            regra(u"GE_FORMA_INGRESSO"_s, conjunto(u"CMNTRGEPVS"_s), u"Forma de Ingresso"_s, FormaIngressoFora),
            relacaoAntes,
            relacaoDesde,
            regra(u"GE_DATA_INICIO_GESTAO"_s, dataCompletaNoAno(), u"Início de Gestão"_s, MensagemDataInvalidaSim),
            regra(u"GE_EXERCICIO"_s, tamanho(6), u"Exercício"_s, MensagemTamanhoSim),
            regra(u"GE_CODIGO_MUNICIPIO"_s, tamanho(3), u"Código do Município"_s, MensagemTamanhoSim),
            regra(u"GE_TIPO_DOCUEMNTO"_s, codigo(u"101"_s), u"Tipo de Documento"_s, MensagemTamanhoSim),
            regra(u"GE_CODIGO_UNI_GESTORA"_s, tamanhoMaximo(2), u"Unidade Gestora"_s, MensagemTamanhoSim),
            regra(u"GE_CODIGO_ORGAO"_s, tamanho(2), u"Órgão"_s, MensagemTamanhoSim),
            regra(u"GE_CODIGO_UNIDADE"_s, tamanho(2), u"Unidade Orçamentária"_s, MensagemTamanhoSim),
            regra(u"GE_CPF"_s, tamanho(11), u"CEP do gestor"_s, MensagemTamanhoSim),
            regra(u"GE_CPF"_s, cpf(), u"CEP "_s, u"CPF Inválido"_s),
            regra(u"GE_DATA_REFERENCIA"_s, tamanho(6), u"Data de Referência"_s, MensagemTamanhoSim),
            regra(u"GE_NOME"_s, tamanhoMinimo(6), u"Nome do Gestor"_s, MensagemTamanhoSim),
            fimDeGestao(u"GE_DATA_FIM_GESTAO"_s),
            {.teste = naoEncontrado(u"CARGO"_s),
             .relacao = u"Tipo de Cargos"_s,
             .erro = CargoNaoLocalizado,
             .ocorrencia1 = agente},
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The older checkers name the CPF's field, and the 2010 one takes the
    // entry form "D" from the exercise 2010 on.
    s.regras[11].campo = CpfDoGestor;
    // Both labels are set before the 2010 branch inserts a rule at index 2, which moves the CPF
    // rules to 12 and 13.
    s.regras[12].campo = CpfDoGestor;
    if (forma == FormaVerificadorSim::Antigo2010) {
        // For entity type 3 a manager missing from the public agents becomes a warning; the
        // governo and 2009 forms do not vary the severity with the entity.
        s.regras[0].gravidadeDoContexto = avisoAcimaDaCamara;
        // Entry form "D" is accepted in exercise 2010 and reported in 2009, where the rule
        // inserted next takes over. The whole rule is replaced because it now needs a condition.
        s.regras[1] = se(seExercicioDesde(2010), regra(u"GE_FORMA_INGRESSO"_s, conjunto(u"CMNTRDGEPVS"_s),
                                                       u"Forma de Ingresso"_s, FormaIngressoFora));
        // Goes straight after its counterpart, since senao gives it no count of its own. It holds
        // the list without "D" for exercises before 2010.
        s.regras.insert(s.regras.begin() + 2,
                        senao(seExercicioAntes(2010), regra(u"GE_FORMA_INGRESSO"_s, conjunto(u"CMNTRGEPVS"_s),
                                                            u"Forma de Ingresso"_s, FormaIngressoFora)));
        return s;
    }
    // The 2009 checker: one list of each, whatever the exercise.
    s.tabela = u"Gestores"_s;
    // This rule has no condition in the base list, so changing its test is enough.
    s.regras[1].teste = conjunto(u"CMNTRDGEPVS"_s);
    // The whole rule is replaced, not just its test: the one in this slot applies only before
    // 2013, and that condition would survive a change of test.
    s.regras[2] = regra(u"GE_TIPO_RELACAO"_s, conjunto(u"JMELFHIPVS"_s), u"Tipo de Relação"_s, TipoRelacaoFora);
    // semRegras counts from one while the brackets count from zero, so 4 is index 3: the relation
    // rule for 2013 on, now covered by the unconditional one.
    s.regras = semRegras(std::move(s.regras), {4});
    return s;
}

// Checks the organs' codes, unit type, address data and CNPJ. The form does not touch the filter,
// so no version of this section contains :pGOV.
SecaoVerificacaoSim SecaoOrgaosSim(FormaVerificadorSim forma)
{
    const bool de2009 = forma == FormaVerificadorSim::Antigo2009;
    // The 2009 edits reach the postcode and phone rules as indexes 6 and 7 of this list; keep the
    // numbers in step when adding a rule.
    SecaoVerificacaoSim s{
        .tabela = u"103-Órgãos"_s,
        .relacao = u"Órgãos"_s,
        .identificacao = u"{OR_CODIGO_ORGAO} - {OR_NOME}"_s,
        .tabelaSql = u"SIM_OR103"_s,
        // The organs belong to the municipality: every governo's rows.
        .filtro = u"OR_COMPETENCIA = :PARAM1"_s,
        .consultas = {tipoDeUnidade(u"OR_TIPO_UNIDADE"_s)},
        .regras = {
            regra(u"OR_TIPO_DOCUMENTO"_s, codigo(u"103"_s), u"Tipo de Documento"_s, MensagemFaixaSim),
            regra(u"OR_CODIGO_MUNICIPIO"_s, tamanho(3), u"Código do Município"_s, MensagemFaixaSim),
            regra(u"OR_CODIGO_ORGAO"_s, tamanho(2), u"Código do Órgão"_s, TamanhoOrgao),
            {.coluna = u"OR_TIPO_UNIDADE"_s,
             .teste = naoEncontrado(u"TIPOUNIDADE"_s),
             .relacao = u"Unidades Administrativas"_s,
             .campo = u"Tipo de Unidade"_s,
             .erro = u"Tipo de Unidade não localizada na tabela de Unidades Administrativas"_s},
            regra(u"OR_NOME"_s, tamanhoMinimo(5), u"Nome do Órgão"_s, TamanhoOrgao),
            regra(u"OR_ENDERECO"_s, tamanhoMinimo(10), u"Endereço do Órgão"_s, TamanhoOrgao),
            regra(u"OR_CEP"_s, tamanho(8), u"CEP do Órgão"_s, TamanhoOrgao),
            regra(u"OR_FONE"_s, tamanho(11), u"Fone do Órgão"_s, TamanhoOrgao),
            regra(u"OR_CNPJ"_s, cnpj(), u"CNPJ do Órgão"_s, u"CNPJ Inválido"_s),
        },
    };
    // Applies to the 2010 and the 2009 form alike; the governo form keeps the default.
    if (forma != FormaVerificadorSim::PorGoverno)
        s.linha = LinhaSecaoSim::Zero;
    if (de2009) {
        s.tabela = u"Órgãos"_s;
        // The postcode goes from exactly 8 characters to 8 or more, and the phone on the next line
        // from exactly 11 to 8 or more: a phone of 10 characters passes here and is reported by
        // the other forms.
        s.regras[6].teste = tamanhoMinimo(8);
        s.regras[7].teste = tamanhoMinimo(8);
        // Removes the document type and the municipality, the first two rules. It runs after the
        // edits above because every later index drops by two, leaving seven checks.
        s.regras = semRegras(std::move(s.regras), {1, 2});
    }
    return s;
}

// Lists the budget units that belong to no managing unit, as warnings.
SecaoVerificacaoSim SecaoUnidadesSemGestoraSim(FormaVerificadorSim forma)
{
    // With no filtro there is neither :PARAM1 nor :pGOV in the section. The match is on organ and
    // unit alone, so a managing unit stored for any period is enough to keep a unit off the list.
    SecaoVerificacaoSim s{
        .tabela = u"000-Unidades Orçamentárias"_s,
        .relacao = u"Unidades Gestoras"_s,
        .identificacao = u"{UO_NOME}"_s,
        // Every stored unit, of every competence and governo.
        .tabelaSql = u"SIM_UO104"_s,
        .consultas = {{.nome = u"UG108"_s,
                       .tabela = u"SIM_UG108"_s,
                       .chaves = {chave(u"UG_CODIGO_ORGAO"_s, u"UO_CODIGO_ORGAO"_s),
                                  chave(u"UG_CODIGO_UNIDADE"_s, u"UO_CODIGO_UNIDADE"_s)}}},
        .passo = false,
        .regras = {
            {.teste = naoEncontrado(u"UG108"_s),
             .gravidade = OcorrenciaAviso,
             .campo = u"Unidade Orçamentária"_s,
             .erro = u"Unidade Orçamentária não localizada na tabela de Unidades Gestora"_s,
             .ocorrencia1 = u"{UO_CODIGO_ORGAO} - {UO_CODIGO_UNIDADE}"_s},
        },
    };
    // The only difference between the forms; the rule and labels are the same.
    if (forma != FormaVerificadorSim::PorGoverno)
        s.linha = LinhaSecaoSim::Zero;
    return s;
}

// Checks the budget units themselves and that each one's organ exists in SIM_OR103. Like the
// organs, they are filtered by competence alone in every form.
SecaoVerificacaoSim SecaoUnidadesOrcamentariasSim(FormaVerificadorSim forma)
{
    // The first three checks name the kind and the row otherwise.
    auto daUnidade = [](RegraVerificacaoSim r) {
        // A label set on the rule takes the place of the section's, so these three appear under
        // "104-Unidade" and the rest under "104-Unidade Orçamentária". The rule is a copy, changed
        // and handed back.
        r.tabela = u"104-Unidade"_s;
        r.relacao = u"Unidade"_s;
        r.ocorrencia2 = u"{UO_CODIGO_UNIDADE} - {UO_NOME}"_s;
        return r;
    };
    // The OR103 lookup uses the organ code alone, so an organ stored under another competence also
    // satisfies it. The unit type rule sits at index 4, where the older forms change its message.
    SecaoVerificacaoSim s{
        .tabela = u"104-Unidade Orçamentária"_s,
        .relacao = u"Unidade Orçamentária"_s,
        .identificacao = u"{UO_CODIGO_ORGAO} - {UO_CODIGO_UNIDADE} - {UO_NOME}"_s,
        .tabelaSql = u"SIM_UO104"_s,
        .filtro = u"UO_COMPETENCIA = :PARAM1"_s,
        .consultas = {tipoDeUnidade(u"UO_TIPO_UNIDADE"_s),
                      {.nome = u"OR103"_s,
                       .tabela = u"SIM_OR103"_s,
                       .chaves = {chave(u"OR_CODIGO_ORGAO"_s, u"UO_CODIGO_ORGAO"_s)}}},
        .regras = {
            daUnidade(regra(u"UO_TIPO_DOCUMENTO"_s, codigo(u"104"_s), u"Tipo de Documento"_s, MensagemFaixaSim)),
            daUnidade(regra(u"UO_CODIGO_MUNICIPIO"_s, tamanho(3), u"Código do Município"_s, MensagemFaixaSim)),
            daUnidade(regra(u"UO_EXERCICIO"_s, tamanho(6), u"Ecercício do Orçamento"_s, TamanhoOrgao)),
            regra(u"UO_CODIGO_UNIDADE"_s, tamanho(2), u"Código da Unidade"_s, TamanhoOrgao),
            {.coluna = u"UO_TIPO_UNIDADE"_s,
             .teste = naoEncontrado(u"TIPOUNIDADE"_s),
             .relacao = u"Unidade Administrativa"_s,
             .campo = u"Código da Unidade Administrativa"_s,
             .erro = TamanhoOrgao},
            {.coluna = u"UO_CODIGO_ORGAO"_s,
             .teste = naoEncontrado(u"OR103"_s),
             .relacao = u"Órgãos"_s,
             .campo = u"Código Órgão"_s,
             .erro = u"Órgão não localizado na tabela de órgãos"_s},
            regra(u"UO_NOME"_s, tamanhoMinimo(6), u"Nome da Unidade"_s, TamanhoOrgao),
            regra(u"UO_TIPO_ADM"_s, conjunto(u"ID"_s), u"Tipo de Administração"_s, MensagemFaixaSim),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    s.linha = LinhaSecaoSim::Zero;
    // The governo form gives the general size text for an unknown unit type; the older ones say
    // what was not found. Set before the 2009 removal, after which this rule would be at index 1.
    s.regras[4].erro = u"Tipo de Unidade não localizada na tabela de Unidades Administrativas"_s;
    if (forma == FormaVerificadorSim::Antigo2009) {
        s.tabela = u"Unidade Orçamentária"_s;
        // Drops exactly the three rules wrapped in daUnidade, so the 2009 form shows a single
        // label throughout and keeps five checks.
        s.regras = semRegras(std::move(s.regras), {1, 2, 3});
    }
    return s;
}

// Checks the bank accounts, their unit and the rules for tied accounts. The governo and 2010 forms
// differ only in the filter.
SecaoVerificacaoSim SecaoContasBancariasSim(FormaVerificadorSim forma)
{
    // Adds the account number to the second occurrence text of the first three rules, whose own
    // subject is a general column such as the document type.
    auto daConta = [](RegraVerificacaoSim r) {
        r.ocorrencia2 = u"{CB_CONTA}"_s;
        return r;
    };
    // The two conditions split every row between them: "1" is tied, and anything else, a value
    // outside "12" included, is treated as free. A row with "2" and a function of "10" is
    // therefore reported, because a free account may have at most 0 characters there. The four
    // rules that use them count as two checks, one for the function and one for the object.
    const CondicaoRegraSim vinculada = seTexto(u"CB_VINCULA"_s, u"1"_s);
    const CondicaoRegraSim livre = seTextoNao(u"CB_VINCULA"_s, u"1"_s);
    const QString funcao = u"Função Vinculada"_s;
    const QString objeto = u"Objeto Vinculado"_s;
    SecaoVerificacaoSim s{
        .tabela = u"106-Contas Bancárias"_s,
        .relacao = u"Contas Bancárias"_s,
        .identificacao = u"{CB_CODIGO_ORGAO} - {CB_CODIGO_UNIDADE} - {CB_CONTA}"_s,
        .tabelaSql = u"SIM_CB106"_s,
        .filtro = filtroDa(forma, u"CB_COMPETENCIA"_s),
        .consultas = {ConsultaUnidadeOrcamentariaSim(u"CB"_s)},
        .regras = {
            daConta(regra(u"CB_TIPO_DOCUMENTO"_s, codigo(u"106"_s), u"Tipo de Documento"_s, MensagemFaixaSim)),
            daConta(regra(u"CB_CODIGO_MUNICIPIO"_s, tamanho(3), u"Código do Município"_s, MensagemFaixaSim)),
            daConta(regra(u"CB_EXERCICIO"_s, tamanho(6), u"Ecercício do Orçamento"_s, TamanhoOrgao)),
            {.teste = naoEncontrado(u"UO104"_s),
             .relacao = u"Unidade Orçamentária"_s,
             .campo = u"Órgão/Unidade"_s,
             .erro = u"Órgão e/ou Unidade não localizados na tabela de Unidades Orçamentária"_s,
             .ocorrencia1 = u"{CB_CODIGO_ORGAO} - {CB_CODIGO_UNIDADE}"_s},
            regra(u"CB_BANCO"_s, tamanho(4), u"Código do Banco"_s, MensagemTamanhoSim),
            regra(u"CB_AGENCIA"_s, tamanho(6), u"Código da Agência"_s, MensagemTamanhoSim),
            regra(u"CB_CONTA"_s, tamanho(10), u"Nº da Conta"_s, MensagemTamanhoSim),
            regra(u"CB_DATA_REFERENCIA"_s, tamanho(6), u"Data de Referência"_s, MensagemTamanhoSim),
            regra(u"CB_DATA_ABERTURA"_s, tamanho(8), u"Data de Abertura"_s, MensagemTamanhoSim),
            regra(u"CB_DATA_ABERTURA"_s, anoDaData(), u"Data de Abertura"_s,
                  u"A data de abertura deve se limitar ao exercício atual"_s),
            regra(u"CB_VINCULA"_s, conjunto(u"12"_s), u"Tipo de Vinculação"_s, MensagemFaixaSim),
            // A tied account names its function and object; any other leaves both empty.
            se(vinculada, regra(u"CB_FUNCAO_VINCULA"_s, tamanho(2), funcao, MensagemTamanhoSim)),
            se(vinculada, regra(u"CB_OBJETO_VINCULA"_s, tamanhoMinimo(5), objeto, MensagemTamanhoSim)),
            senao(livre, regra(u"CB_FUNCAO_VINCULA"_s, tamanhoMaximo(0), funcao, MensagemFaixaSim)),
            senao(livre, regra(u"CB_OBJETO_VINCULA"_s, tamanhoMaximo(0), objeto, MensagemTamanhoSim)),
        },
    };
    if (forma == FormaVerificadorSim::Antigo2009) {
        s.tabela = u"Contas Bancárias"_s;
        // Leaves six of the fifteen rules: the unit lookup, bank, agency, account number,
        // reference date and the size of the opening date. Positions 12 to 15 are the two pairs on
        // tied accounts and must go together, or an alternative would remain without the rule it
        // is counted with.
        s.regras = semRegras(std::move(s.regras), {1, 2, 3, 10, 11, 12, 13, 14, 15});
    }
    return s;
}

// Checks the extra-budget accounts' code, date and description. It needs no lookup in another
// table.
SecaoVerificacaoSim SecaoContasExtraSim(FormaVerificadorSim forma)
{
    const QString conta = u"Código da Conta"_s;
    // The first two rules apply to entity types 1 and 2 only; for any other type the code is
    // checked for its nine characters alone. Both are written with se, so each has its own count.
    // The 2009 edits use indexes 0 and 4, the first and last rules.
    SecaoVerificacaoSim s{
        .tabela = u"107-Contas Extras"_s,
        .relacao = u"Contas Extras"_s,
        .identificacao = u"{CX_CODIGO} - {CX_DESCRICAO}"_s,
        .tabelaSql = u"SIM_CX107"_s,
        .filtro = filtroDa(forma, u"CX_COMPETENCIA"_s),
        .regras = {
            se(seTipoEntidade(1), regra(u"CX_CODIGO"_s, comecaCom(u"1"_s), conta,
                                        u"para o Executico a conta deve iniciar com 1"_s)),
            se(seTipoEntidade(2), regra(u"CX_CODIGO"_s, comecaCom(u"2"_s), conta,
                                        u"para o Legislativo a conta deve iniciar com 2"_s)),
            regra(u"CX_CODIGO"_s, tamanho(9), conta, MensagemTamanhoSim),
            regra(u"CX_DATA_REFERENCIA"_s, tamanho(6), u"Data de Referencia"_s, MensagemTamanhoSim),
            regra(u"CX_DESCRICAO"_s, tamanhoMinimo(3), u"Descrição da Conta"_s, MensagemTamanhoSim),
        },
    };
    if (forma == FormaVerificadorSim::Antigo2009) {
        s.tabela = u"Contas Extras"_s;
        s.regras[0].erro = u"para o executico a conta deve iniciar com 1"_s;
        // A description of four characters passes in the other forms and is reported here.
        s.regras[4].teste = tamanhoMinimo(5);
        s.regras[4].campo = u"Descriçaõ da Conta"_s;
    }
    return s;
}

// Checks the managing units: their number, their dates, and that the unit they name exists and has
// a budget.
SecaoVerificacaoSim SecaoUnidadesGestorasSim(FormaVerificadorSim forma)
{
    const QString unidade = u"Unidade Orçamentária"_s;
    // Shown by both lookup rules, whose keys are these same two columns.
    const QString orgaoUnidade = u"{UG_CODIGO_ORGAO} - {UG_CODIGO_UNIDADE}"_s;
    // For entity type 1, inteiroAcima(98) reports 99 and lets 98 through; for type 2,
    // inteiroDiferente(99) reports everything but 99. Other types have no rule on the number. The
    // EP2004 lookup here uses organ and unit only, so a single planned project is enough to show
    // that the unit has a budget.
    SecaoVerificacaoSim s{
        .tabela = u"108-Unidades Gestoras"_s,
        .relacao = u"Unidades Gestoras"_s,
        .identificacao = u"{UG_CODIGO} - {UG_NOME}"_s,
        .tabelaSql = u"SIM_UG108"_s,
        .filtro = filtroDa(forma, u"UG_COMPETENCIA"_s),
        .consultas = {ConsultaUnidadeOrcamentariaSim(u"UG"_s),
                      {.nome = u"EP2004"_s,
                       .tabela = u"SIM_EP2004"_s,
                       .chaves = {chave(u"EP_CODIGO_ORGAO"_s, u"UG_CODIGO_ORGAO"_s),
                                  chave(u"EP_CODIGO_UNIDADE"_s, u"UG_CODIGO_UNIDADE"_s)}}},
        .regras = {
            // The chamber's managing unit is 99; the executive's are below it.
            se(seTipoEntidade(1), regra(u"UG_CODIGO"_s, inteiroAcima(98), u"Código da Unidade"_s,
                                        u"Campo deve ser menor do que 99"_s)),
            se(seTipoEntidade(2), regra(u"UG_CODIGO"_s, inteiroDiferente(99), u"Código da Unidade"_s,
                                        u"Campo deve ser igula a 99"_s)),
            {.coluna = u"UG_DATA_CRIACAO"_s,
             .teste = anoDaData(),
             .tabela = u"108-Unidade Gestora"_s,
             .relacao = u"Unidade Gestora"_s,
             .campo = u"Data de Criação"_s,
             .erro = u"A data de Criação deve se limitar ao exercício atual"_s,
             .ocorrencia2 = u"{UG_NOME}"_s},
            {.teste = naoEncontrado(u"UO104"_s),
             .campo = unidade,
             .erro = u"Unidade Orçamentária não localizada na tabela de Unidades Orçamentária"_s,
             .ocorrencia1 = orgaoUnidade},
            {.teste = naoEncontrado(u"EP2004"_s),
             .relacao = u"Orçamento"_s,
             .campo = unidade,
             .erro = u"Não existe orçamento para a UO incluida nesta Unidade Gestora"_s,
             .ocorrencia1 = orgaoUnidade},
            regra(u"UG_DATA_INCLUSAO_UO"_s, tamanho(8), u"Data de Inclusão"_s, MensagemTamanhoSim),
            regra(u"UG_DATA_INCLUSAO_UO"_s, dataNoAno(), u"Data de Inclusão"_s,
                  u"Data de Inclusão deverá se limitar ao exercício corrente"_s),
            regra(u"UG_DATA_REFERENCIA"_s, tamanho(6), u"Data de Referência"_s, MensagemTamanhoSim),
            regra(u"UG_NOME"_s, tamanhoMinimo(6), u"Nome da Unidade Gestora"_s, MensagemTamanhoSim),
            regra(u"UG_DATA_CRIACAO"_s, tamanho(8), u"Data da Criação"_s, MensagemTamanhoSim),
            regra(u"UG_LEI"_s, tamanhoMinimo(4), u"Lei Criadora"_s, MensagemTamanhoSim),
        },
    };
    if (forma == FormaVerificadorSim::Antigo2009) {
        s.tabela = u"Unidades Gestoras"_s;
        // The removal runs first, on the positions of the list above: the creation date's year,
        // the budget lookup, the inclusion date's year and the law. The seven rules left then take
        // the section's labels.
        s.regras = soDaSecao(semRegras(std::move(s.regras), {3, 5, 7, 11}), true);
    }
    return s;
}

// Checks the authorisers much as the managers are checked, with the inclusion date in the managing
// unit added. The 2010 form differs from the governo one in the filter and two labels, the 2009
// form in several rules.
SecaoVerificacaoSim SecaoOrdenadoresSim(FormaVerificadorSim forma)
{
    const QString ingresso = u"Forma de Ingresso"_s;
    // Slots 3 and 4 below, one further on than in the managers' list because the entry form takes
    // two rules here.
    const auto [relacaoAntes, relacaoDesde] = tipoDeRelacao(u"OD_TIPO_RELACAO"_s);
    // Rules 1 and 2, and 3 and 4, are pairs in which only the first is counted. The 2009 form
    // rewrites the first of each pair and removes the second, and the CPF rules are reached as 12
    // and 13, so these positions matter.
    SecaoVerificacaoSim s{
        .tabela = u"109-Ordenadores"_s,
        .relacao = u"Ordenadores"_s,
        .identificacao = u"{OD_CPF}-{OD_NOME}"_s,
        .tabelaSql = u"SIM_OD109"_s,
        .filtro = filtroDa(forma, u"OD_COMPETENCIA"_s),
        .consultas = {agentePublico(u"OD"_s), cargo(u"OD_TIPO_CARGO"_s)},
        .regras = {
            // A warning for the bodies other than the prefeitura and the chamber.
            {.teste = naoEncontrado(u"AP951"_s),
             .gravidadeDoContexto = avisoAcimaDaCamara,
             .relacao = u"Agentes Públicos"_s,
             .erro = u"Ordenador não localizado na tabela de Agentes Públicos"_s,
             .ocorrencia1 = QString(),
             .ocorrencia2 = u"{OD_CODIGO_ORGAO}-{OD_CODIGO_UNIDADE}-{OD_CPF}-{OD_FORMA_INGRESSO}-{OD_TIPO_RELACAO}-"
                            u"{OD_EXP_NOMEACAO}"_s},
            se(seExercicio(2010), regra(u"OD_FORMA_INGRESSO"_s, conjunto(u"CMNTRDGEPVS"_s), ingresso, FormaIngressoFora)),
            senao(seExercicioNao(2010), regra(u"OD_FORMA_INGRESSO"_s, conjunto(u"CMNTRGEPVS"_s), ingresso, FormaIngressoFora)),
            relacaoAntes,
            relacaoDesde,
            regra(u"OD_DATA_INICIO_GESTAO"_s, dataCompletaNoAno(), u"Início de Gestão"_s, MensagemDataInvalidaSim),
            regra(u"OD_EXERCICIO"_s, tamanho(6), u"Exercício"_s, MensagemTamanhoSim),
            regra(u"OD_CODIGO_MUNICIPIO"_s, tamanho(3), u"Código do Município"_s, MensagemTamanhoSim),
            regra(u"OD_TIPO_DOCUMENTO"_s, codigo(u"109"_s), u"Tipo de Documento"_s,
                  u"Campo diferente do especificado pelo manual do SIM"_s),
            regra(u"OD_COD_UNIDADE_GESTORA"_s, tamanhoMaximo(2), u"Unidade Gestora"_s, MensagemTamanhoSim),
            regra(u"OD_CODIGO_ORGAO"_s, tamanho(2), u"Órgão"_s, MensagemTamanhoSim),
            regra(u"OD_CODIGO_UNIDADE"_s, tamanho(2), u"Unidade Orçamentária"_s, MensagemTamanhoSim),
            regra(u"OD_CPF"_s, tamanho(11), u"CEP do gestor"_s, MensagemTamanhoManualSim),
            regra(u"OD_CPF"_s, cpf(), u"CEP do gestor"_s, u"CPF Inválido"_s),
            regra(u"OD_DATA_REFERENCIA"_s, tamanho(6), u"Data de Referência"_s, MensagemTamanhoManualSim),
            regra(u"OD_NOME"_s, tamanhoMinimo(6), u"Nome do Ordenador"_s, MensagemTamanhoManualSim),
            fimDeGestao(u"OD_DATA_FIM_GESTAO"_s),
            {.teste = naoEncontrado(u"CARGO"_s),
             .relacao = u"Tipo de Cargos"_s,
             .erro = CargoNaoLocalizado,
             .ocorrencia1 = u"{OD_CODIGO_ORGAO}"_s},
            regra(u"OD_DATA_INCLUSAO_UO"_s, dataCompletaNoAno(), u"Data da Inclusão na Unidade Gestora"_s, MensagemDataInvalidaSim),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // Common to both older forms, hence before the 2010 return.
    s.regras[12].campo = CpfDoGestor;
    s.regras[13].campo = CpfDoGestor;
    if (forma == FormaVerificadorSim::Antigo2010)
        return s;
    // The 2009 checker: an error whatever the entity, one list of each
    // whatever the exercise, and the CPF's size in the standard text.
    s.tabela = u"Ordenadores"_s;
    // Clears the function, so the severity no longer depends on the entity type.
    s.regras[0].gravidadeDoContexto = {};
    // A new rule rather than a new test, since the one in this slot applies to a single exercise
    // and would keep that condition. The relation type below is replaced for the same reason.
    s.regras[1] = regra(u"OD_FORMA_INGRESSO"_s, conjunto(u"CMNTRDGEPVS"_s), ingresso, FormaIngressoFora);
    s.regras[3] = regra(u"OD_TIPO_RELACAO"_s, conjunto(u"JMELFHIPVS"_s), u"Tipo de Relação"_s, TipoRelacaoFora);
    s.regras[12].erro = MensagemTamanhoSim;
    // Counted from one, these are indexes 2 and 4, the uncounted halves of the two pairs. Left in,
    // they would check the same columns a second time in some exercises. The replacements above
    // have to use the old positions, so the removal comes last.
    s.regras = semRegras(std::move(s.regras), {3, 5});
    return s;
}

// Checks the people and firms who sign: the office code, names of at least six characters, and the
// digits of each CPF and CNPJ. It looks nothing up in other tables.
SecaoVerificacaoSim SecaoAssinaturasSim(FormaVerificadorSim forma)
{
    const QString cpfInvalido = u"CPF Inválido"_s;
    const QString cnpjInvalido = u"CNPJ Inválido"_s;
    // The office code must be one of the listed two-digit codes, so "07" is reported. That rule
    // alone sets the manager's name as its second occurrence text. The manager's CPF is at index
    // 6, which the older forms relabel.
    SecaoVerificacaoSim s{
        .tabela = u"999-Assinaturas"_s,
        .relacao = u"Assinaturas"_s,
        .identificacao = u"{=}"_s,
        .tabelaSql = u"SIM_RC999"_s,
        .filtro = u"RC_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .regras = {
            {.coluna = u"RC_TIPO_CARGO"_s,
             .teste = conjunto(u"00 01 02 03 04 05 06 10 11 20 30 31 32 33 40 41 42 50 51 52 53 54 55 56 57 58 90"_s),
             .campo = u"Tipo de Cargo"_s,
             .erro = MensagemFaixaSim,
             .ocorrencia2 = u"{RC_NOME_GESTOR}"_s},
            regra(u"RC_NOME_GESTOR"_s, tamanhoMinimo(6), u"Nome do Gestor"_s, MensagemTamanhoSim),
            regra(u"RC_CONTADOR"_s, tamanhoMinimo(6), u"Nome do Contador"_s, MensagemTamanhoSim),
            regra(u"RC_EMP_CONTABIL"_s, tamanhoMinimo(6), u"Nome da Empresa Contábil"_s, MensagemTamanhoSim),
            regra(u"RC_ASSE_INFORMATICA"_s, tamanhoMinimo(6), u"Assessor de Informática"_s, MensagemTamanhoSim),
            regra(u"RC_EMP_INFORMATICA"_s, tamanhoMinimo(6), u"Empresa de Informática"_s, MensagemTamanhoSim),
            regra(u"RC_CPF_GESTOR"_s, cpf(), u"CEP do gestor"_s, cpfInvalido),
            regra(u"RC_CPF_CONTADOR"_s, cpf(), u"CEP do Contador"_s, cpfInvalido),
            regra(u"RC_CPF_ASSE_INFORMATICA"_s, cpf(), u"CEP do Assessor de Informatática"_s, cpfInvalido),
            regra(u"RC_CNPJ_EMP_CONTABIL"_s, cnpj(), u"CNPJ da Empresa Cantábil"_s, cnpjInvalido),
            regra(u"RC_CNPJ_EMP_INFORMATICA"_s, cnpj(), u"CNPJ da Empresa de Informática"_s, cnpjInvalido),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The filter above is written out with :pGOV, so it is replaced whole for the older forms,
    // which read every governo and bind the competence only.
    s.filtro = u"RC_COMPETENCIA = :PARAM1"_s;
    s.regras[6].campo = u"CPF do gestor"_s;
    // Gives "Assinaturas", the label without its number, as the 2009 forms of the other numbered
    // sections do where they change it.
    if (forma == FormaVerificadorSim::Antigo2009)
        s.tabela = s.relacao;
    return s;
}
