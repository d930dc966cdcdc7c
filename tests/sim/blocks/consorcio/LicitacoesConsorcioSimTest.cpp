/*
 * Runs the consortium's tender writers against a test database and compares their output byte for
 * byte. A fixture fills registry tables, a writer then stages the month's rows in a SIM_ table,
 * and the rows to be sent go to a .LCO file with one row in the file register; what is refused or
 * missing ends as a finding or a prompt. Order matters, because members and tenders take the
 * manager's CPF and the creation date from the commissions staged in SIM_CL503, so these must be
 * staged first by CLCONSClick or by hand. The writers share ctx, whose Competencia picks the month
 * and whose PassoSim moves on with a finished step.
 */
#include "sim/blocks/consorcio/LicitacoesConsorcioSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/history/LimpaCompetencia.h"
#include "ConsorcioTeste.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The helpers insert just the columns the writers are checked on, and a test adds the rest with an
// UPDATE. Persons 30 and 31 are fixed in the defaults below, as legal reviewer and as the one who
// homologates, so a test that checks tender lines must create both with pessoa().
class LicitacoesConsorcio : public ConsorcioTeste {
protected:
    // Managing unit 1 with Maria as manager; commissions 7 (May 2023) and 45.
    void comissoes()
    {
        // Unit code 1 ties the rows together: GESUNIDADEGESTORA in the manager's row and COLGESTOR
        // in comissao() both point to it. That is how the manager's CPF reaches the third field of
        // a 503 line.
        exec("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (1, 'Consórcio')");
        exec("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO) "
             "VALUES (1, '52998224725', 'Maria Souza', '2022-05-10')");
        // One commission is still open and the other has an end date, so both forms of the closing
        // fields get exercised: 0 and an empty text for code 7, 20231231 and "E-1" for code 45.
        comissao(7, "2023-05-03", nullptr);
        comissao(45, "2023-05-20", "2023-12-31");
    }

    // A null extincao means an open commission: the closing order is then bound as a null of
    // string type instead of "E-1". The creation order is built from the code, so code 7 gives
    // "P-7/2023".
    void comissao(int cod, const char *criacao, const char *extincao, int parecer = 30)
    {
        t.db().exec(QStringLiteral("INSERT INTO COMISSAOLICITACAO (COLCOD, COLGESTOR, COLCRIACAO, COLPORTARIACRIACAO, "
                                   "COLTIPO, COLEXTINCAO, COLPORTARIAEXTINCAO, COLPARECJURIDICO) "
                                   "VALUES (:C, 1, :CR, :P, 'P', :EX, :PE, :PJ)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("CR"), data(criacao)},
                     {QStringLiteral("P"), QStringLiteral("P-%1/2023").arg(cod)},
                     {QStringLiteral("EX"), data(extincao)},
                     {QStringLiteral("PE"), extincao ? QVariant(QStringLiteral("E-1")) : QVariant(QMetaType(QMetaType::QString))},
                     {QStringLiteral("PJ"), parecer}});
    }

    // Commission 07 as sent in May 2023.
    void comissaoEnviada()
    {
        // Same shape as a row staged by CLCONSClick: code padded to two digits, date as the
        // integer yyyymmdd, month as mmyyyy and a null GOVERNO. Tests that use it need no registry
        // row for the manager.
        exec("INSERT INTO SIM_CL503 (CL_SEQ_COMISSAO, CL_CPF_GESTOR, CL_DATA_CRIACAO, CL_COMPETENCIA, GOVERNO) "
             "VALUES ('07', '52998224725', 20230503, '052023', NULL)");
    }

    // The admission date decides the month in which the member is sent. The type is the registry's
    // own code, which the writer maps to another one for the file.
    void membro(int comissao, int pessoa, const char *tipo, const char *admissao)
    {
        // A member belongs to a commission of the registry.
        t.db().exec(QStringLiteral("UPDATE OR INSERT INTO COMISSAOLICITACAO (COLCOD) VALUES (:C) MATCHING (COLCOD)"),
                    {{QStringLiteral("C"), comissao}});
        // Comes after the commission's row. The upsert above matches on COLCOD and sets nothing
        // else, so a commission that already exists keeps its manager and dates, and a new one
        // such as 9 has a code and no more.
        t.db().exec(QStringLiteral("INSERT INTO COMISSAOLICITACAOMEMBRO (CLMCOMISSAOLICITACAO, CLMPESSOA, CLMTIPO, "
                                   "CLMADMISSAO) VALUES (:C, :P, :T, :A)"),
                    {{QStringLiteral("C"), comissao},
                     {QStringLiteral("P"), pessoa},
                     {QStringLiteral("T"), texto(tipo)},
                     {QStringLiteral("A"), data(admissao)}});
    }

