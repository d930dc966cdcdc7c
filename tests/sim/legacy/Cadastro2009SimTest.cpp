// Steps 10 to 14 of the 2009 monthly run: bank accounts, managers, managing units,
// extra-budget accounts and expense authorisers, in the 2009 layout, against
// files written by hand.
#include "sim/legacy/Orcamento2009Sim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/legacy/Sim2009.h"
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <gtest/gtest.h>

using testing_support::ExecutaTeste;
using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Turns an ISO text such as "2009-03-05" into the date that the row helpers bind. A malformed text
// yields an invalid QDate and no exception, so a typing slip in a row shows up only later.
QDate dia(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Competence 03/2009 of municipality 027. Two managing units link budget
// units whose codes collide (unit "01" of organs 01 and 02); one link, one
// management and one account were sent before.
class Cadastro2009Teste : public ::testing::Test {
public:
    Cadastro2009Teste()
    {
        for (const char *orgao : {"01", "02"})
            sql("INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO, OR_COMPETENCIA) VALUES (:O, '002009')", {{"O", orgao}});
        // The first element names std::pair and so fixes the element type for the bare braces
        // after it. Both tables get the same three units, 01 01, 02 01 and 02 02, which is what
        // makes the three lines of the bank account file.
        for (const auto &[orgao, unidade] : {std::pair{"01", "01"}, {"02", "01"}, {"02", "02"}}) {
            sql("INSERT INTO SIM_UO104 (UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, UO_COMPETENCIA) VALUES (:O, :U, '002009')",
                {{"O", orgao}, {"U", unidade}});
            sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDGOVERNO) VALUES (:O, :U, :G)",
                {{"O", orgao}, {"U", unidade}, {"G", QString::fromLatin1(orgao).toInt()}});
        }
        sql("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME, UNIDATACRIACAO) VALUES (1, 'PREFEITURA SEDE', '1990-01-15')");
        sql("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME, UNIDATACRIACAO) VALUES (2, 'FUNDO SAÚDE', '2001-06-01')");
        vinculo(1, "01", "01", "2009-01-02");
        vinculo(2, "02", "01", "2009-03-10");
        // This link is the one the next insert marks as staged in January. Three links less that
        // one leave the two lines expected of the managing units' file.
        vinculo(1, "02", "02", "2008-12-01");
        sql("INSERT INTO SIM_UG108 (UG_CODIGO, UG_CODIGO_ORGAO, UG_CODIGO_UNIDADE, UG_DATA_INCLUSAO_UO, UG_COMPETENCIA) "
            "VALUES (1, '02', '02', 20081201, '012009')");
        // Managers: the first at both links of unit 1 (the first sent in
        // February), his end in March of another year; the second ends in May.
        sql("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO, GESFINAL, GESCARGO, GESCOD, "
            "GESINGRESSO, GESRELACAO, GESEXPEDIENTE) VALUES (1, '11111111111', "
            "'JOSE DA SILVA PREFEITO MUNICIPAL DE VILA SOL ALTA', '2009-01-01', '2012-03-31', '01', 10, '1', '2', "
            "'DEC 1/2009')");
        sql("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO, GESFINAL, GESCARGO, GESCOD, "
            "GESINGRESSO, GESRELACAO) VALUES (2, '22222222222', 'MARIA SOUZA', '2009-02-01', '2009-05-31', '02', 20, "
            "'1', '1')");
        // Stages the first manager at 01 01 as sent in February. His other link, 02 02, is still
        // unsent, so the managers' file has one line for him and one for the second manager, two
        // in all.
        sql("INSERT INTO SIM_GE101 (GE_CODIGO_UNI_GESTORA, GE_CODIGO_ORGAO, GE_CODIGO_UNIDADE, GE_CPF, "
            "GE_DATA_INICIO_GESTAO, GE_COMPETENCIA) VALUES (1, '01', '01', '11111111111', 20090101, '022009')");
        // Authorisers: two starting in March (one of 2008), one in April.
        for (const auto &[cod, cpf] : {std::pair{20, "22222222222"}, {30, "33333333333"}, {40, "44444444444"}})
            sql("INSERT INTO PESSOA (PESCOD, PESCPF) VALUES (:C, :F)", {{"C", cod}, {"F", cpf}});
        sql("INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOONOME, UOOCARGO, UOOINGRESSO, UOORELACAO, "
            "UOOEXPEDIENTE, UOOINICIO, UOOFINAL) VALUES ('02', '01', 20, 'MARIA SOUZA', '02', '1', '1', 'PORT 5', "
            "'2009-03-02', '2010-03-31')");
        sql("INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOONOME, UOOCARGO, UOOINICIO) "
            "VALUES ('01', '01', 30, 'PEDRO', '03', '2008-03-15')");
        sql("INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOONOME, UOOCARGO, UOOINICIO) "
            "VALUES ('02', '01', 40, 'ANA', '04', '2009-04-01')");
        // Extra-budget accounts: two opened in March (one of credit nature),
        // one in January, one sent before.
        conta(1, 100010000, "Salario Familia", "C", "2009-03-05");
        conta(2, 100020000, "INSS", "D", "2009-03-20");
        conta(3, 100030000, "Antiga", "D", "2009-01-10");
        conta(4, 100040000, "Ja enviada", "D", "2009-03-01");
        sql("INSERT INTO SALDO_CONTA_EXTRA (SCECOD, CEOCOD, SCESALDO) VALUES (1, 1, 50)");
        sql("INSERT INTO SALDO_CONTA_EXTRA (SCECOD, CEOCOD, SCESALDO) VALUES (2, 1, 30)");
        // Account 100040000 was opened in March but is already staged here, which keeps it out of
        // the March file; accounts 100010000 and 100020000 remain as its two lines.
        sql("INSERT INTO SIM_CX107 (CX_CODIGO, CX_COMPETENCIA) VALUES ('100040000', '012009')");
        // Bank accounts: one opened in February 2007, one of bank 999, one opened
        // in May.
        sql("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO UM')");
        sql("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (999, 'CAIXA INTERNO')");
        sql("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (5, 'CENTRO', 1234, '5', 1)");
        contaBancaria(1, 1, "12345", "6", "1500.00", "2007-02-20");
        contaBancaria(2, 999, "88", "1", "10.00", "2009-01-05");
        // The null balance reaches the table as NULL, not as zero, and the May date keeps the
        // account out of the first pass of a March run.
        contaBancaria(3, 1, "777", "X", nullptr, "2009-05-02");

        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/PRE/032009"));
        // The folder is made here because the tests list it and read from it even where a run
        // writes nothing into it.
        QDir().mkpath(ctx.PastaSaida);
        ctx.Competencia = QStringLiteral("032009");
        ctx.Exercicio = 2009;
        ctx.TipoEntidadeSim = 1;
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &params = {}) { ExecutaTeste(db(), comando, params); }
    void vinculo(int gestora, const char *orgao, const char *unidade, const char *data)
    {
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE, UOGDATA) VALUES (:G, :O, :U, :D)",
            {{"G", gestora}, {"O", orgao}, {"U", unidade}, {"D", dia(data)}});
    }
    // Adds one extra-budget account. The overload further down that takes a query counts rows
    // instead, so the arguments alone decide whether a call to conta writes or reads.
    void conta(int seq, qint64 codigo, const char *nome, const char *natureza, const char *abertura)
    {
        sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEONATUREZASALDO, CEODATABERTURA) "
            "VALUES (:S, :C, :N, :Z, :D)",
            {{"S", seq}, {"C", codigo}, {"N", nome}, {"Z", natureza}, {"D", dia(abertura)}});
    }
    void contaBancaria(int cod, int banco, const char *numero, const char *dv, const char *saldo, const char *abertura)
    {
        // Every account is put in agency 5; banco sets the account's own bank column, which is how
        // account 2 can belong to bank 999 although agency 5 is of bank 1.
        sql("INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONNUMERO, CONDV, CONSALDOINICIAL, CONDATAABERTURA) "
            "VALUES (:C, :B, 5, :N, :D, :S, :A)",
            {{"C", cod}, {"B", banco}, {"N", numero}, {"D", dv},
             {"S", saldo ? QVariant(QString::fromLatin1(saldo)) : QVariant()}, {"A", dia(abertura)}});
    }
    // Steps 10 to 14 of the run.
    void executaPassos()
    {
        // The range is half open over zero-based entries: 9 up to but not including 14 gives
        // entries 9 to 13, which are steps 10 to 14. Inserting an entry earlier in the 2009 order
        // shifts what this runs.
        const std::vector<PassoOrdemSim> todos = OrdemSim2009();
        ExecutaOrdemSim(ctx, db(), std::vector<PassoOrdemSim>(todos.begin() + 9, todos.begin() + 14), EscritoresSim(),
                        JanelaSimAntiga);
    }
    int conta(const QString &consulta) { return db().scalar(consulta).toInt(); }
    // Compares the whole file, byte for byte, with the fixture of the same name, and prints the
    // name because callers loop over several files.
    void confere(const QString &pasta, const QString &nome)
    {
        EXPECT_EQ(readAll(QDir(pasta).filePath(nome)),
                  readAll(fixturePath(QStringLiteral("sim/legacy/cadastro2009/") + nome)))
            << nome.toStdString();
    }
    // One text per registered file, its columns joined by "|", ordered by file code and not by the
    // order in which the steps ran.
    QStringList registros()
    {
        QStringList r;
        auto q = db().query(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM FROM SIM_ARQUIVOS "
                                           "ORDER BY CODARQ"));
        q.exec();
        while (q.next())
            r << QStringList{q.text("CODARQ"), q.text("ARQUIVO"), q.text("NOME"), q.text("LINHAS"), q.text("BLOCO"),
                             q.text("ORDEM")}
                     .join(u'|');
        return r;
    }

    // Members are built from top to bottom and destroyed in reverse, so the root guard exists
    // before the database and outlives it, and the prompt is in place before any test runs a step.
    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    QTemporaryDir m_saida;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
};

} // namespace

