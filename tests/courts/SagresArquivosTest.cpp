/*
 * Checks the way of a SAGRES delivery from the source tables to the text files. A TipoSagres
 * describes one kind of file by its query, columns, staging table and handling of refused rows;
 * EscreveTipoSagres stages the rows the query returns and writes the file from what was staged.
 * GeraSagres checks competence, code and requirements, clears earlier output, and then runs the
 * writers in the order of OrdemSagres. Findings are stored as rows and counted in the context, and
 * their class decides how the run ends. Tests that need a database build an Ambiente of their own,
 * so rows, files, prompts and counters do not mix.
 */
#include "SagresFixtureTest.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using sagres_teste::Ambiente;
using sagres_teste::esperado;
using testing_support::TempRoot;

namespace {

// The commitments of the fixture (March 2017 unless said): 1 whole, with its
// bidding and officer; 2 of organ "2", no bidding, a history of 49 after
// filtering and an officer who left the day before; 3 of modality "X"; 4 of
// April; 5 whose bidding has no row and whose history is 600 long; 6 with a
// history of exactly 50. One cancellation of 1 in March (and its repeat), one
// in February.
void empenhosDoFixture(Ambiente &a)
{
    // Ids tie the rows together: persons 10 and 11 are the officers in UND_ORC_ORD, bidding 5
    // belongs to commitment 1, and the three cancellations point at commitment 1. Officer 11 ends
    // on 9 March and commitment 2 is dated 10 March, so it has no officer; the null end date of
    // officer 10 means still in office. Changing a date here moves findings and lines in several
    // tests.
    for (const char *sql : {
             "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (10, 'Ordenadora', '12345678901')",
             "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (11, 'Ordenador antigo', '99988877766')",
             "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO, UOOFINAL) "
             "VALUES ('03', '01', 10, '2017-01-01', NULL)",
             "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO, UOOFINAL) "
             "VALUES ('2', '01', 11, '2016-01-01', '2017-03-09')",
             "INSERT INTO LICITACAO (LICCOD, LICNUMERO) VALUES (5, '0012017')",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPFUNCAO, EMPSUBFUNCAO, EMPPROGRAMA, "
             "EMPPA, EMPNATUREZA, EMPTIPOLICITACAO, EMPMODALIDADE, EMPDATA, EMPVALOR, EMPHISTORICO, EMPDOCPESSOA, "
             "EMPLICITACAO, EMPFONTERECURSO) VALUES (1, '1234/567', '03', '01', '04', '122', '0002', '2001', "
             "'3390300000', 'I', 'O', '2017-03-15', 1500.5, "
             "'Aquisição de material de expediente para a secretaria geral, conforme pedido', '11222333000181', 5, "
             "'001')",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPFUNCAO, EMPSUBFUNCAO, EMPPROGRAMA, "
             "EMPPA, EMPNATUREZA, EMPTIPOLICITACAO, EMPMODALIDADE, EMPDATA, EMPVALOR, EMPHISTORICO, EMPDOCPESSOA, "
             "EMPLICITACAO, EMPFONTERECURSO) VALUES (2, '12', '2', '01', '10', '301', '0010', '1', '3390390000', "
             "'Z', 'G', '2017-03-10', 250, 'Serviço prestado! conforme contrato numero 12/20170#', NULL, NULL, "
             "'1.001')",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPMODALIDADE, EMPDATA, EMPVALOR, "
             "EMPHISTORICO) VALUES (3, '0003/001', '03', '01', 'X', '2017-03-20', 10, "
             "'Um histórico com mais de cinquenta caracteres para esta linha')",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPMODALIDADE, EMPDATA, EMPVALOR, "
             "EMPHISTORICO) VALUES (4, '0004/001', '03', '01', 'O', '2017-04-02', 10, 'Abril')",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPFUNCAO, EMPSUBFUNCAO, EMPPROGRAMA, "
             "EMPPA, EMPNATUREZA, EMPTIPOLICITACAO, EMPMODALIDADE, EMPDATA, EMPVALOR, EMPHISTORICO, "
             "EMPLICITACAO, EMPFONTERECURSO) VALUES (5, '0005/002', '03', '01', '04', '122', '0002', '2001', "
             "'3390300000', NULL, 'E', '2017-03-31', 0, LPAD('', 600, 'A'), 99, '1')",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPFUNCAO, EMPSUBFUNCAO, EMPPROGRAMA, "
             "EMPPA, EMPNATUREZA, EMPTIPOLICITACAO, EMPMODALIDADE, EMPDATA, EMPVALOR, EMPHISTORICO, EMPDOCPESSOA) "
             "VALUES (6, '0006/003', '03', '01', '04', '122', '0002', '2001', '3390300000', '3', 'O', "
             "'2017-03-01', 10, LPAD('', 50, 'B'), '12345678901')",
             "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR, EMAHISTORICO) "
             "VALUES (1, 1, '0001/001', '2017-03-16', 100, 'Anulação parcial')",
             "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR, EMAHISTORICO) "
             "VALUES (2, 1, '0001/001', '2017-03-17', 5, 'Repetida')",
             "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR, EMAHISTORICO) "
             "VALUES (3, 1, '0002/001', '2017-02-16', 7, 'Fevereiro')",
         })
        a.sql(QString::fromUtf8(sql));
}


// The stub kinds of the frame's hooks, over a fixture of their own:
// commitments 0000101 and 0000100 of March and 0000102 of April; three March
// cancellations of the first, notes 0003001 (30), 0001001 (10) and 0002001
// (20) in that order, and one of February.
void documentosDoStub(Ambiente &a)
{
    // The March notes go in as 30, 10, 20, which is neither the order by note (10, 20, 30) nor the
    // order by amount from the highest (30, 20, 10). A file that ignored the requested order would
    // therefore differ from the expected one.
    for (const char *sql : {
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR) VALUES (1, '0000101', '2017-03-15', 1500.5)",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR) VALUES (2, '0000102', '2017-04-02', 20)",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR) VALUES (3, '0000100', '2017-03-01', 7.25)",
             "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR) "
             "VALUES (1, 1, '0003001', '2017-03-05', 30)",
             "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR) "
             "VALUES (2, 1, '0001001', '2017-03-20', 10)",
             "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR) "
             "VALUES (3, 1, '0002001', '2017-03-12', 20)",
             "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR) "
             "VALUES (4, 1, '0009001', '2017-02-10', 40)",
         })
        a.sql(QString::fromUtf8(sql));
}

// A column with the same text on every row. Its width is the length of the text, so nothing is
// padded, and the final false keeps it out of the file line: it is staged only. The lambda copies
// the text because it is called long after this function has returned.
CampoSagres fixo(const QString &coluna, const QString &texto)
{
    return {coluna, TipoCampo::Texto, int(texto.size()), [texto](const LinhaSagres &) { return QVariant(texto); },
            false};
}