    // Feeds the end of the members' address text, "Iracema,CE". Without these rows the expected
    // 504 lines could not match.
    void cidade()
    {
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (1, 'CE')");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (1, 1, 'Iracema')");
    }

    // Three dates play different parts: data_ is the tender's own, dataSim can move it to another
    // month's file, and autuacao is the filing date, which may be null. A participa of 1 sends the
    // tender; 2 keeps it out of the file.
    void licitacao(int cod, const char *numero, const char *data_, const char *dataSim, const char *autuacao,
                   const char *modalidade, int comissao, int participa = 1)
    {
        t.db().exec(QStringLiteral("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICDATASIM, LICDATAAUTUACAO, "
                                   "LICMODALIDADE, LICCOMISSAOLICITACAO, LICPARTICIPASIM, LICRESPHOMO) "
                                   "VALUES (:C, :N, :D, :DS, :DA, :M, :COM, :P, 31)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("N"), texto(numero)},
                     {QStringLiteral("D"), data(data_)},
                     {QStringLiteral("DS"), data(dataSim)},
                     {QStringLiteral("DA"), data(autuacao)},
                     {QStringLiteral("M"), texto(modalidade)},
                     {QStringLiteral("COM"), comissao},
                     {QStringLiteral("P"), participa}});
    }
};

} // namespace

TEST(FamiliaLicitacoesConsorcioSim, TheNineWritersAndTheirRules)
{
    // The comparison covers the order as well as the names, so moving a writer within the family
    // fails here even if its rules are unchanged.
    QStringList botoes;
    for (const MembroLicitacaoConsorcioSim &m : FamiliaLicitacoesConsorcioSim())
        botoes << m.botao;
    EXPECT_EQ(botoes, QStringList({"CLCONS", "MCCONS", "LICONS", "PECONS", "LTCONS", "TLCONS", "DLCONS", "COCONS",
                                   "CTCONS"}));
    const MembroLicitacaoConsorcioSim &cl = MembroLicitacaoConsorcioDe(QStringLiteral("CLCONS"));
    EXPECT_EQ(cl.contador, 1);
    EXPECT_EQ(cl.primaria, RecusaFamiliaSim::Achado);
    EXPECT_FALSE(cl.envio);
    EXPECT_TRUE(MembroLicitacaoConsorcioDe(QStringLiteral("LICONS")).envio);
    // An unknown button must throw and not return some default member, since the function hands
    // back a reference and has no empty value to give.
    EXPECT_THROW(MembroLicitacaoConsorcioDe(QStringLiteral("XXCONS")), std::invalid_argument);
    EXPECT_EQ(SequenciaComissaoSim(QStringLiteral("7")), QStringLiteral("07"));
    EXPECT_EQ(SequenciaComissaoSim(QStringLiteral("45")), QStringLiteral("45"));
    // Input and output use different alphabets that overlap: modality "D" gives process "N", while
    // "0", "10" and "C" give process "D". Feeding a result back in would therefore change it.
    for (const auto &[modalidade, processo] : std::vector<std::pair<const char *, const char *>>{
             {"0", "D"}, {"7", "I"}, {"8", "R"}, {"P", "P"}, {"10", "D"}, {"C", "D"}, {"3", "N"}, {"D", "N"}})
        EXPECT_EQ(ModalidadeProcessoSim(QString::fromLatin1(modalidade)), QString::fromLatin1(processo)) << modalidade;
}

// --- CL 503 ------------------------------------------------------------------

