// Steps 1 to 8 of the 2009 monthly run: organs, units, revenue items, credits
// by category, programmes, actions, their elements and agreements, in the
// 2009 layout, against files written by hand.
#include "sim/legacy/Orcamento2009Sim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/legacy/Sim2009.h"
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::ExecutaTeste;
using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Competence 05/2009 of municipality 027. Two governos hold units whose codes
// collide (unit "01" of organs 01 and 02); the window sends the whole entity.
class Orcamento2009Teste : public ::testing::Test {
public:
    // Builds one data set in which each kind has rows that are new in May beside rows that must be
    // left out, because they were staged in April, are dated April or lack a parent. The tests
    // count on these exact rows: adding one here changes line counts, totals and the fixture files
    // compared by confere().
    Orcamento2009Teste()
    {
        // Organs: two new, one sent in April.
        sql("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGTIPOUNIDADEADM, ORGCNPJ, ORGENDERECO, ORGCEP, ORGFONE, ORGFAX, "
            "ORGEMAIL) VALUES ('01', 'CAMARA MUNICIPAL', '02', '11222333000144', 'RUA A, 1', '62000000', "
            "'8533331111', '8533332222', 'cam@x.br')");
        sql("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGTIPOUNIDADEADM, ORGCNPJ, ORGENDERECO, ORGCEP, ORGFONE) "
            "VALUES ('02', 'SECRETARIA DE SAÚDE', '01', '11222333000155', 'RUA B, 2', '62000001', '8533334444')");
        sql("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('03', 'ORGAO RENOMEADO')");
        // The staged name differs from the current one on purpose. Organ 03 is still left out of
        // the May file, so a key already sent is enough to skip it and a renaming does not send it
        // again.
        sql("INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO, OR_NOME, OR_COMPETENCIA) VALUES ('03', 'ORGAO ANTIGO', '042009')");
        // Units: unit 02-01 of type "00"; 03-01 sent in April; 09-05 of an organ nobody sent.
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM, UNDTIPOADM, "
            "UNDGOVERNO) VALUES ('01', '01', 'CAMARA', '02', 1, 2)");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM, UNDTIPOADM, "
            "UNDGOVERNO) VALUES ('02', '01', 'FUNDO DE SAÚDE', '00', 2, 1)");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM, UNDGOVERNO) "
            "VALUES ('03', '01', 'ANTIGA', '01', 1)");
        sql("INSERT INTO SIM_UO104 (UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, UO_COMPETENCIA) VALUES ('03', '01', '042009')");
        // Organ 09 has no row in ORGAO, so it is never staged. The unit still gets its line in the
        // file, but its history row is refused, which makes it the one expected finding of a
        // normal run and the one unit that is new again in June.
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM, UNDGOVERNO) "
            "VALUES ('09', '05', 'SEM ORGAO', '01', 1)");
        // Revenue items opened in May (one sent in April), one opened in April.
        receita(1, "1112040000", "1500.00", "02", "01", "IPTU", "2009-05-10");
        receita(2, "1722010000", "2500.50", "01", "01", "FPM", "2009-05-11");
        receita(3, "1999990000", "10.00", "01", "01", "ABRIL", "2009-04-01");
        receita(4, "1325000000", "300.00", "01", "01", "JUROS", "2009-05-12");
        // Item 4 is dated May, yet its organ, unit and code are already staged for April, so it
        // gives no line. Item 3 is left out for the other reason, its opening date.
        sql("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_COMPETENCIA) "
            "VALUES ('01', '01', '1325000000', '042009')");
        // An item of the unit of type "00" is looked up as "AA"/"AA": sent in April.
        receita(5, "1113050000", "20.00", "02", "01", "ISS", "2009-05-13");
        // If the lookup used the real codes 02 and 01, this row would not match, item 5 would
        // count as new and the revenue file would have three lines instead of two.
        sql("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_COMPETENCIA) "
            "VALUES ('AA', 'AA', '1113050000', '042009')");
        // Appropriations, their natures and the credits of May and April.
        dotacao(100, "02", "01", "10", "301", "0012", "2", "015", "0001", "33903000", "5000.00", "P1");
        // The appropriation itself is worth 0.00, so whatever value action P2 shows has to come
        // from credit 6, the 400.00 dated April.
        dotacao(101, "02", "01", "10", "302", "0012", "1", "016", "0000", "44905200", "0.00", "P2");
        dotacao(102, "01", "01", "01", "031", "0001", "2", "001", "0000", "31901100", "800.00", "P3");
        for (const auto &[cod, nome] : {std::pair{"33903000", "MATERIAL DE CONSUMO"}, {"31901100", "VENCIMENTOS"},
                                        {"44905200", "EQUIPAMENTOS"}})
            sql("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES (:C, :N)", {{"C", cod}, {"N", nome}});
        sql("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRAGOVERNO) VALUES (10, '2009-05-05', 1)");
        sql("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRAGOVERNO) VALUES (11, '2009-04-05', 2)");
        // Allocation 100 gets two credits in May that count, 1000.00 and 250.00. File 202 adds
        // them into one line of 1250.00, while file 204 keeps a line of 1000.00.
        credito(1, 10, 100, "E", "1000.00");
        credito(2, 10, 100, "X", "250.00");   // the same allocation: 202 sums it, 204 does not
        credito(3, 10, 101, "S", "90.00");    // supplementary: neither
        credito(4, 10, 999, "E", "70.00");    // no allocation: passed over
        credito(5, 10, 102, "E", "60.00");    // keys staged in April: nothing
        credito(6, 11, 101, "X", "400.00");   // April's special credit: the value of action P2
        // The key of allocation 102 without its action: organ 01, unit 01, element 31901100. It
        // makes credit 5 give no line in 202, and its 800 must still be there after the run. The
        // next insert does the same for 204, whose key also holds the action's type and number.
        sql("INSERT INTO SIM_DE202 (DE_CODIGO_ORGAO, DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_FIXADO, DE_COMPETENCIA) "
            "VALUES ('01', '01', '31901100', 800, '042009')");
        sql("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_PA, EP_NUMERO_PA, EP_ELEMENTO, "
            "EP_VALOR, EP_COMPETENCIA) VALUES ('01', '01', '2', '001', '31901100', 800, '042009')");
        // Programmes and actions, one of each sent in April.
        sql("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'ADMINISTRACAO')");
        sql("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0012', 'SAUDE PARA TODOS')");
        sql("INSERT INTO SIM_PG205 (PG_CODIGO, PG_COMPETENCIA) VALUES ('0001', '042009')");
        // Registers the functions and subfunctions that the four actions below refer to. Units and
        // programmes are passed empty because the inserts above have already created them with the
        // columns these tests need.
        testing_support::CadastraEstrutura(
            db(), {.funcoes = {QStringLiteral("01"), QStringLiteral("04"), QStringLiteral("10")},
                   .subfuncoes = {QStringLiteral("031"), QStringLiteral("122"), QStringLiteral("301"),
                                  QStringLiteral("302")},
                   .unidades = {},
                   .programas = {}});
        acao("P1", "02", "01", "10", "301", "0012", "2", "015", "0001", "ATENCAO BASICA",
             "Manter as unidades basicas de saude do municipio");
        acao("P2", "02", "01", "10", "302", "0012", "1", "016", "0000", "EQUIPAR HOSPITAL", "Equipar / 2009");
        acao("P3", "01", "01", "01", "031", "0001", "2", "001", "0000", "MANUTENCAO CAMARA", "Manter a camara");
        // P4 has neither an appropriation nor a description. It is still written as a new action,
        // with nothing to add to the total of 203.
        acao("P4", "01", "01", "04", "122", "0001", "2", "002", "0000", "APOIO", nullptr);
        // Marks action P3 as sent: type 2 and number 001 of unit 01-01. That leaves P1, P2 and P4
        // as the three new actions of May.
        sql("INSERT INTO SIM_PA203 (PA_CODIGO_ORGAO, PA_CODIGO_UNIDADE, PA_CODIGO_PA, PA_NUMERO_PA, PA_COMPETENCIA) "
            "VALUES ('01', '01', '2', '001', '042009')");
        // Agreements: one with its agency and account, one whose agency and
        // account are not found, one of April.
        sql("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (5, 'CENTRO', 1234, '5', 1)");
        sql("INSERT INTO CONTA (CONCOD, CONNUMERO, CONDV) VALUES (8, '12345', '6')");
        // The blanks around the number and after the agency's name, and the semicolon and quotes
        // in the description, are deliberate. The history must keep the blanks as they are, while
        // the file is checked against its fixture.
        sql("INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA, CONORGAO, CONDESCRICAO, CONINICIO, CONFINAL, "
            "CONCONTRAPARTIDA, CONBANCO, CONAGENCIA, CONCONTA, CONREPASSE) VALUES (7, ' 001/2009 ', '2009-05-15', "
            "'MINISTERIO DA SAUDE ', 'Construcao de posto; \"novo\"', '2009-05-20', '2010-05-19', 1000.50, 1, 5, 8, "
            "90000)");
        // Dated on the last day of May, as the next agreement is on the last day of April, so the
        // two together test both edges of the month. Agency 77 and account 99 do not exist, and
        // the agreement must still be written.
        sql("INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA, CONORGAO, CONDESCRICAO, CONAGENCIA, CONCONTA, "
            "CONREPASSE) VALUES (9, '002/2009', '2009-05-31', 'ESTADO', 'Reforma', 77, 99, 500)");
        sql("INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA, CONORGAO, CONREPASSE) "
            "VALUES (10, '003/2009', '2009-04-30', 'ABRIL', 1)");

        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        // The shape of this path matters: the test of entity type 3 expects a sibling folder,
        // 027/addPRE/052009, in place of 027/PRE/052009.
        ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/PRE/052009"));
        QDir().mkpath(ctx.PastaSaida);
        ctx.Competencia = QStringLiteral("052009");
        ctx.Exercicio = 2009;
        ctx.TipoEntidadeSim = 1;
        // This letter is stored with the history rows, where the tests read it back from TPENVIO
        // in SIM_RE201 and SIM_EP2004.
        ctx.TipoEnvioSim = QStringLiteral("M");
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &params = {}) { ExecutaTeste(db(), comando, params); }
    int conta(const QString &consulta) { return db().scalar(consulta).toInt(); }
    // The forecast is bound as text, so 2500.50 does not pass through a double here. The date must
    // be in ISO form: QDate::fromString reports no error for another form and returns an invalid
    // date.
    void receita(int cod, const char *natureza, const char *previsao, const char *orgao, const char *unidade,
                 const char *nome, const char *data)
    {
        sql("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, ORCNOME, "
            "ORCDATABERTURA) VALUES (:COD, :NAT, :PREV, :ORG, :UND, :NOME, :DATA)",
            {{"COD", cod}, {"NAT", natureza}, {"PREV", previsao}, {"ORG", orgao}, {"UND", unidade}, {"NOME", nome},
             {"DATA", QDate::fromString(QString::fromLatin1(data), Qt::ISODate)}});
    }
    // The last argument ties the appropriation to the action with the same PRJNUMIDENT, so it must
    // match the first argument of an acao() call. Allocation 100 carries P1, and its 5000.00
    // becomes the value of that action.
    void dotacao(int reduzido, const char *orgao, const char *unidade, const char *funcao, const char *subfuncao,
                 const char *programa, const char *tipo, const char *projeto, const char *subprojeto,
                 const char *elemento, const char *valor, const char *ident)
    {
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO, DOTVALOR, DOTNUMIDENT) "
            "VALUES (:R, :O, :U, :F, :S, :P, :T, :J, :B, :E, :V, :I)",
            {{"R", reduzido}, {"O", orgao}, {"U", unidade}, {"F", funcao}, {"S", subfuncao}, {"P", programa},
             {"T", tipo}, {"J", projeto}, {"B", subprojeto}, {"E", elemento}, {"V", valor}, {"I", ident}});
    }
    // Takes the code of the credit's header, whose decree date places it in a month, and the
    // number of an appropriation. Nothing here checks that the appropriation exists, which is what
    // lets credit 4 point at 999.
    void credito(int cod, int credito, int dotacao, const char *tipo, const char *valor)
    {
        sql("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
            "VALUES (:C, :K, :D, :T, :V)",
            {{"C", cod}, {"K", credito}, {"D", dotacao}, {"T", tipo}, {"V", valor}});
    }
    // A null description is stored as SQL NULL, not as an empty string. Other descriptions are
    // read as Latin-1, so keep them in plain ASCII: an accented letter in a UTF-8 source would
    // turn into two wrong characters.
    void acao(const char *ident, const char *orgao, const char *unidade, const char *funcao, const char *subfuncao,
              const char *programa, const char *tipo, const char *codigo, const char *subcodigo, const char *nome,
              const char *objeto)
    {
        sql("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, "
            "PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJOBJETO) VALUES (:I, :O, :U, :F, :S, :P, :T, :C, :B, :N, :J)",
            {{"I", ident}, {"O", orgao}, {"U", unidade}, {"F", funcao}, {"S", subfuncao}, {"P", programa},
             {"T", tipo}, {"C", codigo}, {"B", subcodigo}, {"N", nome},
             {"J", objeto ? QVariant(QString::fromLatin1(objeto)) : QVariant()}});
    }

    // Steps 1 to 8 of the run, through the writers' registry.
    void executaPassos()
    {
        std::vector<PassoOrdemSim> ordem = OrdemSim2009();
        // Keeps the first eight steps and drops the works step, which has its own fixture. The
        // list must hold at least eight, since resize() on a shorter vector would append empty
        // steps instead of failing.
        ordem.resize(8);
        // The run also reports through ctx: the tests read PassoSim, GravouPastaAlternativa and
        // PastaAlternativaSim from it afterwards.
        ExecutaOrdemSim(ctx, db(), ordem, EscritoresSim(), JanelaSimAntiga);
    }
    QString arquivo(const QString &nome) const { return QDir(ctx.PastaSaida).filePath(nome); }
    void confere(const QString &nome)
    {
        // Compares the whole content, so separators and line ends count too. EXPECT lets the
        // remaining files be checked after a mismatch, and the streamed name says which one
        // differed.
        EXPECT_EQ(readAll(arquivo(nome)), readAll(fixturePath(QStringLiteral("sim/legacy/orcamento2009/") + nome)))
            << nome.toStdString();
    }
    // Gives one line per registered file, sorted by code and not by the order of writing: 205
    // comes last of the 200s although programmes are written before actions. A null column shows
    // as '-', so a file without a total differs from one whose total is zero.
    QStringList registros()
    {
        QStringList r;
        auto q = db().query(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, SOMATORIO, BLOCO, ORDEM, MESANO "
                                           "FROM SIM_ARQUIVOS ORDER BY CODARQ"));
        q.exec();
        while (q.next()) {
            QStringList c;
            for (const char *n : {"CODARQ", "ARQUIVO", "NOME", "LINHAS", "SOMATORIO", "BLOCO", "ORDEM", "MESANO"})
                c << (q.isNull(QString::fromLatin1(n)) ? QStringLiteral("-") : q.text(QString::fromLatin1(n)));
            r << c.join(u'|');
        }
        return r;
    }
    // Gives one line per finding, with eight fields. The refusal tests depend on the positions,
    // TABELA at 1 and ERRO at 4, and on the sort order, because they compare the first finding of
    // a kind.
    QStringList erros()
    {
        QStringList r;
        auto q = db().query(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CAMPO, ERRO, OCORRENCIA1, "
                                           "OCORRENCIA2, LINHA FROM SIM_ERROS ORDER BY TABELA, LINHA"));
        q.exec();
        while (q.next())
            r << QStringList{q.text("OCORRENCIA3"), q.text("TABELA"), q.text("RELACAO"), q.text("CAMPO"),
                             q.text("ERRO"), q.text("OCORRENCIA1"), q.text("OCORRENCIA2"), q.text("LINHA")}
                     .join(u'|');
        return r;
    }

    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    QTemporaryDir m_saida;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
};

} // namespace