// The two names differ in role: coluna is the column of the staging table, campo the field of the
// source query. The last member is left at its default, which puts the column in the file line.
CampoSagres textoStub(const QString &coluna, const QString &campo, int largura)
{
    return {coluna, TipoCampo::Texto, largura, [campo](const LinhaSagres &l) { return QVariant(l.texto(campo)); }};
}

// The amount is turned into a Currency before it is staged, and the line shows it with a comma in
// 16 places.
CampoSagres valorStub(const QString &coluna, const QString &campo)
{
    return {coluna, TipoCampo::ValorVirgula, 16,
            [campo](const LinhaSagres &l) { return QVariant::fromValue(Currency::fromVariant(l.valor(campo))); }};
}

// The cancellations of March, each line the note and the amount, read back in the order given.
TipoSagres estornosStub(const QString &arquivo, const QString &ordem = {})
{
    TipoSagres t;
    t.ordem = ordem;
    t.botao = u"EstEmp"_s;
    t.arquivo = arquivo;
    t.tabela = u"SGR_EMPENHO_ESTORNO"_s;
    // The month is fixed in the query, so this kind needs no parameters, and February's note
    // 0009001 never appears. There is no ORDER BY: the order of the lines must come from ordem or
    // from the key.
    t.fonte = u"SELECT A.EMANOTA, A.EMAVALOR, E.EMPNUMERO FROM EMPENHOANULACAO A "
              "JOIN EMPENHO E ON E.EMPCOD = A.EMAEMPENHO WHERE EXTRACT(MONTH FROM A.EMADATA) = 3"_s;
    // Year, unit and commitment number are staged because the table's key needs them, but only the
    // note and the amount reach the line.
    t.campos = {fixo(u"ESTE_ANO"_s, u"2017"_s), fixo(u"ESTE_UROC"_s, u"1"_s),
                {u"ESTE_NUMERO_EMPENHO"_s, TipoCampo::Texto, 7,
                 [](const LinhaSagres &l) { return QVariant(l.texto(u"EMPNUMERO"_s)); }, false},
                textoStub(u"ESTE_NUMERO"_s, u"EMANOTA"_s, 7), valorStub(u"ESTE_VALOR"_s, u"EMAVALOR"_s)};
    return t;
}

// The commitments of a month, each line the number and the amount.
TipoSagres empenhosStub(const QString &arquivo, int mes)
{
    TipoSagres t;
    t.botao = u"Empenho"_s;
    t.arquivo = arquivo;
    t.tabela = u"SGR_EMPENHO"_s;
    t.fonte = u"SELECT EMPNUMERO, EMPVALOR FROM EMPENHO WHERE EXTRACT(MONTH FROM EMPDATA) = :MES"_s;
    // The month comes from the argument and not from the context, so a test can stage April's
    // commitments within a March run. With an empty arquivo the kind stages rows and writes no
    // file of its own.
    t.parametros = [mes](const ContextoSagres &) { return platform::Params{{u"MES"_s, mes}}; };
    t.campos = {fixo(u"EMP_ANO"_s, u"2017"_s), fixo(u"EMP_UORC"_s, u"1"_s), textoStub(u"EMP_NUMERO"_s, u"EMPNUMERO"_s, 7),
                fixo(u"EMP_TIPO"_s, u"1"_s), valorStub(u"EMP_VALOR"_s, u"EMPVALOR"_s)};
    return t;
}

QStringList arquivosDaPasta(const Ambiente &a)
{
    // Plain files only, sorted by name. Callers compare the whole list, so a leftover file fails
    // the test as surely as a missing one.
    return QDir(a.pasta()).entryList(QDir::Files, QDir::Name);
}
}

// Units are ten-thousandths: -125000 is -12.50, and the sign and the comma count towards the 16
// places. The last amount has 14 digits before the comma and takes 17 places, one more than the
// width, because no digit is dropped.
TEST(SagresLinha, AmountsKeepTheirSignAndAllTheirDigits)
{
    struct Caso {
        Currency valor;
        const char *linha;
    };
    for (const Caso &c : std::initializer_list<Caso>{
             {Currency::fromUnits(-125000), "-000000000012,50"},
             {Currency::fromUnits(15005000), "0000000001500,50"},
             {Currency::fromUnits(0), "0000000000000,00"},
             {Currency::fromUnits(123456789012345000LL), "12345678901234,50"},
         }) {
        EXPECT_EQ(TextoDoCampo(ValorVirgula(c.valor)), QString::fromLatin1(c.linha)) << c.linha;
    }
    EXPECT_EQ(TextoDoCampo(ValorVirgula(Currency::fromUnits(-125000))).size(), 16);
}

TEST(SagresCompetencia, MesAnoAndTheCodeRules)
{
    // The competence is written as two digits even for the two entries that are no calendar month,
    // 0 and 13. Together with the twelve months they make up the 14 names checked below.
    EXPECT_EQ(MesAnoSagres(0, u"2017"_s), u"002017"_s);
    EXPECT_EQ(MesAnoSagres(3, u"2017"_s), u"032017"_s);
    EXPECT_EQ(MesAnoSagres(13, u"2017"_s), u"132017"_s);
    EXPECT_EQ(CompetenciasSagres().size(), 14);
    EXPECT_EQ(CompetenciasSagres().last(), u"Fechamemento"_s);
    // A valid code is exactly six digits: the table tries one too few, one too many, a letter
    // among them, and nothing at all.
    for (const auto &[codigo, valido] : std::initializer_list<std::pair<const char *, bool>>{
             {"123456", true}, {"12345", false}, {"12a456", false}, {"", false}, {"1234567", false}})
        EXPECT_EQ(CodigoSagresValido(QString::fromLatin1(codigo)), valido) << codigo;
    TempRoot root;
    EXPECT_EQ(PastaLocalSagres(PastaSagres(u"123456"_s)), root.path() + u"/sagres/sagres2017/123456/importar"_s);
}

TEST(SagresCodigo, TheOneRowIsRewrittenAndOtherRowsStay)
{
    Ambiente a;
    // This row shares type 99 with the row that holds the code, so the type alone cannot identify
    // it. Reading must return nothing here, and the writes below must leave the row as it is.
    a.sql(u"INSERT INTO FERIADO (FERCODIGO, FERDATA, FERDESCRICAO, FERTIPO) VALUES (99, '2017-03-01', 'SIM', 99)"_s);
    EXPECT_EQ(LeCodigoSagres(a.db()), QString());
    // The letter does not survive: "12a456" is read back as "12456", which then fails the
    // six-digit rule.
    GravaCodigoSagres(a.db(), u"12a456"_s, 2017);
    EXPECT_EQ(LeCodigoSagres(a.db()), u"12456"_s);
    GravaCodigoSagres(a.db(), u"123456"_s, 2017);
    EXPECT_EQ(LeCodigoSagres(a.db()), u"123456"_s);
    // Two codes were written and one row exists, so the second write replaced the first. Its date
    // is 1 January of the year passed in.
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM FERIADO WHERE FERDESCRICAO LIKE '%Sagres para esta data já Gerado'"_s), 1);
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM FERIADO WHERE FERCODIGO = 99 AND FERDESCRICAO = 'SIM'"_s), 1);
    EXPECT_EQ(a.db().scalar(u"SELECT FERDATA FROM FERIADO WHERE FERDESCRICAO STARTING WITH '123456'"_s).toDate(),
              QDate(2017, 1, 1));
}

