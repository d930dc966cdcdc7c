/*
 * Checks the files that ExportaHistoricoSim writes from the SIM history tables. The staging
 * helpers insert rows for a competence and a governo, a context chooses window, exercise,
 * competence and folder, and the export runs over everything. Results are compared byte by byte
 * with fixture folders, or by counting the comma-separated fields of a line where only the layout
 * matters. Many cases stage a second governo with the same numbers, so a missing filter shows up
 * as an extra line. Since a kind without rows leaves an older file in place, tests that export
 * several times empty the folder in between.
 */
#include "sim/history/ExportaHistoricoSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/SimOrcamento.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimContexto.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using testing_support::readAll;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

namespace {

// Rows as the writers stage them: the code and municipality, the exercise as
// YYYY00, dates as yyyymmdd, the reference month as YYYYMM, the competence
// and, where the kind has one, the governo. Governos 1 and 2 share their
// account, managing-unit and manager numbers.
class Historico {
public:
    // Keeps a reference and owns nothing, so the database has to outlive this object; the tests
    // declare their TempDatabase first.
    explicit Historico(platform::Database &db) : m_db(db) {}

    // The statement with those of the parameters it names.
    void sql(const char *texto, const platform::Params &p = {})
    {
        // The literals hold accented letters in UTF-8, which fromLatin1 would break.
        const QString s = QString::fromUtf8(texto);
        platform::Params usados;
        // Lets one parameter list serve statements that use different parts of it. The word
        // boundary keeps a short name from matching the start of a longer one: ":C" is not found
        // in ":CX". The search covers the whole text, quoted values included, so a literal such as
        // '09:00' is harmless while one containing ":G" would pull that parameter in.
        for (const auto &par : p)
            if (QRegularExpression(u':' + par.first + QStringLiteral("\\b")).match(s).hasMatch())
                usados.push_back(par);
        m_db.exec(s, usados);
    }

    // Organs 01 and 02, each with unit 01: the pairs that the rows of governos 1 and 2 refer to.
    // Tests that stage such rows call this first.
    void unidades()
    {
        for (const char *u : {"('01', '01')", "('02', '01')"})
            m_db.exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ") +
                      QString::fromLatin1(u));
    }

    // The cadastral, budget and .OUT rows of a competence (exercise YYYY00).
    void competencia(const QString &mmaaaa)
    {
        // For "032023" the exercise becomes "202300" and the reference month "202303"; the
        // competence itself stays month first.
        const platform::Params p{{QStringLiteral("C"), mmaaaa},
                                 {QStringLiteral("E"), mmaaaa.mid(2, 4) + QStringLiteral("00")},
                                 {QStringLiteral("R"), mmaaaa.mid(2, 4) + mmaaaa.left(2)}};
        // The name holds an ampersand and a slash and the address a comma and a hash, so the
        // expected file shows which characters a cleaned text drops. The fax is null here, while
        // the next row has an empty e-mail: both ways of having no value are covered.
        sql("INSERT INTO SIM_OR103 (OR_TIPO_DOCUMENTO, OR_CODIGO_MUNICIPIO, OR_EXERCICIO, OR_CODIGO_ORGAO, "
            "OR_TIPO_UNIDADE, OR_NOME, OR_CNPJ, OR_ENDERECO, OR_CEP, OR_FONE, OR_FAX, OR_EMAIL, OR_COMPETENCIA) "
            "VALUES ('103', '057', :E, '01', '01', 'Secretaria de Obras & Serviços/Urbanos', '07123456000189', "
            "'Rua Ação, 10 #2', '62900000', '8834221100', NULL, 'obras@x.ce.gov.br', :C)",
            p);
        sql("INSERT INTO SIM_OR103 (OR_TIPO_DOCUMENTO, OR_CODIGO_MUNICIPIO, OR_EXERCICIO, OR_CODIGO_ORGAO, "
            "OR_TIPO_UNIDADE, OR_NOME, OR_CNPJ, OR_ENDERECO, OR_CEP, OR_FONE, OR_FAX, OR_EMAIL, OR_COMPETENCIA) "
            "VALUES ('103', '057', :E, '02', '02', 'Câmara Municipal', '07999888000101', 'Praça da Matriz, s/n', "
            "'62900001', '8834220000', '8834220001', '', :C)",
            p);
        // Quotation marks inside a name: the writers do not double them, as the renderings test
        // shows.
        sql("INSERT INTO SIM_UO104 (UO_TIPO_DOCUMENTO, UO_CODIGO_MUNICIPIO, UO_EXERCICIO, UO_CODIGO_ORGAO, "
            "UO_CODIGO_UNIDADE, UO_TIPO_UNIDADE, UO_NOME, UO_TIPO_ADM, UO_COMPETENCIA) "
            "VALUES ('104', '057', :E, '01', '01', '01', 'Sec. \"Obras\" & Urbanismo', 'D', :C)",
            p);
        sql("INSERT INTO SIM_UO104 (UO_TIPO_DOCUMENTO, UO_CODIGO_MUNICIPIO, UO_EXERCICIO, UO_CODIGO_ORGAO, "
            "UO_CODIGO_UNIDADE, UO_TIPO_UNIDADE, UO_NOME, UO_TIPO_ADM, UO_COMPETENCIA) "
            "VALUES ('104', '057', :E, '02', '01', '02', 'Câmara Municipal', 'D', :C)",
            p);
        // The revenue rubric has nine digits and a stored complement, 123. The forecast is zero,
        // so the row also covers the rendering of a zero amount.
        sql("INSERT INTO SIM_RE201 (RE_TIPO_DOCUMENTO, RE_CODIGO_MUNICIPIO, RE_EXERCICIO, RE_CODIGO_ORGAO, "
            "RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_CD_RUBRICA_COM, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, "
            "RE_DESCRICAO, RE_PREVISAO, RE_COMPETENCIA, TPENVIO) "
            "VALUES ('201', '057', :E, '01', '01', '111250011', '123', '1', '500000000', 'IPTU Próprio', 0, :C, 'M')",
            p);
        // The exercise 209900 does not fit the competence. The row is still expected among the
        // three lines of the DE file, so rows are picked by competence and not by exercise.
        sql("INSERT INTO SIM_DE202 (DE_TIPO_DOCUMENTO, DE_CODIGO_MUNICIPIO, DE_EXERCICIO, DE_CODIGO_ORGAO, "
            "DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_ELEMENTO, DE_FIXADO, DE_COMPETENCIA) "
            "VALUES ('202', '057', '209900', '01', '01', '31900400', 'Contratação por Tempo Determinado', 1500, :C)",
            p);
        sql("INSERT INTO SIM_DE202 (DE_TIPO_DOCUMENTO, DE_CODIGO_MUNICIPIO, DE_EXERCICIO, DE_CODIGO_ORGAO, "
            "DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_ELEMENTO, DE_FIXADO, DE_COMPETENCIA) "
            "VALUES ('202', '057', :E, '02', '01', '33903000', 'Material de Consumo', 0, :C)",
            p);
        // With 1500 and 0 in the rows before, -3 completes a positive, a zero and a negative
        // amount for the same column.
        sql("INSERT INTO SIM_DE202 (DE_TIPO_DOCUMENTO, DE_CODIGO_MUNICIPIO, DE_EXERCICIO, DE_CODIGO_ORGAO, "
            "DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_ELEMENTO, DE_FIXADO, DE_COMPETENCIA) "
            "VALUES ('202', '057', :E, '02', '01', '33903900', 'Outros Serviços', -3, :C)",
            p);
        sql("INSERT INTO SIM_PG205 (PG_TIPO_DOCUMENTO, PG_CODIGO_MUNICIPIO, PG_EXERCICIO, PG_CODIGO, PG_NOME, "
            "PG_COMPETENCIA) VALUES ('205', '057', :E, '0001', 'Gestão Administrativa', :C)",
            p);
        sql("INSERT INTO SIM_PA203 (PA_TIPO_DOCUMENTO, PA_CODIGO_MUNICIPIO, PA_EXERCICIO, PA_CODIGO_ORGAO, "
            "PA_CODIGO_UNIDADE, PA_CODIGO_FUNCAO, PA_CODIGO_SUBFUNCAO, PA_CODIGO_PROGRAMA, PA_CODIGO_PA, "
            "PA_NUMERO_PA, PA_NUMERO_SUBPA, PA_CODIGO_TIPO_ORCAMENTO, PA_NOME_PA, PA_DESCRICAO_PA, PA_VALOR, "
            "PA_COMPETENCIA) VALUES ('203', '057', :E, '01', '01', '15', '451', '0001', '1', '001', '0000', 'F', "
            "'Pavimentação & Drenagem/Centro', 'Pavimentar \"ruas\"', 1500, :C)",
            p);
        sql("INSERT INTO SIM_PA203 (PA_TIPO_DOCUMENTO, PA_CODIGO_MUNICIPIO, PA_EXERCICIO, PA_CODIGO_ORGAO, "
            "PA_CODIGO_UNIDADE, PA_CODIGO_FUNCAO, PA_CODIGO_SUBFUNCAO, PA_CODIGO_PROGRAMA, PA_CODIGO_PA, "
            "PA_NUMERO_PA, PA_NUMERO_SUBPA, PA_CODIGO_TIPO_ORCAMENTO, PA_NOME_PA, PA_DESCRICAO_PA, PA_VALOR, "
            "PA_COMPETENCIA) VALUES ('203', '057', :E, '02', '01', '01', '031', '0002', '2', '002', '0000', 'F', "
            "'Manutenção da Câmara', 'Manter a Câmara', 0, :C)",
            p);
        // The municipality is 999 while the context says 057, so the expected file tells whether
        // the stored code or the context's code is written. The amount is below one, where some
        // renderings drop the zero before the point.
        sql("INSERT INTO SIM_EP2004 (EP_TIPO_DOCUMENTO, EP_CODIGO_MUNICIPIO, EP_EXERCICIO, EP_CODIGO_ORGAO, "
            "EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, EP_CODIGO_PROGRAMA, EP_CODIGO_PA, "
            "EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, EP_GRUPO_FONTE, EP_ESPECIFICA_FONTE, EP_VALOR, "
            "EP_COMPETENCIA, TPENVIO) VALUES ('204', '999', :E, '01', '01', '15', '451', '0001', '1', '001', "
            "'0000', '44905100', '1', '500000000', 0.5, :C, 'M')",
            p);
        // The agreement carries blanks around its sequence, number and object and after the
        // grantor's name, to show which fields are trimmed. Its dates are fixed in 2014 whatever
        // the competence, and it belongs to governo 1.
        sql("INSERT INTO SIM_CF802 (CF_TIPO_DOCUMENTO, CF_CODIGO_MUNICIPIO, CF_DATA_CELEBRACAO, CF_SEQ_CONVENIO, "
            "CF_DATA_REFERENCIA, CF_NOME_CEDENTE, CF_NUMERO_ORIGINAL, CF_OBJETO, CF_DATA_INICIO_VIGENCIA, "
            "CF_DATA_FIM_VIGENCIA, CF_VALOR_CONTRAPARTIDA, CF_BANCO, CF_AGENCIA, CF_CONTA, CF_VALOR_CONVENIO, "
            "CF_COMPETENCIA, GOVERNO) VALUES ('802', '057', 20141105, ' 12 ', :R, 'Ministério das Cidades   ', "
            "' 778899/2014', ' Pavimentação ', 20141110, 20151110, 12500.5, '0001', '01234X', '000012345X', "
            "250000, :C, 1)",
            p);
        // Governo 1's travel allowance. The next statement gives governo 2 one with the same CPF,
        // ordinance, commitment and payment note, so organ, reason and amounts are what tell the
        // two lines apart.
        sql("INSERT INTO SIM_DA805 (DA_TIPO_DOCUMENTO, DA_CODIGO_MUNICIPIO, DA_EXERCICIO, DA_CODIGO_ORGAO, "
            "DA_CODIGO_UNIDADE, DA_CPF, DA_NUMERO_PORTARIA, DA_DATA_PORTARIA, DA_DATA_REFERENCIA, DA_MOTIVO, "
            "DA_DESTINO, DA_UF_DESTINO, DA_DATA_INICIO, DA_DATA_FIM, DA_NUMERO_DIARIAS, DA_VALOR_UNITARIO, "
            "DA_VALOR_TOTAL, DA_DATA_EMPENHO, DA_EMPENHO, DA_SUBEMPENHO, DA_NOTA_PAGAMENTO, DA_COMPETENCIA, GOVERNO) "
            "VALUES ('805', '057', :E, '01', '01', '12345678909', '15/2023', 20230301, :R, 'Curso de Gestão', "
            "'Fortaleza', 'CE', 20230305, 20230307, 2.5, 1, 2.5, 20230302, '0000000123', '0', '0000000045', :C, 1)",
            p);
        sql("INSERT INTO SIM_DA805 (DA_TIPO_DOCUMENTO, DA_CODIGO_MUNICIPIO, DA_EXERCICIO, DA_CODIGO_ORGAO, "
            "DA_CODIGO_UNIDADE, DA_CPF, DA_NUMERO_PORTARIA, DA_DATA_PORTARIA, DA_DATA_REFERENCIA, DA_MOTIVO, "
            "DA_DESTINO, DA_UF_DESTINO, DA_DATA_INICIO, DA_DATA_FIM, DA_NUMERO_DIARIAS, DA_VALOR_UNITARIO, "
            "DA_VALOR_TOTAL, DA_DATA_EMPENHO, DA_EMPENHO, DA_SUBEMPENHO, DA_NOTA_PAGAMENTO, DA_COMPETENCIA, GOVERNO) "
            "VALUES ('805', '057', :E, '02', '01', '12345678909', '15/2023', 20230301, :R, 'Sessão', 'Sobral', "
            "'CE', 20230310, 20230311, 1, 300, 300, 20230309, '0000000123', '0', '0000000045', :C, 2)",
            p);
        // Blanks around the type, trailing blanks in the grantor's name and quotation marks in the
        // object exercise trimming and quoting in a single line.
        sql("INSERT INTO SIM_TF807 (TF_TIPO_DOCUMENTO, TF_CODIGO_MUNICIPIO, TF_COD_TRANSFERENCIA, "
            "TF_DATA_REFERENCIA, TF_RUBRICA, TF_FUNCAO, TF_TIPO, TF_NOME_CEDENTE, TF_OBJETO, TF_BANCO, TF_AGENCIA, "
            "TF_CONTA, TF_DATA_CELEBRACAO, TF_DATA_INICIO_VIGENCIA, TF_DATA_FIM_VIGENCIA, TF_VALOR_CONVENIO, "
            "TF_VALOR_CONTRAPARTIDA, TF_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('807', '057', '000000000000123', :R, "
            "'172150011', '10', ' 1 ', 'Ministério da Saúde   ', 'Reforma do \"Posto\"', '0001', '01234X', "
            "'000012345X', 20230301, 20230301, 20241231, 150000, 1500.5, :C, 'M', 1)",
            p);
    }

    // The rows that the per-governo writers read back by governo.
    void porGoverno(const QString &mmaaaa, int governo, const QString &orgao, const QString &nome)
    {
        // Values derived from the competence and the governo. For "032023" and governo 1, D is the
        // number 20230301, the first day of the month, and X is "1111101"; governo 2 gets
        // "2111101" as its extra-budget account.
        const platform::Params p{{QStringLiteral("C"), mmaaaa},
                                 {QStringLiteral("E"), mmaaaa.mid(2, 4) + QStringLiteral("00")},
                                 {QStringLiteral("R"), mmaaaa.mid(2, 4) + mmaaaa.left(2)},
                                 {QStringLiteral("D"), (mmaaaa.mid(2, 4) + mmaaaa.left(2) + QStringLiteral("01")).toInt()},
                                 {QStringLiteral("G"), governo},
                                 {QStringLiteral("O"), orgao},
                                 {QStringLiteral("N"), nome},
                                 {QStringLiteral("X"), QString::number(governo) + QStringLiteral("111101")}};
        // Bank, branch and account are equal for both governos; organ and governo alone separate
        // the rows. An export that forgot the filter would give two nearly identical lines.
        sql("INSERT INTO SIM_CB106 (CB_TIPO_DOCUMENTO, CB_CODIGO_MUNICIPIO, CB_EXERCICIO, CB_CODIGO_ORGAO, "
            "CB_CODIGO_UNIDADE, CB_BANCO, CB_AGENCIA, CB_CONTA, CB_DATA_REFERENCIA, CB_DATA_ABERTURA, "
            "CB_VALOR_ABERTURA, CB_VINCULA, CB_FUNCAO_VINCULA, CB_OBJETO_VINCULA, CB_COMPETENCIA, TPENVIO, GOVERNO) "
            "VALUES ('106', '057', :E, :O, '01', '0001', '01234X', '000012345X', :R, :D, 1234.5, 2, '', '', :C, "
            "'M', :G)",
            p);
        // Column names are spelled as the table has them, GE_TIPO_DOCUEMNTO included; a corrected
        // spelling would make the statement fail.
        sql("INSERT INTO SIM_GE101 (GE_TIPO_DOCUEMNTO, GE_CODIGO_MUNICIPIO, GE_EXERCICIO, GE_CODIGO_UNI_GESTORA, "
            "GE_CODIGO_ORGAO, GE_CODIGO_UNIDADE, GE_CPF, GE_FORMA_INGRESSO, GE_TIPO_RELACAO, GE_EXP_NOMEACAO, "
            "GE_DATA_INICIO_GESTAO, GE_DATA_REFERENCIA, GE_NOME, GE_DATA_FIM_GESTAO, GE_TIPO_CARGO, GE_ORDENADOR, "
            "GE_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('101', '057', :E, 1, :O, '01', '12345678909', '1', '2', "
            "'Portaria 1/2023', 20230101, :R, :N, 0, '1', 1, :C, 'M', :G)",
            p);
        // The creation law, '12/1990', is the field that one of the layouts leaves out, which the
        // exercise test looks for at the end of the line.
        sql("INSERT INTO SIM_UG108 (UG_TIPO_DOCUMENTO, UG_CODIGO_MUNICIPIO, UG_EXERCICIO, UG_CODIGO, UG_CODIGO_ORGAO, "
            "UG_CODIGO_UNIDADE, UG_DATA_INCLUSAO_UO, UG_DATA_REFERENCIA, UG_NOME, UG_DATA_CRIACAO, UG_LEI, "
            "UG_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('108', '057', :E, 1, :O, '01', 20230101, :R, :N, 19900103, "
            "'12/1990', :C, 'M', :G)",
            p);
        // This table mixes two prefixes: municipality and exercise start with CB_, the remaining
        // columns with CX_.
        sql("INSERT INTO SIM_CX107 (CX_TIPO_DOCUMENTO, CB_CODIGO_MUNICIPIO, CB_EXERCICIO, CX_CODIGO, "
            "CX_DATA_REFERENCIA, CX_DESCRICAO, CX_SITUACAO_PATRIMONIAL, CX_COMPETENCIA, TPENVIO, GOVERNO) "
            "VALUES ('107', '057', :E, :X, :R, 'Consignações', 1234567.8, :C, 'M', :G)",
            p);
        sql("INSERT INTO SIM_OD109 (OD_TIPO_DOCUMENTO, OD_CODIGO_MUNICIPIO, OD_EXERCICIO, OD_COD_UNIDADE_GESTORA, "
            "OD_CODIGO_ORGAO, OD_CODIGO_UNIDADE, OD_DATA_INCLUSAO_UO, OD_CPF, OD_FORMA_INGRESSO, OD_TIPO_RELACAO, "
            "OD_EXP_NOMEACAO, OD_DATA_INICIO_GESTAO, OD_DATA_REFERENCIA, OD_NOME, OD_DATA_FIM_GESTAO, "
            "OD_TIPO_CARGO, OD_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('109', '057', :E, 1, :O, '01', 20230101, "
            "'12345678909', '1', '2', 'Decreto 5', 20230101, :R, :N, 0, '1', :C, 'M', :G)",
            p);
        // The sender's row has no exercise or reference month, just the competence and the governo
        // to select it by.
        sql("INSERT INTO SIM_RC999 (RC_TIPO_DOCUMENTO, RC_CPF_GESTOR, RC_NOME_GESTOR, RC_TIPO_CARGO, RC_CPF_CONTADOR, "
            "RC_CRC, RC_CONTADOR, RC_CNPJ_EMP_CONTABIL, RC_EMP_CONTABIL, RC_CPF_ASSE_INFORMATICA, "
            "RC_ASSE_INFORMATICA, RC_CNPJ_EMP_INFORMATICA, RC_EMP_INFORMATICA, RC_COMPETENCIA, GOVERNO) "
            "VALUES ('999', '12345678909', :N, '1', '98765432100', '00000CE1234', 'João Contador', "
            "'07111222000133', 'Contábil Ltda', '11122233396', 'Ana Suporte', '07444555000166', 'Sistemas S/A', "
            ":C, :G)",
            p);
    }

private:
    platform::Database &m_db;
};