TEST_F(LicitacoesConsorcio, CommissionsOfTheMonthWithTwoDigitCodes)
{
    // Both commissions were created in May 2023, so both fall in the month. Code 7 goes out as
    // "07" while its order number keeps the plain "P-7/2023"; the padding belongs to the code
    // field alone.
    comissoes();
    CLCONSClick(ctx, t.db());
    EXPECT_EQ(arquivo("CL202305.LCO"),
              QByteArray("\"503\",\"12345678000199\",\"52998224725\",20230503,\"07\",\"P-7/2023\",\"P\",0,\"\",202305\r\n"
                         "\"503\",\"12345678000199\",\"52998224725\",20230520,\"45\",\"P-45/2023\",\"P\",20231231,"
                         "\"E-1\",202305\r\n"));
    EXPECT_EQ(registros(), (std::vector<RegistroArquivo>{
                               {"503", "CL202305.LCO", "COMISSÕES DE LICITAÇÃO", "B", "23", "2", "", "1"}}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CL503 WHERE CL_TIPO_DOCUMENTO = '503' AND CL_CODIGO_MUNICIPIO = '027' "
                    "AND CL_DATA_REFERENCIA = '202305' AND CL_COMPETENCIA = '052023' AND GOVERNO IS NULL"),
              2);

    // No commission created in June: no file, the step still ends.
    ctx.Competencia = QStringLiteral("062023");
    // Set to a known value so that the check for 4 below proves the step advances by one even when
    // there is nothing to write.
    ctx.PassoSim = 3;
    CLCONSClick(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("CL202306.LCO")));
    EXPECT_EQ(ctx.PassoSim, 4);
}