TEST(SagresContas, EachMissingMappingHasItsFinding)
{
    Ambiente a;
    // Each account from 502 on leads to one case. 502 points to X1, which has no TCEPE row; 503 to
    // T2, which exists but is not open to entries (N); 504 to an empty code; 505 to T4, which is
    // complete; 506 to account 999, which does not exist. 501 has neither mapping and gives two
    // findings.
    for (const char *sql : {
             "INSERT INTO NBCASP_PCASP (CODIGO, TITULO, CODIGOTCEPE) VALUES ('218810101', 'Sem corte', 'X1')",
             "INSERT INTO NBCASP_PCASP (CODIGO, TITULO, CODIGOTCEPE) VALUES ('218810102', 'Nao escriturada', 'T2')",
             "INSERT INTO NBCASP_PCASP (CODIGO, TITULO, CODIGOTCEPE) VALUES ('218810103', 'Sem codigo', '')",
             "INSERT INTO NBCASP_PCASP (CODIGO, TITULO, CODIGOTCEPE) VALUES ('218810104', 'Certa', 'T4')",
             "INSERT INTO NBCASP_PCASP_TCEPE (CODIGO, ESCRITURACAO, CODIGOTCEPE) VALUES ('T2', 'N', 'TCE2')",
             "INSERT INTO NBCASP_PCASP_TCEPE (CODIGO, ESCRITURACAO, CODIGOTCEPE) VALUES ('T4', 'S', 'TCE4')",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) VALUES (1, 501, NULL, NULL)",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) "
             "VALUES (2, 502, '218810101', 'A')",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) "
             "VALUES (3, 503, '218810102', 'A')",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) "
             "VALUES (4, 504, '218810103', 'A')",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) "
             "VALUES (5, 505, '218810104', 'A')",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) "
             "VALUES (6, 506, '999', 'A')",
         })
        a.sql(QString::fromUtf8(sql));
    VerificaContasSagres(a.ctx, a.db());
    // Six findings from six accounts: two for 501, none for 505, one for each of the others. The
    // last one ends in an empty field because there is no PCASP row to take the account from.
    EXPECT_EQ(a.achados(), (QStringList{
        u"Erro|Contas Extra|Tabela TCE||Não Informada a Conta Interna TCE||501"_s,
        u"Erro|Contas Extra|PCASP||Não Informada a Conta PCASP||501"_s,
        u"Erro|PCASP|PCASP-Pe|Conta TC-Pe|Conta Interna TCE informada não existe ou não Informada||218810101"_s,
        u"Erro|PCASP|PCASP-Pe|Conta TC-Pe|Conta Interna TCE informada não é Escriturada|TCE2|218810102"_s,
        u"Erro|PCASP|PCASP|Conta TC-Pe|Não Informada a Conta Interna TCE||218810103"_s,
        u"Erro|PCASP|PCASP|Conta TC-Pe|Não Informada a Conta Interna TCE||"_s,
    }));
    EXPECT_EQ(a.ctx.QuantidadeErros, 6);
}

TEST(SagresLimpeza, FromTheCompetenceOnAndTheFolderTextFiles)
{
    Ambiente a;
    // The context stands at 032017. Of the five rows, 032017, 042017 and 132017 are removed, while
    // 002017 and 022017 stay.
    for (const char *mesano : {"002017", "022017", "032017", "042017", "132017"})
        a.sql(u"INSERT INTO SGR_EMPENHO_ESTORNO (ESTE_ANO, ESTE_UROC, ESTE_NUMERO_EMPENHO, ESTE_NUMERO, MESANO) "
              "VALUES ('2017', '0000000301', '1', '1', '%1')"_s.arg(QString::fromLatin1(mesano)));
    // Files follow another rule than rows: every text file directly in the folder goes, whatever
    // its month or the case of its extension. February's file is removed although February's row
    // stays; the csv file and the subfolder are left alone.
    a.root.write(u"sagres/sagres2017/123456/importar/123456022017Empenhos.txt"_s, "x");
    a.root.write(u"sagres/sagres2017/123456/importar/NOTAS.TXT"_s, "x");
    a.root.write(u"sagres/sagres2017/123456/importar/outro.csv"_s, "x");
    a.root.write(u"sagres/sagres2017/123456/importar/sub/guardado.txt"_s, "x");
    GravaErroSagres(a.ctx, a.db(), u"Erro"_s, u"T"_s, u"R"_s, {}, u"velho"_s, {}, {}, 0);
    // SIM_ERROS is shared with rows that are not SAGRES findings. The clearing must remove the
    // finding written just above and keep this one, which achados() does not list.
    a.sql(u"INSERT INTO SIM_ERROS (TABELA, ERRO, OCORRENCIA3) VALUES ('SIM', 'do SIM', 'Erro')"_s);
    LimpaCompetenciaSagres(a.db(), a.ctx);
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO"_s), 2);
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO WHERE MESANO IN ('002017', '022017')"_s), 2);
    EXPECT_FALSE(QFile::exists(a.pasta() + u"/123456022017Empenhos.txt"_s));
    EXPECT_FALSE(QFile::exists(a.pasta() + u"/NOTAS.TXT"_s));
    EXPECT_TRUE(QFile::exists(a.pasta() + u"/outro.csv"_s));
    EXPECT_TRUE(QFile::exists(a.pasta() + u"/sub/guardado.txt"_s));
    EXPECT_TRUE(a.achados().isEmpty());
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SIM_ERROS"_s), 1);
}

TEST(SagresOrdem, EachCompetenceClicksItsWriters)
{
    // refemp stands twice, after Empenho and again after EstEmp, so its writer runs twice in one
    // run. A map of writers keyed by name therefore holds fewer entries than the order has steps.
    const QStringList marco = OrdemSagres(3);
    EXPECT_EQ(marco.size(), 45);
    EXPECT_EQ(marco.count(u"refemp"_s), 2);
    EXPECT_FALSE(marco.contains(u"consini"_s));
    EXPECT_EQ(marco.first(), u"orc2017"_s);
    EXPECT_EQ(marco.last(), u"PrevSegurados"_s);
    EXPECT_EQ(marco.mid(11, 4), (QStringList{u"Empenho"_s, u"refemp"_s, u"EstEmp"_s, u"refemp"_s}));
    // January has one step more than March: consini, directly after concibanco.
    const QStringList janeiro = OrdemSagres(1);
    EXPECT_EQ(janeiro.size(), 46);
    EXPECT_EQ(janeiro.indexOf(u"consini"_s), janeiro.indexOf(u"concibanco"_s) + 1);
    // Competence 0 clicks the same writers as March, and 13 clicks three only.
    EXPECT_EQ(OrdemSagres(0), marco);
    EXPECT_EQ(OrdemSagres(13), (QStringList{u"SalCont"_s, u"Salbanco"_s, u"Button3"_s}));
}