// VARNEO_ROOT at a temporary folder: the additions folder is built under it.
using TempRootPara = testing_support::TempRoot;

// The common starting point: governo 1, entity type 1, March 2023. Tests change single fields
// afterwards, so a different value in a test is what that test is about. The folder is not created
// here.
SimContexto contextoPorGoverno(const QString &pasta)
{
    SimContexto ctx;
    ctx.PorGoverno = true;
    ctx.GovernoAtual = 1;
    ctx.TipoGovernoSim = 1;
    ctx.TipoEntidadeSim = 1;
    ctx.CodigoMunicipio = QStringLiteral("057");
    ctx.PastaSaida = pasta;
    ctx.Competencia = QStringLiteral("032023");
    ctx.Exercicio = 2023;
    return ctx;
}

// The files of a folder, by name.
QStringList arquivos(const QString &pasta)
{
    // Sorted by name, so two folders can be compared as lists. A folder that does not exist gives
    // an empty list.
    return QDir(pasta).entryList(QDir::Files, QDir::Name);
}

void confereComEsperados(const QString &pasta, const QString &esperados)
{
    const QString dir = testing_support::fixturePath(QStringLiteral("sim/historico/") + esperados);
    // Comparing the names first catches a file too many, which the loop over the expected files
    // below would not notice.
    EXPECT_EQ(arquivos(pasta), arquivos(dir));
    for (const QString &nome : arquivos(dir))
        EXPECT_EQ(readAll(pasta + u'/' + nome), readAll(dir + u'/' + nome)) << nome.toStdString();
}

// The lines of a written file, without their CR LF.
QStringList linhas(const QString &arquivo)
{
    const QByteArray bytes = readAll(arquivo);
    // Read as Latin-1, so each byte becomes one character. The CR LF after the last line produces
    // an empty last piece: "a", "b" and "" for two lines. That piece is removed, so the size is
    // the number of lines; an empty file gives no lines.
    QStringList r = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

TEST(ExportaHistoricoSim, PerGovernoWindowWritesEachKindOfItsCompetenceAsTheHistoryHoldsIt)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    h.unidades();
    h.competencia(QStringLiteral("032023"));
    h.porGoverno(QStringLiteral("032023"), 1, QStringLiteral("01"), QStringLiteral("Maria Gestora"));
    // Governo 2's rows share the month and must not reach the folder compared below.
    h.porGoverno(QStringLiteral("032023"), 2, QStringLiteral("02"), QStringLiteral("José Vereador"));
    // Another competence's rows stay out; the budget law's go into every competence.
    h.sql("INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO, OR_NOME, OR_COMPETENCIA) VALUES ('03', 'Outro', '022023')");
    // Two budget laws, neither with the competence 032023, staged for the rule that the law does
    // not follow the month.
    h.sql("INSERT INTO SIM_DO200 (DO_TIPO_DOCUMENTO, DO_CODIGO_MUNICIPIO, DO_EXERCICIO, DO_NUMERO_LEI, "
          "DO_TOTAL_FIXADO, DO_PERCENT_SUPEMENTA, DO_VALOR_TOTAL_SUPLEMENTA, DO_DATA_ENVIO, DO_DATA_APROVA, "
          "D0_DAT_PUBLICACAO, DO_COMPETENCIA) VALUES ('200', '057', '202300', '1234/2022', 1500000, 30.5, 457500, "
          "20221215, 20221220, 20221230, '012023')");
    h.sql("INSERT INTO SIM_DO200 (DO_EXERCICIO, DO_NUMERO_LEI, DO_COMPETENCIA) VALUES ('202400', '77/2023', '012024')");

    // Three levels deep and not created beforehand, so the export has to make the path itself.
    const QString pasta = t.folder() + QStringLiteral("/saida/SIM/057");
    SimContexto ctx = contextoPorGoverno(pasta);
    QStringList status;
    std::vector<int> geral;
    ctx.mostraStatus = [&](const QString &s) { status << s; };
    // Collects the overall progress, whose last value must be 100 at the end of the run.
    ctx.mostraProgressoGeral = [&](int p) { geral.push_back(p); };
    ScriptedPrompt prompt;
    ExportaHistoricoSim(ctx, db);

    confereComEsperados(pasta, QStringLiteral("governo1"));
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_EQ(prompt.texts().first(), QStringLiteral("Sim Exportado com Sucesso! Arquivos salvos na Pasta ") + pasta);
    EXPECT_EQ(status.first(), QStringLiteral("Órgãos"));
    // The label is compared as the code shows it, with its doubled n.
    EXPECT_TRUE(status.contains(QStringLiteral("Unnidades Gestoras")));
    // With exercise 2023 the agreements are skipped altogether, so even their label does not
    // appear.
    EXPECT_FALSE(status.contains(QStringLiteral("Convênios Firmados")));
    ASSERT_FALSE(geral.empty());
    EXPECT_EQ(geral.back(), 100);
    // None of the kinds staged here leaves a row in the register.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS")).toInt(), 0);

    // A second run gives the same files.
    ExportaHistoricoSim(ctx, db);
    confereComEsperados(pasta, QStringLiteral("governo1"));
}

TEST(ExportaHistoricoSim, OlderWindowWritesEveryGovernosRowsInTheLayoutsOfItsExercise)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    h.unidades();
    // December 2014 gives exercise 201400 and reference month 201412, both before the layout
    // changes that the later tests look at.
    h.competencia(QStringLiteral("122014"));
    h.porGoverno(QStringLiteral("122014"), 1, QStringLiteral("01"), QStringLiteral("Maria Gestora"));
    h.porGoverno(QStringLiteral("122014"), 2, QStringLiteral("02"), QStringLiteral("José Vereador"));

    const QString pasta = t.folder() + QStringLiteral("/antiga");
    SimContexto ctx = contextoPorGoverno(pasta);
    // With PorGoverno off the current governo plays no part, so the expected folder holds the rows
    // of both.
    ctx.PorGoverno = false;
    ctx.GovernoAtual = 0;
    ctx.Competencia = QStringLiteral("122014");
    ctx.Exercicio = 2014;
    ScriptedPrompt prompt;
    ExportaHistoricoSim(ctx, db);

    confereComEsperados(pasta, QStringLiteral("antiga"));
}


// --- Renderings ------------------------------------------------------------------

TEST(ExportaHistoricoSim, RenderingsOfTheRewrittenLines)
{
    using F = FormaLinhaSim;
    // Builds the amount from its decimal text, so no binary rounding enters before the rendering
    // under test.
    const auto dinheiro = [](const char *v) { return QVariant::fromValue(Currency::fromString(QString::fromLatin1(v))); };
    const struct {
        // Text forms put the value in quotation marks and keep marks inside it as they are. Texto
        // and Limpo turn a null into an empty pair of marks, while Bruto and BrutoAparado give
        // nothing at all. Limpo drops the ampersand and the slash but keeps comma, hyphen and
        // accents, so "Obras & Serviços" ends up with two blanks in the middle. TextoComplemento
        // adds "000" to the rubric.
        F forma;
        // A QVariant without a value stands for a NULL column. Valor turns it into 0.00, Centavos
        // into ".0".
        QVariant valor;
        // Centavos writes no zero before the point: 0.5 gives ".50", 0.05 gives ".5" and 0 gives
        // ".0", while 12 gives "12.00" and 1500.005 is rounded up to "1500.01". CentavosPositivos
        // differs for zero and negative amounts, which both become "0.00"; 0.5 is still ".50".
        // These shapes are part of the file format, so a tidier number format would change the
        // files.
        const char *esperado;
    } casos[] = {
        {F::Texto, QVariant(), "\"\""},
        {F::Bruto, QVariant(), ""},
        {F::Valor, QVariant(), "0.00"},
        {F::Valor, dinheiro("1234.5"), "1234.50"},
        {F::Valor, dinheiro("-0.5"), "-0.50"},
        {F::Valor, QVariant(QStringLiteral("1234567.8")), "1234567.80"},
        {F::Texto, QVariant(QStringLiteral("Sec. \"A\"")), "\"Sec. \"A\"\""},
        {F::Limpo, QVariant(QStringLiteral("Obras & Serviços/Urbanos, Ação-1")), "\"Obras  ServiçosUrbanos, Ação-1\""},
        {F::Limpo, QVariant(), "\"\""},
        {F::TextoAparado, QVariant(QStringLiteral(" \tCedente  \r")), "\"Cedente\""},
        {F::BrutoAparado, QVariant(QStringLiteral(" 1 ")), "1"},
        {F::BrutoAparado, QVariant(), ""},
        {F::TextoComplemento, QVariant(QStringLiteral("111250011")), "\"111250011000\""},
        {F::Centavos, dinheiro("1234.5"), "1234.50"},
        {F::Centavos, dinheiro("12"), "12.00"},
        {F::Centavos, dinheiro("0.5"), ".50"},
        {F::Centavos, dinheiro("0.05"), ".5"},
        {F::Centavos, dinheiro("0"), ".0"},
        {F::Centavos, QVariant(), ".0"},
        {F::Centavos, dinheiro("-12.34"), "-12.34"},
        {F::Centavos, dinheiro("1500.005"), "1500.01"},
        {F::CentavosPositivos, dinheiro("1500"), "1500.00"},
        {F::CentavosPositivos, dinheiro("0.5"), ".50"},
        {F::CentavosPositivos, dinheiro("0"), "0.00"},
        {F::CentavosPositivos, dinheiro("-3"), "0.00"},
    };
    for (const auto &c : casos) {
        // A new line for each case: the rendered value is then the first field and str() holds
        // nothing before it.
        LinhaRegistroSim linha;
        AcrescentaValorLinhaSim(linha, c.forma, c.valor);
        EXPECT_EQ(linha.str(), QString::fromUtf8(c.esperado)) << c.esperado;
    }
}

// --- Layouts by exercise and competence -----------------------------------------------

class ExportacaoUmGoverno : public ::testing::Test {
protected:
    // h takes the database of t, so t has to be declared before h: members are built in the order
    // of their declaration, not in that of this list.
    ExportacaoUmGoverno() : h(t.db())
    {
        h.unidades();
        h.competencia(QStringLiteral("032023"));
        h.porGoverno(QStringLiteral("032023"), 1, QStringLiteral("01"), QStringLiteral("Maria Gestora"));
        // Both governos are staged while the context stays on governo 1; a test that wants the
        // other one changes GovernoAtual.
        h.porGoverno(QStringLiteral("032023"), 2, QStringLiteral("02"), QStringLiteral("José Vereador"));
        pasta = t.folder() + QStringLiteral("/saida");
        ctx = contextoPorGoverno(pasta);
    }
    void exporta() { ExportaHistoricoSim(ctx, t.db()); }
    // Path of an exported file. The names hold the competence year first, so March 2023 gives
    // CB202303.BAS.
    QString arquivo(const char *nome) const { return pasta + u'/' + QString::fromLatin1(nome); }

    // Must stay before h, which keeps a reference to its database.
    TempDatabase t;
    Historico h;
    QString pasta;
    SimContexto ctx;
    ScriptedPrompt prompt;
};

TEST_F(ExportacaoUmGoverno, BankAccountsAndManagingUnitsTakeTheLayoutOfTheExerciseText)
{
    // Accounts have 11 fields up to 2009 and 14 from 2010 on. Managing units have 11, then 10 in
    // 2009 alone, then 11 again, so neither can be described by one turning point shared by both.
    const struct {
        int exercicio;
        int camposCB;
        int camposUG;
    } casos[] = {{2008, 11, 11}, {2009, 11, 10}, {2010, 14, 11}, {2023, 14, 11}};
    for (const auto &c : casos) {
        // The exercise changes and the competence stays at 032023. The file names are therefore
        // the same in each round, and the newer run replaces the older files.
        ctx.Exercicio = c.exercicio;
        exporta();
        const QStringList cb = linhas(arquivo("CB202303.BAS"));
        const QStringList ug = linhas(arquivo("UG202303.BAS"));
        ASSERT_EQ(cb.size(), 1);
        ASSERT_EQ(ug.size(), 1);
        // Splitting at the commas counts the fields because no value staged for these two kinds
        // contains one.
        EXPECT_EQ(cb.first().split(u',').size(), c.camposCB) << c.exercicio;
        EXPECT_EQ(ug.first().split(u',').size(), c.camposUG) << c.exercicio;
        // The three extra fields follow the opening amount: 2 and two empty texts. In the short
        // layout the amount itself closes the line.
        if (c.camposCB == 14)
            EXPECT_TRUE(cb.first().endsWith(QStringLiteral("1234.50,2,\"\",\"\""))) << c.exercicio;
        else
            EXPECT_TRUE(cb.first().endsWith(QStringLiteral(",1234.50"))) << c.exercicio;
        // The 10-field layout is the one without the creation law, which otherwise ends the line.
        EXPECT_EQ(ug.first().endsWith(QStringLiteral(",\"12/1990\"")), c.camposUG == 11) << c.exercicio;
    }
}

TEST_F(ExportacaoUmGoverno, SendersAreWrittenOnlyWithoutErrorsOnTheWindow)
{
    // A count of errors left in the context keeps the senders' file back, while the other files
    // are written as usual.
    ctx.QuantidadeErrosSim = 3;
    exporta();
    EXPECT_FALSE(QFile::exists(arquivo("RC202303.CTR")));
    EXPECT_TRUE(QFile::exists(arquivo("OR202303.BAS")));
    // The export must read the count and leave it unchanged.
    EXPECT_EQ(ctx.QuantidadeErrosSim, 3);
    ctx.QuantidadeErrosSim = 0;
    exporta();
    EXPECT_EQ(linhas(arquivo("RC202303.CTR")).size(), 1);
}

TEST_F(ExportacaoUmGoverno, EachGovernoExportsItsOwnRowsOfTheKindsReadByGoverno)
{
    ctx.GovernoAtual = 2;
    exporta();
    // The full line of governo 2. Bank, branch and account equal those of governo 1, so organ "02"
    // is what shows that the right row was taken.
    EXPECT_EQ(linhas(arquivo("CB202303.BAS")),
              QStringList{QStringLiteral(
                  "\"106\",\"057\",202300,\"02\",\"01\",\"0001\",\"01234X\",\"000012345X\",202303,20230301,1234.50,2,\"\",\"\"")});
    for (const char *nome : {"GE202303.BAS", "UG202303.BAS", "XC202303.BAS", "OD202303.BAS", "RC202303.CTR",
                             "DA202303.OUT"}) {
        const QStringList l = linhas(arquivo(nome));
        ASSERT_EQ(l.size(), 1) << nome;
        EXPECT_FALSE(l.first().contains(QStringLiteral("Maria"))) << nome;
        // Organ 01 with unit 01 is the pair of governo 1's rows. Finding it would mean that the
        // single line comes from the wrong governo.
        EXPECT_FALSE(l.first().contains(QStringLiteral(",\"01\",\"01\","))) << nome;
    }
    // The kinds without a governo rule carry every governo's rows.
    EXPECT_EQ(linhas(arquivo("OR202303.BAS")).size(), 2);
    // Three budget rows were staged without a governo, one for organ 01 and two for organ 02, and
    // each of them is written.
    EXPECT_EQ(linhas(arquivo("DE202303.ORC")).size(), 3);
}

