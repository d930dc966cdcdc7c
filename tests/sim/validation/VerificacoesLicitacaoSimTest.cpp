/*
 * Runs tender data through the SIM checkers and compares their findings, as pipe-joined lines,
 * with exact expected lists, so wording, order and repeats all count. A test builds a row that
 * passes, overrides a few columns through ComValoresSim and hands it with a section and a table
 * name to verificaLinhas. The fixtures stage the tender, commission and agents that the rows refer
 * to. The first half uses the sections' default form, the second the 2010 and 2009 forms. The
 * counters in ctx and the edit6 list build up over the runs of one test, so the order of calls
 * matters.
 */
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesLicitacaoSim.h"

#include <tuple>

using testing_support::ComValoresSim;

namespace {

// These three size messages differ only in wording, and different checks use different ones. The
// expected lines are compared letter by letter, so the constants can't be merged or reworded
// without failing the tests.
const QString Tamanho = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");
const QString Especificado = QStringLiteral("Campo com tamanho diferente do especificado pelo manual do SIM");
const QString DeCampo = QStringLiteral("Tamanho de Campo diferente do especificado pelo manual do SIM");
// Both CPFs have correct check digits. The tests raise the last digit by one, to 52998224726 or
// 11144477736, to get a number of the right length that fails the check.
const QString Gestor = QStringLiteral("52998224725");
const QString Homologador = QStringLiteral("11144477735");

// The tender 001/2024 (process date 5 January, opened on the 10th), its
// commission and its agents staged in another competence and governo, with
// another send type.
class LicitacaoTeste : public DocumentosTeste {
protected:
    LicitacaoTeste()
    {
        testing_support::SemRestricoesSim(
            db(),
            {"SIM_PE502", "SIM_CL503", "SIM_MC504", "SIM_LT505", "SIM_TL506", "SIM_DL507", "SIM_GE101"}, true);
        // The rows under test carry competence 032024, governo 1 and send "M", so this row shares
        // none of the three with them. A look-up that filtered by any of these would miss it, and
        // the cases that expect an empty list would report a missing tender.
        insere("SIM_LI501", licitacao({{"LI_COMPETENCIA", "012024"}, {"GOVERNO", 2}, {"TPENVIO", "A"}}));
        // The manager's CPF, the creation date and the sequence repeat the defaults of
        // licitacao(), because a tender is matched to its commission by these three values.
        insere("SIM_CL503", {{"CL_COMPETENCIA", "012024"}, {"GOVERNO", 2}, {"CL_CPF_GESTOR", Gestor},
                             {"CL_DATA_CRIACAO", 20240102}, {"CL_SEQ_COMISSAO", "01"}});
        // The default tender names Gestor for the legal opinion and Homologador for the
        // homologation. Without both agents each clean tender would get findings from the agent
        // look-up.
        for (const QString &cpf : {Gestor, Homologador})
            insere("SIM_AP951", agente(cpf));
    }

    // Only the CPF varies, which lets a test stage further agents, among them one with an empty
    // CPF.
    static platform::Params agente(const QString &cpf)
    {
        return {{"AP_COMPETENCIA", "012024"}, {"GOVERNO", 2}, {"AP_CODIGO_ORGAO", "01"}, {"AP_CODIGO_UNIDADE", "02"},
                {"AP_CPF", cpf}, {"AP_FORMA_INGRESSO", "1"}, {"AP_TIPO_RELACAO", "1"}, {"AP_EXP_NOMEACAO", "1/2024"}};
    }

    // A monthly tender of process "N" that passes the checks of the default form; the columns in
    // mudancas replace its defaults. The opening date (20240110) and the process date (20240105)
    // differ on purpose of the look-up tests: whichever one a satellite row carries shows which
    // date the checker joins by. Making them equal would blind those tests.
    static platform::Params licitacao(const platform::Params &mudancas = {})
    {
        return ComValoresSim(
            {{"LI_COMPETENCIA", "032024"}, {"TPENVIO", "M"}, {"GOVERNO", 1}, {"LI_NUMERO", "001/2024"},
             {"LI_MODALIDADE_PROCESSO", "N"}, {"LI_HORA", "09:00"}, {"LI_DATA_ABERTURA", 20240110},
             {"LI_SUPERIOR_DESCLASIFICATORIO", "1000.00"}, {"LI_TIPO", "1"}, {"LI_MODALIDADE", "1"},
             {"LI_JUSTIFICATIVA_PRECO", ""}, {"LI_ESCOLHA_FORNECEDOR", ""}, {"LI_FUNDAMENTACAO", ""},
             {"LI_ORGAO_GERENCIADOR", ""}, {"LI_DATA_PROCESSO", 20240105}, {"LI_DATA_HOMOLOGACAO", 20240120},
             {"LI_CPF_RESP_PARECER_JURIDICO", Gestor}, {"LI_CPF_RESPON_HOMOLOGACAO", Homologador},
             {"LI_RESPON_HOMOLOGACAO", "Beltrano"}, {"LI_CPF_GESTOR_COMISSAO", Gestor},
             {"LI_DATA_CRIACAO_COMISSAO", 20240102}, {"LI_SEQ_COMISSAO", "01"}},
            mudancas);
    }
    // Runs a single changed tender through the default form. With one row the last field of each
    // finding, the line, is 1.
    QStringList licitacoes(const platform::Params &mudancas)
    {
        return verificaLinhas(SecaoLicitacoesSim(), "SIM_LI501", {licitacao(mudancas)});
    }
};

}

TEST_F(LicitacaoTeste, OnlyTheMonthlySendIsChecked)
{
    // The second row is wrong in its type and its number, so an empty result shows that a send
    // other than "M" is passed over before its columns are looked at.
    EXPECT_EQ(verificaLinhas(SecaoLicitacoesSim(), "SIM_LI501",
                             {licitacao(), licitacao({{"TPENVIO", "A"}, {"LI_TIPO", "X"}, {"LI_NUMERO", "1"}})}),
              QStringList());
    // 25 checks, the empty-CPF one without an item of its own.
    EXPECT_EQ(ctx.ItensVerificadosSim, 24);
    EXPECT_EQ(passos, 1);
}