TEST(SagresGeracao, StubWritersRunInOrderAndTheEndFollowsTheFindings)
{
    // One row per way a run can end. The class logged by the stub decides whether warnings are
    // counted, whether the question is asked, how often the report opens and what GeraSagres
    // returns.
    struct Caso {
        const char *nome;
        QString classeDoEscritor;   // the class the stub logs twice; "" none
        int avisos;                 // the warnings counted and kept
        bool responde;              // the answer to the warnings' question
        int relatorios;
        bool sucesso;
    };
    for (const Caso &c : std::initializer_list<Caso>{
             {"nothing logged", QString(), 0, false, 0, true},
             {"warnings are kept and their report offered", u"Aviso"_s, 2, true, 1, true},
             {"the offered report may be declined", u"Aviso"_s, 2, false, 0, true},
             {"lower-case erro counts as a warning", u"erro"_s, 2, false, 0, true},
             {"an error shows the report", u"Erro"_s, 0, false, 1, false},
         }) {
        Ambiente a;
        QStringList cliques;
        EscritoresSagres stubs;
        for (const QString &botao : OrdemSagres(3))
            stubs[botao] = [&, botao](platform::Database &db, ContextoSagres &ctx) {
                cliques << botao;
                // A single writer logs, once for row 1 and once for row 2, so the expected number
                // of warnings is 2 and not a multiple of the writers.
                if (botao == u"Empenho"_s && !c.classeDoEscritor.isEmpty())
                    for (int linha : {1, 2})
                        GravaErroSagres(ctx, db, c.classeDoEscritor, u"Gestor"_s, u"Gestor"_s, {}, u"x"_s, {}, {}, linha);
            };
        std::vector<int> contadores;
        a.ctx.mostraContadores = [&](int, int avisos) { contadores.push_back(avisos); };
        std::vector<int> geral;
        a.ctx.mostraProgressoGeral = [&](int v) { geral.push_back(v); };
        // The reply is queued only where the question will be asked; one left over would fail the
        // allAnswered check at the end of the case.
        if (c.avisos > 0)
            a.prompt.answer(c.responde);
        int relatorios = 0;
        const FimSagres fim = GeraSagres(a.db(), a.ctx, [&] { ++relatorios; }, stubs);
        EXPECT_EQ(cliques, OrdemSagres(3)) << c.nome;
        EXPECT_EQ(relatorios, c.relatorios) << c.nome;
        EXPECT_EQ(fim, c.sucesso ? FimSagres::Concluida : FimSagres::ComErros) << c.nome;
        const QString sucesso = u"Arquivo Sagres Gerados na Pasta "_s + a.ctx.PastaSaida;
        // Three outcomes: no prompt at all after an error, the plain success message when nothing
        // was logged, and the same message extended by the question when there are warnings. An
        // error opens the report without asking.
        EXPECT_EQ(a.prompt.texts(),
                  !c.sucesso ? QStringList{}
                  : c.avisos == 0
                      ? QStringList{sucesso}
                      : QStringList{sucesso + u" Mas foram gerados 2 aviso(s). Deseja visualizar relatório?"_s})
            << c.nome;
        // The window's count is what the report lists.
        EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SIM_ERROS WHERE OCORRENCIA3 <> 'Erro'"_s), c.avisos) << c.nome;
        EXPECT_EQ(a.ctx.QuantidadeAvisos, c.avisos) << c.nome;
        ASSERT_FALSE(contadores.empty()) << c.nome;
        EXPECT_EQ(contadores.back(), c.avisos) << c.nome;
        // A run that ended well ends with the whole bar full.
        if (c.sucesso) {
            ASSERT_FALSE(geral.empty()) << c.nome;
            EXPECT_EQ(geral.back(), 100) << c.nome;
        }
        EXPECT_TRUE(a.prompt.allAnswered()) << c.nome;
    }
}

TEST(SagresGeracao, AMissingWriterIsAnErrorAndNoSuccess)
{
    Ambiente a;
    // The budget laws the run requires before it clears anything.
    sagres_teste::LeisDoOrcamento(a.db());
    // Every writer of the order but one.
    const QString faltando = u"RpEst"_s;
    // If the name ever left the order, erasing its writer would change nothing and the test would
    // prove nothing, so this stops it first.
    ASSERT_TRUE(OrdemSagres(3).contains(faltando));
    EscritoresSagres escritores = EscritoresDoSagres();
    escritores.erase(faltando);
    int relatorios = 0;
    // A missing writer does not stop the run: it becomes a finding of class "Erro", the remaining
    // writers still run, and the finding turns the end into ComErros with the report shown once.
    EXPECT_EQ(GeraSagres(a.db(), a.ctx, [&] { ++relatorios; }, escritores), FimSagres::ComErros);
    EXPECT_EQ(relatorios, 1);
    EXPECT_TRUE(
        a.achados().contains(u"Erro|Arquivos do SAGRES|Geradores|%1|Gerador %1 indisponível|%1|"_s.arg(faltando)));
    EXPECT_TRUE(a.prompt.texts().isEmpty());
    // The writers built wrote their files.
    EXPECT_TRUE(QFile::exists(a.pasta() + u"/123456032017Empenhos.txt"_s));
    EXPECT_TRUE(QFile::exists(a.pasta() + u"/123456032017EmpenhoReforco.txt"_s));
}

