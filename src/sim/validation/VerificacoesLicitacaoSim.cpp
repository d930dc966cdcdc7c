/*
 * Builds the rule sections for the procurement kinds 501 to 507 as plain data: labels, staging
 * table, row filter, look-ups and rules. Nothing is queried here. Each section function first
 * describes the form per governo and then, for the older forms, edits that description in place. A
 * rule reaches a look-up through its name, so the name in naoEncontrado must equal the nome of a
 * consulta in the same section. Several of the edits address rules by position, so adding,
 * removing or reordering a rule means recounting the positions used further down in that function.
 */
#include "VerificacoesLicitacaoSim.h"

#include "sim/validation/VerificacoesCreditosSim.h"

using namespace Qt::StringLiterals;
using namespace verificacao_licitacao;

namespace verificacao_licitacao {

// Each chave pairs a column of the searched table with a column of the row being checked. The
// arguments are therefore column names, not values: for a publication, PE_NUMERO_LICITACAO is
// compared with LI_NUMERO. The date is bound as an integer, unlike the number. daForma later finds
// the date key by its name LI_DATA_PROCESSO, so renaming it here would silently stop the 2009
// change of date.
ConsultaVerificacaoSim licitacao(const QString &numero, const QString &data)
{
    return {.nome = u"LI501"_s,
            .tabela = u"SIM_LI501"_s,
            .chaves = {chave(u"LI_NUMERO"_s, numero), chave(u"LI_DATA_PROCESSO"_s, data, LigacaoSim::Inteiro)}};
}

// Serves both the tender and the member sections, which pass their own column names; a member row
// compares MC_SEQ_COMISSAO with CL_SEQ_COMISSAO. As in licitacao, only the date is bound as an
// integer.
ConsultaVerificacaoSim comissao(const QString &cpf, const QString &criacao, const QString &sequencia)
{
    return {.nome = u"CL503"_s,
            .tabela = u"SIM_CL503"_s,
            .chaves = {chave(u"CL_CPF_GESTOR"_s, cpf), chave(u"CL_DATA_CRIACAO"_s, criacao, LigacaoSim::Inteiro),
                       chave(u"CL_SEQ_COMISSAO"_s, sequencia)}};
}

}

namespace {

// Shared by the bidder and the item sections for a row whose tender is not found.
const QString LicitacaoNaoLocalizada = u"Dados da Licitação não localizado na tabela de Licitação"_s;

// A public agent of SIM_AP951 by the CPF column: look-up nome.
ConsultaVerificacaoSim agente(const QString &nome, const QString &cpf)
{
    // The name is a parameter because the tender section searches this same table twice, once for
    // the legal opinion's CPF and once for the homologation's, and its rules must tell the two
    // results apart.
    return {.nome = nome, .tabela = u"SIM_AP951"_s, .chaves = {chave(u"AP_CPF"_s, cpf)}};
}

// The document checks of a bidder or winner: a CNPJ for type "1", a CPF for
// type "2", tested trimmed (column aparado) and shown as stored.
std::vector<RegraVerificacaoSim> documento(const QString &tipo, const QString &aparado, const QString &comoGravado,
                                           const QString &quem)
{
    // Limits a rule to one document type and shows the stored column as the first occurrence. With
    // comoGravado LT_DOC_LICITANTE the text becomes "{LT_DOC_LICITANTE}", a placeholder for the
    // row's value, so padding that the trimmed test ignores stays out of the test but not out of
    // the source column.
    auto doDocumento = [&](const QString &t, RegraVerificacaoSim r) {
        return se(seTexto(tipo, t), comOcorrencia1(u"{"_s + comoGravado + u"}"_s, std::move(r)));
    };
    const QString cnpjCampo = u"CNPJ do "_s + quem;
    const QString cpfCampo = u"CPF do "_s + quem;
    // Gives four rules, a length and a validity check for each type, and the callers' later
    // positions count on that number. A type other than "1" or "2" meets none of these conditions;
    // the sections' separate rule on the type column covers that case.
    return {doDocumento(u"1"_s, regra(aparado, tamanho(14), cnpjCampo, TamanhoEspecificado)),
            doDocumento(u"1"_s, regra(aparado, cnpj(), cnpjCampo, u"CNPJ Inválido"_s)),
            doDocumento(u"2"_s, regra(aparado, tamanho(11), cpfCampo, TamanhoEspecificado)),
            doDocumento(u"2"_s, regra(aparado, cpf(), cpfCampo, CpfInvalido))};
}

// Takes the new rules by value so that they can be moved out one by one. They go at the end, which
// leaves the positions of the rules already in the list unchanged.
void acrescenta(std::vector<RegraVerificacaoSim> &regras, std::vector<RegraVerificacaoSim> mais)
{
    for (RegraVerificacaoSim &r : mais)
        regras.push_back(std::move(r));
}

// The older checkers read the competence's rows of every governo; the 2009
// one matches a tender by its opening date and labels its findings without
// the kind's number.
void daForma(SecaoVerificacaoSim &s, FormaVerificadorSim forma, const QString &p, const QString &tabela2009)
{
    // The sections are written in the form per governo, so that form needs no change.
    if (forma == FormaVerificadorSim::PorGoverno)
        return;
    // Replaces the whole filter, which drops the governo term and any other. With p "PE" the
    // result is "PE_COMPETENCIA = :PARAM1". A section that must keep a further term, as the 2010
    // tenders do, has to set its own filter.
    s.filtro = p + u"_COMPETENCIA = :PARAM1"_s;
    if (forma != FormaVerificadorSim::Antigo2009)
        return;
    // Changes only the section's label. A rule that carries its own tabela keeps it, and for that
    // reason some callers adjust single rules after this call.
    s.tabela = tabela2009;
    s.dado.clear();
    // Only the searched column changes, from the process date to the opening date; the row's side
    // of the key and its integer binding stay. Sections without a tender look-up, such as the
    // commissions, have no such key and pass through unchanged.
    for (ConsultaVerificacaoSim &c : s.consultas)
        for (ChaveConsultaSim &k : c.chaves)
            if (k.coluna == u"LI_DATA_PROCESSO"_s)
                k.coluna = u"LI_DATA_ABERTURA"_s;
}

}