TEST_F(Orcamento2009Teste, APrefeituraWritesTheEightFilesOfWhatIsNewInTheMonth)
{
    executaPassos();
    for (const char *nome : {"OR200905.BAS", "UO200905.BAS", "RE200905.ORC", "DE200905.ORC", "PG200905.ORC",
                             "PA200905.ORC", "EP200905.ORC", "CF200905.OUT"})
        confere(QString::fromLatin1(nome));
    // The totals can be followed from the constructor: 202 is 1000.00 + 250.00, 204 is 1000.00
    // alone, and 203 is 5000.00 for P1 plus 400.00 for P2, with nothing from P4. They are stored
    // as text with a decimal comma.
    EXPECT_EQ(registros(),
              (QStringList{"103|OR200905.BAS|ORGAOS|2|-|A|2|052009",
                           "104|UO200905.BAS|UNIDADES ORCAMENTARIAS|3|-|A|2|052009",
                           "201|RE200905.ORC|ORCAMENTO DE RECEITAS POR CATEGORIA ECONOMICA|2|-|A|2|052009",
                           "202|DE200905.ORC|ORCAMENTO DE DESPESA POR CATEGORIA ECONOMICA|1|1.250,00|A|2|052009",
                           "203|PA200905.ORC|ORCAMENTO DE DESPESA POR PROJETOS E ATIVIDADES|3|5.400,00|A|2|052009",
                           "204|EP200905.ORC|ELEMENTOS DE DESPESA POR PROJETOS E ATIVIDADES|1|1.000,00|A|2|052009",
                           "205|PG200905.ORC|PROGRAMAS DE GOVERNO|1|-|A|2|052009",
                           "802|CF200905.OUT|CONVENIOS FIRMADOS|2|-|B|23|052009"}));
    // The unit of an organ nobody sent stays in the file; its row is refused.
    EXPECT_EQ(erros(), QStringList{"Erro|Unidades|Órgãos||Código do Órgão não localizado na Órgãos|05|05|4"});
    EXPECT_EQ(ctx.PassoSim, 8);
}

