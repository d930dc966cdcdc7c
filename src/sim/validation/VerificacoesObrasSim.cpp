/*
 * Builds the check sections for work measurements, work status and the works themselves, as data
 * for code elsewhere to run. The first two look up each row's work through the shared obra()
 * helper, while the third checks the fields of the work's own row. Each function fills the
 * PorGoverno form first and then, for older forms, widens the filter to every governo; only the
 * works section also changes its rules, and it does so by position.
 */
#include "VerificacoesObrasSim.h"

#include "sim/validation/VerificacoesCadastroSim.h"

using namespace Qt::StringLiterals;

namespace {

// These texts are shared by the measurement and status sections. They are built during static
// initialization, so the section functions must not be called from another file's static
// initializer, where the texts may not exist yet.
const QString NumeroObra = u"Número Obra"_s;
const QString ObraNaoLocalizada = u"Obra não localizada na tabela de Obras"_s;

// The work of a row in SIM_OS901 by its number, any competence and governo.
ConsultaVerificacaoSim obra(const QString &numero)
{
    // The number is the only key: organ, unit and start date are not compared, so any stored work
    // with that number satisfies the look-up.
    return {.nome = u"OS901"_s, .tabela = u"SIM_OS901"_s, .chaves = {chave(u"OS_NUMERO"_s, numero)}};
}

}

// Each measurement is checked twice over, against the commitments and against the works, and can
// be reported by both rules.
SecaoVerificacaoSim SecaoMedicoesObrasSim(FormaVerificadorSim forma)
{
    // The NE601 look-up asks for more than the commitment: its work start date, type and sequence
    // must also match, so a commitment that exists but names another work counts as not found. The
    // filter compares dates as yyyymmdd numbers and is strict: 20230101 is left out and 20230102
    // is read. A null start date satisfies no comparison, so its row is not read either.
    SecaoVerificacaoSim s{
        .tabela = u"902 MEDIÇÕES OBRAS"_s,
        .relacao = u"Obras"_s,
        .identificacao = u"{MO_NUMERO}"_s,
        .tabelaSql = u"SIM_MO902"_s,
        // Measurements of works started up to 2023-01-01 are not checked.
        .filtro = u"MO_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV AND MO_DATA_INICIO > 20230101"_s,
        .consultas = {{.nome = u"NE601"_s,
                       .tabela = u"SIM_NE601"_s,
                       .chaves = {chave(u"NE_CODIGO_ORGAO"_s, u"MO_CODIGO_ORGAO"_s),
                                  chave(u"NE_CODIGO_UNIDADE"_s, u"MO_CODIGO_UNIDADE"_s),
                                  chave(u"NE_DATA_EMPENHO"_s, u"MO_DATA_NE"_s, LigacaoSim::Inteiro),
                                  chave(u"NE_EMPENHO"_s, u"MO_EMPENHO"_s),
                                  chave(u"NE_DATA_INICIO_OBRA"_s, u"MO_DATA_INICIO"_s, LigacaoSim::Inteiro),
                                  chave(u"NE_TIPO_OBRA"_s, u"MO_TIPO"_s), chave(u"NE_SEQ_OBRA"_s, u"MO_NUMERO"_s)}},
                      obra(u"MO_NUMERO"_s)},
        .linha = LinhaSecaoSim::Zero,
        .regras = {
            {.coluna = u"MO_NUMERO"_s,
             .teste = naoEncontrado(u"NE601"_s),
             .relacao = u"Notas de Empenho"_s,
             .campo = NumeroObra,
             .erro = u"Obra não localizada na tabela de Empenhos"_s,
             .ocorrencia2 = u"{MO_EMPENHO}"_s},
            {.coluna = u"MO_NUMERO"_s, .teste = naoEncontrado(u"OS901"_s), .campo = NumeroObra, .erro = ObraNaoLocalizada},
        },
    };
    // The older checker reads the measurements of works started after
    // 2019-01-01, of every governo.
    if (forma != FormaVerificadorSim::PorGoverno)
        s.filtro = u"MO_COMPETENCIA = :PARAM1 AND MO_DATA_INICIO > 20190101"_s;
    return s;
}