TEST_F(ExportacaoUmGoverno, RevenueForecastTakesItsLayoutFromTheCompetenceYear)
{
    // December 2014, the last month of the short layout: eight fields, the rubric without added
    // zeros and no source columns, although the row has them.
    h.sql("INSERT INTO SIM_RE201 (RE_TIPO_DOCUMENTO, RE_CODIGO_MUNICIPIO, RE_EXERCICIO, RE_CODIGO_ORGAO, "
          "RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_DESCRICAO, RE_PREVISAO, "
          "RE_COMPETENCIA) VALUES ('201', '057', '201400', '01', '01', '171150001', '1', '001000000', 'FPM', 12.5, "
          "'122014')");
    // The document type 2XX is no real code. It comes out unchanged, which shows that the type is
    // taken from the row and not written as a constant.
    h.sql("INSERT INTO SIM_RE201 (RE_TIPO_DOCUMENTO, RE_CODIGO_MUNICIPIO, RE_EXERCICIO, RE_CODIGO_ORGAO, "
          "RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_DESCRICAO, RE_PREVISAO, "
          "RE_COMPETENCIA) VALUES ('2XX', '057', '201500', '01', '01', '171150001', '1', '001000000', 'FPM', 12.5, "
          "'012015')");
    ctx.Competencia = QStringLiteral("122014");
    exporta();
    EXPECT_EQ(linhas(arquivo("RE201412.ORC")),
              QStringList{QStringLiteral("\"201\",\"057\",201400,\"01\",\"01\",\"171150001\",\"FPM\",12.50")});
    // One month later the line has ten fields: the rubric becomes "171150001000", and group and
    // source follow it. The exercise in the context is 2023 in both runs, so the year of the
    // competence alone makes the difference.
    ctx.Competencia = QStringLiteral("012015");
    exporta();
    EXPECT_EQ(linhas(arquivo("RE201501.ORC")),
              QStringList{QStringLiteral(
                  "\"2XX\",\"057\",201500,\"01\",\"01\",\"171150001000\",\"1\",\"001000000\",\"FPM\",12.50")});
}

TEST_F(ExportacaoUmGoverno, AnEntityOfTypeThreeOrMoreSavesItsRevenueForecastInTheAdditionsFolder)
{
    // Has to exist before the export, because the additions folder is created below this root.
    TempRootPara raiz;
    ctx.TipoEntidadeSim = 5;
    exporta();
    EXPECT_FALSE(QFile::exists(arquivo("RE202303.ORC")));
    // The export itself fills in this path; the test did not set it.
    ASSERT_FALSE(ctx.PastaAlternativaSim.isEmpty());
    EXPECT_TRUE(ctx.GravouPastaAlternativa);
    // Same bytes as in the normal folder: the entity type changes the place of the file and not
    // its content.
    EXPECT_EQ(readAll(ctx.PastaAlternativaSim + QStringLiteral("/RE202303.ORC")),
              readAll(testing_support::fixturePath(QStringLiteral("sim/historico/governo1/RE202303.ORC"))));
    // The other kinds stay in the normal folder, and the check after this loop makes sure that
    // none of them was copied to the additions folder.
    for (const char *nome : {"OR202303.BAS", "DE202303.ORC", "TF202303.OUT"})
        EXPECT_TRUE(QFile::exists(arquivo(nome))) << nome;
    EXPECT_EQ(arquivos(ctx.PastaAlternativaSim), QStringList{QStringLiteral("RE202303.ORC")});
}

TEST_F(ExportacaoUmGoverno, AgreementsOnlyBeforeTheExercise2015)
{
    // A second agreement without a governo. Together with the fixture's row it gives the two lines
    // expected below, so for this kind a missing governo does not exclude a row.
    h.sql("INSERT INTO SIM_CF802 (CF_DATA_CELEBRACAO, CF_SEQ_CONVENIO, CF_COMPETENCIA) VALUES (20150105, '3', '032023')");
    // The competence remains in 2023 for both runs; the exercise decides whether the kind is
    // written.
    ctx.Exercicio = 2015;
    exporta();
    EXPECT_FALSE(QFile::exists(arquivo("CF202303.OUT")));
    ctx.Exercicio = 2014;
    exporta();
    EXPECT_EQ(linhas(arquivo("CF202303.OUT")).size(), 2);
}

TEST_F(ExportacaoUmGoverno, AKindWithoutRowsLeavesAnOlderFileAlone)
{
    // Created by the test, since the old file has to be there before the export runs.
    QDir().mkpath(pasta);
    QFile antigo(arquivo("PG202303.ORC"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo\r\n");
    antigo.close();
    h.sql("DELETE FROM SIM_PG205");
    exporta();
    // The old bytes are intact: a kind without rows must not open its file for writing, as that
    // would empty it.
    EXPECT_EQ(readAll(arquivo("PG202303.ORC")), QByteArray("antigo\r\n"));
    // The fixture stages no budget law, so here the same rule shows as a file that does not
    // appear.
    EXPECT_FALSE(QFile::exists(arquivo("DO202303.ORC")));
}

TEST_F(ExportacaoUmGoverno, AnEmptyFolderWritesNothing)
{
    ctx.PastaSaida.clear();
    // The error must leave the export as an exception, and the success message must not have been
    // shown before it.
    EXPECT_THROW(exporta(), FileError);
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(ExportacaoUmGoverno, AMissingLayoutColumnFailsOnlyAKindWithRows)
{
    // The agreements' table lacks a column but has no rows of the competence: passed over.
    h.sql("DELETE FROM SIM_CF802");
    // The column belongs to the agreements' layout, so a check of the layout made without looking
    // for rows would already fail here.
    t.db().exec(QStringLiteral("ALTER TABLE SIM_CF802 DROP CF_OBJETO"));
    // The agreements are exported before exercise 2015 alone; with 2023 the altered table would
    // not be touched and the test would prove nothing.
    ctx.Exercicio = 2014;
    exporta();
    EXPECT_FALSE(QFile::exists(arquivo("CF202303.OUT")));
    // One entry, the success message: the run reached its end.
    ASSERT_EQ(prompt.texts().size(), 1);

    // The transfers' table has rows: the run ends at it, the earlier files stay.
    QDir(pasta).removeRecursively();
    t.db().exec(QStringLiteral("ALTER TABLE SIM_TF807 DROP TF_OBJETO"));
    // A plain try block instead of EXPECT_THROW, because the message is examined: it has to name
    // both the kind and the missing column.
    try {
        exporta();
        FAIL() << "no error";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("807"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("TF_OBJETO"))) << e.message().toStdString();
    }
    // The allowances come before the transfers in the run. Their file was complete when the error
    // came and is not taken back.
    EXPECT_TRUE(QFile::exists(arquivo("DA202303.OUT")));
    EXPECT_FALSE(QFile::exists(arquivo("TF202303.OUT")));
    // Still the one message of the first run: a failed export reports no success.
    EXPECT_EQ(prompt.texts().size(), 1);
}

TEST_F(ExportacaoUmGoverno, ARegisteredKindKeepsOneRegisterRowPerFileAndGoverno)
{
    // A step put together by hand. The full export does not register kind 205, so registration is
    // tested by giving that kind a Registro and calling the step directly.
    PassoExportacaoSim passo;
    passo.codigo = QStringLiteral("205");
    // The layout is a function of the context because other kinds choose theirs by exercise or
    // competence; this one ignores it.
    passo.layout = [](const SimContexto &) { return HistoricoProgramasPG205(); };
    passo.registro = PassoExportacaoSim::Registro{QStringLiteral("Bens Patimoniais"), QStringLiteral("4")};
    // Two neighbours that must survive: the same file kind and month for governo 2, and the same
    // governo in the month before. A replacement that did not look at both month and governo would
    // delete one of them.
    h.sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ARQUIVO, ORDEM, GOVERNO) VALUES ('032023', '205', "
          "'PG202303.ORC', '4', 2)");
    h.sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ARQUIVO, ORDEM, GOVERNO) VALUES ('022023', '205', "
          "'PG202302.ORC', '4', 1)");
    // The step is called without the full export around it, so the test provides the folder.
    QDir().mkpath(pasta);
    // Called twice: the second call has to replace the register row of the first and not add
    // another.
    ExportaPassoHistoricoSim(passo, ctx, t.db());
    ExportaPassoHistoricoSim(passo, ctx, t.db());
    auto q = t.db().query(QStringLiteral("SELECT LINHAS, ARQUIVO, NOME, SOMATORIO, MESANO, BLOCO, ORDEM, CODARQ "
                                         "FROM SIM_ARQUIVOS WHERE GOVERNO = 1 AND MESANO = '032023'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(QStringLiteral("LINHAS")), QStringLiteral("1"));
    EXPECT_EQ(q.text(QStringLiteral("ARQUIVO")), QStringLiteral("PG202303.ORC"));
    // The name is stored in capitals, spelled as the step gave it.
    EXPECT_EQ(q.text(QStringLiteral("NOME")), QStringLiteral("BENS PATIMONIAIS"));
    EXPECT_EQ(q.text(QStringLiteral("SOMATORIO")), QString());
    EXPECT_EQ(q.text(QStringLiteral("BLOCO")), QStringLiteral("B"));
    EXPECT_EQ(q.text(QStringLiteral("ORDEM")), QStringLiteral("4"));
    EXPECT_EQ(q.text(QStringLiteral("CODARQ")), QStringLiteral("205"));
    // No second row for this governo and month after two calls.
    EXPECT_FALSE(q.next());
    // The two neighbours and the row of this step.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS")).toInt(), 3);
    EXPECT_EQ(readAll(arquivo("PG202303.ORC")),
              readAll(testing_support::fixturePath(QStringLiteral("sim/historico/governo1/PG202303.ORC"))));

    // Without rows: nothing written, the register row kept.
    h.sql("DELETE FROM SIM_PG205");
    // The row stays because the step ends before the register when there is nothing to write; it
    // keeps describing the file that is also left in place.
    ExportaPassoHistoricoSim(passo, ctx, t.db());
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS")).toInt(), 3);
}

// --- Revenue documents, works and credits -------------------------------------------

// The receipts, works and credits of a governo in a competence; governo 2's
// rows carry the same receipt, works and credit numbers under organ 02.
void receitasObrasCreditos(Historico &h, const QString &mmaaaa, int governo)
{
    // Organ 02 for governo 2 keeps its rows apart from those of governo 1, which use the same
    // document numbers.
    const QString orgao = governo == 1 ? QStringLiteral("01") : QStringLiteral("02");
    // X is a competence that no export asks for: "992023" for March 2023. T is "55" in March 2023;
    // other months get month and short year, "1215" for December 2015 and "0116" for January 2016,
    // so that several months can be staged for the same organ. The order of the list matters as
    // well: the SIM_SO903 statement below takes the competence and the governo by position, p[0]
    // and p[3].
    const platform::Params p{{QStringLiteral("C"), mmaaaa},
                             {QStringLiteral("E"), mmaaaa.mid(2, 4) + QStringLiteral("00")},
                             {QStringLiteral("R"), mmaaaa.mid(2, 4) + mmaaaa.left(2)},
                             {QStringLiteral("G"), governo},
                             {QStringLiteral("O"), orgao},
                             {QStringLiteral("S"), governo},
                             {QStringLiteral("X"), QStringLiteral("99") + mmaaaa.mid(2, 4)},
                             // The receipt number is unique for an organ and unit.
                             {QStringLiteral("T"), mmaaaa == QStringLiteral("032023")
                                                       ? QStringLiteral("55")
                                                       : mmaaaa.left(2) + mmaaaa.right(2)}};
    // The stored complement is 999, yet the later layouts are expected to show "111250011000": the
    // zeros are added to the rubric and the stored complement is not used. The history contains
    // quotation marks and the bank document surrounding blanks.
    h.sql("INSERT INTO SIM_TR401 (TR_TIPO_DOCUMENTO, TR_CODIGO_MUNICIPIO, TR_EXERCICIO, TR_CODIGO_ORGAO, "
          "TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, "
          "TR_NUMERO_TALAO, TR_DATA_TALAO, TR_DATA_REFERENCIA, TR_VALOR, TR_HISTORICO, TR_TIPO_DOC_CREDOR, "
          "TR_DOC_CREDOR, TR_NOME_CREDOR, TR_NUM_BANCO, TR_NUM_AGENCIA, TR_NUM_CONTA, TR_NUM_DOC_CREDITO, "
          "TR_DATA_CREDITO, TR_TIPO_DOC_CREDITO, TR_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('401', '057', :E, :O, "
          "'01', '111250011', '999', '1', '500000000', '0000123', 20230310, :R, 100.5, 'IPTU \"2023\"', '1', "
          "'12345678909', 'Contribuinte', '0001', '01234X', '000012345X', '  DOC1 ', 20230311, '01', :C, 'M', :G)",
          p);
    // Selected by its reference month, whatever its competence.
    h.sql("INSERT INTO SIM_AT402 (AT_TIPO_DOCUMENTO, AT_CODIGO_MUNICIPIO, AT_EXERCICIO, AT_CODIGO_ORGAO, "
          "AT_CODIGO_UNIDADE, AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM, AT_GRUPO_FONTE, AT_ESPECIFICA_FONTE, "
          "AT_NUMERO_TALAO_ANULADO, AT_DATA_TALAO_ANULADO, AT_DATA_ANULACAO_TALAO, AT_DATA_REFERENCIA, "
          "AT_MODALIDADE, AT_VALOR_ANULADO, AT_HISTORICO, AT_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('402', '057', "
          ":E, :O, '01', '111250011', '999', '1', '500000000', '0000123', 20230310, 20230315, :R, 'T', 10, "
          "'Estorno', :X, 'M', :G)",
          p);
    // The counterpart of the annulment before it: the competence fits, the reference month 190001
    // does not. It must be left out, so a file with one line proves that the reference month
    // decides.
    h.sql("INSERT INTO SIM_AT402 (AT_TIPO_DOCUMENTO, AT_CODIGO_MUNICIPIO, AT_EXERCICIO, AT_CODIGO_ORGAO, "
          "AT_CODIGO_UNIDADE, AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM, AT_GRUPO_FONTE, AT_ESPECIFICA_FONTE, "
          "AT_NUMERO_TALAO_ANULADO, AT_DATA_TALAO_ANULADO, AT_DATA_ANULACAO_TALAO, AT_DATA_REFERENCIA, "
          "AT_MODALIDADE, AT_VALOR_ANULADO, AT_HISTORICO, AT_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('402', '057', "
          ":E, :O, '01', '111250011', '999', '1', '500000000', '0000999', 20230310, 20230315, '190001', 'T', 10, "
          "'Outro mês', :C, 'M', :G)",
          p);
    // The extra-budget receipt takes its number from T, and its bank document has blanks around it
    // to show the trimming.
    h.sql("INSERT INTO SIM_TX403 (TX_TIPO_DOCUMENTO, TX_CODIGO_MUNICIPIO, TX_EXERCICIO, TX_CODIGO_ORGAO, "
          "TX_CODIGO_UNIDADE, TX_CODIGO_CONTA, TX_NUMERO_TALAO, TX_DATA_TALAO, TX_DATA_REFERENCIA, TX_VALOR, "
          "TX_HISTORICO, TX_TIPO_DOC_CREDOR, TX_DOC_CREDOR, TX_NOME_CREDOR, TX_NUM_BANCO, TX_NUM_AGENCIA, "
          "TX_NUM_CONTA, TX_NUM_DOC_CREDITO, TX_DATA_CREDITO, TX_TIPO_DOC_CREDITO, TX_COMPETENCIA, GOVERNO) VALUES "
          "('403', '057', :E, :O, '01', 1111101, :T, 20230312, :R, 20, 'Retenção', '2', '07123456000189', "
          "'Empresa', '0001', '01234X', '000012345X', ' 77 ', 20230312, '02', :C, :G)",
          p);
    h.sql("INSERT INTO SIM_AX404 (AX_TIPO_DOCUMENTO, AX_CODIGO_MUNICIPIO, AX_EXERCICIO, AX_CODIGO_ORGAO, "
          "AX_CODIGO_UNIDADE, AX_CODIGO_CONTA, AX_NUMERO_TALAO_ANULADO, AX_DATA_TALAO_ANULADO, AX_DATA_ANULACAO, "
          "AX_DATA_REFERENCIA, AX_MODALIDADE, AX_VALOR_ANULADO, AX_HISTORICO, AX_COMPETENCIA, TPENVIO, GOVERNO) "
          "VALUES ('404', '057', :E, :O, '01', 1111101, '55', 20230312, 20230320, :R, 'T', 5, 'Anula', :C, 'M', :G)",
          p);
    // Number and type have surrounding blanks. The exercise is the plain year 2023 for every
    // competence staged, not the YYYY00 form used by the other rows.
    h.sql("INSERT INTO SIM_OS901 (OS_TIPO_DOCUMENTO, OS_CODIGO_MUNICIPIO, OS_NUMERO, OS_DATA_INICIO, OS_TIPO, "
          "OS_EXERCICIO, OS_CODIGO_ORGAO, OS_CODIGO_UNIDADE, OS_DESCRICAO, OS_CLAS_BEM, OS_TIPO_EXECUCAO, OS_DATA_FIM, "
          "OS_VALOR_TOTAL, OS_REGISTRO_OBRA, OS_REGISTRO_ENGENHEIRO, OS_ENGENHEIRO, OS_CPF_ENGENHEIRO, "
          "OS_INICIO_RESPONSABILIDADE, OS_CNPJ_EMPRESA, OS_EMPRESA, OS_REGISTRO_EMPRESA, OS_FONE_EMPRESA, "
          "OS_ENDERECO_EMPRESA, OS_CEP_EMPRESA, OS_MUNICIPIO_EMPRESA, OS_UF_EMPRESA, OS_TOMBO_TERRENO, "
          "OS_TOMBO_CONST, OS_LICENC_AMBIENT, OS_ORG_LICENCA, OS_DATA_LICENCA, OS_CEI, OS_COMPETENCIA, GOVERNO) "
          "VALUES ('901', '057', ' 0012 ', 20230105, ' 1', 2023, :O, '01', 'Praça', '123456789', 'D', 20231231, "
          "50000, 'R1', 'CREA1', 'Eng Ana', '11122233396', 20230105, '07123456000189', 'Construtora', 'CREA9', "
          "'8834000000', 'Rua 1', '62900000', 'Iguatu', 'CE', 'T1', 'C1', 'L1', 'SEMACE', 20221201, 'CEI1', :C, :G)",
          p);
    // The commitment number has blanks on both sides, the number of the work has none.
    h.sql("INSERT INTO SIM_MO902 (MO_TIPO_DOCUMENTO, MO_CODIGO_MUNICIPIO, MO_EXERCICIO, MO_CODIGO_ORGAO, "
          "MO_CODIGO_UNIDADE, MO_DATA_NE, MO_EMPENHO, MO_DATA_INICIO, MO_TIPO, MO_NUMERO, MO_MEDICAO, MO_VALOR_MED, "
          "MO_DATA_MED, MO_CPF_MED_EMP, MO_RESP_MED_EMP, MO_CPF_MED_MUN, MO_RESP_MED_MUN, MO_CPF_RESP, MO_RESP_OBRA, "
          "MO_ART, MO_DATA_REF, MO_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('902', '057', :E, :O, '01', 20230201, "
          "' 000123 ', 20230105, '1', '0012', '1', 1000.5, 20230315, '11122233396', 'Resp Emp', '98765432100', "
          "'Fiscal', '11122233396', 20230105, 'ART1', :R, :C, 'M', :G)",
          p);
    // Start date, type and number refer to the work above; the type has a trailing blank here. The
    // two closing fields are null, as for a work that is still going on.
    h.sql("INSERT INTO SIM_SO903 (SO_TIPO_DOCUMENTO, SO_CODIGO_MUNICIPIO, SO_DATA_INICIO, SO_TIPO, SO_NUMERO, "
          "SO_DATA_INFORM, SO_STATUS, SO_CPF_RESP, SO_RESPONSA, SO_FONE, SO_EMAIL, SO_OBS, SO_DATA_TERMO, "
          "SO_TIPO_CONCLUSAO, SO_REG_TOMBO, SO_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('903', '057', 20230105, '1 ', "
          "'0012', 20230320, '2', '11122233396', :N, '8899990000', 'a@b.c', 'Em \"obra\"', NULL, NULL, 'T9', :C, "
          "'M', :G)",
          {p[0], p[3], {QStringLiteral("N"), governo == 1 ? QStringLiteral("Ana") : QStringLiteral("Bia")}});
    // Of the four amounts two are null, one is zero and one is 1500, so an empty source and a zero
    // one stand side by side in one line. The sequence follows the governo, which keeps the
    // credits of a day apart.
    h.sql("INSERT INTO SIM_CA701 (CA_TIPO_DOCUMENTO, CA_CODIGO_MUNICIPIO, CA_EXERCICIO, CA_DATA_ABERTURA, "
          "CA_SEQ_DIA_ABERTURA, CA_CODIGO_ORGAO, CA_CODIGO_UNIDADE, CA_CODIGO_FUNCAO, CA_CODIGO_SUBFUCAO, "
          "CA_CODIGO_PROGRAMA, CA_CODIGO_PA, CA_NUMERO_PA, CA_NUMERO_SUBPA, CA_ELEMENTO, CA_GRUPO_FONTE, "
          "CA_ESPECIFICA_FONTE, CA_DATA_REFERENCIA, CA_NUMERO_LEI, CA_NUMERO_DECRETO, CA_TIPO_CREDITO, CA_FONTE, "
          "CA_VALOR_SUPERAVITE, CA_VALOR_EXCESSO, CA_VALOR_OPE_FINAN, CA_VALOR_ANULACAO, CA_COMPETENCIA, TPENVIO, "
          "GOVERNO) VALUES ('701', '057', :E, 20230310, :S, :O, '01', '04', '122', '0001', '2', '001', '0000', "
          "'33903000', '1', '500000000', :R, '10/2023', '5/2023', '1', '1500000000', NULL, 0, NULL, 1500, :C, 'M', "
          ":G)",
          p);
    // Annulled appropriations and source changes are staged for governo 1 alone, so calls for
    // governo 2 add nothing to those two files.
    if (governo != 1)
        return;
    h.sql("INSERT INTO SIM_FA702 (FA_TIPO_DOCUMENTO, FA_CODIGO_MUNICIPIO, FA_EXERCICIO, FA_DATA_ABERTURA, "
          "FA_SEQ_DIA_ABERTURA, FA_CODIGO_ORGAO, FA_CODIGO_UNIDADE, FA_CODIGO_FUNCAO, FA_CODIGO_SUBFUCAO, "
          "FA_CODIGO_PROGRAMA, FA_CODIGO_PA, FA_NUMERO_PA, FA_NUMERO_SUBPA, FA_ELEMENTO, FA_GRUPO_FONTE, "
          "FA_ESPECIFICA_FONTE, FA_VALOR_ANULACAO, FA_DATA_REFERENCIA, FA_COMPETENCIA, TPENVIO, GOVERNO) VALUES "
          "('702', '057', :E, 20230310, 1, '01', '01', '04', '122', '0001', '2', '001', '0000', '33903900', '1', "
          "'500000000', 1500, :R, :C, 'M', :G)",
          p);
    // This table receives no reference month. The layout test still expects the line to end with
    // the month, year first, so for this kind it comes from somewhere other than a reference
    // column of the row.
    h.sql("INSERT INTO SIM_MF705 (MF_TIPO_DOCUMENTO, MF_CODIGO_MUNICIPIO, MF_EXERCICIO, MF_DATA_MOD, MF_SEQ_DIA_MOD, "
          "MF_TIPO_MOD, MF_CODIGO_ORGAO, MF_CODIGO_UNIDADE, MF_CODIGO_FUNCAO, MF_CODIGO_SUBFUCAO, MF_CODIGO_PROGRAMA, "
          "MF_CODIGO_PA, MF_NUMERO_PA, MF_NUMERO_SUBPA, MF_ELEMENTO, MF_GRUPO_ORI, MF_ESPECIFICA_ORI, MF_GRUPO_DEST, "
          "MF_ESPECIFICA_DEST, MF_VALOR, MF_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('705', '057', :E, 20230311, 1, "
          "'T', '01', '01', '04', '122', '0001', '2', '001', '0000', '33903000', '1', '500000000', '1', '501000000', "
          "300, :C, 'M', :G)",
          p);
}

TEST(ExportaHistoricoSim, RevenueDocumentsWorksAndCreditsOfTheGovernosCompetence)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    h.unidades();
    receitasObrasCreditos(h, QStringLiteral("032023"), 1);
    // Same receipt, work and credit numbers under governo 2; the expected folder holds governo 1's
    // lines alone.
    receitasObrasCreditos(h, QStringLiteral("032023"), 2);
    const QString pasta = t.folder() + QStringLiteral("/receitas");
    SimContexto ctx = contextoPorGoverno(pasta);
    ScriptedPrompt prompt;
    ExportaHistoricoSim(ctx, db);
    confereComEsperados(pasta, QStringLiteral("receitas"));
}

TEST(ExportaHistoricoSim, AGovernosExportHoldsNoRowOfAnotherGovernoAndThePatrimonyRowsWithoutOne)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    h.unidades();
    h.competencia(QStringLiteral("032023"));
    h.porGoverno(QStringLiteral("032023"), 1, QStringLiteral("01"), QStringLiteral("Maria Gestora"));
    receitasObrasCreditos(h, QStringLiteral("032023"), 1);
    // Every row staged with a governo is governo 2's; the registry and budget
    // rows carry none.
    auto tabelas = db.query(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) AS T FROM RDB$RELATION_FIELDS "
                                           "WHERE RDB$FIELD_NAME = 'GOVERNO' AND RDB$RELATION_NAME STARTING WITH 'SIM_' "
                                           "AND RDB$RELATION_NAME <> 'SIM_ARQUIVOS'"));
    // The names come from the Firebird catalogue, so every SIM_ table with a GOVERNO column takes
    // part, including ones added later. TRIM is needed because the catalogue pads its names with
    // blanks.
    tabelas.exec();
    // The names are gathered before the updates start, so no table is changed while the query is
    // still being read.
    QStringList nomes;
    while (tabelas.next())
        nomes << tabelas.text(QStringLiteral("T"));
    // Rows without a governo keep their null: the case after this one depends on telling "another
    // governo" from "no governo".
    for (const QString &tabela : nomes)
        db.exec(QStringLiteral("UPDATE %1 SET GOVERNO = 2 WHERE GOVERNO IS NOT NULL").arg(tabela));

    const QString pasta = t.folder() + QStringLiteral("/outro");
    SimContexto ctx = contextoPorGoverno(pasta);
    ScriptedPrompt prompt;
    ExportaHistoricoSim(ctx, db);
    // Only the registry and budget kinds, whose rows carry no governo.
    EXPECT_EQ(arquivos(pasta), (QStringList{"DE202303.ORC", "EP202303.ORC", "OR202303.BAS", "PA202303.ORC",
                                            "PG202303.ORC", "RE202303.ORC", "UO202303.BAS"}));
    // A câmara's export has none of the prefeitura's credits and transfers
    // staged without a governo.
    db.exec(QStringLiteral("UPDATE SIM_FA702 SET GOVERNO = NULL"));
    // Credits and transfers now have no governo. Whether such rows are exported depends on the
    // type of the governo, which the next two exports compare.
    db.exec(QStringLiteral("UPDATE SIM_TF807 SET GOVERNO = NULL"));
    const QString camara = t.folder() + QStringLiteral("/camara");
    SimContexto doCamara = contextoPorGoverno(camara);
    // Type 2 is the câmara; the folder is separate so that files of the earlier run cannot be
    // mistaken for its own.
    doCamara.TipoGovernoSim = 2;
    ExportaHistoricoSim(doCamara, db);
    EXPECT_FALSE(QFile::exists(camara + QStringLiteral("/FA202303.CRD")));
    EXPECT_FALSE(QFile::exists(camara + QStringLiteral("/TF202303.OUT")));
    // The same rows with type 1: both files appear. The list compared above shows that they were
    // not in this folder before, so they come from this run.
    ExportaHistoricoSim(ctx, db);
    EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("/FA202303.CRD")));
    EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("/TF202303.OUT")));

    // Patrimony rows staged without a governo are every governo's.
    h.sql("INSERT INTO SIM_BP980 (BP_TIPO_DOCUMENTO, BP_CODIGO_MUNICIPIO, BP_REG_TOMBO, BP_COMPETENCIA, TPENVIO) "
          "VALUES ('980', '057', 'T1', '032023', 'M')");
    // Availability, revaluation and write-off rows follow the same pattern as the asset itself:
    // register number T1, March 2023 and no governo.
    h.sql("INSERT INTO SIM_BO981 (BO_TIPO_DOCUMENTO, BO_CODIGO_MUNICIPIO, BO_REG_TOMBO, BO_DATA_DISPONIBIL, "
          "BO_CODIGO_ORGAO, BO_CODIGO_UNIDADE, BO_COMPETENCIA, TPENVIO) VALUES ('981', '057', 'T1', 20230301, '01', "
          "'01', '032023', 'M')");
    h.sql("INSERT INTO SIM_RB982 (RB_TIPO_DOCUMENTO, RB_CODIGO_MUNICIPIO, RB_REG_TOMBO, RB_DATA_REAVALIACAO, "
          "RB_SITUACAO, RB_COMPETENCIA, TPENVIO) VALUES ('982', '057', 'T1', 20230301, 1, '032023', 'M')");
    h.sql("INSERT INTO SIM_RP984 (RP_TIPO_DOCUMENTO, RP_CODIGO_MUNICIPIO, RP_REG_TOMBO, RP_COMPETENCIA, TPENVIO) "
          "VALUES ('984', '057', 'T1', '032023', 'M')");
    ExportaHistoricoSim(ctx, db);
    for (const char *nome : {"BP202303.PAT", "BO202303.PAT", "RB202303.PAT", "RP202303.PAT"})
        EXPECT_EQ(linhas(pasta + u'/' + QString::fromLatin1(nome)).size(), 1) << nome;
    // The rows have no governo, but the files are registered under the governo that exported them:
    // four files, four register rows of governo 1.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE GOVERNO = 1 AND MESANO = '032023' "
                                       "AND ARQUIVO IN ('BP202303.PAT', 'BO202303.PAT', 'RB202303.PAT', "
                                       "'RP202303.PAT')"))
                  .toInt(),
              4);
}