// Starts from the full list of the form per governo. The 2010 form changes only the filter, while
// the 2009 form builds a short list out of copies taken from the full one. daForma is not used,
// since the 2010 filter must keep its TPENVIO term and this section has no tender look-up to
// redirect.
SecaoVerificacaoSim SecaoLicitacoesSim(FormaVerificadorSim forma)
{
    const QString processo = u"LI_MODALIDADE_PROCESSO"_s;
    const QString parecer = u"LI_CPF_RESP_PARECER_JURIDICO"_s;
    const QString homologacao = u"LI_CPF_RESPON_HOMOLOGACAO"_s;
    const QString tipo = u"LI_TIPO"_s;
    const QString modalidade = u"LI_MODALIDADE"_s;
    // Checks 1-5 for the process modality "N", 6-10 for any other (empty too).
    const CondicaoRegraSim n = seTexto(processo, u"N"_s);
    // Being the exact negation of n, it puts every row in one of the two groups: "N" takes the
    // first five rules, and "D", "R" or an empty value takes the next five. "R" additionally meets
    // the rule on the managing body.
    const CondicaoRegraSim outra = nao(n);
    // The two labelling helpers differ in more than spelling: this one sets the same text as table
    // and relation, while daLicitacao fixes the table and lets each rule name its relation.
    auto licitacoes = [](RegraVerificacaoSim r) {
        r.tabela = u"501 - Licitacoes"_s;
        r.relacao = u"501 - Licitacoes"_s;
        return r;
    };
    auto daLicitacao = [](const QString &relacao, RegraVerificacaoSim r) {
        r.tabela = u"501-Licitação"_s;
        r.relacao = relacao;
        return r;
    };
    // The condition itself is the fault looked for, so the test is sempre(): once the column holds
    // "9" the finding follows without a further test.
    auto igualA9 = [](const QString &coluna, const QString &campo, const QString &erro) {
        return se(seTexto(coluna, u"9"_s), regra(coluna, sempre(), campo, erro));
    };
    const QString tipoCampo = u"Tipo de Licitação"_s;
    const QString modalidadeCampo = u"Modalidade de Licitação"_s;
    const QString parecerCampo = u"CPF Reponsável pelo Parecer Jurídico "_s;
    RegraVerificacaoSim parecerVazio = daLicitacao(u"Licitação"_s, regra(parecer, preenchido(), parecerCampo, CpfInvalido));
    parecerVazio.itens = 0;
    SecaoVerificacaoSim s{
        .tabela = u"501 - Licitação"_s,
        .relacao = u"501 - Licitação"_s,
        .identificacao = u"{LI_NUMERO}"_s,
        .tabelaSql = u"SIM_LI501"_s,
        .filtro = u"LI_COMPETENCIA = :PARAM1 AND TPENVIO = 'M' AND GOVERNO = :pGOV"_s,
        .consultas = {agente(u"PARECER"_s, parecer), agente(u"HOMOLOGACAO"_s, homologacao),
                      comissao(u"LI_CPF_GESTOR_COMISSAO"_s, u"LI_DATA_CRIACAO_COMISSAO"_s, u"LI_SEQ_COMISSAO"_s)},
        .regras = {
            se(n, licitacoes(comOcorrencia2(u"Licitacao  {LI_NUMERO}"_s,
                                            regra(u"LI_HORA"_s, tamanho(5), u"Hora da Realizacao"_s,
                                                  u"Tamanho do campo diferente 5(cinco). Tamanho exigido para o SIM "_s)))),
            se(n, licitacoes(regra(u"LI_DATA_ABERTURA"_s, tamanho(8), u"Data da Abertura"_s, MensagemDataInvalidaSim))),
            se(n, licitacoes(comOcorrencia1(u"0.00"_s, regra(u"LI_SUPERIOR_DESCLASIFICATORIO"_s, zero(),
                                                             u"Valor Limite"_s, u"Valor não pode ser Zero"_s)))),
            se(n, igualA9(tipo, tipoCampo, u"Tipo de Licitação não pode ser igual 9"_s)),
            se(n, aviso(igualA9(modalidade, modalidadeCampo, u"Modaliade de Licitação não pode ser igual 9"_s))),
            se(outra, regra(tipo, codigo(u"9"_s), tipoCampo, u"Tipo de Licitação deve ser igual 9"_s)),
            se(outra, regra(u"LI_JUSTIFICATIVA_PRECO"_s, tamanhoMinimo(3), u"Justificativa de preço"_s,
                            MensagemTamanhoSim)),
            se(outra, regra(u"LI_ESCOLHA_FORNECEDOR"_s, tamanhoMinimo(3), u"Escolha do Fornecedor"_s,
                            MensagemTamanhoSim)),
            se(outra, regra(u"LI_FUNDAMENTACAO"_s, tamanhoMinimo(3), u"Fundamentação Legal"_s, MensagemTamanhoSim)),
            se(outra, regra(modalidade, codigo(u"9"_s), modalidadeCampo, u"Modaliade de Licitação deve ser igual 9"_s)),
            se(seTexto(processo, u"R"_s), regra(u"LI_ORGAO_GERENCIADOR"_s, tamanhoMinimo(3), u"Órgão Gerenciador"_s,
                                                 MensagemTamanhoSim)),
            regra(tipo, conjunto(u"123456789"_s), tipoCampo, u"Tipo de Licitação fora da faixa de abrangência"_s),
            regra(modalidade, conjunto(u"12345679O"_s), modalidadeCampo,
                  u"Modaliade de Licitação fora da faixa de abrangência"_s),
            regra(processo, conjunto(u"NDIRPC"_s), u"Modalidade do Processo de Licitação"_s,
                  u"Modaliade do Processo de Licitação fora da faixa de abrangência"_s),
            licitacoes(regra(u"LI_DATA_PROCESSO"_s, tamanho(8), u"Data do Processo"_s, MensagemDataInvalidaSim)),
            licitacoes(regra(u"LI_DATA_HOMOLOGACAO"_s, tamanho(8), u"Data da Homolagação"_s, MensagemDataInvalidaSim)),
            daLicitacao(u"Licitação"_s, regra(parecer, cpf(), parecerCampo, CpfInvalido)),
            parecerVazio,
            aviso({.coluna = parecer,
                   .teste = naoEncontrado(u"PARECER"_s),
                   .tabela = u"501-Licitações"_s,
                   .relacao = u"Agentes Públicos"_s,
                   .erro = u"Resposável pelo parecer jurídico não localizado na tabela de Agentes Públicos AP"_s}),
            daLicitacao(u"Licitação"_s, regra(homologacao, cpf(), u"CPF Responsável pela Homologação "_s, CpfInvalido)),
            // An error for the executive and the chamber, a warning for the other bodies.
            {.coluna = homologacao,
             .teste = naoEncontrado(u"HOMOLOGACAO"_s),
             .gravidadeDoContexto = [](const SimContexto &ctx) {
                 // Decided from the context when the section runs, not when it is built. Types 1
                 // and 2 give an error and 3 upwards a warning.
                 return ctx.TipoEntidadeSim < 3 ? OcorrenciaErro : OcorrenciaAviso;
             },
             .tabela = u"501-Licitações"_s,
             .relacao = u"Agentes Públicos"_s,
             .erro = u"Resposável pela homologação não localizado na tabela de Agentes Públicos AP"_s},
            regra(u"LI_RESPON_HOMOLOGACAO"_s, tamanhoMinimo(5), u"Responsável pela Homolagação"_s, MensagemTamanhoSim),
        },
    };
    // The list above ends at position 21, so the two number rules take 22 and 23. The 2009 list
    // below picks them by those positions.
    for (RegraVerificacaoSim &r :
         tamanhoEntre(u"LI_NUMERO"_s, 3, 15, u"Nº da Licitacao"_s, u"Nº da Licitacao Inválido"_s))
        s.regras.push_back(licitacoes(std::move(r)));
    // These two land at positions 24 and 25, the commission look-up and the manager's CPF, which
    // the 2009 list also reuses.
    acrescenta(s.regras,
               {daLicitacao(u"Comissão"_s,
                            {.teste = naoEncontrado(u"CL503"_s),
                             .erro = u"Dados da comissão desta licitação não localizado na tabela de Comissão de "
                                     u"Licitação"_s,
                             .ocorrencia1 = u"{LI_CPF_GESTOR_COMISSAO} - {LI_DATA_CRIACAO_COMISSAO} - {LI_SEQ_COMISSAO}"_s}),
                daLicitacao(u"Licitação"_s, regra(u"LI_CPF_GESTOR_COMISSAO"_s, cpf(), u"CPF Gestor "_s, CpfInvalido))});
    // Drops the governo term but still reads the monthly send alone.
    if (forma == FormaVerificadorSim::Antigo2010)
        s.filtro = u"LI_COMPETENCIA = :PARAM1 AND TPENVIO = 'M'"_s;
    if (forma != FormaVerificadorSim::Antigo2009)
        return s;
    // The 2009 checker: every tender of the competence, its shorter lists
    // and a few checks.
    s.filtro = u"LI_COMPETENCIA = :PARAM1"_s;
    // Sets the full list aside before s.regras is assigned anew, because the new list takes five
    // of its rules.
    std::vector<RegraVerificacaoSim> r = std::move(s.regras);
    // Without its condition the time check covers tenders of any process modality, not just "N".
    // Its labels and second occurrence are kept.
    RegraVerificacaoSim hora = r[0];
    hora.condicao = {};
    auto semNumero = [](const QString &relacao, RegraVerificacaoSim regra_) {
        regra_.tabela = u"Licitação"_s;
        regra_.relacao = relacao;
        return regra_;
    };
    const QString daLicitacaoCampo = u"Data da Licitacao"_s;
    // The accepted codes are narrower here: a type "5" passes the form per governo but is reported
    // by this one, which takes 1 to 4.
    s.regras = {
        regra(tipo, conjunto(u"1234"_s), tipoCampo, u"Tipo de Licitação fora da faixa de abrangência"_s),
        regra(modalidade, conjunto(u"123456"_s), modalidadeCampo,
              u"Modaliade de Licitação fora da faixa de abrangência"_s),
        std::move(hora),
        licitacoes(regra(u"LI_DATA_ABERTURA"_s, tamanho(8), daLicitacaoCampo, MensagemDataInvalidaSim)),
        licitacoes(regra(u"LI_DATA_EDITAL"_s, tamanho(8), daLicitacaoCampo, MensagemDataInvalidaSim)),
        r[22],
        r[23],
        semNumero(u"Comissão"_s, r[24]),
        semNumero(u"Licitação"_s, r[25]),
    };
    return s;
}