// One row that is bad in many columns runs under four process codes. "N" looks at hour, opening
// date and limit value and refuses the type and modality 9. "D", "R" and an empty code skip those
// three columns, demand 9 for both codes and size the justification texts. "R" adds the managing
// body, and the empty code adds a finding about the process code itself.
TEST_F(LicitacaoTeste, TheProcessModalityChoosesTheChecks)
{
    // Each value breaks one check: "9h" has two characters where five are wanted, 2024011 is a
    // date with seven digits, the limit is zero, and "ab" is too short for the text columns.
    const platform::Params ruim = {{"LI_HORA", "9h"}, {"LI_DATA_ABERTURA", 2024011},
                                   {"LI_SUPERIOR_DESCLASIFICATORIO", "0"}, {"LI_JUSTIFICATIVA_PRECO", "ab"},
                                   {"LI_ESCOLHA_FORNECEDOR", "ab"}, {"LI_FUNDAMENTACAO", "ab"},
                                   {"LI_ORGAO_GERENCIADOR", "ab"}};
    // A finding reads severity, two table labels, field, message, value, key of the row and line.
    // The tender checks use two label pairs, "Licitacoes" and "Licitação", so the prefix depends
    // on the check and not on the table alone.
    const QString l1 = QStringLiteral("Erro|501 - Licitacoes|501 - Licitacoes|");
    const QString l2 = QStringLiteral("Erro|501 - Licitação|501 - Licitação|");
    const QString fim = QStringLiteral("|001/2024|1");
    // This finding's key is not the bare number but "Licitacao  001/2024" with two blanks, so the
    // common ending fim can't be used here.
    const QString hora = l1 + "Hora da Realizacao|Tamanho do campo diferente 5(cinco). Tamanho exigido para o "
                                      "SIM |9h|Licitacao  001/2024|1";
    const QString abertura = l1 + "Data da Abertura|Data Inválida|2024011" + fim;
    // The row holds "0" and the finding shows "0.00": the amount is written with two decimals, not
    // as it was given.
    const QString limite = l1 + "Valor Limite|Valor não pode ser Zero|0.00" + fim;
    const QString tipo9 = l2 + "Tipo de Licitação|Tipo de Licitação não pode ser igual 9|9" + fim;
    // The forbidden modality is only an Aviso, while the forbidden type just above is an Erro.
    const QString modalidade9 = "Aviso|501 - Licitação|501 - Licitação|Modalidade de Licitação|Modaliade de Licitação "
                                "não pode ser igual 9|9" + fim;
    // The trailing 1 is the type found in the row, so this text fits only the cases below that run
    // with type "1".
    const QString tipoNao9 = l2 + "Tipo de Licitação|Tipo de Licitação deve ser igual 9|1" + fim;
    const QString justificativa = l2 + "Justificativa de preço|" + Tamanho + "|ab" + fim;
    const QString escolha = l2 + "Escolha do Fornecedor|" + Tamanho + "|ab" + fim;
    const QString fundamentacao = l2 + "Fundamentação Legal|" + Tamanho + "|ab" + fim;
    const QString modalidadeNao9 = l2 + "Modalidade de Licitação|Modaliade de Licitação deve ser igual 9|1" + fim;
    const QString gerenciador = l2 + "Órgão Gerenciador|" + Tamanho + "|ab" + fim;
    const QString processoFora = l2 + "Modalidade do Processo de Licitação|Modaliade do Processo de Licitação "
                                             "fora da faixa de abrangência|" + fim;
    // Each case gives the process code, one value used for both type and modality, and the
    // findings in the order the checker writes them. For example {"D", "1"} gives five: type not
    // 9, three short texts, modality not 9. With {"D", "9"} the first and the last fall away and
    // three remain.
    const std::vector<std::tuple<const char *, const char *, QStringList>> casos = {
        {"N", "9", {hora, abertura, limite, tipo9, modalidade9}},
        {"N", "1", {hora, abertura, limite}},
        {"D", "9", {justificativa, escolha, fundamentacao}},
        {"D", "1", {tipoNao9, justificativa, escolha, fundamentacao, modalidadeNao9}},
        {"R", "1", {tipoNao9, justificativa, escolha, fundamentacao, modalidadeNao9, gerenciador}},
        {"", "1", {tipoNao9, justificativa, escolha, fundamentacao, modalidadeNao9, processoFora}},
    };
    // The process code and the two codes are laid over the bad row first, and licitacoes() then
    // lays the result over the clean tender. The printed codes tell which case failed.
    for (const auto &[processo, tipo, esperados] : casos)
        EXPECT_EQ(licitacoes(ComValoresSim(ruim, {{"LI_MODALIDADE_PROCESSO", processo}, {"LI_TIPO", tipo},
                                                  {"LI_MODALIDADE", tipo}})),
                  esperados)
            << processo << " " << tipo;
}

// Values outside the accepted codes, and dates that are null or zero. The process stays "N", so
// these findings come from the checks that this process runs.
TEST_F(LicitacaoTeste, CodeRanges)
{
    const QString licitacao = QStringLiteral("Erro|501 - Licitação|501 - Licitação|");
    EXPECT_EQ(licitacoes({{"LI_TIPO", "0"}, {"LI_MODALIDADE", "8"}}),
              (QStringList{licitacao + "Tipo de Licitação|Tipo de Licitação fora da faixa de abrangência|0|001/2024|1",
                           licitacao + "Modalidade de Licitação|Modaliade de Licitação fora da faixa de abrangência|8|"
                                       "001/2024|1"}));
    // The letter "O" is an accepted modality and leaves no finding. A null date is reported with
    // an empty value, a zero date with "0". "Beto" is too short for the name of the person who
    // homologated, while the default "Beltrano" passes.
    EXPECT_EQ(licitacoes({{"LI_MODALIDADE", "O"}, {"LI_DATA_PROCESSO", QVariant()}, {"LI_DATA_HOMOLOGACAO", 0},
                          {"LI_RESPON_HOMOLOGACAO", "Beto"}}),
              (QStringList{"Erro|501 - Licitacoes|501 - Licitacoes|Data do Processo|Data Inválida||001/2024|1",
                           "Erro|501 - Licitacoes|501 - Licitacoes|Data da Homolagação|Data Inválida|0|001/2024|1",
                           licitacao + "Responsável pela Homolagação|" + Tamanho + "|Beto|001/2024|1"}));
}

TEST_F(LicitacaoTeste, ResponsiblePersonsAndTheEntityType)
{
    // An empty CPF is expected to give this same line twice, in addition to the agent look-up.
    // Folding the repeats into one would change the output.
    const QString vazio = QStringLiteral("Erro|501-Licitação|Licitação|CPF Reponsável pelo Parecer Jurídico |CPF "
                                         "Inválido||001/2024|1");
    EXPECT_EQ(licitacoes({{"LI_CPF_RESP_PARECER_JURIDICO", ""}}),
              (QStringList{vazio, vazio,
                           "Aviso|501-Licitações|Agentes Públicos||Resposável pelo parecer jurídico não localizado na "
                           "tabela de Agentes Públicos AP||001/2024|1"}));
    // An agent staged with an empty CPF is found.
    insere("SIM_AP951", agente(""));
    // The agent look-up compares the empty CPF like any other value, so its warning goes away once
    // such an agent exists. The two CPF lines stay, because they judge the number itself.
    EXPECT_EQ(licitacoes({{"LI_CPF_RESP_PARECER_JURIDICO", ""}}), (QStringList{vazio, vazio}));

    // This is Homologador with the last digit raised by one. It fails the check digits and has no
    // staged agent, so both findings appear together.
    const QString outro = QStringLiteral("11144477736");
    // The entity type changes only the severity of the missing agent: types 1 and 2 make it an
    // Erro, 3 and 5 an Aviso. The invalid CPF stays an Erro throughout.
    for (const auto &[tipo, gravidade] :
         {std::pair{1, "Erro"}, {2, "Erro"}, {3, "Aviso"}, {5, "Aviso"}}) {
        // Set before the call, since the section reads the type from ctx while it runs.
        ctx.TipoEntidadeSim = tipo;
        EXPECT_EQ(licitacoes({{"LI_CPF_RESPON_HOMOLOGACAO", outro}}),
                  (QStringList{"Erro|501-Licitação|Licitação|CPF Responsável pela Homologação |CPF Inválido|" + outro +
                                   "|001/2024|1",
                               QString::fromLatin1(gravidade) +
                                   "|501-Licitações|Agentes Públicos||Resposável pela homologação não localizado na "
                                   "tabela de Agentes Públicos AP|" + outro + "|001/2024|1"}))
            << tipo;
    }
}

// Both ends of the range and the first value beyond each: 3 and 15 characters pass, 2 and 16 fail.
// The other numbers aren't staged anywhere, yet the tender gets no commission finding, because the
// commission is not looked up by tender number.
TEST_F(LicitacaoTeste, TenderNumberFromThreeToFifteenCharacters)
{
    for (const auto &[numero, falha] : {std::pair{"123", false}, {"123456789012345", false}, {"12", true},
                                         {"1234567890123456", true}}) {
        const QString n = QString::fromLatin1(numero);
        // The number appears twice in the finding, once as the value at fault and once as the key
        // of the row.
        EXPECT_EQ(licitacoes({{"LI_NUMERO", n}}),
                  falha ? QStringList{"Erro|501 - Licitacoes|501 - Licitacoes|Nº da Licitacao|Nº da Licitacao Inválido|"
                                      + n + "|" + n + "|1"}
                        : QStringList())
            << numero;
    }
}