TEST(ExportaHistoricoSim, RevenueWorksAndCreditLayoutsFollowTheExerciseAndTheCompetenceYear)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    h.unidades();
    // March 2023 serves the run with the old exercise, the other two months sit on either side of
    // the change between 2015 and 2016.
    for (const char *c : {"032023", "122015", "012016"})
        receitasObrasCreditos(h, QString::fromLatin1(c), 1);
    const QString pasta = t.folder() + QStringLiteral("/eras");
    SimContexto ctx = contextoPorGoverno(pasta);
    ScriptedPrompt prompt;
    // Gives the fields of a file with exactly one line and an empty list otherwise, so a second
    // line fails the size check just like a missing file.
    const auto campos = [&](const char *arquivo) {
        const QStringList l = linhas(pasta + u'/' + QString::fromLatin1(arquivo));
        return l.size() == 1 ? l.first().split(u',') : QStringList();
    };

    // Exercise 2014 with a competence of 2023: the short layouts below come from the exercise
    // although the month is much later. The rubric is written without the added zeros.
    ctx.Exercicio = 2014;
    ExportaHistoricoSim(ctx, db);
    QStringList tr = campos("TR202303.DCR");
    ASSERT_EQ(tr.size(), 20);
    EXPECT_EQ(tr[5], QStringLiteral("\"111250011\""));
    QStringList at = campos("AT202303.DCR");
    ASSERT_EQ(at.size(), 13);
    EXPECT_EQ(at[5], QStringLiteral("\"111250011\""));
    QStringList os = campos("OS202303.OSE");
    ASSERT_EQ(os.size(), 25);
    // In this layout the company's state closes the line; the register numbers, licence and CEI
    // that the row also holds are not written.
    EXPECT_EQ(os.last(), QStringLiteral("\"CE\""));
    QStringList ca = campos("CA202303.CRD");
    ASSERT_EQ(ca.size(), 23);
    QStringList fa = campos("FA202303.CRD");
    ASSERT_EQ(fa.size(), 15);
    // The annulled amount is the last field for exercise 2014; from 2015 on the reference month
    // follows it.
    EXPECT_EQ(fa.last(), QStringLiteral("1500.00"));

    // Receipts gain two fields, from 20 to 22, and annulments two, from 13 to 15, while the rubric
    // still has its nine digits. The longer line and the longer rubric therefore begin in
    // different years.
    ctx.Exercicio = 2015;
    ctx.Competencia = QStringLiteral("122015");
    ExportaHistoricoSim(ctx, db);
    tr = campos("TR201512.DCR");
    ASSERT_EQ(tr.size(), 22);
    EXPECT_EQ(tr[5], QStringLiteral("\"111250011\""));
    EXPECT_EQ(campos("AT201512.DCR").size(), 15);
    EXPECT_EQ(campos("FA201512.CRD").last(), QStringLiteral("201512"));
    EXPECT_EQ(campos("MF201512.CRD").last(), QStringLiteral("201512"));

    ctx.Exercicio = 2016;
    ctx.Competencia = QStringLiteral("012016");
    ExportaHistoricoSim(ctx, db);
    // From January 2016 the sixth field is the rubric with "000" added, in receipts and annulments
    // alike.
    EXPECT_EQ(campos("TR201601.DCR")[5], QStringLiteral("\"111250011000\""));
    EXPECT_EQ(campos("AT201601.DCR")[5], QStringLiteral("\"111250011000\""));
    // Seven fields more than with exercise 2014.
    EXPECT_EQ(campos("OS201601.OSE").size(), 32);
}

}

// --- Procurement ----------------------------------------------------------------------