SecaoVerificacaoSim SecaoPublicacoesEditaisSim(FormaVerificadorSim forma)
{
    const QString menor = u"Campo com tamanho menor do que tamanho definido pelo manual do SIM"_s;
    SecaoVerificacaoSim s{
        .tabela = u"502-Publicação Editais"_s,
        .relacao = u"Publicação Editais"_s,
        .identificacao = u"{PE_NUMERO_LICITACAO}"_s,
        .tabelaSql = u"SIM_PE502"_s,
        .filtro = u"PE_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {licitacao(u"PE_NUMERO_LICITACAO"_s, u"PE_DATA_ABERTURA"_s)},
        .regras = {
            {.coluna = u"PE_COD_VEICULO_PUBLIC"_s,
             .teste = conjunto(u"123459"_s),
             .tabela = u"502-Publicação de Editais"_s,
             .relacao = u"Publicação de Editais"_s,
             .campo = u"Código Veículo de Publicação"_s,
             .erro = u"Código Veículo de Publicação fora da faixa de abrangência"_s},
            {.teste = naoEncontrado(u"LI501"_s),
             .relacao = u"Licitação"_s,
             .erro = u"Publicação de Edital não locaçizado na tabela de Licitação"_s,
             .ocorrencia1 = u"{PE_NUMERO_LICITACAO}-{PE_DATA_ABERTURA}"_s},
            regra(u"PE_VEICULO_PUBLICACAO"_s, tamanhoMinimo(5), u"Publicação"_s, menor),
            regra(u"PE_DATA_PUBLICACAO"_s, tamanho(8), u"Data da Publicação"_s, menor),
        },
    };
    // Besides the filter, this makes the 2009 form match PE_DATA_ABERTURA against the tender's
    // opening date instead of its process date.
    daForma(s, forma, u"PE"_s, u"Publicação Editais"_s);
    // The first rule has a table label of its own, which daForma does not touch, so its number is
    // removed here.
    if (forma == FormaVerificadorSim::Antigo2009)
        s.regras[0].tabela = u"Publicação de Editais"_s;
    return s;
}