TEST_F(LicitacoesConsorcio, ACommissionCode100StopsTheRunKeepingEarlierCommissions)
{
    comissoes();
    exec("DELETE FROM COMISSAOLICITACAO WHERE COLCOD = 45");
    // Dated after commission 7 (21 May against 3 May), so 7 is already staged when code 100 is
    // met. The checks below rely on this: SIM_CL503 keeps "07", yet neither the file nor its
    // register row exists, as the run stops before both.
    comissao(100, "2023-05-21", nullptr);
    EXPECT_THROW(CLCONSClick(ctx, t.db()), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Código da comissão de licitação deve ser menor ou igual a 99")});
    EXPECT_FALSE(existe(QStringLiteral("CL202305.LCO")));
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT CL_SEQ_COMISSAO FROM SIM_CL503")).toString(), QStringLiteral("07"));
}

TEST_F(LicitacoesConsorcio, ACommissionStoredTwiceIsAWarningAndGoesOutOnce)
{
    comissoes();
    exec("DELETE FROM COMISSAOLICITACAO WHERE COLCOD = 45");
    // A second manager of the unit brings the commission twice.
    exec("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO) "
         "VALUES (1, '98765432100', 'João Lima', '2023-01-01')");
    // The two managers join to commission 7 and yield it twice. The first copy is staged, the
    // second is refused as already there, which is logged as "Aviso", and the file still has one
    // line.
    CLCONSClick(ctx, t.db());
    EXPECT_EQ(arquivo("CL202305.LCO").count('\n'), 1);
    EXPECT_EQ(achadosGravados(), (std::vector<AchadoGravado>{{"Aviso", "503-C. Licitação", "C. Licitação", "",
                                                              "Registro já Existe no Banco", "7", "7", 3}}));
}

// --- MC 504 ------------------------------------------------------------------

TEST_F(LicitacoesConsorcio, MembersWithTheirCommissionTypeAndPhone)
{
    // City and staged commission must be in place before the writer runs: the first completes the
    // addresses, the second supplies CPF, date and code "07" for the members of commission 7.
    cidade();
    comissaoEnviada();
    // The phone always leaves with 11 characters here. "(85)3333-44445" is cut to "(85)3333-44",
    // "3333-444" has 8 and gets three zeros in front, "---" is replaced by a number that is not in
    // the person's row, and "85988887777" fits as it is.
    pessoa(20, "Ana Membro", "11144477735", "(85)3333-44445");
    pessoa(21, "Bruno", "98765432100", "3333-444");
    pessoa(22, "Carla", "52998224725", "---");
    pessoa(23, "Davi", "12345678909", "85988887777");
    // The types cover both sides of the mapping: 4 and 5 leave as "1", 10 and 6 leave as "2".
    membro(7, 20, "4", "2023-05-05");
    membro(7, 21, "10", "2023-05-06");
    membro(7, 22, "5", "2023-05-07");
    // With no row for "09" in SIM_CL503 the member still goes out, but with an empty manager CPF
    // and 0 as the commission's date.
    membro(9, 23, "6", "2023-05-08");   // a commission never sent
    membro(7, 23, "1", "2023-04-30");   // another month
    MCCONSClick(ctx, t.db());
    const QByteArray comum = "\"504\",\"12345678000199\",\"52998224725\",20230503,\"07\",";
    const QByteArray endereco = "\"Rua A, 10,Centro,CEP62900000,Iracema,CE\"";
    EXPECT_EQ(arquivo("MC202305.LCO"),
              comum + "\"11144477735\",\"Ana Membro\"," + endereco + ",\"(85)3333-44\",\"1\",20230505,0,202305\r\n"
                  + comum + "\"98765432100\",\"Bruno\"," + endereco + ",\"0003333-444\",\"2\",20230506,0,202305\r\n"
                  + comum + "\"52998224725\",\"Carla\"," + endereco + ",\"08534561234\",\"1\",20230507,0,202305\r\n"
                  + "\"504\",\"12345678000199\",\"\",0,\"09\",\"12345678909\",\"Davi\"," + endereco
                  + ",\"85988887777\",\"2\",20230508,0,202305\r\n");
    EXPECT_EQ(registros(), (std::vector<RegistroArquivo>{{"504", "MC202305.LCO", "MEMBROS DA COMISSÕES DE LICITAÇÃO",
                                                          "B", "23", "4", "", "1"}}));
    // A member whose commission was not staged is no finding by itself. It becomes one when the
    // database enforces the reference, as the next test does.
    EXPECT_TRUE(achadosGravados().empty());
}

TEST_F(LicitacoesConsorcio, AMemberRefusedByTheCommissionsReferenceIsAFinding)
{
    cidade();
    comissaoEnviada();
    // The unique constraint has to come first, because a foreign key can only refer to columns
    // that are unique or a primary key.
    ASSERT_TRUE(t.db().execSchema(QStringLiteral("ALTER TABLE SIM_CL503 ADD CONSTRAINT UNQ_T_CL503 UNIQUE (CL_SEQ_COMISSAO)")));
    ASSERT_TRUE(t.db().execSchema(QStringLiteral("ALTER TABLE SIM_MC504 ADD CONSTRAINT FK_T_MC504 FOREIGN KEY "
                                                 "(MC_SEQ_COMISSAO) REFERENCES SIM_CL503 (CL_SEQ_COMISSAO)")));
    pessoa(20, "Ana Membro", "11144477735", "85999990000");
    pessoa(23, "Davi", "12345678909", "85988887777");
    membro(7, 20, "4", "2023-05-05");
    // Commission 9 is not in SIM_CL503, so the foreign key refuses this row. The member of
    // commission 7 still makes the file's single line, which shows that a refusal skips the row
    // and does not end the run.
    membro(9, 23, "6", "2023-05-08");
    MCCONSClick(ctx, t.db());
    EXPECT_EQ(arquivo("MC202305.LCO").count('\n'), 1);
    EXPECT_EQ(achadosGravados(),
              (std::vector<AchadoGravado>{{"Erro", "504-Membros", "C. Licitação", "",
                                           "Registro detalhe não localizado na Tabela Comisaão", "09 - 12345678909",
                                           "09", 102}}));
}

// --- LI 501 ------------------------------------------------------------------

TEST_F(LicitacoesConsorcio, TendersOfTheMonthByDateOrSimDate)
{
    comissoes();
    comissaoEnviada();
    pessoa(30, "Dra. Paula Parecerista", "98765432100");
    pessoa(31, "Homero Homologador", "11144477735");
    // 1: a waiver of price (7) without filing date; 2: a public opening (3)
    // of April sent by its SIM date; 3: not sent; 4: no commission row.
    licitacao(1, "001/2023", "2023-05-10", nullptr, nullptr, "7", 7);
    // The expected line shows the cleaning: the parentheses of "(A4)" and the slash of
    // "14.133/2021" disappear. It also shows what a waiver suppresses, as the hour 10:00 leaves
    // empty and both the modality 7 and the type 2 leave as "9".
    exec("UPDATE LICITACAO SET LICOBJETO = 'Compra de papel (A4)', LICVALORORCADO = 1500.5, LICPARECERJURIDICO = 30, "
         "LICMOTIVOFORNE = 'Menor preço', LICFUNDAMENTLEGAL = 'Lei 14.133/2021 art. 75', LICORGAOGEREN = 'Consórcio', "
         "LICHORA = '10:00', LICTIPO = '2' WHERE LICCOD = 1");
    // Longer than both limits on purpose: of the 600 characters, 510 are staged and 200 reach the
    // file.
    t.db().exec(QStringLiteral("UPDATE LICITACAO SET LICJUSTPRECO = :J WHERE LICCOD = 1"),
                {{QStringLiteral("J"), QString(600, u'a')}});
    licitacao(2, "002/2023", "2023-04-20", "2023-05-02", "2023-04-15", "3", 7);
    // A public opening keeps what the waiver lost: 09:30:00 is cut to "09:30", the opening date
    // and the limit go out, and type 0 becomes "1". The price justification is dropped instead,
    // and is null in the staging table too.
    exec("UPDATE LICITACAO SET LICOBJETO = 'Obra', LICTIPO = '0', LICHORA = '09:30:00', LICABERTURAPROP = '2023-05-25', "
         "LICVALORLIMITE = 100000, LICJUSTPRECO = 'ignorada' WHERE LICCOD = 2");
    licitacao(3, "003/2023", "2023-05-11", nullptr, "2023-05-11", "0", 7, 2);
    licitacao(4, "004/2023", "2023-05-12", nullptr, "2023-05-12", "7", 99);
    LICONSClick(ctx, t.db());

    // Fields shared by both tenders. The manager's CPF, date and "07" come from the staged
    // commission. Tender 2 names no legal reviewer, and the commission's COLPARECJURIDICO of 30
    // leads to the same person as tender 1's own column.
    const QByteArray comum = "\"98765432100\",\"Dra. Paula Parecerista\",\"52998224725\",20230503,\"07\",\"11144477735\","
                             "\"Homero Homologador\",";
    // The file is Latin-1, hence the single bytes e7 and f3 for the accented letters. The first
    // date of a line is the filing date and the later one the tender's: 20230415 and 20230420 for
    // tender 2.
    EXPECT_EQ(arquivo("LI202305.LCO"),
              "\"501\",\"12345678000199\",20230510,\"001/2023\",\"I\",\"Compra de papel A4\",1500.50," + comum
                  + "20230510,\"\",0,\"9\",\"9\",0.00,\"" + QByteArray(200, 'a')
                  + "\",\"Menor pre\xe7o\",\"Lei 14.1332021 art. 75\",\"Cons\xf3rcio\",202305\r\n"
                  + "\"501\",\"12345678000199\",20230415,\"002/2023\",\"N\",\"Obra\",0.00," + comum
                  + "20230420,\"09:30\",20230525,\"3\",\"1\",100000.00,\"\",\"\",\"\",\"\",202305\r\n");
    EXPECT_EQ(registros(),
              (std::vector<RegistroArquivo>{{"501", "LI202305.LCO", "LICITAÇÃO", "B", "23", "2", "", "1"}}));
    EXPECT_TRUE(achadosGravados().empty());
    // The filing date was set from the tender's date, for good.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT LICDATAAUTUACAO FROM LICITACAO WHERE LICCOD = 1")).toDate(),
              QDate(2023, 5, 10));
    EXPECT_EQ(conta("SELECT CHAR_LENGTH(LI_JUSTIFICATIVA_PRECO) FROM SIM_LI501 WHERE LI_NUMERO = '001/2023'"), 510);
    // A tender that does not take part is staged all the same and marked "N", which keeps it out
    // of the file. The total of 3 below counts tenders 1 to 3; tender 4, whose commission 99 has
    // no registry row, is not staged.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT TPENVIO FROM SIM_LI501 WHERE LI_NUMERO = '003/2023'")).toString(),
              QStringLiteral("N"));
    EXPECT_TRUE(t.db().scalar(QStringLiteral("SELECT LI_JUSTIFICATIVA_PRECO FROM SIM_LI501 WHERE LI_NUMERO = '002/2023'"))
                    .isNull());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LI501"), 3);
}