// The procurement history of a governo in March 2023, stored with several send
// types; governo 2's rows carry the same numbers and dates.
void licitacoes(Historico &h, int governo)
{
    // The governo has to stay first in the list, since the appropriation rows below take it as
    // p[0]. The contract number differs per governo because the contracted party's table allows it
    // once.
    const platform::Params p{{QStringLiteral("G"), governo},
                             {QStringLiteral("N"), governo == 1 ? QStringLiteral("Ana") : QStringLiteral("Bia")},
                             // A contracted party's contract number is one for every governo.
                             {QStringLiteral("K"), governo == 1 ? QStringLiteral("10/2023") : QStringLiteral("11/2023")}};
    h.sql("INSERT INTO SIM_CL503 (CL_TIPO_DOCUMENTO, CL_CODIGO_MUNICIPIO, CL_CPF_GESTOR, CL_DATA_CRIACAO, "
          "CL_SEQ_COMISSAO, CL_PORTARIA_CRIA, CL_TIPO, CL_DATA_EXTINCAO, CL_PORTARIA_EXTINGUE, CL_DATA_REFERENCIA, "
          "CL_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('503', '057', '11122233396', 20230102, '1', 'P1/2023', '1', "
          "NULL, NULL, 202303, '032023', 'M', :G)",
          p);
    // Sent with type 'O', while the committee has 'M' and the publication 'N'. Each is expected in
    // its file, so the send type must not act as a filter for procurement.
    h.sql("INSERT INTO SIM_MC504 (MC_TIPO_DOCUMENTO, MC_CODIGO_MUNICIPIO, MC_CPF_GESTOR_COMISSAO, "
          "MC_DATA_CRIACAO_COMISSAO, MC_SEQ_COMISSAO, MC_CPF_MEMBRO, MC_NOME_MEMBRO, MC_ENDERECO, MC_FONE, "
          "MC_TIPO_MEMBRO, MC_DATA_ADM, MC_DATA_SAIDA, MC_DATA_REFERENCIA, MC_COMPETENCIA, TPENVIO, GOVERNO) VALUES "
          "('504', '057', '11122233396', 20230102, '1', '22233344405', :N, 'Rua 2', '8899990000', '2', 20230102, "
          "NULL, 202303, '032023', 'O', :G)",
          p);
    // The object, Merenda, "escolar", contains a comma and quotation marks. Tests that split this
    // line at the commas therefore count one field more than the layout has.
    h.sql("INSERT INTO SIM_LI501 (LI_TIPO_DOCUMENTO, LI_CODIGO_MUNICIPIO, LI_DATA_PROCESSO, LI_NUMERO, "
          "LI_MODALIDADE_PROCESSO, LI_OBJETO, LI_VALOR_ESTIMADO, LI_CPF_RESP_PARECER_JURIDICO, "
          "LI_NOME_RESP_PARECER_JURIDICO, LI_CPF_GESTOR_COMISSAO, LI_DATA_CRIACAO_COMISSAO, LI_SEQ_COMISSAO, "
          "LI_CPF_RESPON_HOMOLOGACAO, LI_RESPON_HOMOLOGACAO, LI_DATA_HOMOLOGACAO, LI_HORA, LI_DATA_ABERTURA, "
          "LI_DATA_EDITAL, LI_MODALIDADE, LI_TIPO, LI_SUPERIOR_DESCLASIFICATORIO, LI_JUSTIFICATIVA_PRECO, "
          "LI_ESCOLHA_FORNECEDOR, LI_FUNDAMENTACAO, LI_ORGAO_GERENCIADOR, LI_DATA_REFERENCIA, LI_COMPETENCIA, "
          "TPENVIO, GOVERNO) VALUES ('501', '057', 20230201, '001/2023', '2', 'Merenda, \"escolar\"', 1000.5, "
          "'33344455566', 'Adv', '11122233396', 20230102, '1', '44455566677', 'Pref', 20230301, '09:00', 20230215, "
          "20230205, 'PP', 'MP', NULL, 'J', 'E', 'F', 'OG', 202303, '032023', 'M', :G)",
          p);
    h.sql("INSERT INTO SIM_PE502 (PE_TIPO_DOCUMENTO, PE_CODIGO_MUNICIPIO, PE_DATA_ABERTURA, PE_NUMERO_LICITACAO, "
          "PE_SEQ, PE_COD_VEICULO_PUBLIC, PE_VEICULO_PUBLICACAO, PE_DATA_PUBLICACAO, PE_DATA_REFERENCIA, "
          "PE_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('502', '057', 20230215, '001/2023', '1', '3', 'DOE', 20230206, "
          "202303, '032023', 'N', :G)",
          p);
    // The opening date column of this table is named LI_DATA_ABERTURA, with the prefix of another
    // table.
    h.sql("INSERT INTO SIM_LT505 (LT_TIPO_DOCUMENTO, LT_CODIGO_MUNICIPIO, LI_DATA_ABERTURA, LT_NUMERO, "
          "LT_TIPO_DOC_LICITANTE, LT_DOC_LICITANTE, LT_LICITANTE, LT_ENDERECO, LT_FONE, LT_CEP, LT_MUNICIPIO, LT_UF, "
          "LT_DATA_REFERENCIA, LT_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('505', '057', 20230215, '001/2023', '2', "
          "'07123456000189', 'Empresa', 'Rua 3', '8833330000', '62900000', 'Iguatu', 'CE', 202303, '032023', 'M', "
          ":G)",
          p);
    // Unit prices with four decimals and totals with two: 10 times 1.2345 is 12.345, stored as
    // 12.35. The text built for each item lives until the sql() call ends, so handing over its
    // constData() is valid.
    for (const char *item : {"1, 'Arroz', 'KG', 10, 1.2345, 12.35", "2, 'Feijão', 'KG', 1, 1234.5, 1234.5"})
        h.sql(QStringLiteral("INSERT INTO SIM_TL506 (TL_TIPO_DOCUMENTO, TL_CODIGO_MUNICIPIO, TL_DATA_ABERTURA, "
                             "TL_NUMERO, TL_SEQ_ITEM, TL_DESC_ITEM, TL_UNIDADE_ITEM, TL_QUANTIDADE_ITEM, "
                             "TL_VALOR_UNITARIO, TL_VALOR_VENCEDOR, TL_TIPO_DOC_VENCEDOR, TL_DOC_VENCEDOR, "
                             "TL_DATA_REFERENCIA, TL_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('506', '057', 20230215, "
                             "'001/2023', %1, '2', '07123456000189', 202303, '032023', 'M', :G)")
                  .arg(QString::fromUtf8(item))
                  .toUtf8()
                  .constData(),
              p);
    // Two rows alike in their line's columns give two lines alike (the
    // tenders they were staged from differ).
    if (governo == 1)
        for (const char *licitacao : {"1", "2"})
            h.sql(QStringLiteral("INSERT INTO LICITACAO (LICCOD) VALUES (%1)")
                      .arg(QLatin1String(licitacao))
                      .toUtf8()
                      .constData());
    // Governo 2's one row points to tender 1, which is inserted in the call for governo 1; that
    // call has to come first. The two rows of governo 1 make sure that equal lines are both
    // written and not merged.
    for (int i = 1; i <= (governo == 1 ? 2 : 1); ++i)
        h.sql("INSERT INTO SIM_DL507 (DL_TIPO_DOCUMENTO, DL_CODIGO_MUNICIPIO, DL_DATA_ABERTURA, DL_NUMERO, "
              "DL_EXERCICIO, DL_CODIGO_ORGAO, DL_CODIGO_UNIDADE, DL_CODIGO_FUNCAO, DL_CODIGO_SUBFUNCAO, "
              "DL_CODIGO_PROGRAMA, DL_CODIGO_PA, DL_NUMERO_PA, DL_NUMERO_SUBPA, DL_ELEMENTO, DL_VALOR, "
              "DL_DATA_REFERENCIA, DL_LICITACAO, DL_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('507', '057', 20230215, "
              "'001/2023', 2023, '01', '01', '12', '306', '0001', '2', '001', '0000', '33903000', 500, 202303, :L, "
              "'032023', 'M', :G)",
              {p[0], {QStringLiteral("L"), i}});
    // The object has blanks on both sides, and the original contract and the work data are null:
    // an ordinary contract without either. CPF, number and date are the ones that the contracted
    // party below refers to.
    h.sql("INSERT INTO SIM_CO511 (CO_TIPO_DOCUMENTO, CO_CODIGO_MUNICIPIO, CO_CPF_GESTOR, CO_NUM_CONTRATO, "
          "CO_DATA_CONTRATO, CO_TIPO, CO_MODALIDADE, CO_CPF_GESTRO_ORIG, CO_NUM_ORIGINAL, CO_DATA_CONTRATO_ORIGINAL, "
          "CO_DATA_INICIO_VIGENCIA, CO_DATA_FIM_VIGENCIA, CO_OBJETO, CO_VALOR_TOTAL, CO_DATA_INICIO_OBRA, "
          "CO_TIPO_OBRA, CO_NUMERO_OBRA, CO_DATA_FIM_OBRA, CO_DATA_REFERENCIA, CO_COMPETENCIA, TPENVIO, GOVERNO) "
          "VALUES ('511', '057', '11122233396', :K, 20230305, '1', 'PP', '99988877766', NULL, NULL, "
          "20230305, 20231231, '  Merenda  ', 12000, NULL, NULL, NULL, NULL, 202303, '032023', 'M', :G)",
          p);
    // This statement sets no send type, so the column keeps its default, and the row is still
    // expected in the export.
    h.sql("INSERT INTO SIM_CT513 (CT_TIPO_DOCUMENTO, CT_CODIGO_MUNICIPIO, CO_CPF_GESTOR, CT_NUM_CONTRATO, "
          "CT_DATA_CONTRATO, CT_TIPO_DOC_CONTRATADO, CT_DOC_CONTRATADO, CT_CONTRATADO, CT_ENDERECO, CT_FONE, CT_CEP, "
          "CT_MUNICIPIO, CT_UF, CT_DATA_REFERENCIA, CT_COMPETENCIA, GOVERNO) VALUES ('513', '057', '11122233396', "
          ":K, 20230305, '2', '07123456000189', 'Empresa', 'Rua 3', '8833330000', '62900000', 'Iguatu', 'CE', "
          "202303, '032023', :G)",
          p);
}

TEST(ExportaHistoricoSim, ProcurementLinesOfTheGovernoWhateverTheirSendType)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    licitacoes(h, 1);
    licitacoes(h, 2);
    const QString pasta = t.folder() + QStringLiteral("/licitacoes");
    SimContexto ctx = contextoPorGoverno(pasta);
    ScriptedPrompt prompt;
    QStringList status;
    ctx.mostraStatus = [&status](const QString &s) { status << s; };
    ExportaHistoricoSim(ctx, db);
    // Both governos are staged; the folder holds governo 1's lines, among them the two equal
    // appropriation lines.
    confereComEsperados(pasta, QStringLiteral("licitacoes"));
    // Once, before 503; the label stays so for the block.
    EXPECT_EQ(status.count(QStringLiteral("Licitações e Contratos")), 1);
    // The neighbours in the list fix the place of the block: right after the extra-budget
    // annulments and right before the commitments. The check that the index is above 0 protects
    // the access to the entry before it.
    const qsizetype i = status.indexOf(QStringLiteral("Licitações e Contratos"));
    ASSERT_GT(i, 0);
    EXPECT_EQ(status[i - 1], QStringLiteral("Anulação de Receita Extra"));
    EXPECT_EQ(status[i + 1], QStringLiteral("Notas de Empenho"));
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS")).toInt(), 0);
}

TEST(ExportaHistoricoSim, ProcurementLayoutsFollowTheExerciseText)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    licitacoes(h, 1);
    const QString pasta = t.folder() + QStringLiteral("/eras");
    SimContexto ctx = contextoPorGoverno(pasta);
    ScriptedPrompt prompt;
    // Unlike a check for a single line, this looks at the first line of the file, because items
    // and appropriations have two.
    const auto campos = [&](const char *arquivo) {
        const QStringList l = linhas(pasta + u'/' + QString::fromLatin1(arquivo));
        return l.isEmpty() ? QStringList() : l.first().split(u',');
    };
    struct Caso {
        int exercicio;
        int li;   // 0: no file
        int tl;
    };
    // Tenders have 16 fields for 2009, 24 for 2010 and 25 for 2011, items 9, 12 and 13. For 2008
    // neither file is written. The cases are not in order of year, so none may depend on the one
    // before.
    for (const Caso c : {Caso{2009, 16, 9}, Caso{2010, 24, 12}, Caso{2008, 0, 0}, Caso{2011, 25, 13}}) {
        SCOPED_TRACE(c.exercicio);
        // Needed for the 2008 case: a kind that is not written leaves an older file alone, so the
        // one of 2010 would still be found.
        QDir(pasta).removeRecursively();
        ctx.Exercicio = c.exercicio;
        ExportaHistoricoSim(ctx, db);
        // The object holds a comma: one field more when split.
        EXPECT_EQ(QFile::exists(pasta + QStringLiteral("/LI202303.LCO")), c.li != 0);
        if (c.li) {
            EXPECT_EQ(campos("LI202303.LCO").size(), c.li + 1);
        }
        EXPECT_EQ(QFile::exists(pasta + QStringLiteral("/TL202303.LCO")), c.tl != 0);
        if (c.tl) {
            EXPECT_EQ(campos("TL202303.LCO").size(), c.tl);
        }
        // The reference month closes contracts and contracted parties for each of the four
        // exercises, and the two sizes after it do not change either.
        EXPECT_EQ(campos("CO202303.LCO").last(), QStringLiteral("202303"));
        EXPECT_EQ(campos("CT202303.LCO").last(), QStringLiteral("202303"));
        EXPECT_EQ(campos("CL202303.LCO").size(), 9);
        EXPECT_EQ(campos("DL202303.LCO").size(), 15);
    }
    ctx.Exercicio = 2010;
    QDir(pasta).removeRecursively();
    ExportaHistoricoSim(ctx, db);
    // With 2010 the line ends with the managing organ; the field that 2011 adds is missing.
    EXPECT_EQ(campos("LI202303.LCO").last(), QStringLiteral("\"OG\""));
}

TEST(ExportaHistoricoSim, BothWindowsWriteTheSameProcurementAndRevenueFilesFromTheSameRows)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    h.unidades();
    // Governo 1 alone is staged. With rows of governo 2 the older window would write more lines,
    // and the two folders could not be equal.
    licitacoes(h, 1);
    receitasObrasCreditos(h, QStringLiteral("032023"), 1);
    const QString porGoverno = t.folder() + QStringLiteral("/porgoverno");
    const QString antiga = t.folder() + QStringLiteral("/antiga");
    SimContexto ctx = contextoPorGoverno(porGoverno);
    ScriptedPrompt prompt;
    ExportaHistoricoSim(ctx, db);
    // Window and folder are the only changes, so a difference between the folders can come from
    // nothing but the window.
    ctx.PorGoverno = false;
    ctx.PastaSaida = antiga;
    ExportaHistoricoSim(ctx, db);
    const QStringList nomes = arquivos(porGoverno);
    EXPECT_EQ(arquivos(antiga), nomes);
    // Makes sure that both groups were really written; two empty folders would be equal as well.
    EXPECT_TRUE(nomes.contains(QStringLiteral("CT202303.LCO")));
    EXPECT_TRUE(nomes.contains(QStringLiteral("TR202303.DCR")));
    for (const QString &nome : nomes)
        EXPECT_EQ(readAll(antiga + u'/' + nome), readAll(porGoverno + u'/' + nome)) << nome.toStdString();
}

// --- Expense documents -----------------------------------------------------------------

// A commitment with its liquidation, invoice, item, payment note, cheque and
// payroll note of a governo in March 2023; governo 2's carry the same numbers.
void documentosDespesa(Historico &h, int governo)
{
    // Organ and name differ per governo, the document numbers do not.
    const platform::Params p{{QStringLiteral("G"), governo},
                             {QStringLiteral("O"), governo == 1 ? QStringLiteral("01") : QStringLiteral("02")},
                             {QStringLiteral("N"), governo == 1 ? QStringLiteral("Ana") : QStringLiteral("Bia")}};
    // The history has a comma and quotation marks, which the layout test allows for when it counts
    // fields. The balances fit together, 1000 less 250.5 is 749.5, and the three fields on works
    // are null.
    h.sql("INSERT INTO SIM_NE601 (NE_TIPO_DOCUMENTO, NE_CODIGO_MUNICIPIO, NE_EXERCICIO, NE_CODIGO_ORGAO, "
          "NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_DATA_REFERENCIA, NE_CODIGO_FUNCAO, NE_CODIGO_SUBFUCAO, "
          "NE_CODIGO_PROGRAMA, NE_CODIGO_PA, NE_NUMERO_PA, NE_NUMERO_SUBPA, NE_ELEMENTO, NE_GRUPO_FONTE, "
          "NE_ESPECIFICA_FONTE, NE_COD_TRANSFERENCIA, NE_MODALIDADE_EMPENHO, NE_HISTORICO, NE_SALDO_ANT_DOTACAO, "
          "NE_VALOR_EMPENHO, NE_SALDO_ATUAL_DOTACAO, NE_CPF_GESTOR_CONTRATO, NE_NUMERO_CONTRATO, NE_DATA_CONTRATO, "
          "NE_NUMERO_LICITACAO, NE_DATA_LICITACAO, NE_TIPO_PROCESSO_LICITACAO, NE_TIPO_DOC_CREDOR, "
          "NE_NUMERO_DOC_CREDOR, NE_NOME_CREDOR, NE_ENDERECO_CREDOR, NE_FONE_CREDOR, NE_CEP_CREDOR, "
          "NE_CIDADE_CREDOR, NE_UF_CREDOR, NE_DATA_INICIO_OBRA, NE_TIPO_OBRA, NE_SEQ_OBRA, NE_CPF_ORDENADOR, "
          "NE_COMPETENCIA, GOVERNO) VALUES ('601', '057', '202300', :O, '01', 20230301, '0000001', 202303, '04', "
          "'122', '0001', '2', '001', '0000', '33903000', '1', '500000000', '0001', 'O', 'Material, \"escritório\"', "
          "1000, 250.5, 749.5, '11122233396', '10/2023', 20230305, '001/2023', 20230215, '2', '2', "
          "'07123456000189', :N, 'Rua 3', '8833330000', '62900000', 'Iguatu', 'CE', NULL, NULL, NULL, "
          "'44455566677', '032023', :G)",
          p);
    // Liquidation of the full 250.5 of the commitment, tied to it by organ, unit, date and number.
    // Both the CPF and the name of the person responsible are filled, because the layouts differ
    // in whether they write the CPF. The payroll fields are null, as this expense is a purchase.
    h.sql("INSERT INTO SIM_LQ612 (LQ_TIPO_DOCUMENTO, LQ_CODIGO_MUNICIPIO, LQ_EXERCICIO, LQ_CODIGO_ORGAO, "
          "LQ_CODIGO_UNIDADE, LQ_DATA_EMPENHO, LQ_EMPENHO, LQ_DATA_LIQUIDACAO, LQ_DATA_REFERENCIA, LQ_CPF_LIQUIDANTE, "
          "LQ_LIQUIDANTE, LQ_SUBEMPENHO, LQ_VALOR_LIQUIDADO, LQ_COMPET_FOLHA, LQ_TIPO_FOLHA, LQ_DATA_FOLHA, "
          "LQ_VALOR_FOLHA, LQ_COMPETENCIA, GOVERNO) VALUES ('612', '057', '202300', :O, '01', 20230301, '0000001', "
          "20230310, 202303, '22233344405', :N, '01', 250.5, NULL, NULL, NULL, NULL, '032023', :G)",
          p);
    // The tax rate 2.345 has three decimals and the protocol blanks on both sides, so the expected
    // file fixes how each is rendered. The seal and form fields are null.
    h.sql("INSERT INTO SIM_NF602 (NF_TIPO_DOCUMENTO, NF_CODIGO_MUNICIPIO, NF_EXERCICIO, NF_CODIGO_ORGAO, "
          "NF_CODIGO_UNIDADE, NF_DATA_EMPENHO, NF_EMPENHO, NF_DATA_LIQUIDACAO, NF_TIPO_NOTA, NF_NUMERO_NOTA, "
          "NF_DATA_REFERENCIA, NF_SERIE_SELO_TRANSITO, NF_NUMERO_SELO_TRANSITO, NF_SERIE_SELO_AUTENTICIDADE, "
          "NF_NUMERO_FORMULARIOS, NF_DATA_LIMITE_EXPEDICAO, NF_CGF_EMITENTE, NF_UF_EMITENTE, NF_DATA_EMISSAO_NOTA, "
          "NF_VALOR_LIQUIDO_NOTA, NF_VALOR_DESCONTO, NF_VALOR_BRUTO_NOTA, NF_ALLIQUOTA_ISS, NF_BASE_ISS, "
          "NF_TIPO_EMISSAO, NF_PROTOCOLO, NF_CHAVE_ELETRONICA, NF_CHAVE_VERIFICACAO, NF_COMPETENCIA, GOVERNO) "
          "VALUES ('602', '057', '202300', :O, '01', 20230301, '0000001', 20230310, '1', '123', 202303, NULL, NULL, "
          "NULL, NULL, NULL, '061234567', 'CE', 20230309, 250.5, 0, 250.5, 2.345, 250.5, '1', '  P77  ', "
          "'2323', 'V1', '032023', :G)",
          p);
    // Three units at 2.3456 make 7.0368, stored as 7.04: the unit price needs its four decimals,
    // the total two.
    h.sql("INSERT INTO SIM_IF603 (IF_TIPO_DOCUMENTO, IF_CODIGO_MUNICIPIO, IF_EXERCICIO, IF_CODIGO_ORGAO, "
          "IF_CODIGO_UNIDADE, IF_DATA_EMPENHO, IF_EMPENHO, IF_DATA_LIQUIDACAO, IF_TIPO_NOTA, IF_NUMERO_NOTA, "
          "IF_SEQ_ITEM, IF_ITEM, IF_UNIDADE_COMPRA, IF_QUANTIDADE_COMPRADA, IF_VALOR_UNITARIO, IF_VALOR_TOTAL, "
          "IF_COMPETENCIA, GOVERNO) VALUES ('603', '057', '202300', :O, '01', 20230301, '0000001', 20230310, '1', "
          "'123', '001', 'Papel', 'CX', 3, 2.3456, 7.04, '032023', :G)",
          p);
    // The payment note '0000009' is the one that the cheque below settles; sub-commitment and
    // amount match the liquidation.
    h.sql("INSERT INTO SIM_NP604 (NP_TIPO_DOCUMENTO, NP_CODIGO_MUNICIPIO, NP_EXERCICIO, NP_CODIGO_ORGAO, "
          "NP_CODIGO_UNIDADE, NP_DATA_EMPENHO, NP_EMPENHO, NP_SUBEMPENHO, NP_NOTA, NP_DATA_REFERENCIA, "
          "NP_NUM_DOC_CAIXA, NP_DATA_NOTA, NP_VALOR_NOTA, NP_EMENHADO_APAGAR, NP_CPF_RESPON_PAGAMENTO, "
          "NP_RESPON_PAGAMENTO, NP_COMPETENCIA, GOVERNO) VALUES ('604', '057', '202300', :O, '01', 20230301, "
          "'0000001', '01', '0000009', 202303, '55', 20230320, 250.5, 0, '33344455566', :N, '032023', :G)",
          p);
    // The cheque number has surrounding blanks to show the trimming.
    h.sql("INSERT INTO SIM_CP605 (CP_TIPO_DOCUMENTO, CP_CODIGO_MUNICIPIO, CP_EXERCICIO, CP_CODIGO_ORGAO, "
          "CP_CODIGO_UNIDADE, CP_DATA_EMPENHO, CP_EMPENHO, CP_SUBEMPENHO, CP_NOTA, CP_BANCO, CP_AGENCIA, CP_CONTA, "
          "CP_CHEQUE, CP_DATA_REFERENCIA, CP_DATA_CHEQUE, CP_VALOR_NOTA, CP_TIPO, CP_COMPETENCIA, GOVERNO) VALUES "
          "('605', '057', '202300', :O, '01', 20230301, '0000001', '01', '0000009', '001', '1234', '5678X', "
          "' 000777 ', 202303, 20230320, 250.5, '1', '032023', :G)",
          p);
    // A payroll of February paid in March: the payroll month is 202302 and the reference month
    // 202303, so mixing the two columns would be visible in the file. The note number differs from
    // that of the purchase.
    h.sql("INSERT INTO SIM_PF613 (PF_TIPO_DOCUMENTO, PF_CODIGO_MUNICIPIO, PF_EXERCICIO, PF_CODIGO_ORGAO, "
          "PF_CODIGO_UNIDADE, PF_DATA_EMPENHO, PF_EMPENHO, PF_SUBEMPENHO, PF_NOTA, PF_DATA_COMPET_FOLHA, "
          "PF_TIPO_FOLHA, PF_DATA_FOLHA, PF_DATA_REFERNECIA, PF_VALOR_FOLHA, PF_COMPETENCIA, GOVERNO) VALUES "
          "('613', '057', '202300', :O, '01', 20230301, '0000001', '01', '0000010', 202302, '1', 20230228, 202303, "
          "900, '032023', :G)",
          p);
}