SecaoVerificacaoSim SecaoComissoesLicitacaoSim(FormaVerificadorSim forma)
{
    SecaoVerificacaoSim s{
        .tabela = u"503-Comissão Licitação"_s,
        .relacao = u"Comissão Licitação"_s,
        .identificacao = u"{CL_SEQ_COMISSAO}"_s,
        .tabelaSql = u"SIM_CL503"_s,
        .filtro = u"CL_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {{.nome = u"GE101"_s, .tabela = u"SIM_GE101"_s, .chaves = {chave(u"GE_CPF"_s, u"CL_CPF_GESTOR"_s)}}},
        .regras = {
            {.coluna = u"CL_CPF_GESTOR"_s,
             .teste = naoEncontrado(u"GE101"_s),
             .relacao = u"Gestores"_s,
             .erro = u"Gestor não localizado na Tabela de Gestores"_s},
            comRelacao(u"Gestores"_s, regra(u"CL_CPF_GESTOR"_s, cpf(), u"CPF Gestor"_s, u"Cpf Inválido"_s)),
            regra(u"CL_DATA_CRIACAO"_s, tamanho(8), u"Data da Criação"_s, u"Data da Criação Inválida"_s),
            regra(u"CL_SEQ_COMISSAO"_s, tamanho(2), u"Sequencial da Comissão"_s, u"Sequencial da Comissão Inválido"_s),
            regra(u"CL_TIPO"_s, conjunto(u"12SM"_s), u"Tipo de Comissão"_s, u"Tipo de Comissão Inválido"_s),
            regra(u"CL_PORTARIA_CRIA"_s, tamanhoMinimo(3), u"Portaria Criadora"_s,
                  u"Portaria Criadora da Comissão Inválido"_s),
        },
    };
    daForma(s, forma, u"CL"_s, u"Comissão Licitação"_s);
    // Position 4 is the commission type. The 2009 form accepts only "1" and "2", so "S" and "M"
    // become findings there.
    if (forma == FormaVerificadorSim::Antigo2009)
        s.regras[4].teste = conjunto(u"12"_s);
    return s;
}