// The consortium's rows carry no governo, so the per-governo clearing of the
// month takes them: a corrected tender rerun sends the correction, the same
// file a fresh run gives; a commission staged twice is still refused.
TEST_F(LicitacoesConsorcio, ARerunAfterTheClearingSendsTheCorrection)
{
    comissoes();
    pessoa(30, "Dra. Paula Parecerista", "98765432100");
    pessoa(31, "Homero Homologador", "11144477735");
    licitacao(1, "001/2023", "2023-05-10", nullptr, "2023-05-10", "7", 7);
    exec("UPDATE LICITACAO SET LICOBJETO = 'Compra de papel', LICPARECERJURIDICO = 30 WHERE LICCOD = 1");
    // Commissions go first because LICONSClick reads them from SIM_CL503; the other way round
    // would leave the CPF empty and log findings.
    const auto gera = [this] {
        CLCONSClick(ctx, t.db());
        LICONSClick(ctx, t.db());
    };
    gera();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LI501 WHERE GOVERNO IS NULL"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CL503 WHERE GOVERNO IS NULL"), 2);
    EXPECT_TRUE(arquivo("LI202305.LCO").contains("\"Compra de papel\""));

    exec("UPDATE LICITACAO SET LICOBJETO = 'Compra de toner' WHERE LICCOD = 1");
    // Without this step the corrected tender would meet its own staged row from the first pass.
    // Zero rows in both tables show that the clearing reaches rows whose GOVERNO is null.
    LimpaCompetencia(ctx, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LI501"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CL503"), 0);
    gera();
    const QByteArray rerun = arquivo("LI202305.LCO");
    EXPECT_TRUE(rerun.contains("\"Compra de toner\""));
    EXPECT_FALSE(rerun.contains("papel"));
    EXPECT_TRUE(achadosGravados().empty());

    // A fresh run over empty tables gives the same file.
    exec("DELETE FROM SIM_LI501");
    exec("DELETE FROM SIM_CL503");
    // The old file is removed so that the comparison can only be met by a file written in this
    // pass.
    QFile::remove(saida(QStringLiteral("LI202305.LCO")));
    gera();
    EXPECT_EQ(arquivo("LI202305.LCO"), rerun);

    // Staged again without clearing: the null governo is a key value of its own.
    CLCONSClick(ctx, t.db());
    // Both commissions are refused, one finding each, and the two rows staged before stay as they
    // were.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CL503"), 2);
    EXPECT_EQ(achadosGravados().size(), 2u);
}