TEST_F(LicitacaoTeste, TheCommissionAndItsManager)
{
    // Two faults at once: the changed sequence and CPF match no staged commission, and the CPF
    // also fails its check digits. The look-up's value joins the three parts of the key with " -
    // ", in the order CPF, date, sequence.
    EXPECT_EQ(licitacoes({{"LI_SEQ_COMISSAO", "02"}, {"LI_CPF_GESTOR_COMISSAO", "52998224726"}}),
              (QStringList{"Erro|501-Licitação|Comissão||Dados da comissão desta licitação não localizado na tabela de "
                           "Comissão de Licitação|52998224726 - 20240102 - 02|001/2024|1",
                           "Erro|501-Licitação|Licitação|CPF Gestor |CPF Inválido|52998224726|001/2024|1"}));
    // Only the date is off by one day and the CPF is still valid, so the look-up alone reports. It
    // shows that the creation date is part of the key.
    EXPECT_EQ(licitacoes({{"LI_DATA_CRIACAO_COMISSAO", 20240103}}),
              (QStringList{"Erro|501-Licitação|Comissão||Dados da comissão desta licitação não localizado na tabela de "
                           "Comissão de Licitação|52998224725 - 20240103 - 01|001/2024|1"}));
}

TEST_F(LicitacaoTeste, PublicationsFindTheirTenderByItsProcessDate)
{
    // PE_DATA_ABERTURA holds 20240105, the staged tender's process date, in spite of the column's
    // name. That match is what lets this row pass.
    const platform::Params publicacao = {{"PE_COMPETENCIA", "032024"}, {"GOVERNO", 1},
                                         {"PE_COD_VEICULO_PUBLIC", "1"}, {"PE_NUMERO_LICITACAO", "001/2024"},
                                         {"PE_DATA_ABERTURA", 20240105}, {"PE_VEICULO_PUBLICACAO", "Diário Oficial"},
                                         {"PE_DATA_PUBLICACAO", 20240103}};
    EXPECT_EQ(verificaLinhas(SecaoPublicacoesEditaisSim(), "SIM_PE502", {publicacao}), QStringList());
    // One clean row counts four checks, the same four that report in the bad row below: vehicle
    // code, tender look-up, vehicle name and publication date.
    EXPECT_EQ(ctx.ItensVerificadosSim, 4);
    // The publication date is judged with the same size message as the vehicle's name, so a date
    // of 0 is expected to come back as too small and not as an invalid date.
    const QString menor = QStringLiteral("Campo com tamanho menor do que tamanho definido pelo manual do SIM");
    // The tender's opening date is not its process date.
    EXPECT_EQ(verificaLinhas(SecaoPublicacoesEditaisSim(), "SIM_PE502",
                             {ComValoresSim(publicacao, {{"PE_COD_VEICULO_PUBLIC", "7"}, {"PE_DATA_ABERTURA", 20240110},
                                                         {"PE_VEICULO_PUBLICACAO", "DO"}, {"PE_DATA_PUBLICACAO", 0}})}),
              (QStringList{"Erro|502-Publicação de Ed|Publicação de Editai|Código Veículo de Publicação|Código Veículo "
                           "de Publicação fora da faixa de abrangência|7|001/2024|1",
                           "Erro|502-Publicação Edita|Licitação||Publicação de Edital não locaçizado na tabela de "
                           "Licitação|001/2024-20240110|001/2024|1",
                           "Erro|502-Publicação Edita|Publicação Editais|Publicação|" + menor + "|DO|001/2024|1",
                           "Erro|502-Publicação Edita|Publicação Editais|Data da Publicação|" + menor + "|0|001/2024|1"}));
}