TEST(ExportaHistoricoSim, ExpenseDocumentsOfTheGovernosCompetence)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    h.unidades();
    documentosDespesa(h, 1);
    // Governo 2's documents have the same numbers and may not appear in the folder compared below.
    documentosDespesa(h, 2);
    const QString pasta = t.folder() + QStringLiteral("/despesa");
    SimContexto ctx = contextoPorGoverno(pasta);
    ScriptedPrompt prompt;
    ExportaHistoricoSim(ctx, db);
    confereComEsperados(pasta, QStringLiteral("despesa"));
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS")).toInt(), 0);
}

TEST(ExportaHistoricoSim, CommitmentAndLiquidationLayoutsFollowTheExercise)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    h.unidades();
    documentosDespesa(h, 1);
    const QString pasta = t.folder() + QStringLiteral("/eras");
    SimContexto ctx = contextoPorGoverno(pasta);
    ScriptedPrompt prompt;
    const auto campos = [&](const char *arquivo) {
        const QStringList l = linhas(pasta + u'/' + QString::fromLatin1(arquivo));
        return l.isEmpty() ? QStringList() : l.first().split(u',');
    };
    struct Caso {
        int exercicio;
        int ne;   // the commitment's history holds one comma: one more when split
        int lq;
        // Expected tenth field of the liquidation: the CPF in the 17-field layout, the name in the
        // 16-field one of 2009, which leaves the CPF out.
        const char *decimoLq;
    };
    // Commitments go from 38 to 41 fields with exercise 2016, liquidations from 16 to 17 with
    // 2010. The years on both sides of each change are tested, with the competence fixed in March
    // 2023.
    for (const Caso c : {Caso{2015, 38, 17, "\"22233344405\""}, Caso{2016, 41, 17, "\"22233344405\""},
                         Caso{2009, 38, 16, "\"Ana\""}, Caso{2010, 38, 17, "\"22233344405\""}}) {
        SCOPED_TRACE(c.exercicio);
        QDir(pasta).removeRecursively();
        ctx.Exercicio = c.exercicio;
        ExportaHistoricoSim(ctx, db);
        const QStringList ne = campos("NE202303.DCD");
        ASSERT_EQ(ne.size(), c.ne + 1);
        EXPECT_EQ(ne[14], QStringLiteral("\"33903000\""));
        // The three fields that 2016 adds come right after the expense element: the source group
        // "1" stands where the older layout has the modality "O". Both positions lie before the
        // history, so its comma does not shift them.
        EXPECT_EQ(ne[15], c.ne == 41 ? QStringLiteral("\"1\"") : QStringLiteral("\"O\""));
        const QStringList lq = campos("LQ202303.DCD");
        ASSERT_EQ(lq.size(), c.lq);
        EXPECT_EQ(lq[9], QLatin1String(c.decimoLq));
    }
}

// --- Annulments, reversals and extra-budget expenses -------------------------------------

// An annulment, origin of resources, liquidation reversal, deduction, transfer,
// payment reversal and extra-budget expense of a governo in the competence;
// governo 2's carry the same document numbers under organ 02.
void anulacoesEstornos(Historico &h, int governo, const QString &competencia = QStringLiteral("032014"))
{
    // K gives each row its own code: "032014" becomes 32014 as a number, then 320141 for governo 1
    // and 320142 for governo 2. Staging another month gives other codes, so several months can be
    // in the tables together.
    const platform::Params p{{QStringLiteral("G"), governo},
                             {QStringLiteral("O"), governo == 1 ? QStringLiteral("01") : QStringLiteral("02")},
                             {QStringLiteral("N"), governo == 1 ? QStringLiteral("Ana") : QStringLiteral("Bia")},
                             {QStringLiteral("C"), competencia},
                             {QStringLiteral("K"), competencia.toInt() * 10 + governo}};
    // The municipality is 999, as in the other rows of this helper, while the context has 057; the
    // expected files show which one each kind writes. The amounts agree: 250.5 less 50 is 200.5.
    // The reference month stays 201403 even when another competence is passed in.
    h.sql("INSERT INTO SIM_AE606 (AE_TIPO_DOCUMENTO, AE_CODIGO_MUNICIPIO, AE_EXERCICIO, AE_CODIGO_ORGAO, "
          "AE_CODIGO_UNIDADE, AE_DATA_EMPENHO, AE_EMPENHO, AE_NOTA_ANULADA, AE_DATA_REFERENCIA, AE_DATA_ANULACAO, "
          "AE_MODALIDADE, AE_HISTORICO, AE_VALOR_ANTERIOR, AE_VALOR_NOTA_ANULADO, AE_VALOR_ATUAL, "
          "AE_CODIGO_ANULACAO, AE_COMPETENCIA, GOVERNO) VALUES ('606', '999', '201400', :O, '01', 20140301, "
          "'0000001', '0000002', '201403', 20140315, 'P', 'Anulação parcial', 250.5, 50, 200.5, :K, :C, :G)",
          p);
    // The origin of resources is stored with the prefix OR_, which the organs' table uses too, but
    // its file name begins with RP.
    h.sql("INSERT INTO SIM_OR608 (OR_TIPO_DOCUMENTO, OR_CODIGO_MUNICIPIO, OR_EXERCICIO, OR_CODIGO_ORGAO, "
          "OR_CODIGO_UNIDADE, OR_DATA_EMPENHO, OR_EMPENHO, OR_TIPO, OR_SEQ, OR_DATA_CONVENIO, OR_SEQ_CONVENIO, "
          "OR_COD_TRANSFERENCIA, OR_VALOR, OR_ESPECIFICACAO, OR_DATA_REFERENCIA, OR_COMPETENCIA, GOVERNO) VALUES "
          "('608', '999', '201400', :O, '01', 20140301, '0000001', 'A', 1, 20140110, '3', 'T9', 100, "
          "'Convênio saúde', '201403', :C, :G)",
          p);
    // The reversal's amount is not stored; the row has the reason and the accountant, and its code
    // comes from K.
    h.sql("INSERT INTO SIM_EL610 (EL_TIPO_DOCUMENTO, EL_CODIGO_MUNICIPIO, EL_EXERCICIO, EL_CODIGO_ORGAO, "
          "EL_CODIGO_UNIDADE, EL_DATA_EMPENHO, EL_EMPENHO, EL_DATA_LIQUIDACAO, EL_DATA_ESTORNO, EL_DATA_REFERENCIA, "
          "EL_CONTADOR, EL_JUSTIFICATIVA, EL_CODIGO_ESTORNO, EL_COMPETENCIA, GOVERNO) VALUES ('610', '999', "
          "'201400', :O, '01', 20140301, '0000001', 20140310, 20140320, '201403', :N, 'Erro de valor', :K, :C, :G)",
          p);
    // A deduction of 12.3 from payment note '0000009', the same note that the payment reversal
    // below cancels.
    h.sql("INSERT INTO SIM_DP609 (DP_TIPO_DOCUMENTO, DP_CODIGO_MUNICIPIO, DP_EXERCICIO, DP_CODIGO_ORGAO, "
          "DP_CODIGO_UNIDADE, DP_DATA_EMPENHO, DP_EMPENHO, DP_SUBEMPENHO, DP_NOTA_PAGAMENTO, DP_CONTAEXTRA, "
          "DP_DATA_REFERENCIA, DP_VALOR, DP_CLASSIFICACAO, DP_CODIGO_PARTE, DP_COMPETENCIA, GOVERNO) VALUES "
          "('609', '999', '201400', :O, '01', 20140301, '0000001', '01', '0000009', 11210, '201403', 12.3, 'I', :K, "
          ":C, :G)",
          p);
    // Both account numbers have blanks around them, the destination also a hyphen. There is no
    // exercise, organ or unit here, so the movement number from K is what tells the governos
    // apart.
    h.sql("INSERT INTO SIM_EF607 (EF_TIPO_DOCUMENTO, EF_CODIGO_MUNICIPIO, EF_MOVIMENTO, EF_TIPO_REGISTRO, "
          "EF_DATA_ESTORNO, EF_SEQ_DIA, EF_NUM_BANCO_ORIGINAL, EF_NUM_AGENCIA_ORIGINAL, EF_NUM_CONTA_ORIGINAL, "
          "EF_DOC_BANCARIO_ORIGINAL, EF_NUM_BANCO_DESTINO, EF_NUM_AGENCIA_DESTINO, EF_NUM_CONTA_DESTINO, EF_VALOR, "
          "EF_MOTIVO, EF_TIPO_DOC_ORIGINAL, EF_COMPETENCIA, GOVERNO) VALUES ('607', '999', :K, '1', 20140305, 1, "
          "'001', '1234', ' 5678 ', 'D1', '104', '0001', '  9999-1 ', 300, 'Repasse', '2', :C, :G)",
          p);
    h.sql("INSERT INTO SIM_EG611 (EG_TIPO_DOCUMENTO, EG_CODIGO_MUNICIPIO, EG_EXERCICIO, EG_CODIGO_ORGAO, "
          "EG_CODIGO_UNIDADE, EG_DATA_EMPENHO, EG_EMPENHO, EG_SUBEMPENHO, EG_NP_ESTORNADA, EG_DATA_ESTORNO, "
          "EG_DATA_REFERENCIA, EG_CONTADOR, EG_JUSTIFICATIVA, EG_CODIGO_ESTORNO, EG_COMPETENCIA, GOVERNO) VALUES "
          "('611', '999', '201400', :O, '01', 20140301, '0000001', '01', '0000009', 20140325, '201403', :N, "
          "'Pagamento em duplicidade', :K, :C, :G)",
          p);
    // The bank document takes the competence as its value, which keeps rows of different months
    // distinct. Principal 70 and interest 10 add up to the 80 spent; the latest layout writes them
    // at the end of the line.
    h.sql("INSERT INTO SIM_XD614 (XD_TIPO_DOCUMENTO, XD_CODIGO_MUNICIPIO, XD_EXERCICIO, XD_CODIGO_ORGAO, "
          "XD_CODIGO_UNIDADE, XD_CONTAEXTRA, XD_NUM_BANCO, XD_NUM_AGENCIA, XD_NUM_CONTA, XD_DOC_BANCARIO, "
          "XD_DATA_REFERENCIA, XD_NUM_DOC_CAIXA, XD_DATA_DESPESA, XD_VALOR_DESPESA, XD_VALOR_DEDUCAO, XD_TIPO_DOC, "
          "XD_CREDOR, XD_COMPET_SIM, XD_VALOR_PRINCIPAL, XD_VALOR_JUROS, XD_COMPETENCIA, GOVERNO) VALUES ('614', "
          "'999', '201400', :O, '01', 21880, '001', '1234', '5678X', :C, '201403', '77', 20140328, 80, 0, '1', :N, "
          "'032014', 70, 10, :C, :G)",
          p);
}

// March 2014 with its own exercise: a month for which the origin of resources is still exported.
SimContexto contexto2014(const QString &pasta)
{
    SimContexto ctx = contextoPorGoverno(pasta);
    ctx.Competencia = QStringLiteral("032014");
    ctx.Exercicio = 2014;
    return ctx;
}

TEST(ExportaHistoricoSim, AnnulmentsReversalsAndExtraBudgetExpensesOfTheGovernosCompetence)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    h.unidades();
    anulacoesEstornos(h, 1);
    anulacoesEstornos(h, 2);
    const QString pasta = t.folder() + QStringLiteral("/estornos");
    SimContexto ctx = contexto2014(pasta);
    ScriptedPrompt prompt;
    ExportaHistoricoSim(ctx, db);
    confereComEsperados(pasta, QStringLiteral("estornos"));
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS")).toInt(), 0);

    // The older window writes every governo's rows, in the same layouts.
    const QString todas = t.folder() + QStringLiteral("/todas");
    // The same context with the window switched: the governo in it no longer filters.
    ctx.PorGoverno = false;
    ctx.PastaSaida = todas;
    ExportaHistoricoSim(ctx, db);
    EXPECT_EQ(arquivos(todas), arquivos(pasta));
    for (const QString &nome : arquivos(todas)) {
        const QStringList l = linhas(todas + u'/' + nome);
        // Two lines per file, one for each governo staged.
        ASSERT_EQ(l.size(), 2) << nome.toStdString();
        // Governo 1's line has to be found unchanged among the two, so the layout does not depend
        // on the window. The order of the lines is left open.
        EXPECT_TRUE(l.contains(linhas(pasta + u'/' + nome).value(0))) << nome.toStdString();
    }
}

TEST(ExportaHistoricoSim, OriginOfResourcesAndExtraBudgetLayoutsFollowTheYear)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    h.unidades();
    // The same governo in two months; the codes from K, 1220151 and 120161, keep the rows from
    // colliding.
    anulacoesEstornos(h, 1, QStringLiteral("122015"));
    anulacoesEstornos(h, 1, QStringLiteral("012016"));
    const QString pasta = t.folder() + QStringLiteral("/anos");
    SimContexto ctx = contextoPorGoverno(pasta);
    ScriptedPrompt prompt;
    const auto campos = [&](const QString &arquivo) {
        const QStringList l = linhas(pasta + u'/' + arquivo);
        return l.isEmpty() ? QStringList() : l.first().split(u',');
    };
    struct Caso {
        const char *competencia;
        int exercicio;
        // Whether the origin of resources is exported at all.
        bool rp;
        int xd;
        const char *ultimoXd;
    };
    // The first two cases share December 2015 and differ in the exercise: with 2014 the RP file is
    // written, with 2015 it is not. The extra-budget line has 17 fields in both and 20 in January
    // 2016.
    for (const Caso c : {Caso{"122015", 2014, true, 17, "\"Ana\""}, Caso{"122015", 2015, false, 17, "\"Ana\""},
                         Caso{"012016", 2016, false, 20, "10.00"}}) {
        SCOPED_TRACE(c.competencia);
        SCOPED_TRACE(c.exercicio);
        QDir(pasta).removeRecursively();
        ctx.Competencia = QString::fromLatin1(c.competencia);
        ctx.Exercicio = c.exercicio;
        ExportaHistoricoSim(ctx, db);
        // For "122015" the suffix is "201512.DCD": year first, as in the file names.
        const QString sufixo = ctx.anoCompetencia() + ctx.Competencia.left(2) + QStringLiteral(".DCD");
        EXPECT_EQ(QFile::exists(pasta + QStringLiteral("/RP") + sufixo), c.rp);
        // Without a file the field list is empty, which is the 0 expected here.
        EXPECT_EQ(campos(QStringLiteral("RP") + sufixo).size(), c.rp ? 13 : 0);
        const QStringList xd = campos(QStringLiteral("XD") + sufixo);
        ASSERT_EQ(xd.size(), c.xd);
        EXPECT_EQ(xd.last(), QLatin1String(c.ultimoXd));
        if (c.xd == 20) {
            // The three added fields are the competence of the original expense, the principal and
            // the interest. The first keeps its stored month-first form, and the interest of 10.00
            // ends the line.
            EXPECT_EQ(xd[17], QStringLiteral("032014"));
        }
        // 607 ends with its own competence, year first.
        EXPECT_EQ(campos(QStringLiteral("EF") + sufixo).last(),
                  ctx.anoCompetencia() + ctx.Competencia.left(2));
    }
}

// --- Balances --------------------------------------------------------------------------