SecaoVerificacaoSim SecaoMembrosComissaoSim(FormaVerificadorSim forma)
{
    const QString nome = u"Nome  do Membro"_s;
    const QString endereco = u"Endereço do Membro"_s;
    SecaoVerificacaoSim s{
        .tabela = u"504-Membros Comissão"_s,
        .relacao = u"Membros Comissão"_s,
        .identificacao = u"{MC_CPF_MEMBRO}"_s,
        .tabelaSql = u"SIM_MC504"_s,
        .filtro = u"MC_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {comissao(u"MC_CPF_GESTOR_COMISSAO"_s, u"MC_DATA_CRIACAO_COMISSAO"_s, u"MC_SEQ_COMISSAO"_s)},
        .regras = {
            {.teste = naoEncontrado(u"CL503"_s),
             .relacao = u"Comissão"_s,
             .erro = u"Comissão não encontrada"_s,
             .ocorrencia1 = u"{MC_CPF_GESTOR_COMISSAO} - {MC_DATA_CRIACAO_COMISSAO} - {MC_SEQ_COMISSAO}"_s,
             .ocorrencia2 = u"{MC_SEQ_COMISSAO}"_s},
            regra(u"MC_CPF_MEMBRO"_s, cpf(), u"CPF do Membro"_s, u"CPF do Membro da Comisão Inválido"_s),
            regra(u"MC_NOME_MEMBRO"_s, tamanhoMinimo(8), nome, TamanhoDefinido),
            {.coluna = u"MC_FONE"_s,
             .teste = tamanhoMinimo(8),
             .tabela = u"503-Cimissão Licitação"_s,
             .relacao = u"Cimissão"_s,
             .campo = u"Fone do Membro"_s,
             .erro = u"Campo menor do que tamanho mínimo"_s},
            regra(u"MC_NOME_MEMBRO"_s, aspas(), nome, MensagemAspasSim),
            regra(u"MC_ENDERECO"_s, tamanhoMinimo(8), endereco, TamanhoDefinido),
            regra(u"MC_ENDERECO"_s, aspas(), endereco, MensagemAspasSim),
            regra(u"MC_TIPO_MEMBRO"_s, conjunto(u"123PSM"_s), u"Tipo de Membro"_s, u"Tipo de Membro Inválido"_s),
            regra(u"MC_DATA_ADM"_s, tamanho(8), u"Data da Inclusão"_s,
                  u"Campo com tamnho diferente do definido pelo manual do SIM"_s),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The older checkers label the phone's check as the member's.
    s.regras[3].tabela.clear();
    // With its own table emptied and its relation reset, the phone rule has no labels of its own
    // left to set it apart from the section's.
    s.regras[3].relacao.reset();
    daForma(s, forma, u"MC"_s, u"Membros Comissão"_s);
    if (forma != FormaVerificadorSim::Antigo2009)
        return s;
    // The 2009 checker: no phone check, the commission's labels and its own
    // member types.
    s.regras[0].erro = u"Comissão na Tabela de Comissões"_s;
    // Position 3 is left out because that is the phone rule, which is removed at the end of this
    // function.
    for (const std::size_t i : {1u, 2u, 4u, 5u, 6u})
        s.regras[i].relacao = u"Comissão"_s;
    s.regras[7].teste = conjunto(u"123"_s);
    s.regras[7].erro = u"Tipo de Comissão Inválido"_s;
    s.regras[7].campo = u"Tipo de Comissão"_s;
    for (const std::size_t i : {7u, 8u}) {
        s.regras[i].tabela = u"Comissão Licitação"_s;
        s.regras[i].relacao = u"Comissão Licitação"_s;
    }
    // semRegras counts from 1 whereas regras[i] counts from 0, so 4 removes the phone rule at
    // position 3. It comes last because removal shifts the later rules, and the edits above use
    // the positions before it.
    s.regras = semRegras(std::move(s.regras), {4});
    return s;
}

SecaoVerificacaoSim SecaoLicitantesSim(FormaVerificadorSim forma)
{
    const QString licitante = u"{LT_LICITANTE}"_s;
    const QString endereco = u"{LT_ENDERECO}"_s;
    // The trimmed document is a calculated column, so the length and validity rules can read it
    // like a stored one. Its name must match the one passed to documento below.
    SecaoVerificacaoSim s{
        .tabela = u"505-Licitantes"_s,
        .relacao = u"Licitação"_s,
        .identificacao = u"{LT_NUMERO}"_s,
        .tabelaSql = u"SIM_LT505"_s,
        .filtro = u"LT_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .calculadas = {{u"LT_DOC_LICITANTE_APARADO"_s, u"TRIM(LT_DOC_LICITANTE)"_s}},
        // The bidder row's own LI_DATA_ABERTURA holds its tender's date.
        .consultas = {licitacao(u"LT_NUMERO"_s, u"LI_DATA_ABERTURA"_s)},
        .dado = u"{LT_DOC_LICITANTE}"_s,
        .regras = {
            {.teste = naoEncontrado(u"LI501"_s),
             .erro = LicitacaoNaoLocalizada,
             .ocorrencia1 = u"{LT_NUMERO}-{LI_DATA_ABERTURA}"_s},
            se(seTexto(u"TPENVIO"_s, u"M"_s),
               regra(u"LT_TIPO_DOC_LICITANTE"_s, conjunto(u"12"_s), u"Tipo de Documento"_s, ForaDaFaixa)),
        },
    };
    // Fills positions 2 to 5, after the tender look-up and the document type.
    acrescenta(s.regras, documento(u"LT_TIPO_DOC_LICITANTE"_s, u"LT_DOC_LICITANTE_APARADO"_s,
                                   u"LT_DOC_LICITANTE"_s, u"Licitante"_s));
    acrescenta(s.regras,
               {comOcorrencia1(licitante, regra(u"LT_CEP"_s, tamanho(8), u"CEP"_s, TamanhoDeCampo)),
                comOcorrencia1(licitante, regra(u"LT_MUNICIPIO"_s, aspas(), u"Licitante"_s, MensagemAspasSim)),
                regra(u"LT_LICITANTE"_s, tamanhoMinimo(6), u"Licitante"_s, TamanhoDeCampo),
                comOcorrencia1(licitante, regra(u"LT_MUNICIPIO"_s, tamanhoMinimo(3), u"Municipio"_s, TamanhoDeCampo)),
                regra(u"LT_LICITANTE"_s, aspas(), u"Licitante"_s, MensagemAspasSim),
                regra(u"LT_ENDERECO"_s, tamanhoMinimo(8), u"Endereço do Licitante"_s, TamanhoDeCampo),
                comOcorrencia1(endereco, regra(u"LT_FONE"_s, tamanhoMinimo(8), u"Telefone"_s, TamanhoDeCampo)),
                regra(u"LT_ENDERECO"_s, aspas(), u"Endereço do Licitante"_s, MensagemAspasSim),
                regra(u"LT_UF"_s, uf(), u"UF do Licitante"_s, u"Campo Inválido"_s)});
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    // The older checkers name the town's quotes by the town and show the
    // phone itself.
    s.regras[7].campo = u"Municipio"_s;
    // Position 12 is the phone rule. Without its own first occurrence it no longer shows the
    // address.
    s.regras[12].ocorrencia1.reset();
    daForma(s, forma, u"LT"_s, u"Licitantes"_s);
    if (forma == FormaVerificadorSim::Antigo2009) {
        // Every send's document type; no town or phone size.
        s.regras[1].condicao = {};
        // Counted from 1, these are the town's size and the phone's size, at positions 9 and 12.
        // The condition on rule 1 is cleared before the removal.
        s.regras = semRegras(std::move(s.regras), {10, 13});
    }
    return s;
}

SecaoVerificacaoSim SecaoItensLicitadosSim(FormaVerificadorSim forma)
{
    // The amounts are compared as the database holds them (the unit value has
    // six decimals, more than an amount keeps) and shown as "#,##0".
    const QStringList quantias = {u"TL_QUANTIDADE_ITEM"_s, u"TL_VALOR_UNITARIO"_s, u"TL_VALOR_VENCEDOR"_s};
    std::vector<std::pair<QString, QString>> positivas{{u"TL_DOC_VENCEDOR_APARADO"_s, u"TRIM(TL_DOC_VENCEDOR)"_s}};
    // Adds a flag column per amount, such as TL_VALOR_UNITARIO_POSITIVO, computed by the database.
    // A unit value of 0.000004 gives 1, although it would be shown as 0; zero, a negative amount
    // and null all give 0, since a comparison with null falls to ELSE.
    for (const QString &q : quantias)
        positivas.emplace_back(q + u"_POSITIVO"_s, u"CASE WHEN %1 > 0 THEN 1 ELSE 0 END"_s.arg(q));
    // Tests the flag for 0 but shows the amount itself, so the suffix here must stay the same as
    // the one used to build the calculated columns.
    auto quantia = [](const QString &coluna, const QString &campo) {
        return comOcorrencia1(u"{"_s + coluna + u":inteiro}"_s, regra(coluna + u"_POSITIVO"_s, inteiroIgual(0), campo,
                                                                     u"Campo sem Valor Significativo"_s));
    };
    SecaoVerificacaoSim s{
        .tabela = u"505-Ítens Licitados"_s,
        .relacao = u"Ítens Licitados"_s,
        .identificacao = u"{TL_NUMERO}"_s,
        .tabelaSql = u"SIM_TL506"_s,
        .filtro = u"TL_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .calculadas = positivas,
        .consultas = {licitacao(u"TL_NUMERO"_s, u"TL_DATA_ABERTURA"_s)},
        .dado = u"{TL_NUMERO}"_s,
        .regras = {
            {.teste = naoEncontrado(u"LI501"_s),
             .relacao = u"Licitação"_s,
             .erro = LicitacaoNaoLocalizada,
             .ocorrencia1 = u"{TL_NUMERO}-{TL_DATA_ABERTURA}"_s},
            regra(u"TL_TIPO_DOC_VENCEDOR"_s, conjunto(u"12"_s), u"Tipo de Documento"_s, ForaDaFaixa),
        },
    };
    acrescenta(s.regras, documento(u"TL_TIPO_DOC_VENCEDOR"_s, u"TL_DOC_VENCEDOR_APARADO"_s, u"TL_DOC_VENCEDOR"_s,
                                   u"Vencedor"_s));
    acrescenta(s.regras,
               {regra(u"TL_SEQ_ITEM"_s, tamanhoMaximo(4), u"Sequencial do Ítem"_s, TamanhoEspecificado),
                regra(u"TL_DESC_ITEM"_s, aspas(), u"Descrição do Ítem"_s, u"Aspas dentro de campo caractere"_s),
                comOcorrencia2(u"{TL_NUMERO}-{TL_DESC_ITEM}"_s,
                               regra(u"TL_UNIDADE_ITEM"_s, tamanhoMinimo(2), u"Unidade do Ítem"_s, TamanhoEspecificado)),
                quantia(u"TL_QUANTIDADE_ITEM"_s, u"Quantidade do Ítem"_s),
                quantia(u"TL_VALOR_UNITARIO"_s, u"Valor Unitário do Ítem"_s),
                quantia(u"TL_VALOR_VENCEDOR"_s, u"Valor do Ítem"_s)});
    daForma(s, forma, u"TL"_s, u"Ítens Licitados"_s);
    if (forma == FormaVerificadorSim::Antigo2009) {
        // The description's size in place of the unit and of two amounts.
        s.regras[7].campo = u"~Descrição do Ítem"_s;
        // Goes in right after the description's quote rule at position 7 and moves the unit and
        // the three amounts to positions 9 to 12.
        s.regras.insert(s.regras.begin() + 8, regra(u"TL_DESC_ITEM"_s, tamanhoMinimo(5), u"Sequencial do Ítem"_s,
                                                    TamanhoEspecificado));
        // Counted from 1 after the insertion, these are the unit, the quantity and the unit value.
        // The winner's value, now at position 12, stays in the list.
        s.regras = semRegras(std::move(s.regras), {10, 11, 12});
    }
    return s;
}

SecaoVerificacaoSim SecaoDotacoesLicitacaoSim(FormaVerificadorSim forma)
{
    // The shared budget look-up derives the row's column names from the prefix "DL". Only the
    // row's side of the subfunction key is replaced, on this local copy, so the searched column
    // stays the same.
    ConsultaVerificacaoSim dotacao = ConsultaClassificacaoOrcamentoSim(u"DL"_s);
    // This kind spells its subfunction column in full.
    for (ChaveConsultaSim &k : dotacao.chaves)
        if (k.coluna == u"EP_CODIGO_SUBFUNCAO"_s)
            k.daLinha = u"DL_CODIGO_SUBFUNCAO"_s;
    SecaoVerificacaoSim s{
        .tabela = u"507-Dot. Licitação"_s,
        .relacao = u"204-Orçamento"_s,
        .identificacao = u"{DL_NUMERO}"_s,
        .tabelaSql = u"SIM_DL507"_s,
        .filtro = u"DL_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {dotacao},
        .linha = LinhaSecaoSim::Zero,
        .regras = {ClassificacaoNaoLocalizadaSim(u"DL"_s, u"507-Dot. Licitação"_s, u"{DL_NUMERO}"_s)},
    };
    // Both older forms change the filter alone. As daForma is not called, the 2009 form keeps the
    // numbered label here.
    if (forma != FormaVerificadorSim::PorGoverno)
        s.filtro = u"DL_COMPETENCIA = :PARAM1"_s;
    return s;
}