TEST_F(Cadastro2009Teste, APrefeituraSendsWhatIsNewOfTheCadastralRegistries)
{
    executaPassos();
    for (const char *nome : {"CB200903.BAS", "GE200903.BAS", "UG200903.BAS", "XC200903.BAS", "OD200903.BAS"})
        confere(ctx.PastaSaida, QString::fromLatin1(nome));
    EXPECT_EQ(registros(), (QStringList{"101|GE200903.BAS|GESTORES MUNICIPAIS|2|A|2",
                                        "106|CB200903.BAS|CONTAS BANCARIAS|3|A|2", "107|XC200903.BAS|CONTAS EXTRA|2|A|2",
                                        "108|UG200903.BAS|UNIDADES GESTORAS|2|A|2",
                                        "109|OD200903.BAS|ORDENADORES DE DESPESA|2|A|2"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SIM_ERROS").toInt(), 0);
    // April: nothing new.
    ctx.Competencia = QStringLiteral("042009");
    ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/PRE/042009"));
    QDir().mkpath(ctx.PastaSaida);
    // This authoriser takes office on 1 April and would be new in the second run. The rest is
    // expected to be absent because the March run staged it: the second run compares against those
    // rows, so the database must not be reset in between.
    sql("DELETE FROM UND_ORC_ORD WHERE UOOPESSOA = 40");
    executaPassos();
    EXPECT_TRUE(QDir(ctx.PastaSaida).entryList(QDir::Files).isEmpty());
}

TEST_F(Cadastro2009Teste, InJanuaryEveryAccountNotYetSentGoes)
{
    // Accounts opened in March are expected too, so the opening date does not filter in January.
    // Of the four codes 100040000 is the row the constructor staged under 012009; the run adds the
    // other three. The inner ORDER BY fixes the order in which LIST joins them.
    ctx.Competencia = QStringLiteral("012009");
    executaPassos();
    EXPECT_EQ(db().scalar("SELECT LIST(CX_CODIGO, ',') FROM (SELECT CX_CODIGO FROM SIM_CX107 WHERE CX_COMPETENCIA = "
                          "'012009' ORDER BY CX_CODIGO)")
                  .toString(),
              QStringLiteral("100010000,100020000,100030000,100040000"));
}

TEST_F(Cadastro2009Teste, AnotherEntityPutsManagersAccountsAndAuthorisersAside)
{
    ctx.TipoEntidadeSim = 3;
    executaPassos();
    EXPECT_EQ(QDir(ctx.PastaSaida).entryList(QDir::Files), QStringList{"UG200903.BAS"});
    // Read after the run and not before, since the run is what directs the files there. Their
    // content must equal the fixtures of an ordinary prefeitura run, so type 3 changes where the
    // four files go, not what they say, and they are absent from the register.
    const QString aParte = ctx.PastaAlternativaSim;
    for (const char *nome : {"CB200903.BAS", "GE200903.BAS", "XC200903.BAS", "OD200903.BAS"})
        confere(aParte, QString::fromLatin1(nome));
    EXPECT_EQ(registros(), QStringList{"108|UG200903.BAS|UNIDADES GESTORAS|2|A|2"});
    EXPECT_TRUE(ctx.GravouPastaAlternativa);
}

TEST_F(Cadastro2009Teste, TheCamarasManagingUnitMustBe99AndItsAccountsStartWith2)
{
    // Units 1 and 2 are not 99, which for type 2 is fatal: one message, then SilentAbort. For type
    // 1 the reverse case, a unit 99, is only a message and the run goes on.
    ctx.TipoEntidadeSim = 2;
    EXPECT_THROW(executaPassos(), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{"Unidade Gestora Inválida! Código deverá ser igual a  99 "});

    // A prefeitura's account of the câmara's range ends the run at step 13.
    ctx.TipoEntidadeSim = 1;
    // The code begins with 2, while type 1 expects 1. Only the last prompt is compared because the
    // message of the first run is still in the list, and the empty SIM_OD109 shows that step 14
    // was not reached.
    conta(5, 200050000, "Da camara", "D", "2009-03-09");
    EXPECT_THROW(executaPassos(), SilentAbort);
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("200050000 Conta Extra deve Iniciar com 1 para este tipo de entidade"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SIM_OD109").toInt(), 0);
}

TEST_F(Cadastro2009Teste, TheRevenueUnitGetsEveryAccountOnceMoreWhenTheFirstPassHadRows)
{
    sql("INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO, OR_COMPETENCIA) VALUES ('AA', '002009')");
    sql("INSERT INTO SIM_UO104 (UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, UO_COMPETENCIA) VALUES ('AA', 'AA', '002009')");
    // Opened in November 2007: not in the first pass, in the second with 1 January 2009.
    sql("UPDATE CONTA SET CONDATAABERTURA = '2007-11-20' WHERE CONCOD = 1");
    // The first pass stages nothing for the ordinary units, yet it walks over account 2 of bank
    // 999, opened in January 2009, and that is enough for the second pass to run. Number and check
    // digit are joined and padded to ten characters: "777" and "X" give "000000777X".
    executaPassos();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CB106 WHERE CB_CODIGO_ORGAO <> 'AA'"), 0);
    // The account opened in May too, bank 999 never.
    EXPECT_EQ(db().scalar("SELECT LIST(CB_CONTA || '@' || CB_DATA_ABERTURA, ' ') FROM (SELECT * FROM SIM_CB106 "
                          "WHERE CB_CODIGO_ORGAO = 'AA' ORDER BY CB_CONTA)")
                  .toString(),
              QStringLiteral("000000777X@20090502 0000123456@20090101"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CB106 WHERE CB_BANCO = '0999'"), 0);

    // No account opened up to the month: no pass at all.
    sql("DELETE FROM SIM_CB106");
    // Moves every account to June, the one of bank 999 included. With no row at all in the first
    // pass the AA unit gets nothing either, although the second pass by itself does not stop at
    // the month.
    sql("UPDATE CONTA SET CONDATAABERTURA = '2009-06-01'");
    executaPassos();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CB106"), 0);
}

TEST_F(Cadastro2009Teste, ADuplicateBankAccountIsAnError)
{
    // The exception carries the wording of Firebird's own key violation, so the refusal is
    // recognised by its text just as a real duplicate would be. The trigger refuses every insert,
    // and the run must still reach its end.
    sql("CREATE EXCEPTION E_RECUSA_TESTE 'violation of PRIMARY or UNIQUE KEY constraint'");
    sql("CREATE TRIGGER T_RECUSA_TESTE FOR SIM_CB106 BEFORE INSERT AS BEGIN EXCEPTION E_RECUSA_TESTE; END");
    executaPassos();
    auto q = db().query(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, ERRO, OCORRENCIA1, LINHA FROM SIM_ERROS "
                                       "ORDER BY LINHA"));
    q.exec();
    QStringList achados;
    while (q.next())
        achados << QStringList{q.text("OCORRENCIA3"), q.text("TABELA"), q.text("RELACAO"), q.text("OCORRENCIA1"),
                               q.text("LINHA")}
                       .join(u'|');
    // The row counter counts the bank-999 rows it walks past.
    EXPECT_EQ(achados, (QStringList{"Erro|Contas Bancárias|Unidade|0000123456|1", "Erro|Contas Bancárias|Unidade|0000123456|3",
                                    "Erro|Contas Bancárias|Unidade|0000123456|5"}));
    EXPECT_TRUE(db().scalar("SELECT FIRST 1 ERRO FROM SIM_ERROS").toString().contains(QStringLiteral("PRIMARY")));
}

TEST_F(Cadastro2009Teste, APrefeiturasUnit99IsToldAndSent)
{
    sql("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (99, 'CAMARA')");
    vinculo(99, "01", "01", "2009-03-01");
    sql("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO) VALUES (99, '55555555555', 'VEREADOR', "
        "'2009-01-01')");
    executaPassos();
    // The message alone does not stop the send: the manager of unit 99 is expected in the staging
    // table afterwards.
    EXPECT_EQ(prompt.texts(), QStringList{"Unidade Gestora Inválida! Código não poderá ser igual a 99 "});
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SIM_GE101 WHERE GE_CODIGO_UNI_GESTORA = 99").toInt(), 1);
}