TEST_F(Orcamento2009Teste, TheHistoryKeepsWhatTheFilesDoNotShow)
{
    executaPassos();
    // Phone and fax without their "0"; the real forecasts; the credit summed
    // in this competence's 202 row and April's 202 row untouched.
    EXPECT_EQ(db().scalar("SELECT OR_FONE || '/' || OR_FAX FROM SIM_OR103 WHERE OR_CODIGO_ORGAO = '01'").toString(),
              QStringLiteral("8533331111/8533332222"));
    // Unit 02-01 was inserted with UNDTIPOADM 2, which the history holds as the letter I.
    EXPECT_EQ(db().scalar("SELECT UO_TIPO_ADM FROM SIM_UO104 WHERE UO_CODIGO_ORGAO = '02'").toString(),
              QStringLiteral("I"));
    // LIST joins the rows in the order the inner query delivers them, so the sort by code puts
    // 1112040000 first. That item belongs to the unit of type "00" and is therefore stored under
    // AA and AA; the other keeps its real organ and unit.
    EXPECT_EQ(db().scalar("SELECT LIST(RE_CODIGO_ORGAO || RE_CODIGO_UNIDADE || ':' || CAST(RE_PREVISAO AS NUMERIC(18,2)) "
                          "|| ':' || TPENVIO, ' ') FROM (SELECT * FROM SIM_RE201 WHERE RE_COMPETENCIA = '052009' "
                          "ORDER BY RE_CODIGO_RUBRICA)")
                  .toString(),
              QStringLiteral("AAAA:1500.00:M 0101:2500.50:M"));
    // One row proves that the second credit was added to the first one's row and did not get its
    // own.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_DE202 WHERE DE_COMPETENCIA = '052009'"), 1);
    EXPECT_EQ(db().scalar("SELECT DE_FIXADO FROM SIM_DE202 WHERE DE_COMPETENCIA = '042009'").toDouble(), 800.0);
    EXPECT_EQ(db().scalar("SELECT TPENVIO FROM SIM_EP2004 WHERE EP_COMPETENCIA = '052009'").toString(),
              QStringLiteral("M"));
    // Concatenation with a null gives null in SQL, so this comparison also fails if one of the
    // three columns was left empty.
    EXPECT_EQ(db().scalar("SELECT CF_SEQ_CONVENIO || '|' || CF_NUMERO_ORIGINAL || '|' || CF_NOME_CEDENTE "
                          "FROM SIM_CF802 WHERE CF_SEQ_CONVENIO = '7'")
                  .toString(),
              QStringLiteral("7| 001/2009 |MINISTERIO DA SAUDE "));
}