TEST_F(LicitacaoTeste, CommissionsAndTheirMembers)
{
    // The manager is staged in competence 012024 while the commission under test is of 032024, so
    // the clean case also shows that the look-up goes by CPF whatever the competence.
    insere("SIM_GE101", {{"GE_COMPETENCIA", "012024"}, {"GE_CPF", Gestor}});
    // The sequence needs its leading zero: "01" passes here and "1" fails below.
    const platform::Params comissao = {{"CL_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"CL_CPF_GESTOR", Gestor},
                                       {"CL_DATA_CRIACAO", 20240102}, {"CL_SEQ_COMISSAO", "01"}, {"CL_TIPO", "S"},
                                       {"CL_PORTARIA_CRIA", "P01/2024"}};
    EXPECT_EQ(verificaLinhas(SecaoComissoesLicitacaoSim(), "SIM_CL503", {comissao}), QStringList());
    // Six checks for one commission, matched by the six findings of the row that breaks them all.
    EXPECT_EQ(ctx.ItensVerificadosSim, 6);
    const QString cl = QStringLiteral("Erro|503-Comissão Licitaç|Comissão Licitação|");
    // The CPF "123" gives two findings, one for the missing manager and one for the number. The
    // key of each finding is the sequence "1" and not the CPF.
    EXPECT_EQ(verificaLinhas(SecaoComissoesLicitacaoSim(), "SIM_CL503",
                             {ComValoresSim(comissao, {{"CL_CPF_GESTOR", "123"}, {"CL_DATA_CRIACAO", 2024010},
                                                       {"CL_SEQ_COMISSAO", "1"}, {"CL_TIPO", "X"},
                                                       {"CL_PORTARIA_CRIA", "P1"}})}),
              (QStringList{"Erro|503-Comissão Licitaç|Gestores||Gestor não localizado na Tabela de Gestores|123|1|1",
                           "Erro|503-Comissão Licitaç|Gestores|CPF Gestor|Cpf Inválido|123|1|1",
                           cl + "Data da Criação|Data da Criação Inválida|2024010|1|1",
                           cl + "Sequencial da Comissão|Sequencial da Comissão Inválido|1|1|1",
                           cl + "Tipo de Comissão|Tipo de Comissão Inválido|X|1|1",
                           cl + "Portaria Criadora|Portaria Criadora da Comissão Inválido|P1|1|1"}));

    // Stages the commission under the member's own competence and governo, with the manager, date
    // and sequence that the member row repeats.
    insere("SIM_CL503", comissao);
    const platform::Params membro = {{"MC_COMPETENCIA", "032024"}, {"GOVERNO", 1},
                                     {"MC_CPF_GESTOR_COMISSAO", Gestor}, {"MC_DATA_CRIACAO_COMISSAO", 20240102},
                                     {"MC_SEQ_COMISSAO", "01"}, {"MC_CPF_MEMBRO", Homologador},
                                     {"MC_NOME_MEMBRO", "Fulano de Tal"}, {"MC_FONE", "8532221100"},
                                     {"MC_ENDERECO", "Rua B, 200"}, {"MC_TIPO_MEMBRO", "P"}, {"MC_DATA_ADM", 20240102}};
    EXPECT_EQ(verificaLinhas(SecaoMembrosComissaoSim(), "SIM_MC504", {membro}), QStringList());
    // The counter isn't reset between runs: two commission rows of six checks each and one member
    // row of nine make 21. Another run placed before this line would change the sum.
    EXPECT_EQ(ctx.ItensVerificadosSim, 6 + 6 + 9);
    const QString mc = QStringLiteral("Erro|504-Membros Comissão|Membros Comissão|");
    const QString definido = QStringLiteral("Campo com Tamanho diferente do definido pelo manual do SIM");
    // All nine checks fail. The name and the address are each too short and also contain quotes,
    // so they report twice, and the phone finding falls between the two about the name. The
    // missing commission is keyed by its sequence "02", the others by the member's CPF "1". The
    // phone finding carries a commission prefix of its own, which is why it is spelled out.
    EXPECT_EQ(verificaLinhas(SecaoMembrosComissaoSim(), "SIM_MC504",
                             {ComValoresSim(membro, {{"MC_SEQ_COMISSAO", "02"}, {"MC_CPF_MEMBRO", "1"},
                                                     {"MC_NOME_MEMBRO", "Ze \"Z\""}, {"MC_FONE", "3222110"},
                                                     {"MC_ENDERECO", "R \"B\""}, {"MC_TIPO_MEMBRO", "X"},
                                                     {"MC_DATA_ADM", 0}})}),
              (QStringList{"Erro|504-Membros Comissão|Comissão||Comissão não encontrada|" + Gestor +
                               " - 20240102 - 02|02|1",
                           mc + "CPF do Membro|CPF do Membro da Comisão Inválido|1|1|1",
                           mc + "Nome  do Membro|" + definido + "|Ze \"Z\"|1|1",
                           "Erro|503-Cimissão Licitaç|Cimissão|Fone do Membro|Campo menor do que tamanho mínimo|3222110|1|1",
                           mc + "Nome  do Membro|Aspas dentro de um campo caractere|Ze \"Z\"|1|1",
                           mc + "Endereço do Membro|" + definido + "|R \"B\"|1|1",
                           mc + "Endereço do Membro|Aspas dentro de um campo caractere|R \"B\"|1|1",
                           mc + "Tipo de Membro|Tipo de Membro Inválido|X|1|1",
                           mc + "Data da Inclusão|Campo com tamnho diferente do definido pelo manual do SIM|0|1|1"}));
}

TEST_F(LicitacaoTeste, Bidders)
{
    // LI_DATA_ABERTURA carries the tender's process date here, as in the publications. TPENVIO
    // belongs to the row because the check of the document type depends on it.
    const platform::Params licitante = {{"LT_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"TPENVIO", "M"},
                                        {"LT_NUMERO", "001/2024"}, {"LI_DATA_ABERTURA", 20240105},
                                        {"LT_TIPO_DOC_LICITANTE", "1"}, {"LT_DOC_LICITANTE", " 11222333000181 "},
                                        {"LT_LICITANTE", "Empresa Alfa"}, {"LT_CEP", "60000000"},
                                        {"LT_MUNICIPIO", "Fortaleza"}, {"LT_ENDERECO", "Rua A, 100"},
                                        {"LT_FONE", "8532221100"}, {"LT_UF", "CE"}};
    // Lays the changes over the clean bidder, so each case names only the columns it breaks.
    auto licitantes = [&](const platform::Params &mudancas) {
        return verificaLinhas(SecaoLicitantesSim(), "SIM_LT505", {ComValoresSim(licitante, mudancas)});
    };
    // A CNPJ with blanks around its 14 digits passes; Edit6 shows the document.
    EXPECT_EQ(licitantes({}), QStringList());
    EXPECT_EQ(ctx.ItensVerificadosSim, 15);
    // The text keeps the blanks of the stored document. Trimming happens for the checks, not for
    // what is shown.
    EXPECT_EQ(edit6, QStringList{" 11222333000181 "});
    const QString lt = QStringLiteral("Erro|505-Licitantes|Licitação|");
    const QString fim = QStringLiteral("|001/2024|1");
    const QString fora = lt + "Tipo de Documento|Campo fara da faixa de Abrangência|3" + fim;
    // The size is taken after trimming: " 123 " has three digits and fails both size and check
    // digits, while " 52998224725" has twelve characters stored and eleven trimmed, and passes.
    // The CNPJ ending in 82 has the right length and fails only its check digits. Findings quote
    // the document with its blanks.
    const std::vector<std::pair<platform::Params, QStringList>> casos = {
        // The type "3" is out of range, and only in the monthly send; it gets no document check.
        {{{"LT_TIPO_DOC_LICITANTE", "3"}, {"LT_DOC_LICITANTE", "1"}}, {fora}},
        {{{"LT_TIPO_DOC_LICITANTE", "3"}, {"LT_DOC_LICITANTE", "1"}, {"TPENVIO", "A"}}, {}},
        {{{"LT_DOC_LICITANTE", "11222333000182"}}, {lt + "CNPJ do Licitante|CNPJ Inválido|11222333000182" + fim}},
        {{{"LT_TIPO_DOC_LICITANTE", "2"}, {"LT_DOC_LICITANTE", " 123 "}},
         {lt + "CPF do Licitante|" + Especificado + "| 123 " + fim, lt + "CPF do Licitante|CPF Inválido| 123 " + fim}},
        {{{"LT_TIPO_DOC_LICITANTE", "2"}, {"LT_DOC_LICITANTE", " 52998224725"}}, {}},
        // The tender's opening date is not its process date.
        {{{"LI_DATA_ABERTURA", 20240110}},
         {lt + "|Dados da Licitação não localizado na tabela de Licitação|001/2024-20240110" + fim}},
    };
    // The expected lines are printed because the changed columns aren't, and they are what tells
    // one case from another.
    for (const auto &[mudancas, esperados] : casos)
        EXPECT_EQ(licitantes(mudancas), esperados) << esperados.join(u'\n').toStdString();

    // The value field is not always the column that was tested. The findings about the postal code
    // and the town show the bidder's name, the one about the phone shows the address, and the one
    // about the state shows its own "XX". The line about quotes in Licitante is expected twice,
    // before and after the town's size, so the order must be kept as it stands.
    EXPECT_EQ(licitantes({{"LT_CEP", "6000"}, {"LT_MUNICIPIO", "F\""}, {"LT_LICITANTE", "Ab\"c"},
                          {"LT_ENDERECO", "R \"A\""}, {"LT_FONE", "3222110"}, {"LT_UF", "XX"}}),
              (QStringList{lt + "CEP|" + DeCampo + "|Ab\"c" + fim, lt + "Licitante|Aspas dentro de um campo caractere|Ab\"c" + fim,
                           lt + "Licitante|" + DeCampo + "|Ab\"c" + fim, lt + "Municipio|" + DeCampo + "|Ab\"c" + fim,
                           lt + "Licitante|Aspas dentro de um campo caractere|Ab\"c" + fim,
                           lt + "Endereço do Licitante|" + DeCampo + "|R \"A\"" + fim,
                           lt + "Telefone|" + DeCampo + "|R \"A\"" + fim,
                           lt + "Endereço do Licitante|Aspas dentro de um campo caractere|R \"A\"" + fim,
                           lt + "UF do Licitante|Campo Inválido|XX" + fim}));
}

TEST_F(LicitacaoTeste, TenderedItems)
{
    // The document has a trailing blank and still passes, so it is trimmed like the bidder's.
    // TL_DATA_ABERTURA holds the tender's process date.
    const platform::Params item = {{"TL_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"TL_NUMERO", "001/2024"},
                                   {"TL_DATA_ABERTURA", 20240105}, {"TL_TIPO_DOC_VENCEDOR", "2"},
                                   {"TL_DOC_VENCEDOR", "52998224725 "}, {"TL_SEQ_ITEM", 1234},
                                   {"TL_DESC_ITEM", "Caneta azul"}, {"TL_UNIDADE_ITEM", "UN"},
                                   {"TL_QUANTIDADE_ITEM", "10"}, {"TL_VALOR_UNITARIO", "1.5"},
                                   {"TL_VALOR_VENCEDOR", "15.00"}};
    auto itens = [&](const platform::Params &mudancas) {
        return verificaLinhas(SecaoItensLicitadosSim(), "SIM_TL506", {ComValoresSim(item, mudancas)});
    };
    EXPECT_EQ(itens({}), QStringList());
    EXPECT_EQ(ctx.ItensVerificadosSim, 12);
    // For items the text shown is the tender number, where the bidders show the document.
    EXPECT_EQ(edit6, QStringList{"001/2024"});
    const QString tl = QStringLiteral("Erro|505-Ítens Licitados|Ítens Licitados|");
    const QString fim = QStringLiteral("|001/2024|1");
    const QString semValor = QStringLiteral("|Campo sem Valor Significativo|");
    // A document type out of range stops the document checks, so "1" is not reported. Thirteen
    // digits fail both the size and the check digits of a CNPJ. A sequence may have four digits,
    // not five. The finding about the unit extends its key with the item's description. Amounts
    // are rounded to whole numbers only for display: -0.5 is shown as -1 and -1234.50 as -1.235,
    // with a dot between thousands.
    const std::vector<std::pair<platform::Params, QStringList>> casos = {
        {{{"TL_TIPO_DOC_VENCEDOR", "3"}, {"TL_DOC_VENCEDOR", "1"}},
         {tl + "Tipo de Documento|Campo fara da faixa de Abrangência|3" + fim}},
        {{{"TL_TIPO_DOC_VENCEDOR", "1"}, {"TL_DOC_VENCEDOR", "1122233300018"}},
         {tl + "CNPJ do Vencedor|" + Especificado + "|1122233300018" + fim,
          tl + "CNPJ do Vencedor|CNPJ Inválido|1122233300018" + fim}},
        {{{"TL_DOC_VENCEDOR", "52998224726"}}, {tl + "CPF do Vencedor|CPF Inválido|52998224726" + fim}},
        {{{"TL_SEQ_ITEM", 12345}}, {tl + "Sequencial do Ítem|" + Especificado + "|12345" + fim}},
        {{{"TL_DESC_ITEM", "Caneta \"azul\""}, {"TL_UNIDADE_ITEM", "U"}},
         {tl + "Descrição do Ítem|Aspas dentro de campo caractere|Caneta \"azul\"" + fim,
          tl + "Unidade do Ítem|" + Especificado + "|U|001/2024-Caneta \"azul\"|1"}},
        // Amounts of 0 and below, shown as "#,##0".
        {{{"TL_QUANTIDADE_ITEM", "0"}, {"TL_VALOR_UNITARIO", "-0.5"}, {"TL_VALOR_VENCEDOR", "-1234.50"}},
         {tl + "Quantidade do Ítem" + semValor + "0" + fim, tl + "Valor Unitário do Ítem" + semValor + "-1" + fim,
          tl + "Valor do Ítem" + semValor + "-1.235" + fim}},
        // A unit value below the fourth decimal is still above 0.
        {{{"TL_VALOR_UNITARIO", "0.00004"}}, {}},
        {{{"TL_DATA_ABERTURA", 20240110}},
         {"Erro|505-Ítens Licitados|Licitação||Dados da Licitação não localizado na tabela de Licitação|"
          "001/2024-20240110" + fim}},
    };
    for (const auto &[mudancas, esperados] : casos)
        EXPECT_EQ(itens(mudancas), esperados) << esperados.join(u'\n').toStdString();
}

TEST_F(LicitacaoTeste, AppropriationsOfAnyCompetenceOrGovernoPass)
{
    // The ten parts of a classification without their prefix, so the budget row and the tender's
    // row are built from the same values and can't drift apart.
    const platform::Params classificacao = {{"CODIGO_ORGAO", "01"}, {"CODIGO_UNIDADE", "02"},
                                            {"CODIGO_FUNCAO", "04"}, {"CODIGO_SUBFUNCAO", "122"},
                                            {"CODIGO_PROGRAMA", "0001"}, {"CODIGO_PA", "2"},
                                            {"NUMERO_PA", "001"}, {"ELEMENTO", "33903000"},
                                            {"GRUPO_FONTE", "1"}, {"ESPECIFICA_FONTE", "500000000"}};
    // Takes the leading columns by value, appends the ten parts under the given prefix and returns
    // the copy; classificacao itself stays unchanged for the next call.
    auto com = [&](const QString &prefixo, platform::Params valores) {
        for (const auto &[c, v] : classificacao)
            valores.emplace_back(prefixo + c, v);
        return valores;
    };
    // The budget row has another competence and governo than the appropriation below, and the
    // first row must still find it.
    insere("SIM_EP2004", com("EP_", {{"EP_COMPETENCIA", "012024"}, {"GOVERNO", 2}}));
    const platform::Params dotacao = com("DL_", {{"DL_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"DL_NUMERO", "001/2024"}});
    // The first row matches, the second differs in the subfunction and the third in the source.
    // The value joins organ, unit, the two PA parts run together ("2" and "001" give 2001),
    // element, group and source. The subfunction isn't among them, so the second finding reads
    // like the classification that does exist.
    EXPECT_EQ(verificaLinhas(SecaoDotacoesLicitacaoSim(), "SIM_DL507",
                             {dotacao, ComValoresSim(dotacao, {{"DL_CODIGO_SUBFUNCAO", "123"}}),
                              ComValoresSim(dotacao, {{"DL_ESPECIFICA_FONTE", "500000001"}})}),
              (QStringList{"Erro|507-Dot. Licitação|204-Orçamento|Classificação|Classificação não localizada no "
                           "orçamento|01-02-2001-33903000-1-500000000|001/2024|0",
                           "Erro|507-Dot. Licitação|204-Orçamento|Classificação|Classificação não localizada no "
                           "orçamento|01-02-2001-33903000-1-500000001|001/2024|0"}));
    // One check for each of the three rows, including the one without a finding.
    EXPECT_EQ(ctx.ItensVerificadosSim, 3);
}

// The same kinds in the two checkers of the window before 2023: the
// competence's rows of every governo; the 2009 checker has no 507.
namespace {

// Passed to the section functions to choose an older form; the calls above pass nothing and get
// the default.
constexpr auto De2010 = FormaVerificadorSim::Antigo2010;
constexpr auto De2009 = FormaVerificadorSim::Antigo2009;

// Reuses the staged tender, commission and agents, and changes only how the context selects rows.
class LicitacaoAntigoTeste : public LicitacaoTeste {
protected:
    // The base constructor has staged its rows by now. With PorGoverno off, the tests expect rows
    // of governo 2 to be checked although GovernoAtual is 0.
    LicitacaoAntigoTeste()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
    }
    // A tender of another governo, with its notice's date.
    QStringList licitacoesDe(FormaVerificadorSim forma, const platform::Params &mudancas)
    {
        // Three layers: the caller's changes win over the governo and the notice date, and these
        // win over the clean tender. The notice date has to be added because the 2009 form checks
        // it and licitacao() doesn't set it.
        return verificaLinhas(SecaoLicitacoesSim(forma), "SIM_LI501",
                              {licitacao(ComValoresSim({{"GOVERNO", 2}, {"LI_DATA_EDITAL", 20240108}}, mudancas))});
    }
};

// The same label pairs as in the modality test, shared here by the tests of both older forms.
const QString L1 = QStringLiteral("Erro|501 - Licitacoes|501 - Licitacoes|");
const QString L2 = QStringLiteral("Erro|501 - Licitação|501 - Licitação|");
const QString Fim = QStringLiteral("|001/2024|1");

}

TEST_F(LicitacaoAntigoTeste, TendersOfTheMonthlySendIn2010AndOfEverySendIn2009)
{
    // The same two rows go through both forms. The bad type "X" in an "A" send is skipped by the
    // 2010 form and reported by the 2009 form.
    EXPECT_EQ(licitacoesDe(De2010, {}), QStringList());
    EXPECT_EQ(licitacoesDe(De2009, {}), QStringList());
    EXPECT_EQ(licitacoesDe(De2010, {{"TPENVIO", "A"}, {"LI_TIPO", "X"}}), QStringList());
    EXPECT_EQ(licitacoesDe(De2009, {{"TPENVIO", "A"}, {"LI_TIPO", "X"}}),
              QStringList{L2 + "Tipo de Licitação|Tipo de Licitação fora da faixa de abrangência|X" + Fim});
}

TEST_F(LicitacaoAntigoTeste, TenderCodesAndNumbers)
{
    const QString tipo = L2 + "Tipo de Licitação|Tipo de Licitação fora da faixa de abrangência|";
    const QString modalidade = L2 + "Modalidade de Licitação|Modaliade de Licitação fora da faixa de abrangência|";
    // One column with one value, and whether each form is expected to refuse it.
    struct Caso {
        const char *coluna, *valor;
        bool falha2010, falha2009;
    };
    // The results fit a search for the value inside a run of codes and not a comparison of
    // numbers: "12" and "56" pass as neighbouring digits, while "10", "0" and an empty value fail.
    // The 2009 form knows fewer codes, so type "5" and the modalities "7" and "O" pass only in
    // 2010. A rewrite as a numeric range would change these outcomes.
    for (const Caso &c : {Caso{"LI_TIPO", "12", false, false}, Caso{"LI_TIPO", "0", true, true},
                          Caso{"LI_TIPO", "10", true, true}, Caso{"LI_TIPO", "", true, true},
                          Caso{"LI_TIPO", "5", false, true}, Caso{"LI_MODALIDADE", "8", true, true},
                          Caso{"LI_MODALIDADE", "O", false, true}, Caso{"LI_MODALIDADE", "7", false, true},
                          Caso{"LI_MODALIDADE", "56", false, false}}) {
        // The column decides which of the two messages is expected. The wrapping in QLatin1String
        // makes this a comparison of text; two plain char pointers would be compared by address.
        const QString esperado = (QLatin1String(c.coluna) == QLatin1String("LI_TIPO") ? tipo : modalidade) + c.valor + Fim;
        EXPECT_EQ(licitacoesDe(De2010, {{c.coluna, c.valor}}), c.falha2010 ? QStringList{esperado} : QStringList())
            << c.coluna << c.valor;
        EXPECT_EQ(licitacoesDe(De2009, {{c.coluna, c.valor}}), c.falha2009 ? QStringList{esperado} : QStringList())
            << c.coluna << c.valor;
    }
    // The limits of 3 and 15 characters hold in both older forms, with the same message as in the
    // default form.
    for (const auto &[numero, falha] : {std::pair{"123", false}, {"123456789012345", false}, {"12", true},
                                         {"1234567890123456", true}}) {
        const QString n = QString::fromLatin1(numero);
        const QStringList esperados =
            falha ? QStringList{L1 + "Nº da Licitacao|Nº da Licitacao Inválido|" + n + "|" + n + "|1"} : QStringList();
        for (const FormaVerificadorSim forma : {De2010, De2009})
            EXPECT_EQ(licitacoesDe(forma, {{"LI_NUMERO", n}}), esperados) << numero;
    }
    // The direct process wants the type 9.
    EXPECT_EQ(licitacoesDe(De2010, {{"LI_MODALIDADE_PROCESSO", "D"}, {"LI_TIPO", "9"}, {"LI_MODALIDADE", "9"},
                                    {"LI_JUSTIFICATIVA_PRECO", "abc"}, {"LI_ESCOLHA_FORNECEDOR", "abc"},
                                    {"LI_FUNDAMENTACAO", "abc"}}),
              QStringList());
    // Three characters are enough for the justification texts and the modality is 9, so the type 1
    // is the only finding left.
    EXPECT_EQ(licitacoesDe(De2010, {{"LI_MODALIDADE_PROCESSO", "D"}, {"LI_TIPO", "1"}, {"LI_MODALIDADE", "9"},
                                    {"LI_JUSTIFICATIVA_PRECO", "abc"}, {"LI_ESCOLHA_FORNECEDOR", "abc"},
                                    {"LI_FUNDAMENTACAO", "abc"}}),
              QStringList{L2 + "Tipo de Licitação|Tipo de Licitação deve ser igual 9|1" + Fim});
}

TEST_F(LicitacaoAntigoTeste, TenderSignersIn2010)
{
    const QString vazio = QStringLiteral("Erro|501-Licitação|Licitação|CPF Reponsável pelo Parecer Jurídico |CPF "
                                         "Inválido||001/2024|1");
    const QString parecer = QStringLiteral("Aviso|501-Licitações|Agentes Públicos||Resposável pelo parecer jurídico "
                                           "não localizado na tabela de Agentes Públicos AP||001/2024|1");
    // The missing agent for the legal opinion stays an Aviso for entity types 1 and 3 alike. The
    // 2009 form reports nothing for the same empty CPF.
    for (const int tipo : {1, 3}) {
        ctx.TipoEntidadeSim = tipo;
        EXPECT_EQ(licitacoesDe(De2010, {{"LI_CPF_RESP_PARECER_JURIDICO", ""}}), (QStringList{vazio, vazio, parecer}));
        EXPECT_EQ(licitacoesDe(De2009, {{"LI_CPF_RESP_PARECER_JURIDICO", ""}}), QStringList());
    }
    const QString outro = QStringLiteral("11144477736");
    // For the homologation the severity does follow the entity type, as in the default form: an
    // Erro for 1 and 2, an Aviso for 3.
    for (const auto &[tipo, gravidade] : {std::pair{1, "Erro"}, {2, "Erro"}, {3, "Aviso"}}) {
        ctx.TipoEntidadeSim = tipo;
        EXPECT_EQ(licitacoesDe(De2010, {{"LI_CPF_RESPON_HOMOLOGACAO", outro}}),
                  (QStringList{"Erro|501-Licitação|Licitação|CPF Responsável pela Homologação |CPF Inválido|" + outro
                                   + Fim,
                               QString::fromLatin1(gravidade)
                                   + "|501-Licitações|Agentes Públicos||Resposável pela homologação não localizado na "
                                     "tabela de Agentes Públicos AP|" + outro + Fim}))
            << tipo;
    }
    // Staged last on purpose: from here on an empty CPF finds an agent, and the expectations above
    // that include the warning would no longer hold.
    insere("SIM_AP951", agente(""));
    EXPECT_EQ(licitacoesDe(De2010, {{"LI_CPF_RESP_PARECER_JURIDICO", ""}}), (QStringList{vazio, vazio}));
}

TEST_F(LicitacaoAntigoTeste, The2009TenderChecks)
{
    // Process "D" changes nothing in this form: the hour is still checked, and neither type 1 nor
    // the empty justification is reported. The opening date and the notice date share one message,
    // told apart only by the value, "0" for the zero and empty for the null. The zero process date
    // leaves no finding. The commission and manager findings have labels without the 501.
    EXPECT_EQ(licitacoesDe(De2009, {{"LI_MODALIDADE_PROCESSO", "D"}, {"LI_HORA", "9h"}, {"LI_DATA_ABERTURA", 0},
                                    {"LI_DATA_EDITAL", QVariant()}, {"LI_SEQ_COMISSAO", "02"},
                                    {"LI_CPF_GESTOR_COMISSAO", "52998224726"}, {"LI_DATA_PROCESSO", 0}}),
              (QStringList{L1 + "Hora da Realizacao|Tamanho do campo diferente 5(cinco). Tamanho exigido para o SIM "
                                "|9h|Licitacao  001/2024|1",
                           L1 + "Data da Licitacao|Data Inválida|0" + Fim, L1 + "Data da Licitacao|Data Inválida|" + Fim,
                           "Erro|Licitação|Comissão||Dados da comissão desta licitação não localizado na tabela de "
                           "Comissão de Licitação|52998224726 - 20240102 - 02" + Fim,
                           "Erro|Licitação|Licitação|CPF Gestor |CPF Inválido|52998224726" + Fim}));
}

TEST_F(LicitacaoAntigoTeste, PublicationsCommissionsAndMembers)
{
    // Carries the tender's process date, which the 2010 form looks for.
    const platform::Params publicacao = {{"PE_COMPETENCIA", "032024"}, {"GOVERNO", 2},
                                         {"PE_COD_VEICULO_PUBLIC", "1"}, {"PE_NUMERO_LICITACAO", "001/2024"},
                                         {"PE_DATA_ABERTURA", 20240105}, {"PE_VEICULO_PUBLICACAO", "Diário Oficial"},
                                         {"PE_DATA_PUBLICACAO", 20240103}};
    const QString naoLocalizada = QStringLiteral("|Licitação||Publicação de Edital não locaçizado na tabela de "
                                                 "Licitação|001/2024-");
    // The 2009 checker matches the tender's opening date.
    EXPECT_EQ(verificaLinhas(SecaoPublicacoesEditaisSim(De2010), "SIM_PE502", {publicacao}), QStringList());
    EXPECT_EQ(verificaLinhas(SecaoPublicacoesEditaisSim(De2009), "SIM_PE502", {publicacao}),
              QStringList{"Erro|Publicação Editais" + naoLocalizada + "20240105" + Fim});
    // The same publication with the tender's opening date, which turns the two results round:
    // found in 2009, missing in 2010.
    const platform::Params aberta = ComValoresSim(publicacao, {{"PE_DATA_ABERTURA", 20240110}});
    EXPECT_EQ(verificaLinhas(SecaoPublicacoesEditaisSim(De2010), "SIM_PE502", {aberta}),
              QStringList{"Erro|502-Publicação Edita" + naoLocalizada + "20240110" + Fim});
    const QString menor = QStringLiteral("Campo com tamanho menor do que tamanho definido pelo manual do SIM");
    // Starts from the row with the opening date, so the look-up succeeds and only the vehicle code
    // and the date report. The two findings carry different labels.
    EXPECT_EQ(verificaLinhas(SecaoPublicacoesEditaisSim(De2009), "SIM_PE502",
                             {ComValoresSim(aberta, {{"PE_COD_VEICULO_PUBLIC", "7"}, {"PE_DATA_PUBLICACAO", 0}})}),
              (QStringList{"Erro|Publicação de Editai|Publicação de Editai|Código Veículo de Publicação|Código Veículo "
                           "de Publicação fora da faixa de abrangência|7" + Fim,
                           "Erro|Publicação Editais|Publicação Editais|Data da Publicação|" + menor + "|0" + Fim}));

    // Needed by the commission checks of both forms below; without this manager the clean rows
    // would report him missing.
    insere("SIM_GE101", {{"GE_COMPETENCIA", "012024"}, {"GE_CPF", Gestor}});
    const platform::Params comissao = {{"CL_COMPETENCIA", "032024"}, {"GOVERNO", 2}, {"CL_CPF_GESTOR", Gestor},
                                       {"CL_DATA_CRIACAO", 20240102}, {"CL_SEQ_COMISSAO", "01"}, {"CL_TIPO", "2"},
                                       {"CL_PORTARIA_CRIA", "P01/2024"}};
    // Both forms give the same commission messages and differ in the table label, which is why the
    // label travels with the form.
    for (const auto &[forma, tabela] :
         {std::pair{De2010, "503-Comissão Licitaç"}, std::pair{De2009, "Comissão Licitação"}}) {
        const QString cl = QStringLiteral("Erro|") + tabela + "|Comissão Licitação|";
        EXPECT_EQ(verificaLinhas(SecaoComissoesLicitacaoSim(forma), "SIM_CL503", {comissao}), QStringList());
        // One character too few and one too many: the sequence must have exactly two, and the
        // value is not read as a number, since "001" fails as well.
        for (const char *seq : {"1", "001"})
            EXPECT_EQ(verificaLinhas(SecaoComissoesLicitacaoSim(forma), "SIM_CL503",
                                     {ComValoresSim(comissao, {{"CL_SEQ_COMISSAO", seq}})}),
                      QStringList{cl + "Sequencial da Comissão|Sequencial da Comissão Inválido|" + seq + "|" + seq
                                  + "|1"})
                << seq;
        // The type "S" is accepted in 2010 and refused in 2009, while the "2" of the clean row
        // passes in both.
        EXPECT_EQ(verificaLinhas(SecaoComissoesLicitacaoSim(forma), "SIM_CL503",
                                 {ComValoresSim(comissao, {{"CL_TIPO", "S"}})}),
                  forma == De2010 ? QStringList() : QStringList{cl + "Tipo de Comissão|Tipo de Comissão Inválido|S|01|1"});
    }

    // Leaves the commission with sequence 01 as the only one in the table, so the member's 02
    // can't match a row left from the runs above.
    sql("DELETE FROM SIM_CL503");
    insere("SIM_CL503", comissao);
    const platform::Params membro = ComValoresSim(
        {{"MC_COMPETENCIA", "032024"}, {"GOVERNO", 2}, {"MC_CPF_GESTOR_COMISSAO", Gestor},
         {"MC_DATA_CRIACAO_COMISSAO", 20240102}, {"MC_SEQ_COMISSAO", "02"}, {"MC_CPF_MEMBRO", "1"},
         {"MC_NOME_MEMBRO", "Ze \"Z\""}, {"MC_FONE", "3222110"}, {"MC_ENDERECO", "Rua B, 200"},
         {"MC_TIPO_MEMBRO", "P"}, {"MC_DATA_ADM", 0}},
        {});
    const QString definido = QStringLiteral("Campo com Tamanho diferente do definido pelo manual do SIM");
    const QString mc = QStringLiteral("Erro|504-Membros Comissão|Membros Comissão|");
    const QString fim = QStringLiteral("|1|1");
    // The phone finding has the member prefix here, unlike in the default form. The address is
    // long enough and the type "P" is accepted, so neither appears.
    EXPECT_EQ(verificaLinhas(SecaoMembrosComissaoSim(De2010), "SIM_MC504", {membro}),
              (QStringList{"Erro|504-Membros Comissão|Comissão||Comissão não encontrada|" + Gestor + " - 20240102 - 02|02|1",
                           mc + "CPF do Membro|CPF do Membro da Comisão Inválido|1" + fim,
                           mc + "Nome  do Membro|" + definido + "|Ze \"Z\"" + fim,
                           mc + "Fone do Membro|Campo menor do que tamanho mínimo|3222110" + fim,
                           mc + "Nome  do Membro|Aspas dentro de um campo caractere|Ze \"Z\"" + fim,
                           mc + "Data da Inclusão|Campo com tamnho diferente do definido pelo manual do SIM|0" + fim}));
    // The 2009 form writes member findings under two prefixes: the type and the inclusion date
    // come with the commission's labels, the rest with the member's.
    const QString m9 = QStringLiteral("Erro|Membros Comissão|Comissão|");
    const QString c9 = QStringLiteral("Erro|Comissão Licitação|Comissão Licitação|");
    // Same row, other result: the short phone is not reported, and the type "P", valid in 2010, is
    // refused.
    EXPECT_EQ(verificaLinhas(SecaoMembrosComissaoSim(De2009), "SIM_MC504", {membro}),
              (QStringList{m9 + "|Comissão na Tabela de Comissões|" + Gestor + " - 20240102 - 02|02|1",
                           m9 + "CPF do Membro|CPF do Membro da Comisão Inválido|1" + fim,
                           m9 + "Nome  do Membro|" + definido + "|Ze \"Z\"" + fim,
                           m9 + "Nome  do Membro|Aspas dentro de um campo caractere|Ze \"Z\"" + fim,
                           c9 + "Tipo de Comissão|Tipo de Comissão Inválido|P" + fim,
                           c9 + "Data da Inclusão|Campo com tamnho diferente do definido pelo manual do SIM|0" + fim}));
}

TEST_F(LicitacaoAntigoTeste, BiddersInBothForms)
{
    // An "A" send with document type "3". The 2010 form leaves the type alone outside the monthly
    // send, so this row passes there.
    const platform::Params licitante = {{"LT_COMPETENCIA", "032024"}, {"GOVERNO", 2}, {"TPENVIO", "A"},
                                        {"LT_NUMERO", "001/2024"}, {"LI_DATA_ABERTURA", 20240105},
                                        {"LT_TIPO_DOC_LICITANTE", "3"}, {"LT_DOC_LICITANTE", "1"},
                                        {"LT_LICITANTE", "Empresa Alfa"}, {"LT_CEP", "60000000"},
                                        {"LT_MUNICIPIO", "Fortaleza"}, {"LT_ENDERECO", "Rua A, 100"},
                                        {"LT_FONE", "8532221100"}, {"LT_UF", "CE"}};
    const QString fim = QStringLiteral("|001/2024|1");
    EXPECT_EQ(verificaLinhas(SecaoLicitantesSim(De2010), "SIM_LT505", {licitante}), QStringList());
    EXPECT_EQ(edit6, QStringList{"1"});
    // The list grows with each run, so it has to be emptied before the test can show that the 2009
    // form adds nothing.
    edit6.clear();
    // The 2009 checker tests every send's type and matches the tender's
    // opening date; it shows no document.
    const platform::Params aberta = ComValoresSim(licitante, {{"LI_DATA_ABERTURA", 20240110}});
    EXPECT_EQ(verificaLinhas(SecaoLicitantesSim(De2009), "SIM_LT505", {aberta}),
              QStringList{"Erro|Licitantes|Licitação|Tipo de Documento|Campo fara da faixa de Abrangência|3" + fim});
    EXPECT_EQ(edit6, QStringList());
    // A blank and fourteen digits: sized trimmed, written as stored.
    const platform::Params cnpj = {{"LT_TIPO_DOC_LICITANTE", "1"}, {"LT_DOC_LICITANTE", " 11222333000182"}};
    // Each form gets the row with the date it joins by, 20240105 for 2010 and 20240110 for 2009.
    // With one common row, one of them would add a finding about a missing tender.
    for (const auto &[forma, tabela] : {std::pair{De2010, "505-Licitantes"}, std::pair{De2009, "Licitantes"}})
        EXPECT_EQ(verificaLinhas(SecaoLicitantesSim(forma), "SIM_LT505",
                                 {ComValoresSim(forma == De2010 ? licitante : aberta, cnpj)}),
                  QStringList{QStringLiteral("Erro|") + tabela + "|Licitação|CNPJ do Licitante|CNPJ Inválido| "
                                                                 "11222333000182" + fim});
    // The town's quotes and sizes, the phone.
    const platform::Params curtos = {{"LT_MUNICIPIO", "F\""}, {"LT_FONE", "3222110"}};
    const QString lt = QStringLiteral("|Licitação|Municipio|Aspas dentro de um campo caractere|Empresa Alfa") + fim;
    EXPECT_EQ(verificaLinhas(SecaoLicitantesSim(De2010), "SIM_LT505", {ComValoresSim(licitante, curtos)}),
              (QStringList{"Erro|505-Licitantes" + lt,
                           "Erro|505-Licitantes|Licitação|Municipio|" + DeCampo + "|Empresa Alfa" + fim,
                           "Erro|505-Licitantes|Licitação|Telefone|" + DeCampo + "|3222110" + fim}));
    // The base row has type "3", which this form reports in every send, so a valid CNPJ is laid
    // over it to leave the quote as the only finding.
    EXPECT_EQ(verificaLinhas(SecaoLicitantesSim(De2009), "SIM_LT505",
                             {ComValoresSim(aberta, ComValoresSim(curtos, {{"LT_TIPO_DOC_LICITANTE", "1"},
                                                                           {"LT_DOC_LICITANTE", "11222333000181"}}))}),
              QStringList{"Erro|Licitantes" + lt});
}

TEST_F(LicitacaoAntigoTeste, TenderedItemsInBothForms)
{
    const platform::Params item = {{"TL_COMPETENCIA", "032024"}, {"GOVERNO", 2}, {"TL_NUMERO", "001/2024"},
                                   {"TL_DATA_ABERTURA", 20240105}, {"TL_TIPO_DOC_VENCEDOR", "2"},
                                   {"TL_DOC_VENCEDOR", "52998224725"}, {"TL_SEQ_ITEM", 1234},
                                   {"TL_DESC_ITEM", "Caneta azul"}, {"TL_UNIDADE_ITEM", "UN"},
                                   {"TL_QUANTIDADE_ITEM", "10"}, {"TL_VALOR_UNITARIO", "1.5"},
                                   {"TL_VALOR_VENCEDOR", "15.00"}};
    // For the 2009 form, which matches items by the tender's opening date, while the 2010 form
    // uses the process date of the row above.
    const platform::Params aberta = ComValoresSim(item, {{"TL_DATA_ABERTURA", 20240110}});
    const QString fim = QStringLiteral("|001/2024|1");
    EXPECT_EQ(verificaLinhas(SecaoItensLicitadosSim(De2010), "SIM_TL506", {item}), QStringList());
    EXPECT_EQ(verificaLinhas(SecaoItensLicitadosSim(De2009), "SIM_TL506", {aberta}), QStringList());
    EXPECT_EQ(verificaLinhas(SecaoItensLicitadosSim(De2009), "SIM_TL506", {item}),
              QStringList{"Erro|Ítens Licitados|Licitação||Dados da Licitação não localizado na tabela de Licitação|"
                          "001/2024-20240105" + fim});
    // A null sequence passes along with the four-digit one; only the fifth digit is reported, in
    // both forms.
    for (const auto &[sequencia, falha] : {std::pair{QVariant(), false}, {QVariant(1234), false}, {QVariant(12345), true}}) {
        EXPECT_EQ(verificaLinhas(SecaoItensLicitadosSim(De2010), "SIM_TL506",
                                 {ComValoresSim(item, {{"TL_SEQ_ITEM", sequencia}})}),
                  falha ? QStringList{"Erro|505-Ítens Licitados|Ítens Licitados|Sequencial do Ítem|" + Especificado
                                      + "|12345" + fim}
                        : QStringList());
        EXPECT_EQ(verificaLinhas(SecaoItensLicitadosSim(De2009), "SIM_TL506",
                                 {ComValoresSim(aberta, {{"TL_SEQ_ITEM", sequencia}})}),
                  falha ? QStringList{"Erro|Ítens Licitados|Ítens Licitados|Sequencial do Ítem|" + Especificado
                                      + "|12345" + fim}
                        : QStringList());
    }
    // A three-character description with a quote, a one-character unit and three amounts of zero.
    // The 2010 form gives five findings for it and the 2009 form three.
    const platform::Params ruins = {{"TL_DESC_ITEM", "C\"a"}, {"TL_UNIDADE_ITEM", "U"}, {"TL_QUANTIDADE_ITEM", "0"},
                                    {"TL_VALOR_UNITARIO", "0"}, {"TL_VALOR_VENCEDOR", "0"}};
    const QString semValor = QStringLiteral("|Campo sem Valor Significativo|0") + fim;
    const QString tl = QStringLiteral("Erro|505-Ítens Licitados|Ítens Licitados|");
    EXPECT_EQ(verificaLinhas(SecaoItensLicitadosSim(De2010), "SIM_TL506", {ComValoresSim(item, ruins)}),
              (QStringList{tl + "Descrição do Ítem|Aspas dentro de campo caractere|C\"a" + fim,
                           tl + "Unidade do Ítem|" + Especificado + "|U|001/2024-C\"a|1",
                           tl + "Quantidade do Ítem" + semValor, tl + "Valor Unitário do Ítem" + semValor,
                           tl + "Valor do Ítem" + semValor}));
    // Earlier runs have filled the list too, so only its first entry is looked at. value(0) gives
    // an empty string for an empty list, which makes the test fail instead of reading out of
    // bounds.
    EXPECT_EQ(edit6.value(0), QStringLiteral("001/2024"));
    // The 2009 checker shows no tender number.
    edit6.clear();
    const QString t9 = QStringLiteral("Erro|Ítens Licitados|Ítens Licitados|");
    // Of the three amounts only the item's value is reported here. The short unit appears under
    // the sequence's label, with the description as its value, and the label of the description
    // begins with "~".
    EXPECT_EQ(verificaLinhas(SecaoItensLicitadosSim(De2009), "SIM_TL506", {ComValoresSim(aberta, ruins)}),
              (QStringList{t9 + "~Descrição do Ítem|Aspas dentro de campo caractere|C\"a" + fim,
                           t9 + "Sequencial do Ítem|" + Especificado + "|C\"a" + fim, t9 + "Valor do Ítem" + semValor}));
    EXPECT_EQ(edit6, QStringList());
}

TEST_F(LicitacaoAntigoTeste, AppropriationsCarryLineZero)
{
    // No budget row is staged in this test, so an appropriation that is checked can't find its
    // classification.
    const platform::Params dotacao = {{"DL_COMPETENCIA", "032024"}, {"GOVERNO", 2}, {"DL_NUMERO", "001/2024"},
                                      {"DL_CODIGO_ORGAO", "01"}, {"DL_CODIGO_UNIDADE", "02"},
                                      {"DL_CODIGO_FUNCAO", "04"}, {"DL_CODIGO_SUBFUNCAO", "122"},
                                      {"DL_CODIGO_PROGRAMA", "0001"}, {"DL_CODIGO_PA", "2"}, {"DL_NUMERO_PA", "001"},
                                      {"DL_ELEMENTO", "33903000"}, {"DL_GRUPO_FONTE", "1"},
                                      {"DL_ESPECIFICA_FONTE", "500000000"}};
    const QString achado = QStringLiteral("Erro|507-Dot. Licitação|204-Orçamento|Classificação|Classificação não "
                                          "localizada no orçamento|01-02-2001-33903000-1-500000000|001/2024|0");
    // Three rows go in and two findings come out: the row of competence 022024 is left out, and
    // the two equal rows are each reported without being merged. Their line is 0, where the other
    // kinds give the line of the row.
    EXPECT_EQ(verificaLinhas(SecaoDotacoesLicitacaoSim(De2010), "SIM_DL507",
                             {dotacao, ComValoresSim(dotacao, {{"DL_COMPETENCIA", "022024"}}), dotacao}),
              (QStringList{achado, achado}));
}