TEST_F(LicitacoesConsorcio, ATenderOfACommissionNeverSentIsLoggedTwice)
{
    comissoes();
    pessoa(30, "Dra. Paula Parecerista", "98765432100");
    pessoa(31, "Homero Homologador", "11144477735");
    // The registry knows commission 7, but CLCONSClick has not run, so SIM_CL503 is empty. That
    // gives one finding for the missing CPF and one for the missing code, while the line is still
    // written with "" and 0.
    licitacao(1, "001/2023", "2023-05-10", nullptr, "2023-05-10", "7", 7);
    LICONSClick(ctx, t.db());
    EXPECT_EQ(achadosGravados(),
              (std::vector<AchadoGravado>{{"Erro", "501-Licitações", "Comissão", "CPF do gestor", "CPF Inválido", "", "", 0},
                                          {"Erro", "501-Licitações", "Comissão", "Seq. da Comissão",
                                           "Seq. da Comissão não localizado na tabela de  Comissão", "07", "001/2023",
                                           101}}));
    EXPECT_TRUE(arquivo("LI202305.LCO").contains(",\"\",0,\"07\","));

    // Only tenders not sent: no file and no register row.
    exec("DELETE FROM SIM_LI501");
    // Staged row, register row and file of the first half are all removed; otherwise the checks
    // for absence below would see leftovers.
    exec("DELETE FROM SIM_ARQUIVOS");
    QFile::remove(saida(QStringLiteral("LI202305.LCO")));
    exec("UPDATE LICITACAO SET LICPARTICIPASIM = 2");
    LICONSClick(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("LI202305.LCO")));
    EXPECT_TRUE(registros().empty());
}

// --- The run -------------------------------------------------------------------

TEST_F(LicitacoesConsorcio, AConsortiumsRunFindsItsWriters)
{
    comissoes();
    // The commissions inserted above give CLCONS something to write, so its file proves that the
    // writer was found and run for May, not merely looked up.
    executaOrdemComEscritores(5, 1, {"gecons", "cs101", "ec1021", "CLCONS", "LICONS", "PECONS", "LTCONS", "TLCONS",
                                    "DLCONS", "COCONS", "CTCONS"});
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("MCCONSClick")), nullptr);
    EXPECT_TRUE(existe(QStringLiteral("CL202305.LCO")));
}

namespace {

TEST_F(LicitacoesConsorcio, TheOlderWindowSendsACommissionCodeAbove99)
{
    comissoes();
    exec("DELETE FROM COMISSAOLICITACAO WHERE COLCOD = 45");
    comissao(100, "2023-05-21", nullptr);
    // This flag makes the difference from the earlier test with code 100: there the run stopped
    // with a prompt, here the limit of 99 is not applied and commissions 7 and 100 are both
    // staged.
    ctx.PorGoverno = false;
    CLCONSClick(ctx, t.db());
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_TRUE(existe(QStringLiteral("CL202305.LCO")));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CL503 WHERE CL_COMPETENCIA = '052023'"), 2);
}

} // namespace