TEST_F(Orcamento2009Teste, AKeySentInAnEarlierCompetenceGivesNoLine)
{
    executaPassos();
    // June: every key was sent in May; no credit, revenue item or agreement of June.
    ctx.Competencia = QStringLiteral("062009");
    // The second run uses the same database, so the rows staged for May now play the part of those
    // sent earlier. A new folder keeps the May files out of the listing below.
    ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/PRE/062009"));
    QDir().mkpath(ctx.PastaSaida);
    executaPassos();
    // Only the unit whose row was refused in May is new again.
    EXPECT_EQ(QDir(ctx.PastaSaida).entryList(QDir::Files), QStringList{"UO200906.BAS"});
    // A unit stored without UNDTIPOADM is written with D in the last field.
    EXPECT_EQ(readAll(arquivo("UO200906.BAS")),
              QByteArray("\"104\",\"027\",200900,\"09\",\"05\",\"01\",\"SEM ORGAO\",\"D\"\r\n"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '062009'"), 1);
}

TEST_F(Orcamento2009Teste, ACamaraStagesEverythingAndWritesOnlyTheCredits)
{
    // With type 2 the organs, units, revenue items, programmes and actions are still staged, so
    // later months can tell what is new, but no file is written for them.
    ctx.TipoEntidadeSim = 2;
    executaPassos();
    EXPECT_EQ(QDir(ctx.PastaSaida).entryList(QDir::Files), (QStringList{"DE200905.ORC", "EP200905.ORC"}));
    confere(QStringLiteral("DE200905.ORC"));
    confere(QStringLiteral("EP200905.ORC"));
    // Each entry holds the table name and the start of its competence column; the pattern adds the
    // rest, giving for example SIM_OR103 WHERE OR_COMPETENCIA = '052009'.
    for (const char *t : {"SIM_OR103 WHERE OR", "SIM_UO104 WHERE UO", "SIM_RE201 WHERE RE", "SIM_PG205 WHERE PG",
                          "SIM_PA203 WHERE PA"})
        EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM %1_COMPETENCIA = '052009'").arg(QString::fromLatin1(t))), 0)
            << t;
    // No agreement step at all.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CF802"), 0);
    EXPECT_EQ(ctx.PassoSim, 7);
}

TEST_F(Orcamento2009Teste, AnOtherEntityPutsTheCreditsAsideUnregistered)
{
    // With type 3 the usual folder stays empty and the two credit files go to the alternative one,
    // with the same content as a normal run. SIM_ARQUIVOS must stay empty, so a file put aside
    // leaves no trace there.
    ctx.TipoEntidadeSim = 3;
    executaPassos();
    EXPECT_TRUE(QDir(ctx.PastaSaida).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(ctx.GravouPastaAlternativa);
    const QString aParte = ctx.PastaAlternativaSim;
    EXPECT_TRUE(aParte.endsWith(QStringLiteral("027/addPRE/052009"))) << aParte.toStdString();
    EXPECT_EQ(readAll(QDir(aParte).filePath("DE200905.ORC")),
              readAll(fixturePath(QStringLiteral("sim/legacy/orcamento2009/DE200905.ORC"))));
    EXPECT_EQ(readAll(QDir(aParte).filePath("EP200905.ORC")),
              readAll(fixturePath(QStringLiteral("sim/legacy/orcamento2009/EP200905.ORC"))));
    EXPECT_EQ(QDir(aParte).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 0);
}

TEST_F(Orcamento2009Teste, TheActionsFileIsReadBackEvenWithoutNewActions)
{
    // An action staged for May before the run, and no new one.
    sql("DELETE FROM PROJETOSATIVIDADES");
    sql("INSERT INTO SIM_PA203 (PA_TIPO_DOCUMENTO, PA_CODIGO_MUNICIPIO, PA_EXERCICIO, PA_CODIGO_ORGAO, "
        "PA_CODIGO_UNIDADE, PA_CODIGO_FUNCAO, PA_CODIGO_SUBFUNCAO, PA_CODIGO_PROGRAMA, PA_CODIGO_PA, PA_NUMERO_PA, "
        "PA_NUMERO_SUBPA, PA_CODIGO_TIPO_ORCAMENTO, PA_NOME_PA, PA_DESCRICAO_PA, PA_VALOR, PA_COMPETENCIA) VALUES "
        "('203', '027', '200900', '02', '01', '10', '301', '0012', '2', '015', '0001', 'S', 'ATENCAO BASICA', "
        "'Manter as unidades basicas de saude do municipio', 5000, '052009')");
    // Runs the description of the actions directly, outside the ordered run. With
    // PROJETOSATIVIDADES emptied, the line can come only from the row staged above, which shows
    // that the file is built from the history table and not from the actions just found.
    ExecutaRegistroSim(DescricaoProjetos2009PA203(), ctx, db());
    EXPECT_EQ(readAll(arquivo("PA200905.ORC")),
              QByteArray("\"203\",\"027\",200900,\"02\",\"01\",\"10\",\"301\",\"0012\",\"2\",\"015\",\"0001\",\"S\","
                         "\"ATENCAO BASICA\",\"Manter as unidades basicas de saude do municipio\",5000.00\r\n"));
}

// --- Refusals -----------------------------------------------------------------------

namespace {

// One refusal to provoke and its outcome. The name must equal the TABELA column of the findings,
// accents included, since the test filters on it; the expected text lists the eight fields in the
// order of erros().
struct CasoRecusa {
    const char *nome;
    const char *tabela;        // the kind's table, refused by a trigger
    const char *texto;         // the database's text the trigger raises
    const char *esperado;      // the finding, or "" for none
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// CasoRecusa. Without it a failing case would be printed as raw bytes.
void PrintTo(const CasoRecusa &c, std::ostream *os)
{
    *os << c.tabela << ": " << c.texto;
}

// The rows refused by the database, one kind and one class of refusal at a time.
class Recusas2009Teste : public Orcamento2009Teste, public ::testing::WithParamInterface<CasoRecusa> {};

} // namespace

TEST_P(Recusas2009Teste, AFailedInsertIsReportedByItsClass)
{
    const CasoRecusa &c = GetParam();
    sql(QStringLiteral("CREATE EXCEPTION E_RECUSA_TESTE '%1'").arg(QString::fromLatin1(c.texto)));
    // The trigger is created after the fixture's constructor has run, so the April rows are
    // already in place. From here on it refuses every insert into the chosen table.
    sql(QStringLiteral("CREATE TRIGGER T_RECUSA_TESTE FOR %1 BEFORE INSERT AS BEGIN EXCEPTION E_RECUSA_TESTE; END")
            .arg(QString::fromLatin1(c.tabela)));
    executaPassos();
    QStringList achados;
    // Findings of other kinds are left out: the unit without an organ, for one, gives its own
    // finding in an undisturbed run.
    for (const QString &e : erros())
        if (e.section(u'|', 1, 1) == QString::fromUtf8(c.nome))
            achados << e;
    // An empty expectation means that the refusal must pass in silence. The return is needed
    // because the checks below require a finding.
    if (QByteArray(c.esperado).isEmpty()) {
        EXPECT_TRUE(achados.isEmpty()) << achados.join(u'\n').toStdString();
        return;
    }
    ASSERT_FALSE(achados.isEmpty());
    // The database's own text carries more than the trigger's message.
    const QStringList real = achados.first().split(u'|');
    const QStringList esperado = QString::fromUtf8(c.esperado).split(u'|');
    // Stops here when the number of fields differs, since the loop indexes both lists with the
    // same counter.
    ASSERT_EQ(real.size(), esperado.size()) << achados.first().toStdString();
    for (int i = 0; i < real.size(); ++i) {
        if (i == 4)
            EXPECT_TRUE(real[i].contains(esperado[i])) << real[i].toStdString();
        else
            EXPECT_EQ(real[i], esperado[i]) << i;
    }
}

// The same text has different results by kind. A repeated key is silent for organs, revenue items
// and agreements, but an error for SIM_DE202; a foreign key failure is an error naming Unidades
// for revenue items and a plain warning for agreements. Occurrences identify the row: 2015 is
// action P1, type 2 and number 015. Cases are named by index because the kinds repeat and hold
// accents, which GoogleTest does not take in names; inserting a case renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    PorTipo, Recusas2009Teste,
    ::testing::Values(
        CasoRecusa{"Órgãos", "SIM_OR103", "violation of FOREIGN KEY constraint",
                   "Erro|Órgãos|Órgãos||Registro Não pode ser Gravado no Banco|01|01|1"},
        CasoRecusa{"Órgãos", "SIM_OR103", "falha qualquer",
                   "Erro|Órgãos|Órgãos||Registro Não pode ser Gravado no Banco|01|01|1"},
        CasoRecusa{"Órgãos", "SIM_OR103", "violation of PRIMARY or UNIQUE KEY constraint", ""},
        CasoRecusa{"Unidades", "SIM_UO104", "falha qualquer",
                   "Erro|Unidades|Unidades||Registro não pode ser gravado no Banco|01|01|1"},
        CasoRecusa{"Receita Orçamentária", "SIM_RE201", "violation of FOREIGN KEY constraint",
                   "Erro|Receita Orçamentária|Unidades||Registro detalhe não localizado na Tabela Mestre|1112040000|"
                   "1112040000|101"},
        CasoRecusa{"Receita Orçamentária", "SIM_RE201", "falha qualquer",
                   "Aviso|Receita Orçamentária|Receita Orçamentária||falha qualquer|1112040000|1112040000|101"},
        CasoRecusa{"Receita Orçamentária", "SIM_RE201", "violation of PRIMARY or UNIQUE KEY constraint", ""},
        CasoRecusa{"Orçamento Depesa", "SIM_DE202", "violation of FOREIGN KEY constraint",
                   "Erro|Orçamento Depesa|Unidades||Registro detalhe não localizado na Tabela Mestre|33903000|33903000|"
                   "101"},
        CasoRecusa{"Orçamento Depesa", "SIM_DE202", "violation of PRIMARY or UNIQUE KEY constraint",
                   "Erro|Orçamento Depesa|Unidades||violation of PRIMARY or UNIQUE KEY constraint|33903000|33903000|101"},
        CasoRecusa{"P-A", "SIM_PA203", "violation of FOREIGN KEY constraint",
                   "Erro|P-A|Unidades||Registro detalhe não localizado na Tabela Mestre|2015|2015|101"},
        CasoRecusa{"P-A", "SIM_PA203", "falha qualquer", "Aviso|P-A|P-A||falha qualquer|2015|2015|101"},
        CasoRecusa{"Elementos", "SIM_EP2004", "violation of FOREIGN KEY constraint",
                   "Erro|Elementos|Unidades||Registro detalhe não localizado na Tabela Mestre|33903000|33903000|101"},
        CasoRecusa{"Elementos", "SIM_EP2004", "falha qualquer",
                   "Aviso|Elementos|Elementos||falha qualquer|33903000|33903000|101"},
        CasoRecusa{"Convênios", "SIM_CF802", "violation of FOREIGN KEY constraint",
                   "Aviso|Convênios|Convênios||violation of FOREIGN KEY constraint| 001/2009 | 001/2009 |1"},
        CasoRecusa{"Convênios", "SIM_CF802", "violation of PRIMARY or UNIQUE KEY constraint", ""}),
    [](const ::testing::TestParamInfo<CasoRecusa> &i) { return std::to_string(i.index); });

TEST_F(Orcamento2009Teste, ARefusedProgrammeEndsTheRun)
{
    sql("CREATE EXCEPTION E_RECUSA_TESTE 'falha qualquer'");
    sql("CREATE TRIGGER T_RECUSA_TESTE FOR SIM_PG205 BEFORE INSERT AS BEGIN EXCEPTION E_RECUSA_TESTE; END");
    // Unlike the refusals above, this one leaves the run as an exception. The two files checked
    // next fix the point where it stops: the credits of step 4 are already on disk, and the
    // actions of step 6 are not reached.
    EXPECT_ANY_THROW(executaPassos());
    EXPECT_TRUE(QFile::exists(arquivo("DE200905.ORC")));
    EXPECT_FALSE(QFile::exists(arquivo("PA200905.ORC")));
}