// A run killed inside a file write (the writer's fault hook standing in for
// the kill) leaves the writer's temporary beside the files; the next run
// removes it and the folder holds exactly the delivery a run alone writes.
TEST(SagresGeracao, ARunKilledInAFileWriteLeavesNothingToTheNextRun)
{
    // Lists names and bytes together, hidden entries and subfolders included, so a stray temporary
    // shows up as a difference. Base64 lets arbitrary bytes be compared as text.
    const auto conteudo = [](const Ambiente &a) {
        QStringList c;
        for (const QString &f : QDir(a.pasta()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            c << f + u':' + QString::fromLatin1(a.arquivo(f).toBase64());
        return c;
    };
    QStringList sozinha;
    {
        // The reference delivery comes from an environment of its own, where no run was
        // interrupted.
        Ambiente a;
        sagres_teste::LeisDoOrcamento(a.db());
        GeraSagres(a.db(), a.ctx, [] {}, EscritoresDoSagres());
        sozinha = conteudo(a);
    }
    // The interruption comes at the third write, so a delivery of fewer files would never reach
    // it.
    ASSERT_GE(sozinha.size(), 3);
    Ambiente a;
    sagres_teste::LeisDoOrcamento(a.db());
    int escritas = 0;
    // The first two writes finish and the third throws, which leaves two complete files and one
    // temporary: the three files counted below.
    platform::setWriteFaultHook([&](const QString &) {
        if (++escritas == 3)
            throw platform::WriteKilled();
    });
    EXPECT_THROW(GeraSagres(a.db(), a.ctx, [] {}, EscritoresDoSagres()), platform::WriteKilled);
    // The hook refers to a local counter and stays registered until replaced, so it must be
    // removed before this test returns.
    platform::setWriteFaultHook({});
    const QStringList mortos = QDir(a.pasta()).entryList(QDir::Files);
    EXPECT_EQ(mortos.size(), 3);
    // The pattern matches the name of the temporary: the final name followed by ".~" and a suffix.
    // Exactly one of the three files has it.
    EXPECT_EQ(mortos.filter(QRegularExpression(u"\\.txt\\.~[0-9a-z]+$"_s)).size(), 1);
    // The second run uses the same folder and database, staged rows of the interrupted run
    // included, and must still give the reference bytes.
    GeraSagres(a.db(), a.ctx, [] {}, EscritoresDoSagres());
    EXPECT_EQ(conteudo(a), sozinha);
}

TEST(SagresGeracao, AnInvalidCodeOrNoCompetenceChangesNothing)
{
    // The staged row must survive, which shows that the code is checked before the clearing. The
    // map of writers can be empty because the run never gets as far as using one.
    for (const char *codigo : {"12345", "12a456"}) {
        Ambiente a;
        a.sql(u"INSERT INTO SGR_EMPENHO_ESTORNO (ESTE_ANO, ESTE_UROC, ESTE_NUMERO_EMPENHO, ESTE_NUMERO, MESANO) "
              "VALUES ('2017', '1', '1', '1', '032017')"_s);
        a.ctx.CodigoUnidadeTce = QString::fromLatin1(codigo);
        EXPECT_EQ(GeraSagres(a.db(), a.ctx, [] {}, {}), FimSagres::CodigoInvalido);
        EXPECT_EQ(a.prompt.texts(), QStringList{u"Código da Entidade Inválido"_s});
        EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO"_s), 1);
    }
    Ambiente a;
    // -1 is the index of a selection box with nothing chosen. The code in the context is valid
    // here, so the competence is the only reason to stop.
    a.ctx.Competencia = -1;
    EXPECT_EQ(GeraSagres(a.db(), a.ctx, [] {}, {}), FimSagres::SemCompetencia);
    EXPECT_EQ(a.prompt.texts(), QStringList{u"Escolha a Competência"_s});
}

TEST(SagresEmpenhos, TheFilesOfTheFixtureByteForByte)
{
    Ambiente a;
    empenhosDoFixture(a);
    // Commitments come first, since the findings are compared by position below.
    for (const TipoSagres *tipo : {&TipoEmpenhoSagres(), &TipoEstornoEmpenhoSagres()})
        EscreveTipoSagres(a.db(), a.ctx, *tipo);
    EXPECT_EQ(a.arquivo(u"123456032017Empenhos.txt"_s), esperado(u"123456032017Empenhos.txt"_s));
    EXPECT_EQ(a.arquivo(u"123456032017EmpenhoEstorno.txt"_s), esperado(u"123456032017EmpenhoEstorno.txt"_s));
    const QStringList achados = a.achados();
    // Commitments 5 and 6 add nothing: a history of 600 and one of exactly 50 both satisfy the
    // minimum. The repeated cancellation adds nothing either, because its EMACOD gives it a key of
    // its own.
    ASSERT_EQ(achados.size(), 3) << achados.join(u'\n').toStdString();
    // The raw history has 52 characters; the finding arises because the length is taken after
    // filtering, which leaves 49. The text quoted in the finding is the unfiltered one.
    EXPECT_EQ(achados[0], u"Erro|Empenho|Empenho|Histórico|Histórico do empenho contém menos de 50 caracteres|"
                          "Serviço prestado! conforme contrato numero 12/20170#|12"_s);
    EXPECT_EQ(achados[1], u"Erro|Empenho|Ordenador||Não encontrado ordenador para este enpenho|12|12"_s);
    // Only the start and the end of this finding are compared; the text between them is left open.
    // The commitment is number 3, the one with modality "X".
    EXPECT_TRUE(achados[2].startsWith(u"Erro|Gestor|Gestor||"_s)) << achados[2].toStdString();
    EXPECT_TRUE(achados[2].endsWith(u"|0003/001|0003/001"_s)) << achados[2].toStdString();
    EXPECT_EQ(a.ctx.ArquivosGerados, 2);
    // Findings do not hold back the files: three errors are counted and both files are written.
    EXPECT_EQ(a.ctx.QuantidadeErros, 3);
}

TEST(SagresEmpenhos, ARerunGivesTheSameLinesAndEmptyKindsGiveEmptyFiles)
{
    Ambiente a;
    empenhosDoFixture(a);
    EscreveTipoSagres(a.db(), a.ctx, TipoEmpenhoSagres());
    // The lines come back in the order the database returns them: the same lines.
    const auto linhas = [&] {
        QList<QByteArray> l = a.arquivo(u"123456032017Empenhos.txt"_s).split('\n');
        std::sort(l.begin(), l.end());
        return l;
    };
    const QList<QByteArray> primeiro = linhas();
    // The clearing empties the staging table from March on, so the second pass starts as the first
    // did instead of meeting its own rows.
    LimpaCompetenciaSagres(a.db(), a.ctx);
    EscreveTipoSagres(a.db(), a.ctx, TipoEmpenhoSagres());
    EXPECT_EQ(linhas(), primeiro);
    // Splitting leaves an empty piece after the last line end, so five pieces are four lines:
    // commitments 1, 2, 5 and 6. Number 3 is refused and number 4 belongs to April.
    EXPECT_EQ(primeiro.size(), 5);
    // A kind without rows still produces its file, and writing it a second time over the first
    // leaves it empty.
    for (int vez = 0; vez < 2; ++vez)
        EscreveTipoSagres(a.db(), a.ctx, TipoReforcoEmpenhoSagres());
    EXPECT_TRUE(QFile::exists(a.pasta() + u"/123456032017EmpenhoReforco.txt"_s));
    EXPECT_EQ(a.arquivo(u"123456032017EmpenhoReforco.txt"_s), QByteArray());
    // "Loa" selects no month: three empty files.
    a.ctx.Competencia = 0;
    a.ctx.MesAno = u"002017"_s;
    for (const TipoSagres *tipo : TiposSagres())
        EscreveTipoSagres(a.db(), a.ctx, *tipo);
    for (const char *nome : {"002017Empenhos.txt", "002017EmpenhoEstorno.txt", "002017EmpenhoReforco.txt"}) {
        const QString arquivo = a.pasta() + u"/123456"_s + QString::fromLatin1(nome);
        EXPECT_TRUE(QFile::exists(arquivo)) << nome;
        EXPECT_EQ(QFileInfo(arquivo).size(), 0) << nome;
    }
}

TEST(SagresQuadro, EachRefusalHandlingOfADuplicateKey)
{
    // A kind staging two cancellations of one key (the same commitment, note
    // and cancellation: the source gives both the key 1).
    struct Caso {
        RecusaSagres recusa;
        const char *achado;   // the finding of the duplicate; "" none
        const char *valor;    // the staged amount
    };
    // The two amounts are 100 and 5. Only Acumula adds them up to 105; the other four keep the
    // first row's 100 and differ in what they log. AvisoOuErro logs a warning here because the
    // refusal is a duplicate.
    for (const Caso &c : std::initializer_list<Caso>{
             {RecusaSagres::Aviso, "Aviso|T|R|C|Registro já Existe no Banco|o1|o2", "100.0000"},
             {RecusaSagres::Acumula, "", "105.0000"},
             {RecusaSagres::Silencio, "", "100.0000"},
             {RecusaSagres::Erro, "Erro|T|R|C|", "100.0000"},
             {RecusaSagres::AvisoOuErro, "Aviso|T|R|C|", "100.0000"},
         }) {
        Ambiente a;
        empenhosDoFixture(a);
        TipoSagres tipo = TipoEstornoEmpenhoSagres();
        // A constant in place of EMACOD makes the two March cancellations collide; with their real
        // ids they would both be staged.
        tipo.fonte.replace(u"A.EMACOD"_s, u"1 AS EMACOD"_s);
        tipo.recusa = c.recusa;
        tipo.textosRecusa = [](const LinhaSagres &) { return TextosRecusaSagres{u"T"_s, u"R"_s, u"C"_s, u"o1"_s, u"o2"_s}; };
        // Acumula needs these two settings: chave names the columns that find the row already
        // staged, and colunaValor the amount to add to.
        tipo.chave = QStringList{u"ESTE_UROC"_s, u"ESTE_NUMERO_EMPENHO"_s, u"ESTE_NUMERO"_s, u"ESTE_ANO"_s};
        tipo.colunaValor = u"ESTE_VALOR"_s;
        EscreveTipoSagres(a.db(), a.ctx, tipo);
        const QStringList achados = a.achados();
        // Without an expected finding the list must be empty. Otherwise exactly one is expected,
        // compared by its beginning, since three of the cases leave the rest of the text open.
        if (QByteArray(c.achado).isEmpty()) {
            EXPECT_TRUE(achados.isEmpty()) << achados.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(achados.size(), 1) << c.achado;
            EXPECT_TRUE(achados[0].startsWith(QString::fromUtf8(c.achado))) << achados[0].toStdString();
        }
        EXPECT_EQ(Currency::fromVariant(a.db().scalar(u"SELECT ESTE_VALOR FROM SGR_EMPENHO_ESTORNO"_s)).toDecimalString(),
                  QString::fromLatin1(c.valor))
            << c.achado;
        EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO"_s), 1);
    }
}

TEST(SagresQuadro, ARefusalOtherThanADuplicateIsAnErrorWhateverTheHandling)
{
    // Every handling is tried, Silencio included: keeping quiet covers duplicates only, and any
    // other refusal is logged as an error.
    for (const RecusaSagres recusa : {RecusaSagres::Aviso, RecusaSagres::Acumula, RecusaSagres::Erro,
                                      RecusaSagres::Silencio, RecusaSagres::AvisoOuErro}) {
        SCOPED_TRACE(int(recusa));
        Ambiente a;
        empenhosDoFixture(a);
        // The constraint refuses the second cancellation, whose amount is 5, and lets the first
        // one of 100 through. The ids stay distinct here, so no duplicate is involved.
        a.sql(u"ALTER TABLE SGR_EMPENHO_ESTORNO ADD CONSTRAINT CK_TESTE CHECK (ESTE_VALOR <> 5)"_s);
        TipoSagres tipo = TipoEstornoEmpenhoSagres();
        tipo.recusa = recusa;
        tipo.textosRecusa = [](const LinhaSagres &) { return TextosRecusaSagres{u"T"_s, u"R"_s, u"C"_s, u"o1"_s, u"o2"_s}; };
        tipo.chave = QStringList{u"ESTE_UROC"_s, u"ESTE_NUMERO_EMPENHO"_s, u"ESTE_NUMERO"_s, u"ESTE_ANO"_s};
        tipo.colunaValor = u"ESTE_VALOR"_s;
        EscreveTipoSagres(a.db(), a.ctx, tipo);
        const QStringList achados = a.achados();
        ASSERT_EQ(achados.size(), 1) << achados.join(u'\n').toStdString();
        EXPECT_TRUE(achados[0].startsWith(u"Erro|T|R|C|"_s)) << achados[0].toStdString();
        // The name of the constraint has to appear in the finding, so the reason for the refusal
        // is not lost.
        EXPECT_TRUE(achados[0].contains(u"CK_TESTE"_s)) << achados[0].toStdString();
        EXPECT_TRUE(achados[0].endsWith(u"|o1|o2"_s)) << achados[0].toStdString();
        EXPECT_EQ(a.ctx.QuantidadeErros, 1);
        EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO"_s), 1);
    }
}

TEST(SagresGeracao, ARequirementNotMetEndsTheRunBeforeTheClearing)
{
    Ambiente a;
    documentosDoStub(a);
    // One row before, one in and one after the competence. March and April would go if the
    // clearing ran, so all three still being there shows that it did not.
    for (const char *mesano : {"022017", "032017", "042017"})
        a.sql(u"INSERT INTO SGR_EMPENHO_ESTORNO (ESTE_ANO, ESTE_UROC, ESTE_NUMERO_EMPENHO, ESTE_NUMERO, MESANO) "
              "VALUES ('2017', '1', '1', '1', '%1')"_s.arg(QString::fromLatin1(mesano)));
    a.root.write(u"sagres/sagres2017/123456/importar/123456032017Empenhos.txt"_s, "anterior");
    a.root.write(u"sagres/sagres2017/123456/importar/NOTAS.TXT"_s, "notas");
    QStringList cliques;
    QStringList verificados;
    EscritoresSagres stubs;
    for (const QString &botao : OrdemSagres(3))
        stubs[botao] = [&, botao](platform::Database &, ContextoSagres &) { cliques << botao; };
    // A writer whose requirement is met, then the kind whose requirement is
    // not, then one never asked.
    stubs[u"Empenho"_s].requisito = [&](platform::Database &, const ContextoSagres &ctx) {
        verificados << u"Empenho "_s + ctx.MesAno;
        return QString();
    };
    TipoSagres estornos = estornosStub(u"EmpenhoEstorno.txt"_s);
    // Any text returned ends the run and is shown as the message. EscritorDoTipoSagres carries the
    // requirement over from the kind to its writer.
    estornos.requisito = [&](platform::Database &, const ContextoSagres &) {
        verificados << u"EstEmp"_s;
        return u"Falta informar a lei do orçamento. "_s;
    };
    stubs[u"EstEmp"_s] = EscritorDoTipoSagres(estornos);
    // This one would refuse too, but the check stops at the first refusal, so its text never
    // reaches the prompt and its name never reaches the list.
    stubs[u"Liq"_s].requisito = [&](platform::Database &, const ContextoSagres &) {
        verificados << u"Liq"_s;
        return u"Nunca mostrada"_s;
    };
    int relatorios = 0;
    EXPECT_EQ(GeraSagres(a.db(), a.ctx, [&] { ++relatorios; }, stubs), FimSagres::Interrompida);
    EXPECT_EQ(a.prompt.texts(), QStringList{u"Falta informar a lei do orçamento. "_s});
    EXPECT_EQ(verificados, (QStringList{u"Empenho 032017"_s, u"EstEmp"_s}));
    // No writer ran, not even Empenho, whose requirement was met: all requirements are asked
    // before the first click.
    EXPECT_TRUE(cliques.isEmpty());
    EXPECT_EQ(relatorios, 0);
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO"_s), 3);
    EXPECT_EQ(arquivosDaPasta(a), (QStringList{u"123456032017Empenhos.txt"_s, u"NOTAS.TXT"_s}));
    // Existing is not enough: the old content must still be there, which rules out a file
    // rewritten under the same name.
    EXPECT_EQ(a.arquivo(u"123456032017Empenhos.txt"_s), QByteArray("anterior"));
}

TEST(SagresGeracao, WithEveryRequirementMetTheRunClearsAndWrites)
{
    Ambiente a;
    documentosDoStub(a);
    // An April row in a March run: the clearing takes it too, because it removes the competence
    // and everything after it.
    a.sql(u"INSERT INTO SGR_EMPENHO_ESTORNO (ESTE_ANO, ESTE_UROC, ESTE_NUMERO_EMPENHO, ESTE_NUMERO, MESANO) "
          "VALUES ('2017', '1', '1', '1', '042017')"_s);
    a.root.write(u"sagres/sagres2017/123456/importar/123456022017Empenhos.txt"_s, "anterior");
    EscritoresSagres stubs;
    // All steps do nothing except EstEmp, replaced below, so the single file in the folder is that
    // writer's and February's old file is gone.
    for (const QString &botao : OrdemSagres(3))
        stubs[botao] = [](platform::Database &, ContextoSagres &) {};
    TipoSagres estornos = estornosStub(u"EmpenhoEstorno.txt"_s, u"ESTE_NUMERO"_s);
    int verificacoes = 0;
    estornos.requisito = [&](platform::Database &, const ContextoSagres &) {
        ++verificacoes;
        return QString();
    };
    stubs[u"EstEmp"_s] = EscritorDoTipoSagres(estornos);
    EXPECT_EQ(GeraSagres(a.db(), a.ctx, [] {}, stubs), FimSagres::Concluida);
    // The requirement is asked once in the whole run, during the check, and not again when the
    // writer is clicked.
    EXPECT_EQ(verificacoes, 1);
    EXPECT_EQ(arquivosDaPasta(a), QStringList{u"123456032017EmpenhoEstorno.txt"_s});
    EXPECT_EQ(a.arquivo(u"123456032017EmpenhoEstorno.txt"_s), esperado(u"stub/EstornosPorNota.txt"_s));
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO WHERE MESANO = '042017'"_s), 0);
}

TEST(SagresQuadro, AnOrderedKindWritesItsLinesInThatOrder)
{
    // Staged 0003001, 0001001, 0002001; asked for by amount, highest first.
    Ambiente a;
    documentosDoStub(a);
    // ordem is a sort expression over the staged columns, direction included, so the lines come
    // out as 30, 20, 10.
    EscreveTipoSagres(a.db(), a.ctx, estornosStub(u"Ordenado.txt"_s, u"ESTE_VALOR DESC"_s));
    EXPECT_EQ(a.arquivo(u"123456032017Ordenado.txt"_s), esperado(u"stub/EstornosPorValor.txt"_s));
}

TEST(SagresQuadro, AKindWithPartsStagesThemAllThenWritesEachFile)
{
    // The March commitments, then the parts: the cancellations with a file of
    // their own, and the April commitments into the kind's table without one.
    Ambiente a;
    documentosDoStub(a);
    const TipoSagres estornos = estornosStub(u"Segundo.txt"_s, u"ESTE_NUMERO"_s);
    // Without a file name this part only adds rows. Since all parts are staged before a file is
    // written, its rows are already in SGR_EMPENHO when Primeiro.txt is read from there.
    const TipoSagres abril = empenhosStub({}, 4);
    TipoSagres tipo = empenhosStub(u"Primeiro.txt"_s, 3);
    tipo.ordem = u"EMP_NUMERO"_s;
    // The parts are held as pointers, so both kinds must outlive the call to EscreveTipoSagres.
    tipo.partes = {&estornos, &abril};
    QStringList titulos;
    a.ctx.mostraArquivo = [&](const QString &titulo, const QString &) { titulos << titulo; };
    tipo.titulo = u"38. Dois arquivos"_s;
    EscreveTipoSagres(a.db(), a.ctx, tipo);
    EXPECT_EQ(arquivosDaPasta(a), (QStringList{u"123456032017Primeiro.txt"_s, u"123456032017Segundo.txt"_s}));
    EXPECT_EQ(a.arquivo(u"123456032017Primeiro.txt"_s), esperado(u"stub/Primeiro.txt"_s));
    EXPECT_EQ(a.arquivo(u"123456032017Segundo.txt"_s), esperado(u"stub/EstornosPorNota.txt"_s));
    // The part without a file is not counted, and the title is announced once for the whole kind,
    // not once for each part.
    EXPECT_EQ(a.ctx.ArquivosGerados, 2);
    EXPECT_EQ(titulos, QStringList{u"38. Dois arquivos"_s});
}

TEST(SagresQuadro, AWriterByHandStagesThroughTheSharedStepAndWritesTwoFiles)
{
    // The cancellations staged and read back as the frame does; the April
    // commitments' lines built directly with the commitments' layout, unstaged.
    Ambiente a;
    documentosDoStub(a);
    const TipoSagres estornos = estornosStub(u"Um.txt"_s, u"ESTE_NUMERO"_s);
    const TipoSagres empenhos = empenhosStub({}, 4);
    const EscritorSagres aMao = [&](platform::Database &db, ContextoSagres &ctx) {
        // Staging has to come first, because LinhasSagres reads the lines back from the staging
        // table.
        EstagiaSagres(db, ctx, estornos);
        GravaArquivoSagres(ctx, estornos.arquivo, LinhasSagres(db, ctx, estornos));
        platform::AnsiLines linhas;
        platform::Query q = db.query(u"SELECT EMPNUMERO, EMPVALOR FROM EMPENHO WHERE EXTRACT(MONTH FROM EMPDATA) = 4"_s);
        q.exec();
        while (q.next())
            linhas << LinhaArquivoSagres(empenhos, [&](const QString &coluna) {
                return coluna == u"EMP_NUMERO"_s ? q.value(0) : q.value(1);
            });
        GravaArquivoSagres(ctx, u"Dois.txt"_s, linhas);
    };
    aMao(a.db(), a.ctx);
    EXPECT_EQ(ColunasLinhaSagres(empenhos), (QStringList{u"EMP_NUMERO"_s, u"EMP_VALOR"_s}));
    EXPECT_EQ(a.arquivo(u"123456032017Um.txt"_s), esperado(u"stub/EstornosPorNota.txt"_s));
    EXPECT_EQ(a.arquivo(u"123456032017Dois.txt"_s), esperado(u"stub/EmpenhosDeAbril.txt"_s));
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO WHERE MESANO = '032017'"_s), 3);
    // empenhos served as a layout only: its lines were built from the query, and its table stays
    // empty.
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO"_s), 0);
    EXPECT_EQ(a.ctx.ArquivosGerados, 2);
}

TEST(SagresQuadro, AKindReadInItsKeysOrderWritesTheSameLinesWhateverTheStorage)
{
    // Staged 0003001, 0001001, 0002001; the table's key ends with the note.
    Ambiente a;
    documentosDoStub(a);
    TipoSagres tipo = estornosStub(u"PelaChave.txt"_s);
    // Takes the place of an explicit ordem. The three rows share year, unit and commitment, so
    // within the key the note decides the order.
    tipo.ordemDaChave = true;
    EscreveTipoSagres(a.db(), a.ctx, tipo);
    EXPECT_EQ(a.arquivo(u"123456032017PelaChave.txt"_s), esperado(u"stub/EstornosPorNota.txt"_s));
    // A rerun after the rows went and came back in another order.
    LimpaCompetenciaSagres(a.db(), a.ctx);
    a.sql(u"DELETE FROM EMPENHOANULACAO"_s);
    for (const char *sql : {
             "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR) "
             "VALUES (5, 1, '0002001', '2017-03-12', 20)",
             "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR) "
             "VALUES (6, 1, '0003001', '2017-03-05', 30)",
             "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR) "
             "VALUES (7, 1, '0001001', '2017-03-20', 10)",
         })
        a.sql(QString::fromUtf8(sql));
    EscreveTipoSagres(a.db(), a.ctx, tipo);
    EXPECT_EQ(a.arquivo(u"123456032017PelaChave.txt"_s), esperado(u"stub/EstornosPorNota.txt"_s));
}

TEST(SagresQuadro, ARowTheKindDoesNotAcceptIsNotStagedButCounted)
{
    Ambiente a;
    documentosDoStub(a);
    TipoSagres tipo = estornosStub(u"Aceitos.txt"_s, u"ESTE_NUMERO"_s);
    // estagiado gives the value as it will be staged, so the filter is written in terms of the
    // table's column and not of the source field.
    tipo.aceita = [](const LinhaSagres &l) { return l.estagiado(u"ESTE_NUMERO"_s).toString() != u"0001001"_s; };
    EscreveTipoSagres(a.db(), a.ctx, tipo);
    // Two of the three March rows are staged. The file is written from the table, so the refused
    // note is missing there as well.
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO"_s), 2);
    EXPECT_FALSE(a.arquivo(u"123456032017Aceitos.txt"_s).contains("0001001"));
    EXPECT_EQ(a.ctx.ContadorLinhas, 102);
}

TEST(SagresQuadro, AKindsChecksAreATableRunOnEveryRowBeforeItIsStaged)
{
    // Staged in the source's order: 0003001 (30), 0001001 (10), 0002001 (20),
    // rows 1 to 3. The first rule fails on the second row, the second on the
    // first; a rule that names no field leaves its occurrence empty.
    Ambiente a;
    documentosDoStub(a);
    TipoSagres tipo = estornosStub(u"Regras.txt"_s, u"ESTE_NUMERO"_s);
    // A rule holds when the row is at fault. Its texts go into the finding, and its last two
    // members name the source fields whose values become the occurrences.
    tipo.regras = {
        {[](const LinhaSagres &l) { return l.estagiado(u"ESTE_NUMERO"_s).toString() == u"0001001"_s; }, u"Estorno"_s,
         u"Empenho"_s, u"Nota"_s, u"Nota vista"_s, u"EMANOTA"_s, u"EMPNUMERO"_s},
        {[](const LinhaSagres &l) { return Currency::fromVariant(l.valor(u"EMAVALOR"_s)).units() > 250000; },
         u"Estorno"_s, {}, {}, u"Acima de 25"_s, u"EMANOTA"_s},
    };
    EscreveTipoSagres(a.db(), a.ctx, tipo);
    // Passing true adds the row number at the end. The findings follow the rows and not the rules:
    // row 1 fails the second rule before row 2 fails the first.
    EXPECT_EQ(a.achados(true), (QStringList{u"Erro|Estorno|||Acima de 25|0003001||1"_s,
                                            u"Erro|Estorno|Empenho|Nota|Nota vista|0001001|0000101|2"_s}));
    EXPECT_EQ(a.ctx.QuantidadeErros, 2);
    // A failed rule only logs; the row is staged all the same. Keeping a row out is the task of
    // aceita.
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO"_s), 3);
}

TEST(SagresQuadro, RefusalTextsFromTheSourceFields)
{
    // The two cancellations of key 1 (notes 0001001, the second refused):
    // one field named gives both occurrences; two give one each; LINHA as
    // given or the row counter (the second row).
    struct Caso {
        std::function<TextosRecusaSagres(const LinhaSagres &)> textos;
        const char *achado;
    };
    // The first case names no second field and no number, so the note fills both occurrences and
    // the counter gives 2, the refused row. In the second, the commitment number fills the other
    // occurrence and the given 0 is kept as it is.
    const Caso casos[] = {
        {RecusaDosCamposSagres(u"T"_s, u"R"_s, u"EMANOTA"_s),
         "Aviso|T|R||Registro já Existe no Banco|0001/001|0001/001|2"},
        {RecusaDosCamposSagres(u"T"_s, u"R"_s, u"EMANOTA"_s, u"EMPNUMERO"_s, 0),
         "Aviso|T|R||Registro já Existe no Banco|0001/001|1234/567|0"},
    };
    for (const Caso &c : casos) {
        Ambiente a;
        empenhosDoFixture(a);
        TipoSagres tipo = TipoEstornoEmpenhoSagres();
        // The same constant key as in the duplicate test makes the second cancellation collide
        // with the first, so one refusal per case supplies the texts.
        tipo.fonte.replace(u"A.EMACOD"_s, u"1 AS EMACOD"_s);
        tipo.recusa = RecusaSagres::Aviso;
        tipo.textosRecusa = c.textos;
        EscreveTipoSagres(a.db(), a.ctx, tipo);
        EXPECT_EQ(a.achados(true), QStringList{QString::fromUtf8(c.achado)});
    }
}