// One row of each balance kind of a governo in the competence; governo 2's
// carry the same accounts and codes under organ 02.
void balancetes(Historico &h, int governo, const QString &competencia = QStringLiteral("032014"))
{
    // Three values are enough: organ and governo tell the two sets apart, the competence places
    // them in a month. The reference month in the rows stays 201403 for every competence.
    const platform::Params p{{QStringLiteral("G"), governo},
                             {QStringLiteral("O"), governo == 1 ? QStringLiteral("01") : QStringLiteral("02")},
                             {QStringLiteral("C"), competencia}};
    // Extra-budget expense on account 21880, which contaExtra() has to stage beforehand. Month and
    // year-to-date amounts all differ, so exchanged columns would show.
    h.sql("INSERT INTO SIM_DX304 (DX_TIPO_DOCUMENTO, DX_CODIGO_MUNICIPIO, DX_EXERCICIO, DX_CODIGO_ORGAO, "
          "DX_CODIGO_UNIDADE, DX_CODIGO_CONTA, DX_DATA_REFERENCIA, DX_TIPO_BALANCETE, DX_ANULA_MES, DX_ANULA_ATE_MES, "
          "DX_PAGO_MES, DX_PAGO_ATE_MES, DX_COMPETENCIA, GOVERNO) VALUES ('304', '999', '201400', :O, '01', '21880', "
          "'201403', 'M', 1, 2, 30.5, 90.25, :C, :G)",
          p);
    // The amounts count up from 1 to 26 after the fixed 1000, so each column can be recognised by
    // its value. The cumulative payment reversal is 22.5: it ends the short layout, while 26, the
    // last of the source changes, ends the long one.
    h.sql("INSERT INTO SIM_BD302 (BD_TIPO_DOCUMENTO, BD_CODIGO_MUNICIPIO, BD_EXERCICIO, BD_CODIGO_ORGAO, "
          "BD_CODIGO_UNIDADE, BD_COD_FUNCAO, BD_COD_SUNFUNCAO, BD_COD_PROGRAMA, BD_COD_PA, BD_NUMERO_PA, "
          "BD_NUMERO_SUBPA, BD_ELEMENTO, BD_GRUPO_FONTE, BD_ESPECIFICA_FONTE, BD_DATA_REFERENCIA, BD_TIPO_BALANCETE, "
          "BD_VALOR_FIXADO, BD_SUPLEMENTADO_MES, BD_SUPLEMENTADO_ATE_MES, BD_ANULADO_MES, BD_ANUALDO_ATE_MES, "
          "BD_SUB_TRANSPOSICAO_MES, BD_SUB_TRANSPOSICAO_ATE_MES, BD_ADD_TRANSPOSICAO_MES, "
          "BD_ADD_TRANSPOSICAO_ATE_MES, BD_SALDO, BD_EMPENHADO_MES, BD_EMPENHADO_ATE_MES, BD_ANULA_EMPENHO_MES, "
          "BD_ANULA_EMPENHO_ATE_MES, BD_EMPENHADO_A_PAGAR, BD_LIQUIDADO_MES, BD_LIQUIDADO_ATE_MES, "
          "BD_ESTORNO_LIQ_MES, BD_ESTORNO_LIQ_ATE_MES, BD_PAGO_MES, BD_PAGO_ATE_MES, BD_ESTORNO_PAGO_MES, "
          "BD_ESTORNO_PAGO_ATE_MES, BD_FONTE_MENOS_MES, BD_FOTE_MENOS_ATEMES, BD_FONTE_MAIS_MES, "
          "BD_FONTE_MAIS_ATEMES, BD_COMPETENCIA, GOVERNO) VALUES ('302', '999', '201400', :O, '01', '04', '122', "
          "'0001', '2', '001', '0000', '33903000', '1', '001', '201403', 'M', 1000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "
          "11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22.5, 23, 24, 25, 26, :C, :G)",
          p);
    // An eight-digit rubric with a stored complement of 123; with the zeros of the later layout it
    // becomes "11120200000".
    h.sql("INSERT INTO SIM_BR301 (BR_TIPO_DOCUMENTO, BR_CODIGO_MUNICIPIO, BR_EXERCICIO, BR_CODIGO_ORGAO, "
          "BR_CODIGO_UNIDADE, BR_CODIGO_RUBRICA, BR_CD_RUBRICA_COM, BR_GRUPO_FONTE, BR_ESPECIFICA_FONTE, "
          "BR_DATA_REFERENCIA, BR_TIPO_BALANCETE, BR_PREVISAO, BR_ANULACAO_MES, BR_ANULACAO_ATE_MES, "
          "BR_ARECADADO_MES, BR_ARRECADADO_ATE_MES, BR_COMPETENCIA, GOVERNO) VALUES ('301', '999', '201400', :O, "
          "'01', '11120200', '123', '1', '001', '201403', 'M', 5000, 0, 10, 400.4, 1200, :C, :G)",
          p);
    h.sql("INSERT INTO SIM_RX303 (RX_TIPO_DOCUMENTO, RX_CODIGO_MUNICIPIO, RX_EXERCICIO, RX_CODIGO_ORGAO, "
          "RX_CODIGO_UNIDADE, RX_CODIGO_CONTA, RX_DATA_REFERENCIA, RX_TIPO_BALANCETE, RX_ANULA_MES, RX_ANULA_ATE_MES, "
          "RX_ARRECADA_MES, RX_ARRECADA_ATE_MES, RX_COMPETENCIA, GOVERNO) VALUES ('303', '999', '201400', :O, '01', "
          "'21880', '201403', 'M', 0, 0, 15, 45, :C, :G)",
          p);
    // The branch, 12"4, contains a quotation mark. The balance adds up: 100 plus 50 less 30 is
    // 120.
    h.sql("INSERT INTO SIM_BB306 (BB_TIPO_DOCUMENTO, BB_CODIGO_MUNICIPIO, BB_EXERCICIO, BB_UNIDADE_GESTORA, "
          "BB_CONTA_CONTABIL, BB_BANCO, BB_AGENCIA, BB_CONTA, BB_DATA_REFERENCIA, BB_NAT_SALDO_INICIAL, "
          "BB_SALDO_INICIAL, BB_DEBITOS, BB_CREDITO, BB_NAT_SALDO_FINAL, BB_SALDO_FINAL, BB_COMPETENCIA, GOVERNO) "
          "VALUES ('306', '999', '201400', 1, '111110201000000', '001', '12\"4', '5678X', '201403', 'D', 100, 50, "
          "30, 'D', 120, :C, :G)",
          p);
    // The closing balance is negative, 10 less 160 is -150, and still has the nature D. The export
    // must write both as they are and not turn the sign into the opposite nature. The 7 and 8 are
    // further columns that do not end the line.
    h.sql("INSERT INTO SIM_BC305 (BC_TIPO_DOCUMENTO, BC_CODIGO_MUNICIPIO, BC_EXERCICIO, BC_UNIDADE_GESTORA, "
          "BC_CONTA_CONTABIL, BC_ATRIBUTO, BC_GRUPO_FONTE, BC_ESPECIFICA_FONTE, BC_COMP_FONTE, BC_DATA_REFERENCIA, "
          "BC_CONTA_INTRAGOVERNAMENTAL, BC_CODIGO_ORGAO_REPASSE, BC_NAT_SALDO_INICIAL, BC_SALDO_INICIAL, "
          "BC_DEBITOS, BC_CREDITO, BC_NAT_SALDO_FINAL, BC_SALDO_FINAL, BC_DEB_CP_DISPONIVEL, BC_CRE_CP_OUTROS, "
          "BC_COMPETENCIA, GOVERNO) VALUES ('305', '999', '201400', '1', '111110201000000', 'F', '1', '001', "
          "'0001', '201403', 'N', '0', 'D', 10, 0, 160, 'D', -150, 7, 8, :C, :G)",
          p);
    // The budget revenue account: credits of 400.4 give the closing balance, the same amount that
    // the revenue balance above has for the month.
    h.sql("INSERT INTO SIM_BE307 (BE_TIPO_DOCUMENTO, BE_CODIGO_MUNICIPIO, BE_EXERCICIO, BE_UNIDADE_GESTORA, "
          "BE_CONTA_CONTABIL, BE_CODIGO_RUBRICA, BE_GRUPO_FONTE, BE_ESPECIFICA_FONTE, BE_COMP_FONTE, "
          "BE_DATA_REFERENCIA, BE_NAT_SALDO_INICIAL, BE_SALDO_INICIAL, BE_DEBITOS, BE_CREDITO, BE_NAT_SALDO_FINAL, "
          "BE_SALDO_FINAL, BE_COMPETENCIA, GOVERNO) VALUES ('307', '999', '201400', '1', '621200000000000', "
          "'11120200', '1', '001', '0001', '201403', 'C', 0, 0, 400.4, 'C', 400.4, :C, :G)",
          p);
    // The project number is in a column named BAD_NUMERO_PA. The exercise of the commitment, 2014,
    // is stored apart from the exercise 201400 of the row.
    h.sql("INSERT INTO SIM_BA308 (BA_TIPO_DOCUMENTO, BA_CODIGO_MUNICIPIO, BA_EXERCICIO, BA_UNIDADE_GESTORA, "
          "BA_CONTA_CONTABIL, BA_CODIGO_ORGAO, BA_CODIGO_UNIDADE, BA_COD_FUNCAO, BA_COD_SUNFUNCAO, BA_COD_PROGRAMA, "
          "BA_COD_PA, BAD_NUMERO_PA, BA_NUMERO_SUBPA, BA_ELEMENTO, BA_GRUPO_FONTE, BA_ESPECIFICA_FONTE, "
          "BA_COMP_FONTE, BA_DATA_REFERENCIA, BA_NAT_SALDO_INICIAL, BA_SALDO_INICIAL, BA_DEBITOS, BA_CREDITO, "
          "BA_NAT_SALDO_FINAL, BA_SALDO_FINAL, BA_EXERCICIO_ORC_RP, BA_COMPETENCIA, GOVERNO) VALUES ('308', '999', "
          "'201400', '1', '622130100000000', :O, '01', '04', '122', '0001', '2', '001', '0000', '33903000', '1', "
          "'001', '0001', 201403, 'C', 0, 0, 10, 'C', 10, 2014, :C, :G)",
          p);
}

// The extra-budget account the expense and revenue balances refer to.
void contaExtra(Historico &h)
{
    // Its competence is January 2014, a month that no test exports, so the account adds no file of
    // its own. Governo 2's balances refer to this same row.
    h.sql("INSERT INTO SIM_CX107 (CX_TIPO_DOCUMENTO, CX_CODIGO, CX_COMPETENCIA, GOVERNO) "
          "VALUES ('107', '21880', '012014', 1)");
}

TEST(ExportaHistoricoSim, BalancesOfTheGovernosCompetence)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    h.unidades();
    // Before the balances, whose rows refer to this account.
    contaExtra(h);
    balancetes(h, 1);
    balancetes(h, 2);
    const QString pasta = t.folder() + QStringLiteral("/balancetes");
    SimContexto ctx = contexto2014(pasta);
    ScriptedPrompt prompt;
    ExportaHistoricoSim(ctx, db);
    confereComEsperados(pasta, QStringLiteral("balancetes"));
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS")).toInt(), 0);
}

TEST(ExportaHistoricoSim, BalanceLayoutsFollowTheExerciseTheYearAndTheEntity)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    h.unidades();
    contaExtra(h);
    // The three months of the cases below are staged together; each export has to pick its own.
    for (const char *c : {"032014", "122015", "012016"})
        balancetes(h, 1, QString::fromLatin1(c));
    const QString pasta = t.folder() + QStringLiteral("/eras");
    SimContexto ctx = contextoPorGoverno(pasta);
    // Used in the case with entity type 5, whose lines begin with the CNPJ instead of the
    // municipality.
    ctx.CnpjEntidadeSim = QStringLiteral("07123456000189");
    ScriptedPrompt prompt;
    // Builds the file name from the context as it is at the time of the call, so the loop can
    // change the competence and reuse it.
    const auto campos = [&](const char *prefixo) {
        const QStringList l = linhas(pasta + u'/' + QString::fromLatin1(prefixo) + ctx.anoCompetencia() +
                                     ctx.Competencia.left(2) + QStringLiteral(".BAL"));
        return l.isEmpty() ? QStringList() : l.first().split(u',');
    };
    struct Caso {
        const char *competencia;
        int exercicio;
        int tipoEntidade;
        int bd;
        const char *ultimoBd;
        int br;
        const char *rubrica;
        // Field counts of the BB, BC, BE and BA files.
        int bb, bc, be, ba;
    };
    // The commitment balance grows from 37 to 43 fields, by the two source columns and the four
    // source changes; the revenue balance grows from 13 to 15. The rubric gets its zeros in the
    // 2016 case and not yet in 2015. Entity type 6 has the same account balance layouts as type 1,
    // while the type 5 case has the shorter ones: 14, 14, 14 and 21 fields.
    for (const Caso c : {Caso{"032014", 2014, 1, 37, "22.50", 13, "\"11120200\"", 15, 17, 15, 24},
                         Caso{"122015", 2015, 6, 43, "26.00", 15, "\"11120200\"", 15, 17, 15, 24},
                         Caso{"012016", 2016, 5, 43, "26.00", 15, "\"11120200000\"", 14, 14, 14, 21}}) {
        SCOPED_TRACE(c.competencia);
        // Files of the case before have other months in their names; emptying the folder keeps
        // each case to its own files.
        QDir(pasta).removeRecursively();
        ctx.Competencia = QString::fromLatin1(c.competencia);
        ctx.Exercicio = c.exercicio;
        ctx.TipoEntidadeSim = c.tipoEntidade;
        ExportaHistoricoSim(ctx, db);
        const QStringList bd = campos("BD");
        ASSERT_EQ(bd.size(), c.bd);
        EXPECT_EQ(bd.last(), QLatin1String(c.ultimoBd));
        const QStringList br = campos("BR");
        ASSERT_EQ(br.size(), c.br);
        EXPECT_EQ(br[5], QLatin1String(c.rubrica));
        EXPECT_EQ(campos("BB").size(), c.bb);
        const QStringList bc = campos("BC");
        ASSERT_EQ(bc.size(), c.bc);
        // The closing nature as stored, with its negative balance.
        EXPECT_EQ(bc.mid(bc.size() - 2), (QStringList{QStringLiteral("\"D\""), QStringLiteral("-150.00")}));
        EXPECT_EQ(campos("BE").size(), c.be);
        const QStringList ba = campos("BA");
        ASSERT_EQ(ba.size(), c.ba);
        // For type 5 the CNPJ takes the second place, the exercise is the bare year 2014, and the
        // account follows directly because the managing unit is left out. In the other cases the
        // unit, 1, stands in that place.
        const bool consorcio = c.tipoEntidade == 5;
        EXPECT_EQ(ba[1], consorcio ? QStringLiteral("\"07123456000189\"") : QStringLiteral("\"057\""));
        EXPECT_EQ(ba[2], consorcio ? QStringLiteral("2014") : QStringLiteral("201400"));
        EXPECT_EQ(ba[3], consorcio ? QStringLiteral("\"622130100000000\"") : QStringLiteral("1"));
    }
}

// --- Pension regime, patrimony and payroll ------------------------------------------------