SecaoVerificacaoSim SecaoStatusObrasSim(FormaVerificadorSim forma)
{
    // The first four characters of the start date are compared with :ANO, so a work started on
    // 20240315 is read only when the year is 2024. Status rows of works begun in earlier years are
    // outside this section.
    SecaoVerificacaoSim s{
        .tabela = u"903 STATUS OBRA"_s,
        .relacao = u"Obras"_s,
        .identificacao = u"{SO_NUMERO}"_s,
        .tabelaSql = u"SIM_SO903"_s,
        .filtro = u"SO_COMPETENCIA = :PARAM1 AND UDF_COPY(SO_DATA_INICIO, 1, 4) = :ANO AND GOVERNO = :pGOV"_s,
        .consultas = {obra(u"SO_NUMERO"_s)},
        .linha = LinhaSecaoSim::Zero,
        // The section raises no item.
        .regras = {{.coluna = u"SO_NUMERO"_s,
                    .teste = naoEncontrado(u"OS901"_s),
                    .campo = NumeroObra,
                    .erro = ObraNaoLocalizada,
                    .itens = 0}},
    };
    // Only the governo is dropped; the start year still limits the rows, whereas the measurements
    // move their cut-off date instead.
    if (forma != FormaVerificadorSim::PorGoverno)
        s.filtro = u"SO_COMPETENCIA = :PARAM1 AND UDF_COPY(SO_DATA_INICIO, 1, 4) = :ANO"_s;
    return s;
}