// One row of every pension, patrimony and payroll kind of a governo in May 2023;
// governo 2's carry the same CPFs and numbers under organ 02 (its assets their own
// register numbers, which the asset table keys alone).
void previdenciaPatrimonioFolha(Historico &h, int governo)
{
    // T gives each governo its own asset, "T-1" and "T-2". The competence is fixed at May 2023, so
    // callers have to set their context to 052023.
    const platform::Params p{{QStringLiteral("G"), governo},
                             {QStringLiteral("O"), governo == 1 ? QStringLiteral("01") : QStringLiteral("02")},
                             {QStringLiteral("N"), governo == 1 ? QStringLiteral("Ana") : QStringLiteral("Bia")},
                             {QStringLiteral("T"), QStringLiteral("T-%1").arg(governo)},
                             {QStringLiteral("C"), QStringLiteral("052023")}};
    // Pay item 101 is inserted once and used by the concession and payroll rows of both governos,
    // so governo 1 has to be staged first.
    if (governo == 1)
        h.sql("INSERT INTO SIM_IR954 (IR_ITEM, IR_COMPETENCIA) VALUES (101, '052023')");
    // The investment committee. Its closing fields are null, as it still exists; together with the
    // creation date and sequence, the manager's CPF is repeated in the members' row below.
    h.sql("INSERT INTO SIM_CI965 (CI_CPF_GESTOR, CI_DATA_CRIACAO, CI_SEQ_COMITE, CI_INSTRUMENTO_CRIA, "
          "CI_DATA_PUBLICACAO, CI_TIPO, CI_DATA_EXTINCAO, CI_INSTRUMENTO_EXT, CI_DATA_PUBLIC_EXT, "
          "CI_DATA_REFERENCIA, CI_COMPETENCIA, GOVERNO) VALUES ('11122233396', 20200110, '1', 'Portaria 10', "
          "20200111, '1', NULL, NULL, NULL, '202305', :C, :G)",
          p);
    // The address has a comma, so this line cannot be checked by splitting it; the comparison with
    // the expected file covers it.
    h.sql("INSERT INTO SIM_MI966 (MI_CPF_GESTOR_COMISSAO, MI_DATA_CRIACAO_COMISSAO, MI_SEQ_COMISSAO, "
          "MI_CPF_MEMBRO, MI_NOME_MEMBRO, MI_ENDERECO, MI_EMAIL, MI_FONE, MI_DATA_ADM, MI_DATA_SAIDA, "
          "MI_INSTRUMENTO_ADM, MI_DATA_PUBLICACAO, MI_TIPO, MI_DATA_EXTINCAO, MI_DATA_REFERENCIA, "
          "MI_COMPETENCIA, GOVERNO) VALUES ('11122233396', 20200110, '1', '22233344405', :N, 'Rua São João, 5',"
          " 'm@x.br', '8833330000', 20200201, NULL, 'Port. 11', 20200202, '1', NULL, '202305', :C, :G)",
          p);
    // The figures fit together: 1500 applied, nothing redeemed and a yield of 12.3 give 1512.3.
    h.sql("INSERT INTO SIM_IN967 (IN_EXERCICIO, IN_CODIGO_ORGAO, IN_CODIGO_UNIDADE, IN_BANCO, IN_AGENCIA, "
          "IN_CONTA, IN_CNPJ_FUNDO, IN_FUNDO, IN_ALOCACAO, IN_VALOR_APLICADO, IN_VALOR_RESGATE, "
          "IN_VALOR_RENDIMENTO, IN_VALOR_SALDO, IN_COMPETENCIA, GOVERNO) VALUES ('202300', :O, '01', '001', "
          "'1234', '5678X', '11222333000144', 'Fundo RF', '7I', 1500, 0, 12.3, 1512.3, :C, :G)",
          p);
    // The council differs from the committee in one more column, the kind of council, and has
    // other dates.
    h.sql("INSERT INTO SIM_CN968 (CN_CPF_GESTOR, CN_DATA_CRIACAO, CN_SEQ_COMITE, CN_INSTRUMENTO_CRIA, "
          "CN_DATA_PUBLICACAO, CN_TIPO, CN_TIPO_CONSELHO, CN_DATA_EXTINCAO, CN_INSTRUMENTO_EXT, "
          "CN_DATA_PUBLIC_EXT, CN_DATA_REFERENCIA, CN_COMPETENCIA, GOVERNO) VALUES ('11122233396', 20190101, "
          "'1', 'Lei 5', 20190102, '1', '2', NULL, NULL, NULL, '202305', :C, :G)",
          p);
    h.sql("INSERT INTO SIM_ME969 (ME_CPF_GESTOR_COMISSAO, ME_DATA_CRIACAO_COMISSAO, ME_SEQ_COMISSAO, "
          "ME_CPF_MEMBRO, ME_REPRESENTATIVIDADE, ME_NOME_MEMBRO, ME_ENDERECO, ME_EMAIL, ME_FONE, ME_DATA_ADM, "
          "ME_DATA_SAIDA, ME_DATA_REFERENCIA, ME_COMPETENCIA, GOVERNO) VALUES ('11122233396', 20190101, '1', "
          "'33344455566', '1', :N, 'Rua 2', 'c@x.br', '8833331111', 20190105, NULL, '202305', :C, :G)",
          p);
    h.sql("INSERT INTO SIM_LR970 (LR_EXERCICIO, LR_CODIGO_ORGAO, LR_CODIGO_UNIDADE, LR_INT_LEGAL, "
          "LR_DATA_PUBLIC, LR_FUNCAO, LR_EMENDA, LR_TIPO, LR_LEI_REVOGADA, LR_DATA_REVOGA, LR_COMPETENCIA, "
          "GOVERNO) VALUES ('202300', :O, '01', 'Lei 100', 20230301, '1', 'Institui o regime', '1', 'Lei 50', "
          "20230302, :C, :G)",
          p);
    // Sixteen percentages that add up to 100, several of them zero, so the expected line shows how
    // a zero share is written.
    h.sql("INSERT INTO SIM_AR971 (AR_EXERCICIO, AR_CODIGO_ORGAO, AR_CODIGO_UNIDADE, AR_DATA_REUNIAO, "
          "AR_PER_TN7I, AR_PER_TN100, AR_PER_OC, AR_PER_RFIII, AR_PER_RFIV, AR_PER_POUP, AR_PER_DCVI, "
          "AR_PER_DCVII, AR_PER_CPVII, AR_PER_AR, AR_PER_IR, AR_PER_MA8III, AR_PER_MM8IV, AR_PER_FIF8V, "
          "AR_PER_FII8VI, AR_PER_OUTROS, AR_DATA_REF, AR_COMPETENCIA, GOVERNO) VALUES ('202300', :O, '01', "
          "20230110, 50, 10, 5, 5, 5, 0, 0, 0, 0, 0, 0, 10, 5, 5, 5, 0, '202305', :C, :G)",
          p);
    // An instalment agreement that was not revised: the two revision fields are null.
    h.sql("INSERT INTO SIM_PR972 (PR_EXERCICIO, PR_CODIGO_ORGAO, PR_CODIGO_UNIDADE, PR_INT_LEGAL, "
          "PR_DATA_PUBLIC, PR_NUM_TERMO, PR_DATA_TERMO, PR_COMPETENCIAS, PR_VALOR_PARCELADO, PR_NUM_TERMO_REV, "
          "PR_DATA_TERMO_RERV, PR_DATA_REF, PR_COMPETENCIA, GOVERNO) VALUES ('202300', :O, '01', 'Lei 200', "
          "20230201, 'T1', 20230205, '012022 a 122022', 36000, NULL, NULL, '202305', :C, :G)",
          p);
    // The value splits into 35 residual and 315 depreciable. Type 'M' is needed for this row to be
    // exported, and the classification '1231' is shorter than the fifteen characters that the file
    // has.
    h.sql("INSERT INTO SIM_BP980 (BP_REG_TOMBO, BP_DATA_REFERENCIA, BP_DATA_REGISTRO, BP_DESCRICAO, "
          "BP_CLASSIFICACAO, BP_NATUREZA, BP_EXERCICIO, BP_CODIGO_ORGAO, BP_CODIGO_UNIDADE, BP_CPF_RESPONSAVEL,"
          " BP_FORMA_INGRESSO, BP_TIPO_RELACAO, BP_EXP_NOMEACAO, BP_VALOR_BEM, BP_VALOR_RESIDUAL, "
          "BP_VALOR_DEPRECIAVEL, BP_VIDA_UTIL, BP_ENDERECO, BP_DISTRITO, BP_LATITUDE, BP_LONGITUDE, "
          "BP_MATRICULA_REG, BP_ZONA, BP_MUNICIPIO_CARTORIO, BP_AREA, TPENVIO, BP_COMPETENCIA, GOVERNO) VALUES "
          "(:T, 202305, 20230503, 'Cadeira', '1231', 1, 2023, :O, '01', '44455566677', '1', '2', '10/2023', "
          "350, 35, 315, 10, 'Rua 1', NULL, NULL, NULL, NULL, NULL, NULL, 0, 'M', :C, :G)",
          p);
    // Sent with type 'I', which keeps an asset out of the BP file but not this row out of its own.
    h.sql("INSERT INTO SIM_BO981 (BO_REG_TOMBO, BO_DATA_DISPONIBIL, BO_DATA_REFERENCIA, BO_EXERCICIO, "
          "BO_CODIGO_ORGAO, BO_CODIGO_UNIDADE, BO_CPF_RESPONSAVEL, BO_FORMA_INGRESSO, BO_TIPO_RELACAO, "
          "BO_EXP_NOMEACAO, TPENVIO, BO_COMPETENCIA, GOVERNO) VALUES (:T, 20230504, 202305, 2023, :O, '01', "
          "'44455566677', '1', '2', '10/2023', 'I', :C, :G)",
          p);
    // The revalued amounts fit as well: 400 less 40 is 360. The useful life is a text here and a
    // number in the asset's row.
    h.sql("INSERT INTO SIM_RB982 (RB_REG_TOMBO, RB_DATA_REAVALIACAO, RB_DATA_REFERENCIA, RB_EXERCICIO, "
          "RB_CODIGO_ORGAO, RB_CODIGO_UNIDADE, RB_CPF_RESPONSAVEL, RB_FORMA_INGRESSO, RB_TIPO_RELACAO, "
          "RB_EXP_NOMEACAO, RB_SITUACAO, RB_VALOR_BEM, RB_MOTIVO, RB_VALOR_RESIDUAL, RB_VALOR_DEPRECIAVEL, "
          "RB_VIDA_UTIL, TPENVIO, RB_COMPETENCIA, GOVERNO) VALUES (:T, 20230510, 202305, 2023, :O, '01', "
          "'44455566677', '1', '2', '10/2023', 1, 400, 'Reavaliação', 40, 360, '10', 'I', :C, :G)",
          p);
    // Links the asset to its commitment. Like the asset itself it depends on the send type, which
    // a later test sets to null to see the file disappear.
    h.sql("INSERT INTO SIM_BN983 (BN_REG_TOMBO, BN_EXERCICIO, BN_CODIGO_ORGAO, BN_CODIGO_UNIDADE, "
          "BN_DATA_EMPENHO, BN_NOTA_EMPENHO, BN_DATA_REFERENCIA, TPENVIO, BN_COMPETENCIA, GOVERNO) VALUES (:T, "
          "2023, :O, '01', 20230502, '0000001', 202305, 'M', :C, :G)",
          p);
    h.sql("INSERT INTO SIM_RP984 (RP_REG_TOMBO, RP_DATA_SITUACAO, RP_SITUACAO, RP_DATA_REFERENCIA, "
          "RP_EXERCICIO, RP_CODIGO_ORGAO, RP_CODIGO_UNIDADE, RP_CPF_RESPONSAVEL, RP_FORMA_INGRESSO, "
          "RP_TIPO_RELACAO, RP_EXP_NOMEACAO, RP_VALOR_SITUACAO, RP_DESCRICAO, TPENVIO, RP_COMPETENCIA, GOVERNO)"
          " VALUES (:T, 20230520, 2, 202305, 2023, :O, '01', '44455566677', '1', '2', '10/2023', 99.9, 'Baixa',"
          " 'I', :C, :G)",
          p);
    // The server's registration. CPF, form of entry, type of relation and appointment are repeated
    // in the concession and payroll rows, which is how these refer to the person.
    h.sql("INSERT INTO SIM_AP951 (AP_TIPO_DOCUMENTO, AP_EXERCICIO, AP_CODIGO_ORGAO, AP_CODIGO_UNIDADE, AP_CPF, "
          "AP_FORMA_INGRESSO, AP_TIPO_RELACAO, AP_EXP_NOMEACAO, AP_TIPO_EXP_NOEMEACAO, AP_DATA_EXPEDIENTE, "
          "AP_TIPO_AMPARO, AP_NUM_AMPARO, AP_DATA_AMPARO, AP_DATA_PUBLICACAO, AP_DATA_POSSE, AP_MATRICULA, "
          "AP_SITUACAO, AP_REGIME_JURIDICO, AP_REGIME_PREV, AP_CBO, AP_TIPO_CARGO, AP_CARGA_HARARIA, "
          "AP_TIPO_PROGRAMA, AP_PIS_PASEP, AP_RG, AP_ORGAO_EXP_RG, AP_TE, AP_ESTADO_CIVIL, AP_INSTRUCAO, "
          "AP_SEXO, AP_NOME, AP_MAE, AP_PAI, AP_ENDERECO, AP_FONE, AP_DATA_NASCIMENTO, AP_NUM_DEPENDENTES, "
          "AP_DATA_REFERENCIA, AP_COMPETENCIA, GOVERNO) VALUES ('', 2023, :O, '01', '55566677788', '1', '2', "
          "'5/2020', '1', 20200105, '1', 'L1', 20191201, 20200106, 20200110, '123', '1', '1', '2', '252210', "
          "'01', 40, 0, '12345678901', '2001', 'SSP', '9876', '1', '7', 'F', :N, 'Maria', NULL, 'Rua 4', "
          "'8833332222', 19900101, 2, 202305, :C, :G)",
          p);
    // Uses pay item 101, so that row has to exist first.
    h.sql("INSERT INTO SIM_CR956 (CR_EXERCICIO, CR_CODIGO_ORGAO, CR_CODIGO_UNIDADE, CR_CPF, CR_FORMA_INGRESSO, "
          "CR_TIPO_RELACAO, CR_EXP_NOMEACAO, CR_ITEM, CR_EXP_CONCESSAO, CR_TIPO_EXP, CR_DATA_EXP, "
          "CR_DATA_PUBLIC_EXP, CR_DATA_REFERENCIA, CR_COMPETENCIA, GOVERNO) VALUES (2023, :O, '01', "
          "'55566677788', '1', '2', '5/2020', 101, 'C1', '1', 20200105, 20200106, 202305, :C, :G)",
          p);
    // One pay item of 3200.5 on the payroll of 30 May; the summary row that follows has the same
    // amount as its budget value.
    h.sql("INSERT INTO SIM_AF959 (AF_EXERCICIO, AF_CODIGO_ORGAO, AF_CODIGO_UNIDADE, AF_COMPETENCIA_FOLHA, "
          "AF_TIPO_FOLHA, AF_DATA_EMISSAO, AF_CPF, AF_FORMA_INGRESSO, AF_TIPO_RELACAO, AF_EXP_NOMEACAO, "
          "AF_CODIGO_ITEM, AF_VALOR_ITEM, AF_CLASS_ITEM, AF_CARGAH, AF_DTREF, AF_COMPETENCIA, GOVERNO) VALUES "
          "(2023, :O, '01', 202305, '1', 20230530, '55566677788', '1', '2', '5/2020', 101, 3200.5, 'V', 40, "
          "202305, :C, :G)",
          p);
    h.sql("INSERT INTO SIM_FP958 (FP_EXERCICIO, FP_CODIGO_ORGAO, FP_CODIGO_UNIDADE, FP_COMPETENCIA_FOLHA, "
          "FP_TIPO_FOLHA, FP_DATA_EMISSAO, FP_DATA_REFERENCIA, FP_VALOR_ORCAMENTARIO, FP_VALOR_DEDUCAO, "
          "FP_VALOR_EXTRA, FP_COMPETENCIA, GOVERNO) VALUES (2023, :O, '01', 202305, '1', 20230530, 202305, "
          "3200.5, 320, 0, :C, :G)",
          p);
}

TEST(ExportaHistoricoSim, PensionPatrimonyAndPayrollFilesOfTheGovernosCompetence)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    h.unidades();
    previdenciaPatrimonioFolha(h, 1);
    previdenciaPatrimonioFolha(h, 2);
    const QString pasta = t.folder() + QStringLiteral("/previdencia");
    SimContexto ctx = contextoPorGoverno(pasta);
    // The context starts in March; the rows are of May 2023.
    ctx.Competencia = QStringLiteral("052023");
    ScriptedPrompt prompt;
    ExportaHistoricoSim(ctx, db);
    confereComEsperados(pasta, QStringLiteral("previdencia"));
    // The .RPP and .PAT files registered under the window's governo, the payroll files not.
    auto q = db.query(QStringLiteral("SELECT CODARQ, ORDEM, BLOCO, LINHAS, GOVERNO FROM SIM_ARQUIVOS ORDER BY CODARQ"));
    q.exec();
    QStringList registros;
    while (q.next())
        registros << QStringList{q.text(QStringLiteral("CODARQ")), q.text(QStringLiteral("ORDEM")),
                                 q.text(QStringLiteral("BLOCO")), q.text(QStringLiteral("LINHAS")),
                                 q.text(QStringLiteral("GOVERNO"))}
                         .join(u'/');
    // Each text is code, order, block, lines and governo. Pension kinds 965 to 972 have order 23,
    // patrimony kinds 980 to 984 order 4. Every file has one line and belongs to governo 1, and
    // governo 2's rows leave no trace.
    EXPECT_EQ(registros, (QStringList{"965/23/B/1/1", "966/23/B/1/1", "967/23/B/1/1", "968/23/B/1/1", "969/23/B/1/1",
                                      "970/23/B/1/1", "971/23/B/1/1", "972/23/B/1/1", "980/4/B/1/1", "981/4/B/1/1",
                                      "982/4/B/1/1", "983/4/B/1/1", "984/4/B/1/1"}));
}

TEST(ExportaHistoricoSim, RegisteredFilesKeepOneRowAndImportedAssetsStayOut)
{
    TempDatabase t;
    auto &db = t.db();
    Historico h(db);
    h.unidades();
    previdenciaPatrimonioFolha(h, 1);
    // A second committee with another sequence gives the file two lines, so the number of lines in
    // the register can be told from the number of register rows.
    h.sql("INSERT INTO SIM_CI965 (CI_CPF_GESTOR, CI_SEQ_COMITE, CI_DATA_REFERENCIA, CI_COMPETENCIA, GOVERNO) "
          "VALUES ('11122233396', '2', '202305', '052023', 1)");
    const QString pasta = t.folder() + QStringLiteral("/registro");
    SimContexto ctx = contextoPorGoverno(pasta);
    ctx.Competencia = QStringLiteral("052023");
    ScriptedPrompt prompt;
    // LIST joins the values of all rows found. A second register row for the code would give "2,2"
    // instead of "2", so one comparison checks both the count of lines and the uniqueness of the
    // row.
    const auto registro = [&db](const char *codarq) {
        return db.scalar(QStringLiteral("SELECT LIST(LINHAS) FROM SIM_ARQUIVOS WHERE CODARQ = :C"),
                         {{QStringLiteral("C"), QString::fromLatin1(codarq)}})
            .toString();
    };
    ExportaHistoricoSim(ctx, db);
    // The repeated export must renew the register rows and leave one per file.
    ExportaHistoricoSim(ctx, db);
    EXPECT_EQ(linhas(pasta + QStringLiteral("/CI202305.RPP")).size(), 2);
    EXPECT_EQ(registro("965"), QStringLiteral("2"));

    // Imported ("I") and unsent (null) assets are left out of BP and BN; the
    // classification is filled with zeros to fifteen characters.
    h.sql("UPDATE SIM_BN983 SET TPENVIO = NULL");
    h.sql("UPDATE SIM_BP980 SET TPENVIO = 'I'");
    // Null send type and null classification: at first this row is left out with the others, later
    // it is the one that is exported.
    h.sql("INSERT INTO SIM_BP980 (BP_REG_TOMBO, BP_CLASSIFICACAO, BP_COMPETENCIA, TPENVIO, GOVERNO) "
          "VALUES ('T-9', NULL, '052023', NULL, 1)");
    // The two runs above wrote BP and BN files, and a kind without rows would leave them there.
    QDir(pasta).removeRecursively();
    ExportaHistoricoSim(ctx, db);
    EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/BP202305.PAT")));
    EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/BN202305.PAT")));
    // This row is of type 'I' too and is exported all the same: the filter applies to the asset
    // and its commitment link.
    EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("/BO202305.PAT")));
    // One asset is released; T-1 keeps 'I', so a single line is expected.
    h.sql("UPDATE SIM_BP980 SET TPENVIO = 'M' WHERE BP_REG_TOMBO = 'T-9'");
    ExportaHistoricoSim(ctx, db);
    const QStringList bp = linhas(pasta + QStringLiteral("/BP202305.PAT"));
    ASSERT_EQ(bp.size(), 1);
    // A null classification still fills its fifteen places with zeros. It is the seventh field,
    // and nothing before it contains a comma.
    EXPECT_EQ(bp[0].split(u',')[6], QStringLiteral("\"000000000000000\""));

    // Without pension rows no .RPP file is written and no row added.
    for (const char *tabela : {"SIM_CI965", "SIM_MI966", "SIM_IN967", "SIM_CN968", "SIM_ME969", "SIM_LR970",
                               "SIM_AR971", "SIM_PR972"})
        h.sql((QByteArray("DELETE FROM ") + tabela).constData());
    // The register keeps the rows of files that are not written again, so it is emptied before
    // counting what this run adds.
    h.sql("DELETE FROM SIM_ARQUIVOS");
    QDir(pasta).removeRecursively();
    ExportaHistoricoSim(ctx, db);
    EXPECT_TRUE(QDir(pasta).entryList({QStringLiteral("*.RPP")}, QDir::Files).isEmpty());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE ORDEM = '23'")).toInt(), 0);
    // The kinds after the pension block are still written: an empty block does not end the run.
    EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("/RP202305.PAT")));
    EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("/FP202305.CPF")));
}