SecaoVerificacaoSim SecaoObrasSim(FormaVerificadorSim forma)
{
    // The contracted company's checks, for execution types other than I and M.
    const CondicaoRegraSim contratada = nao(seConjunto(u"OS_TIPO_EXECUCAO"_s, u"IM"_s));
    // Wraps a finished rule with that condition, leaving its test and texts as they are.
    auto daEmpresa = [&contratada](RegraVerificacaoSim r) { return se(contratada, std::move(r)); };
    const QString numero = u"Número da Obra"_s;
    const QString empresa = u"Empresa de Engenharia"_s;
    const QString endereco = u"Endereço Empresa"_s;
    // Positions matter in this list. Subscript 4 is the budget unit rule, and subscripts 19 to 24
    // run from OS_CLAS_BEM to OS_DATA_LICENCA, the block that the older forms drop or limit by
    // year. The state rule comes after that block, so a rule added before it shifts the ranges
    // used below. The asset class is an error, while the other five in the block are warnings.
    SecaoVerificacaoSim s{
        .tabela = u"901-Obras"_s,
        .relacao = u"Obras"_s,
        .identificacao = u"Obra - {OS_NUMERO}"_s,
        .tabelaSql = u"SIM_OS901"_s,
        .filtro = u"OS_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV"_s,
        .consultas = {ConsultaUnidadeOrcamentariaSim(u"OS"_s)},
        .regras = {
            regra(u"OS_DATA_INICIO"_s, tamanho(8), u"Data de Início da Obra"_s, MensagemTamanhoSim),
            regra(u"OS_NUMERO"_s, tamanho(4), numero, MensagemTamanhoSim),
            regra(u"OS_TIPO"_s, conjunto(u"OS"_s), u"Tipo da Obra"_s, MensagemFaixaSim),
            regra(u"OS_TIPO_EXECUCAO"_s, conjunto(u"DIM"_s), u"Tipo da Obra"_s, MensagemFaixaSim),
            {.teste = naoEncontrado(u"UO104"_s),
             .relacao = u"Unidades Orçamrntárias"_s,
             .erro = u"Unidade não localizada na tabela de Agentes Públicos"_s,
             .ocorrencia1 = u"{OS_CODIGO_ORGAO}-{OS_CODIGO_UNIDADE}"_s},
            comOcorrencia1(u"{OS_VALOR_TOTAL:inteiro}"_s,
                           regra(u"OS_VALOR_TOTAL"_s, semValor(), u"Valor da Obra"_s, u"Campo com valor Inválido"_s)),
            regra(u"OS_REGISTRO_OBRA"_s, tamanhoMinimo(4), numero, MensagemTamanhoSim),
            regra(u"OS_REGISTRO_ENGENHEIRO"_s, tamanhoMinimo(4), u"Registro Engenheiro"_s, MensagemTamanhoSim),
            regra(u"OS_ENGENHEIRO"_s, tamanhoMinimo(5), u"Engenheiro"_s, MensagemTamanhoSim),
            regra(u"OS_CPF_ENGENHEIRO"_s, cpf(), u"CPF do Engenheiro"_s, u"CPF Inválido"_s),
            regra(u"OS_INICIO_RESPONSABILIDADE"_s, tamanho(8), numero, MensagemTamanhoSim),
            daEmpresa(regra(u"OS_CNPJ_EMPRESA"_s, cnpj(), u"CNPJ Empresa"_s, u"CNPJ Inválido"_s)),
            daEmpresa(regra(u"OS_EMPRESA"_s, tamanhoMinimo(6), empresa, MensagemTamanhoSim)),
            daEmpresa(regra(u"OS_EMPRESA"_s, aspas(), empresa, MensagemAspasSim)),
            daEmpresa(regra(u"OS_ENDERECO_EMPRESA"_s, tamanhoMinimo(6), endereco, MensagemTamanhoSim)),
            daEmpresa(regra(u"OS_ENDERECO_EMPRESA"_s, aspas(), endereco, MensagemAspasSim)),
            daEmpresa(regra(u"OS_REGISTRO_EMPRESA"_s, tamanhoMinimo(4), u"Registro da Empresa CREA"_s,
                            MensagemTamanhoSim)),
            daEmpresa(regra(u"OS_CEP_EMPRESA"_s, tamanho(8), u"CEP da Empresa"_s, MensagemTamanhoSim)),
            daEmpresa(regra(u"OS_MUNICIPIO_EMPRESA"_s, tamanhoMinimo(3), u"Município da Empresa"_s, MensagemTamanhoSim)),
            regra(u"OS_CLAS_BEM"_s, tamanho(9), u"Clas. do Bem"_s, MensagemTamanhoSim),
            // The land, the licence and the CEI may be missing: warnings.
            aviso(regra(u"OS_TOMBO_TERRENO"_s, preenchido(), u"Tombo do Tereno"_s, MensagemTamanhoSim)),
            aviso(regra(u"OS_LICENC_AMBIENT"_s, preenchido(), u"Licença Ambiental"_s, MensagemTamanhoSim)),
            aviso(regra(u"OS_ORG_LICENCA"_s, preenchido(), u"Órgão Ambiental"_s, MensagemTamanhoSim)),
            aviso(regra(u"OS_CEI"_s, preenchido(), u"CEI"_s, MensagemTamanhoSim)),
            aviso(regra(u"OS_DATA_LICENCA"_s, tamanho(8), u"Data Licença"_s, MensagemTamanhoSim)),
            regra(u"OS_UF_EMPRESA"_s, uf(), u"UF da Empresa"_s, MensagemFaixaSim),
        },
    };
    if (forma == FormaVerificadorSim::PorGoverno)
        return s;
    s.filtro = u"OS_COMPETENCIA = :PARAM1"_s;
    // Shortens the message of the UO104 rule for both older forms.
    s.regras[4].erro = u"Unidade não localizada"_s;
    if (forma == FormaVerificadorSim::Antigo2009) {
        // No property, licence or CEI checks.
        s.tabela = s.relacao;
        // semRegras counts from 1, so 20 to 25 here are the rules with subscripts 19 to 24; the
        // state rule, the 26th, is kept.
        s.regras = semRegras(std::move(s.regras), {20, 21, 22, 23, 24, 25});
        return s;
    }
    // The works of the older window carry their property, licence and CEI
    // from 2015 on.
    for (std::size_t i = 19; i <= 24; ++i)
        s.regras[i] = se(seExercicioDesde(2015), std::move(s.regras[i]));
    // The loop above covers the same six rules that the 2009 form removes, counted from 0. They
    // stay in the list with a year condition added: an exercise of 2014 skips them and one of 2015
    // runs them.
    return s;
}
